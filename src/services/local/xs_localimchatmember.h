#pragma once

#include "xs_im.h"

#include <QPointer>
#include <QSharedPointer>

class XS_LocalImUnifiedChat;

// A member of a local multi-party or group chat, and of the chat's conference while one runs.
// What it tells is read from the world at each question: the chat's rows, the contacts, the
// running conference of the chat (XS_LocalMeetingStore). Changing another member (mute, unmute,
// call again, remove) is the chair's right (the chat's administrator when no conference runs);
// the backend checks it and answers a refusal with result 1 (sigRmvMemberRst for a removal).
class XS_LocalImChatMember : public XS_ImChatMember
{
    Q_OBJECT
public:
    XS_LocalImChatMember(XS_LocalImUnifiedChat* chat, const QString& owner, const QString& chatId, const QString& account);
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

    QString account() const { return m_account; }
    // The chat changed its id (a one-to-one chat became multi-party).
    void setChatId(const QString& chatId) { m_chatId = chatId; }

private:
    // The running conference of the chat ("" when none).
    QString conferenceId();
    // The user may act on other members: chairs the running conference, or administers the chat.
    bool userMayManage();
    void postMuteResult(bool mute, int result);

    QPointer<XS_LocalImUnifiedChat> m_chat;
    QString m_owner;
    QString m_chatId;
    QString m_account;
    int m_callState = -1;   // written by the client; -1 = not written
};
typedef QSharedPointer<XS_LocalImChatMember> XS_LocalImChatMemberSP;
