#pragma once

#include "xs_im.h"

#include <QSharedPointer>

// The local member of a multi-party chat or chat conference. Every operation answers a safe default until its behaviour is built.
class XS_LocalImChatMember : public XS_ImChatMember
{
    Q_OBJECT
public:
    explicit XS_LocalImChatMember(QObject* parent = nullptr);
    ~XS_LocalImChatMember() override;

    QString getInfo() override;
    int getRole() override;
    int isChairman() override;
    int getSubState() override;
    int getMuteState() override;
    int firstStateFlag() override;
    int secondStateFlag() override;
    int getCallId() override;
    void setCallId(int state) override;
    int canRecall() override;
    void recall() override;
    void mute() override;
    void unmute() override;
    void remove() override;
};
typedef QSharedPointer<XS_LocalImChatMember> XS_LocalImChatMemberSP;
