#pragma once

#include "xs_im.h"

#include <QSharedPointer>

// The local chat session of any kind. Every operation answers a safe default until its behaviour is built.
class XS_LocalImUnifiedChat : public XS_ImUnifiedChat
{
    Q_OBJECT
public:
    explicit XS_LocalImUnifiedChat(QObject* parent = nullptr);
    ~XS_LocalImUnifiedChat() override;

    QString getChatId() override;
    QString getGroupId() override;
    QString getName() override;
    void setSubject(const QString& subject) override;
    XS_ImMessageSP getMsg(const QString& msgId) override;
    QStringList getMsgs(const QString& anchorMsgId, int count) override;
    QStringList getUnreadMsgs() override;
    int markUnreadTaken() override;
    QStringList getMembers() override;
    XS_ImChatMemberSP getMember(const QString& account) override;
    void refreshMember(const QString& account) override;
    int addMembers(const QStringList& numbers) override;
    int removeMember(const QString& account) override;
    XS_ImChatMemberSP getMyMember() override;
    XS_ImMessageSP sendText(const QString& text) override;
    XS_ImMessageSP sendIpSms(const QString& number, const QString& text) override;
    XS_ImMessageSP sendImage(const QString& path, const QString& path2) override;
    XS_ImMessageSP sendFile(const QString& path, const QString& path2) override;
    void sendTyping() override;
    int getMaxFileSize() override;
    int isTransferringFile() override;
    int getConfState() override;
    bool isInConference() override;
    QString getConfId() override;
    void addConfMembers(const QList<XS_ImChatMemberInfo>& members) override;
    void getConfMembers(const QList<XS_ImChatMemberInfo>& members) override;
    int startGroupCall(const QString& langTag) override;
    void inviteToConference(const QString& langTag, const QString& peerNumber) override;
    void inviteToConferenceSingle(const QString& langTag, const QString& peerNumber) override;
    void startShare() override;
    void stopShare() override;
    void closeConference() override;
};
typedef QSharedPointer<XS_LocalImUnifiedChat> XS_LocalImUnifiedChatSP;
