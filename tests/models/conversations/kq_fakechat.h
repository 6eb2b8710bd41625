/*
 * Implements the IM interfaces in memory. FakeImService hands out one shared FakeChat, whose
 * lookups read public containers that the test fills, while FakeMessage and FakeMember return what
 * they were built with. Ids and objects are kept apart, so a list can name an id or account with
 * no object behind it. Actions such as sending, recalling or sharing do nothing and return a fixed
 * or null value.
 */
#pragma once

// Stand-ins for the IM service for the cases the local backend never produces: message types
// without a row, member lists that repeat an account, accounts that are not numbers. Each answers
// from what the test filled in.

#include "xs_im.h"

#include <QHash>
#include <QStringList>

// Id, type and send flag are fixed at construction. The message counts as read from the start, and
// setRead() has nothing to change.
class FakeMessage : public XS_ImMessage
{
public:
    FakeMessage(const QString& id, int type, int send = 0) : m_id(id), m_type(type), m_send(send) {}
    QString getMsgId() override { return m_id; }
    int getMsgType() override { return m_type; }
    int isSend() override { return m_send; }
    int isRead() override { return 1; }
    void setRead() override {}
    QString getSender() override { return QString(); }
    void resend() override {}

private:
    QString m_id;
    int m_type;
    int m_send;
};

// Account, chair and role are fixed at construction; the two state flags are public, so a test can
// change them on a member already placed in a chat.
class FakeMember : public XS_ImChatMember
{
public:
    FakeMember(const QString& account, int chair = 0, int role = 0) : m_account(account), m_chair(chair), m_role(role) {}
    // firstStateFlag (one of the user's contacts) and secondStateFlag (takes instant messages).
    int first = 0;
    int second = 0;
    QString getInfo() override { return m_account; }
    int getRole() override { return m_role; }
    int isChairman() override { return m_chair; }
    int getSubState() override { return 0; }
    int getMuteState() override { return 0; }
    int firstStateFlag() override { return first; }
    int secondStateFlag() override { return second; }
    int getCallId() override { return 0; }
    void setCallId(int) override {}
    int canRecall() override { return 0; }
    void recall() override {}
    void mute() override {}
    void unmute() override {}
    void remove() override {}

private:
    QString m_account;
    int m_chair;
    int m_role;
};

// Adding an object to messages or members does not list it: order and memberList have to be filled
// separately. That is what lets a test repeat an account or leave one without an object.
class FakeChat : public XS_ImUnifiedChat
{
public:
    // Messages by id, and the ids in display order (getMsgs pages over them).
    QHash<QString, XS_ImMessageSP> messages;
    // An id listed here but absent from messages is still paged by getMsgs(), and getMsg() then
    // returns null for it.
    QStringList order;
    // getMembers as it is, and the member objects by account.
    QStringList memberList;
    QHash<QString, XS_ImChatMemberSP> members;

    QString getChatId() override { return QStringLiteral("fake"); }
    QString getGroupId() override { return QString(); }
    QString getName() override { return QString(); }
    void setSubject(const QString&) override {}
    XS_ImMessageSP getMsg(const QString& msgId) override { return messages.value(msgId); }
    // Returns up to count ids that end just before anchor, or at the end of the list when anchor
    // is empty. With order a, b, c, d, e, anchor d and count 2, end is 3 and begin is 1, which
    // gives b, c; with count 10, begin is clamped to 0 and the page is a, b, c.
    QStringList getMsgs(const QString& anchor, int count) override
    {
        const qsizetype end = anchor.isEmpty() ? order.size() : order.indexOf(anchor);
        // indexOf() gives -1 for an id that is not listed, so an unknown anchor yields an empty
        // page and not the last one.
        if (end < 0)
            return {};
        const qsizetype begin = qMax<qsizetype>(0, end - count);
        return order.mid(begin, end - begin);
    }
    QStringList getUnreadMsgs() override { return {}; }
    int markUnreadTaken() override { return 0; }
    QStringList getMembers() override { return memberList; }
    // An account missing from members gives a null pointer, even if memberList names it.
    XS_ImChatMemberSP getMember(const QString& account) override { return members.value(account); }
    void refreshMember(const QString&) override {}
    int addMembers(const QStringList&) override { return 1; }
    int removeMember(const QString&) override { return 1; }
    XS_ImChatMemberSP getMyMember() override { return {}; }
    XS_ImMessageSP sendText(const QString&) override { return {}; }
    XS_ImMessageSP sendIpSms(const QString&, const QString&) override { return {}; }
    XS_ImMessageSP sendImage(const QString&, const QString&) override { return {}; }
    XS_ImMessageSP sendFile(const QString&, const QString&) override { return {}; }
    void sendTyping() override {}
    int getMaxFileSize() override { return 0; }
    int isTransferringFile() override { return 0; }
    int getConfState() override { return 0; }
    bool isInConference() override { return false; }
    QString getConfId() override { return QString(); }
    void addConfMembers(const QList<XS_ImChatMemberInfo>&) override {}
    void getConfMembers(const QList<XS_ImChatMemberInfo>&) override {}
    int startGroupCall(const QString&) override { return 1; }
    void inviteToConference(const QString&, const QString&) override {}
    void inviteToConferenceSingle(const QString&, const QString&) override {}
    void startShare() override {}
    void stopShare() override {}
    void closeConference() override {}
};

// Hands out the one fake chat for every chat asked.
class FakeImService : public XS_ImService
{
public:
    // Created with the service and public, so a test fills it through this pointer and the getters
    // below hand out the same object, whatever id is asked for.
    QSharedPointer<FakeChat> chat = QSharedPointer<FakeChat>::create();

    XS_ImUnifiedChatSP createSingleChat(const QString&) override { return chat; }
    XS_ImUnifiedChatSP getUnifiedChat(const QString&) override { return chat; }
    XS_ImUnifiedChatSP getGroupChat(const QString&) override { return chat; }
    XS_ImUnifiedChatSP getMultiChat(const QString&) override { return chat; }
    XS_ImUnifiedChatSP getSystemChat() override { return chat; }
    XS_ImUnifiedChatSP getConfChat(const QString&) override { return chat; }
    XS_ImUnifiedChatSP createMultiChat(const QString&, const QStringList&) override { return {}; }
    // Each call fails: err becomes 3 and the returned pointer is null, whatever the arguments.
    XS_ImUnifiedChatSP createTempGroup(const QString&, const QStringList&, int& err) override
    {
        err = 3;
        return {};
    }
    void exitMultiChat(const QString&) override {}
    XS_ImHistoryQuerySP getHistoryQuery() override { return {}; }
    bool isMessagingEnabled() override { return true; }
};
