#pragma once

#include "xs_im.h"
#include "xs_localimchatmember.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QSharedPointer>
#include <QWeakPointer>

// The local chat session of any kind: one-to-one (id = the peer), multi-party (id = the temporary
// group id), fixed group (id = the group id) and the system chat. There is at most one live object
// per chat of a user (XS_LocalImStore keeps them), so that every event reaches the object the client
// connected to. Messages and members are read from the world; whatever a signal reports is stored
// before it is reported.
class XS_LocalImUnifiedChat : public XS_ImUnifiedChat, public QEnableSharedFromThis<XS_LocalImUnifiedChat>
{
    Q_OBJECT
public:
    XS_LocalImUnifiedChat(const QString& owner, const QString& chatId, int kind);
    ~XS_LocalImUnifiedChat() override;

    // The live object of owner's chat, made (and its row stored) when missing.
    static QSharedPointer<XS_LocalImUnifiedChat> open(const QString& owner, const QString& chatId, int kind);
    // Why owner cannot send msgType in the chat now: 0 = it can.
    static int sendRefusal(const QString& owner, const QString& chatId, int msgType);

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

    // ---- For the backend ----
    QString owner() const { return m_owner; }
    QString chatId() const { return m_chatId; }
    int kind() const { return m_kind; }
    // The chat's administrator: the chair of a multi-party chat, the group's administrator.
    QString adminAccount();
    // The member object the client holds for an account, null when none.
    XS_ImChatMemberSP liveMember(const QString& account) const;
    // Members join or leave a multi-party chat (stored, then sigMembersUpdated and a membership
    // notification in the chat); also what a remote event does. false when nothing changed.
    bool changeMembers(const QStringList& joined, const QStringList& left, const QString& op, bool announce);
    // Posts the chat's removal failure for the account (a member's removal that was refused).
    void reportRemoveRefused(const QString& account);
    // The user leaves the multi-party chat (stored); sigExitTempGroup follows when announce.
    bool leave(bool announce);
    // Members called into the running conference (state 2), as the chair asked.
    void callIntoConference(const QList<XS_ImChatMemberInfo>& members, const char* op);

private:
    // Stores a message the user sends (state 0, or failed) and announces it: sigMsgSendOut, then
    // the conversation. Returns the message object.
    XS_ImMessageSP storeSent(QVariantMap values, const QString& op);
    // Makes the chat's conference (the user chairs it); its id, "" when refused.
    QString makeConference(const QStringList& extraNumbers, int mediaType);
    // The first four members' names joined. The user's own view (getSubject of a chat stored
    // without a subject) names people as the user does, remark names first; a subject that is
    // stored, and may be shown to other members, uses the directory's names.
    QString defaultSubject(const QStringList& members, bool ownersNames = false);
    void onParticipantState(const QString& confId, const QString& account, int state);

    QString m_owner;
    QString m_chatId;
    int m_kind;
    QString m_pendingSubject;
    QList<XS_ImChatMemberInfo> m_waitingConfMembers;
    QHash<QString, QWeakPointer<XS_LocalImChatMember>> m_members;
};
typedef QSharedPointer<XS_LocalImUnifiedChat> XS_LocalImUnifiedChatSP;
