#pragma once

#include "xs_im.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWeakPointer>

class XS_LocalImUnifiedChat;
class XS_LocalWorld;

// The stored side of instant messaging: chats, messages and recent conversations of the signed-in
// user in the world database, and the live chat and message objects handed out to the client, so
// that an event always reaches the object the client connected to.
//
// Chat kinds (column chats.kind and messages.chatKind): 0 one-to-one (chat id = the peer's
// canonical account or number), 1 multi-party (chat id = the temporary group id, "T..."),
// 2 fixed group (chat id = the group id), 3 the system chat ("system").
// A conversation's id is always its chat's id; conversation kinds are those of
// XS_ConversationConver::getKind.
//
// Everything that is reported by a signal is written first, in one transaction. Signals are only
// emitted from functions posted through XS_LocalBackend::post.
class XS_LocalImStore : public QObject
{
    Q_OBJECT
public:
    // Made on first use; lives until the process ends.
    static XS_LocalImStore* instance();

    static QString utc(const QDateTime& time);
    static QDateTime fromUtc(const QString& text);
    // The id of the system chat and its conversation.
    static QString systemChatId();

    XS_LocalWorld& world();
    // The signed-in account, "" when none.
    QString owner() const;
    QDateTime now() const;

    // ---- People and contacts (read from the world) ----
    QString personName(const QString& account);
    // The name the owner gave the person, else the directory's.
    QString shownName(const QString& owner, const QString& account);
    bool isAccount(const QString& account);
    // A personal contact of owner with that account.
    bool isContact(const QString& owner, const QString& account);
    // The id of owner's user-defined contact (no account) with that number, -1 when none.
    qint64 customContactId(const QString& owner, const QString& number);
    // The canonical form of a peer that a one-to-one chat can have ("+digits"), "" when none.
    QString peerId(const QString& any);

    // ---- Chats ----
    QVariantMap chatRow(const QString& owner, const QString& chatId);
    // Adds the chat row when missing (kind 1 and 2 keep their group id in groupId).
    bool ensureChat(const QString& owner, const QString& chatId, int kind, const QString& subject = QString(),
                    const QString& chair = QString());
    // A temporary group id no chat uses yet.
    QString newTempGroupId();
    // A fixed group the world knows (dismissed ones included).
    bool isGroupId(const QString& groupId);
    // Member accounts of a fixed group (joined members, not invitees), in order.
    QStringList groupMembers(const QString& groupId);
    QString groupName(const QString& groupId);
    QString groupAdmin(const QString& groupId);

    // ---- Messages ----
    // Stores a message; values hold the messages columns by name ("owner", "chatId", "chatKind",
    // "msgType", "isSend", ...). msgId, seq and time (now) are filled in when absent. "data" (a
    // QByteArray) is stored as the message's blob. Returns the message id, "" on failure. Joins the
    // caller's transaction.
    QString addMessage(QVariantMap values);
    QVariantMap messageRow(const QString& owner, const QString& msgId);
    bool updateMessage(const QString& msgId, const QVariantMap& values);
    QByteArray blob(qint64 blobId);

    // The message object: the live one when the client still holds it, else made from the row;
    // null for an id that owner does not have (or only in chatId, when chatId is given).
    XS_ImMessageSP message(const QString& owner, const QString& msgId, const QString& chatId = QString());
    // The live object of a message, null when nobody holds one.
    XS_ImMessageSP liveMessage(const QString& msgId);

    // ---- Live chats ----
    QSharedPointer<XS_LocalImUnifiedChat> liveChat(const QString& owner, const QString& chatId);
    void registerChat(const QString& owner, const QString& chatId, const QSharedPointer<XS_LocalImUnifiedChat>& chat);
    void unregisterChat(const QString& owner, const QString& chatId);

    // ---- Conversations ----
    // Conversation kind of a chat: contact 0, custom 1, stranger 2, group 3, system 4, multi-party 5;
    // *contactId gets the user-defined contact's id for kind 1.
    int conversationKind(const QString& owner, int chatKind, const QString& chatId, qint64* contactId = nullptr);
    // Creates or updates the conversation of a chat with its last activity. A time older than the
    // stored one changes only the counts. 1 = created, 0 = updated, -1 = not stored.
    int touchConversation(const QString& owner, int chatKind, const QString& chatId, const QDateTime& time, const QString& lastText,
                          int lastMsgType, int lastSystemType, int unreadDelta, int missedDelta);
    // The condition on a row of messages that makes it the record of a call that came in and was
    // not answered: stored unread, it counts on the conversation's missed calls, not among its
    // unread messages, until it is seen in the chat.
    static QString missedCallRecord();
    // Marks the chat's unread messages read (only msgId when given; without it every one but the
    // missed calls' records, which are not among the unread messages): they were shown in the
    // chat. The conversation's counts go down by what was read, a missed call's record from its
    // missed calls and any other message from its unread ones; the whole chat read leaves no
    // unread message to count. true when the conversation changed.
    bool markRead(const QString& owner, const QString& chatId, const QString& msgId = QString());
    // The conversation's unread and missed-call counts to 0, the messages left unread: the user
    // has seen that they are there, and the chat, when it opens, still shows them from the oldest
    // unread one on. true when a count changed.
    bool clearCounts(const QString& owner, const QString& chatId);

    // ---- Arrivals ----
    // Stores a message that arrived and posts its signals under op: the live chat's per-kind
    // signal, the IM service's sigMessageArrived (sigSystemArrived for the system chat; skipped when
    // toService is false) and the conversation service's arrival or update. Returns the message id.
    QString arrive(QVariantMap values, const QString& op, bool toService = true);
    // A system message for owner (systemType 0 system, 1 enterprise announcement, 2 group
    // verification "kind||groupId||groupName||state[||reqAccount||reqName||info]"); delivered as
    // an arrival. For the group service's invitations and join requests.
    QString addSystemMessage(const QString& owner, int systemType, const QString& content, const QString& op);
    // Emits the per-kind arrival signal of msgType on chat.
    static void emitArrived(XS_ImUnifiedChat* chat, int msgType, const QString& msgId);

    // ---- Transfers ----
    // Steps a test or the demo chose for a transfer that has not started yet (an offer not taken);
    // played instead of the normal course when it starts.
    void setScript(const QString& msgId, const QStringList& steps);
    QStringList takeScript(const QString& msgId);
    // Plays steps on a message, one posted step after the other under op.
    static void playSteps(const XS_ImMessageSP& message, const QStringList& steps, const QString& op);
    // The content a received transfer writes: the stored blob, else a generated one of its kind.
    QByteArray contentOf(const QVariantMap& row);

private:
    XS_LocalImStore();
    static QString key(const QString& owner, const QString& id);

    QHash<QString, QWeakPointer<XS_LocalImUnifiedChat>> m_chats;
    QHash<QString, QWeakPointer<XS_ImMessage>> m_messages;
    qsizetype m_sweepAt = 4096;   // the size at which m_messages is swept next
    QHash<QString, QStringList> m_scripts;
};
