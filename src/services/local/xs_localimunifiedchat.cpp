/*
 * Runs one chat of a user on top of the world database: its messages, its members and the
 * conference attached to it. Objects come from open, which hands out the live one if there is one,
 * and are identified by owner, m_chatId and m_kind; addMembers changes the last two in place when
 * a one-to-one chat grows. A typical request records itself, checks the user's rights and the
 * control object's result, writes to the database and then posts a function that emits the
 * signals. Functions emitting the chat's own signals hold a strong pointer to it, so it must be
 * owned by a QSharedPointer.
 */
#include "xs_localimunifiedchat.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localconversationservice.h"
#include "xs_localimfile.h"
#include "xs_localimimage.h"
#include "xs_localimipsms.h"
#include "xs_localimservice.h"
#include "xs_localimotherside.h"
#include "xs_localimstore.h"
#include "xs_localmeetingservice.h"
#include "xs_localmeetingstore.h"
#include "xs_localpeers.h"
#include "xs_localsession.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

#include <QFileInfo>

namespace {

using XS_LocalShared::k;

QString unifiedChatOp(const char* name)
{
    return QStringLiteral("XS_ImUnifiedChat::") + QLatin1String(name);
}

using XS_LocalShared::MaxMembers;

} // namespace

XS_LocalImUnifiedChat::XS_LocalImUnifiedChat(const QString& owner, const QString& chatId, int kind)
    : m_owner(owner)
    , m_chatId(chatId)
    , m_kind(kind)
{
    // Each chat object hears the participant changes of all conferences; onParticipantState drops
    // those that belong to other chats.
    connect(XS_LocalMeetingStore::instance(), &XS_LocalMeetingStore::participantStateChanged, this, &XS_LocalImUnifiedChat::onParticipantState);
}

XS_LocalImUnifiedChat::~XS_LocalImUnifiedChat() = default;

// A live object is returned as it is, whatever kind is passed. Otherwise the kind is not compared
// with the stored row, so the caller must pass the right one. The result is null when a new chat
// row could not be stored.
XS_LocalImUnifiedChatSP XS_LocalImUnifiedChat::open(const QString& owner, const QString& chatId, int kind)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (const XS_LocalImUnifiedChatSP live = store->liveChat(owner, chatId))
        return live;
    if (store->chatRow(owner, chatId).isEmpty()) {
        // Only a fixed group gets a subject here. A multi-party chat stored without one is named
        // after its members by getName.
        const QString subject = kind == 2 ? store->groupName(chatId) : QString();
        if (!store->ensureChat(owner, chatId, kind, subject))
            return {};
    }
    auto chat = XS_LocalImUnifiedChatSP::create(owner, chatId, kind);
    // The store holds chats by weak pointer, so registering does not keep this one alive; the
    // returned pointer does.
    store->registerChat(owner, chatId, chat);
    return chat;
}

// Gives 0 when the message may leave and 1 when it may not. It is static and reads the stored
// rows, so XS_LocalImText::resend can use it with just an owner and a chat id, without a chat
// object.
int XS_LocalImUnifiedChat::sendRefusal(const QString& owner, const QString& chatId, int msgType)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Nothing leaves while the connection is down.
    if (owner.isEmpty() || backend->currentAccount() != owner || !backend->isReady() || !XS_LocalSession::online())
        return 1;
    // The setting counts as on when it is absent, and switching it off still lets IP SMS through.
    if (backend->world().config(QStringLiteral("messagingEnabled"), QStringLiteral("1")) == QLatin1String("0") && msgType != EN_IM_MSG_IPSMS)
        return 1;
    // A missing row reads as kind 0, so the emptiness test has to come before the one-to-one rule
    // below, or an unknown chat would be treated as a chat with a peer.
    const QVariantMap chat = store->chatRow(owner, chatId);
    const int kind = chat.value(k("kind")).toInt();
    if (chat.isEmpty() || kind == 3)
        return 1;
    // The peer of a one-to-one chat may be a plain number. That is enough for an IP SMS, while
    // everything else needs an account.
    if (kind == 0)
        return (msgType == EN_IM_MSG_IPSMS || store->isAccount(chatId)) ? 0 : 1;
    if (msgType == EN_IM_MSG_IPSMS)
        return 1;
    // The row of a chat the owner left is still there with isMember 0, so finding the row is not
    // enough.
    if (kind == 1)
        return chat.value(k("isMember")).toInt() ? 0 : 1;
    // A fixed group: only its members, and not after it was dismissed.
    const bool dismissed = backend->world().scalar(QStringLiteral("SELECT dismissed FROM chat_groups WHERE groupId = :g"), {{k("g"), chatId}}, 1).toInt();
    // The query falls back to 1, so a group without a row counts as dismissed and nothing can be
    // sent to it.
    return (!dismissed && store->groupMembers(chatId).contains(owner)) ? 0 : 1;
}

QString XS_LocalImUnifiedChat::getChatId()
{
    return m_chatId;
}

QString XS_LocalImUnifiedChat::getGroupId()
{
    return (m_kind == 1 || m_kind == 2) ? m_chatId : QString();
}

// A one-to-one chat without a known name shows its id. A multi-party chat without a subject is
// named from its present members on each call, with the names the owner gave them, and that name
// is not stored.
QString XS_LocalImUnifiedChat::getName()
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    switch (m_kind) {
    case 0: {
        const QString name = store->personName(m_chatId);
        return name.isEmpty() ? m_chatId : name;
    }
    case 1: {
        const QString subject = store->chatRow(m_owner, m_chatId).value(k("subject")).toString();
        return subject.isEmpty() ? defaultSubject(getMembers(), true) : subject;
    }
    case 2: return store->groupName(m_chatId);
    default: return QString();
    }
}

// Joins the names of the first four members and ignores the rest, so six members still give four
// names. An account stands in for a missing name. With ownersNames false the owner's private names
// stay out, as addMembers needs for a subject that gets stored.
QString XS_LocalImUnifiedChat::defaultSubject(const QStringList& members, bool ownersNames)
{
    QStringList names;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    for (const QString& account : members) {
        const QString name = ownersNames ? store->shownName(m_owner, account) : store->personName(account);
        names.append(name.isEmpty() ? account : name);
        if (names.size() == 4)
            break;
    }
    return names.join(QStringLiteral("、"));
}

void XS_LocalImUnifiedChat::setSubject(const QString& subject)
{
    static const QString name = unifiedChatOp("setSubject");
    XS_LocalControl::instance()->record(name, {m_chatId, subject});
    if (m_kind == 0) {
        // Used when members are added and the chat becomes multi-party.
        m_pendingSubject = subject;
        return;
    }
    // The name of a fixed group comes from the group, not from the chat row, and a blank subject
    // is ignored. In both cases nothing is stored and no signal follows.
    if (m_kind != 1 || subject.trimmed().isEmpty())
        return;
    XS_LocalWorld& world = XS_LocalImStore::instance()->world();
    if (!world.exec(QStringLiteral("UPDATE chats SET subject = :s WHERE owner = :o AND chatId = :c"),
                    {{k("s"), subject}, {k("o"), m_owner}, {k("c"), m_chatId}}))
        return;
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    XS_LocalBackend::instance()->post(name, nullptr, [self] { emit self->sigUnifiedChatChanged(self->m_chatId); });
}

// ---- Messages ----

XS_ImMessageSP XS_LocalImUnifiedChat::getMsg(const QString& msgId)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    if (control->isGetterNull(unifiedChatOp("getMsg")) || !XS_LocalBackend::instance()->isReady())
        return {};
    return XS_LocalImStore::instance()->message(m_owner, msgId, m_chatId);
}

// Returns up to count messages just before the anchor, oldest first, or the newest ones when the
// anchor is empty. With seq 1 to 10, count 3 and the anchor at 8, the rows 7, 6, 5 are selected
// and returned as 5, 6, 7. The first id returned is therefore the anchor for the next page back.
QStringList XS_LocalImUnifiedChat::getMsgs(const QString& anchorMsgId, int count)
{
    XS_LocalControl::instance()->record(unifiedChatOp("getMsgs"), {m_chatId, anchorMsgId, count});
    QStringList out;
    if (count <= 0 || !XS_LocalBackend::instance()->isReady())
        return out;
    XS_LocalWorld& world = XS_LocalImStore::instance()->world();
    QVariantMap binds{{k("o"), m_owner}, {k("c"), m_chatId}, {k("n"), count}};
    QString sql = QStringLiteral("SELECT msgId FROM messages WHERE owner = :o AND chatId = :c AND msgType <> 6");
    if (!anchorMsgId.isEmpty()) {
        const QVariant seq = world.scalar(QStringLiteral("SELECT seq FROM messages WHERE owner = :o AND chatId = :c AND msgId = :m"),
                                          {{k("o"), m_owner}, {k("c"), m_chatId}, {k("m"), anchorMsgId}});
        // An unknown anchor gives an empty list, not the newest page, so a caller paging backwards
        // does not start over from the end.
        if (!seq.isValid())
            return out;
        sql += QStringLiteral(" AND seq < :s");
        binds.insert(k("s"), seq);
    }
    // Descending order makes the limit keep the rows nearest the anchor, and the loop below walks
    // them backwards to restore reading order. Selecting in ascending order would return the
    // oldest messages of the chat instead.
    const QList<QVariantMap> rows = world.select(sql + QStringLiteral(" ORDER BY seq DESC LIMIT :n"), binds);
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        out.append(it->value(k("msgId")).toString());
    return out;
}

// Missed-call records are stored unread but are counted apart from unread messages, so they are
// filtered out. Listing the messages does not mark them read; markUnreadTaken does that.
QStringList XS_LocalImUnifiedChat::getUnreadMsgs()
{
    XS_LocalControl::instance()->record(unifiedChatOp("getUnreadMsgs"), {m_chatId});
    QStringList out;
    if (!XS_LocalBackend::instance()->isReady())
        return out;
    const QList<QVariantMap> rows = XS_LocalImStore::instance()->world().select(
        QStringLiteral("SELECT msgId FROM messages WHERE owner = :o AND chatId = :c AND isRead = 0 AND msgType <> 6 AND NOT ")
            + XS_LocalImStore::missedCallRecord() + QStringLiteral(" ORDER BY seq"),
        {{k("o"), m_owner}, {k("c"), m_chatId}});
    for (const QVariantMap& r : rows)
        out.append(r.value(k("msgId")).toString());
    return out;
}

// Returns 1 only when the backend is not ready; having nothing unread is a success too. The
// conversation update is posted only when markRead reports a change, so a repeated call causes no
// further update.
int XS_LocalImUnifiedChat::markUnreadTaken()
{
    static const QString name = unifiedChatOp("markUnreadTaken");
    XS_LocalControl::instance()->record(name, {m_chatId});
    if (!XS_LocalBackend::instance()->isReady())
        return 1;
    // The caller shows them now: they are read, and the conversation's counts follow.
    if (XS_LocalImStore::instance()->markRead(m_owner, m_chatId))
        XS_LocalConversationService::postUpdated(m_owner, m_chatId, name);
    return 0;
}

// ---- Members ----

QString XS_LocalImUnifiedChat::adminAccount()
{
    // The chair of a multi-party chat is read from the owner's chat row, the administrator of a
    // fixed group from the group. Other kinds have neither and give an empty string.
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (m_kind == 1)
        return store->chatRow(m_owner, m_chatId).value(k("chairAccount")).toString();
    if (m_kind == 2)
        return store->groupAdmin(m_chatId);
    return QString();
}

// A one-to-one chat lists only the peer, not the owner, whereas a multi-party chat made by
// addMembers has its owner as first member. Code that needs everybody has to allow for both. The
// list is empty while the backend is not ready.
QStringList XS_LocalImUnifiedChat::getMembers()
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (!XS_LocalBackend::instance()->isReady())
        return {};
    QStringList out;
    if (m_kind == 0) {
        out = QStringList{m_chatId};
    } else if (m_kind == 1) {
        const QList<QVariantMap> rows = store->world().select(
            QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position, account"),
            {{k("o"), m_owner}, {k("c"), m_chatId}});
        for (const QVariantMap& r : rows)
            out.append(r.value(k("account")).toString());
    } else if (m_kind == 2) {
        out = store->groupMembers(m_chatId);
    }
    // Only the returned list is cut at MaxMembers; the stored rows stay as they are.
    return out.mid(0, MaxMembers);
}

// The objects are held weakly, so this is null both for an account never asked for and for one
// whose object the client has let go.
XS_ImChatMemberSP XS_LocalImUnifiedChat::liveMember(const QString& account) const
{
    return m_members.value(account).toStrongRef();
}

XS_ImChatMemberSP XS_LocalImUnifiedChat::getMember(const QString& account)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    if (control->isGetterNull(unifiedChatOp("getMember")))
        return {};
    const QString who = XS_LocalBackend::instance()->canonical(account);
    // An account needs to be in the member list to get an object, except for the owner of a group
    // or multi-party chat, who gets one even after leaving. In a one-to-one chat only the peer
    // qualifies.
    if (who.isEmpty() || (!getMembers().contains(who) && (who != m_owner || m_kind == 0)))
        return {};
    // The same object must be handed out while it lives. onParticipantState emits on the one held
    // in m_members, so a second object would replace it and a client connected to the first would
    // hear nothing more.
    if (const XS_ImChatMemberSP live = liveMember(who))
        return live;
    auto member = XS_LocalImChatMemberSP::create(this, m_owner, m_chatId, who);
    m_members.insert(who, member);
    return member;
}

void XS_LocalImUnifiedChat::refreshMember(const QString& account)
{
    XS_LocalControl::instance()->record(unifiedChatOp("refreshMember"), {m_chatId, account});
    // A member that is gone loses its object; the next getMember reads the world again.
    const QString who = XS_LocalBackend::instance()->canonical(account);
    if (!getMembers().contains(who))
        m_members.remove(who);
}

// The common path for membership changes of a multi-party chat. It reduces both lists to real
// changes, writes them in one transaction, then tells the other accounts and the client. False
// means that this call changed nothing: another kind of chat, no change left after the filtering,
// too many members or a failed write.
bool XS_LocalImUnifiedChat::changeMembers(const QStringList& joinedIn, const QStringList& leftIn, const QString& operation, bool announce)
{
    if (m_kind != 1)
        return false;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalWorld& world = store->world();
    const QStringList current = getMembers();
    QStringList joined;
    QStringList left;
    for (const QString& any : joinedIn) {
        const QString who = store->peerId(any);
        // Present members and repeated entries are dropped, so joined holds just the rows to
        // insert. A plain number may join here, as peerId accepts one.
        if (!who.isEmpty() && !current.contains(who) && !joined.contains(who))
            joined.append(who);
    }
    for (const QString& any : leftIn) {
        const QString who = XS_LocalBackend::instance()->canonical(any);
        if (current.contains(who) && !left.contains(who))
            left.append(who);
    }
    // The limit applies to the size after the change. If it were 10, eight members with three
    // joining and one leaving would make 10 and pass, while without the one leaving they would
    // make 11 and be refused.
    if ((joined.isEmpty() && left.isEmpty()) || current.size() + joined.size() - left.size() > MaxMembers)
        return false;
    const bool ok = world.transaction([&] {
        // New members go behind the highest position, which keeps the list order stable. With
        // positions up to 4 the next two get 5 and 6; in an empty chat the -1 makes the first one
        // 0.
        int position = world.scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) FROM chat_members WHERE owner = :o AND chatId = :c"),
                                    {{k("o"), m_owner}, {k("c"), m_chatId}}, -1).toInt();
        for (const QString& who : joined) {
            // Returning false fails the whole transaction, so a change is never stored by halves.
            if (!world.exec(QStringLiteral("INSERT OR IGNORE INTO chat_members(owner, chatId, account, name, position) VALUES (:o, :c, :a, :n, :p)"),
                            {{k("o"), m_owner}, {k("c"), m_chatId}, {k("a"), who}, {k("n"), store->personName(who)}, {k("p"), ++position}}))
                return false;
        }
        for (const QString& who : left) {
            if (!world.exec(QStringLiteral("DELETE FROM chat_members WHERE owner = :o AND chatId = :c AND account = :a"),
                            {{k("o"), m_owner}, {k("c"), m_chatId}, {k("a"), who}}))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    // Done only after the transaction has succeeded, because a failed write must not cost the
    // client the objects of people who are still members.
    for (const QString& who : left)
        m_members.remove(who);
    // The other members' accounts learn it too.
    XS_LocalImOtherSide::keepMembers(m_owner, m_chatId, joined, left);
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    XS_LocalBackend::instance()->post(operation, nullptr, [self, joined, left] {
        emit self->sigMembersUpdated(joined, left);
        emit self->sigUnifiedChatChanged(self->m_chatId);
    });
    if (announce) {
        // The membership notification of the chat: "1||acc..." joined, "0||acc..." left.
        for (const auto& [flag, list] : {std::pair<QString, QStringList>{QStringLiteral("1"), joined}, {QStringLiteral("0"), left}}) {
            if (list.isEmpty())
                continue;
            // The owner made this change, so the notice is stored as read. The last argument keeps
            // it from the IM service's sigMessageArrived, while the chat still gets its own
            // arrival signal.
            store->arrive({{k("owner"), m_owner},
                           {k("chatId"), m_chatId},
                           {k("chatKind"), 1},
                           {k("msgType"), int(EN_IM_MSG_NOTIFICATION)},
                           {k("isRead"), 1},
                           {k("senderAccount"), m_owner},
                           {k("text"), (QStringList{flag} + list).join(QStringLiteral("||"))}},
                          operation, false);
        }
    }
    return true;
}

int XS_LocalImUnifiedChat::addMembers(const QStringList& numbers)
{
    static const QString name = unifiedChatOp("addMembers");
    XS_LocalControl::instance()->record(name, {m_chatId, numbers});
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    // A refusal returns 1 and also posts sigAddMemberRst, so a client that only listens for
    // signals learns of it as well.
    const auto refuse = [&] {
        XS_LocalBackend::instance()->post(name, nullptr, [self] { emit self->sigAddMemberRst(); });
        return 1;
    };
    if (m_owner != XS_LocalBackend::instance()->currentAccount() || XS_LocalControl::instance()->resultOr(name, 0) != 0)
        return refuse();
    if (m_kind == 1) {
        // The chat object can outlive the membership: after leave the row remains with isMember 0,
        // and someone who left must not add others.
        if (!store->chatRow(m_owner, m_chatId).value(k("isMember")).toInt())
            return refuse();
        return changeMembers(numbers, {}, name, true) ? 0 : refuse();
    }
    if (m_kind != 0)
        return refuse();
    // A one-to-one chat becomes a new multi-party chat with the peer and the new members; this
    // object follows it under the new id.
    QStringList members{m_owner, m_chatId};
    for (const QString& any : numbers) {
        const QString who = store->peerId(any);
        if (!who.isEmpty() && store->isAccount(who) && !members.contains(who))
            members.append(who);
    }
    // The list starts with the owner and the peer, so fewer than three means that nobody new was
    // found, for instance when only the peer was named again. The peer needs an account as well,
    // since a one-to-one chat can be with a plain number.
    if (members.size() < 3 || members.size() > MaxMembers || !store->isAccount(m_chatId))
        return refuse();
    const QString newId = store->newTempGroupId();
    // A subject given earlier through setSubject wins; otherwise the chat is named after its first
    // four members, the owner included.
    const QString subject = m_pendingSubject.trimmed().isEmpty() ? defaultSubject(members) : m_pendingSubject;
    XS_LocalWorld& world = store->world();
    const bool ok = world.transaction([&] {
        // The chat row is written in the same transaction as its members, so a failure cannot
        // leave a chat without them.
        if (!store->ensureChat(m_owner, newId, 1, subject, m_owner))
            return false;
        // The order of the list decides the roles: index 0 is the owner, who becomes chairman with
        // role 2 and position 0. The peer follows at position 1 and the new members after that.
        for (int i = 0; i < members.size(); ++i) {
            if (!world.exec(QStringLiteral("INSERT INTO chat_members(owner, chatId, account, name, role, isChairman, position) "
                                           "VALUES (:o, :c, :a, :n, :r, :ch, :p)"),
                            {{k("o"), m_owner},
                             {k("c"), newId},
                             {k("a"), members.at(i)},
                             {k("n"), store->personName(members.at(i))},
                             {k("r"), i == 0 ? 2 : 0},
                             {k("ch"), i == 0 ? 1 : 0},
                             {k("p"), i}}))
                return false;
        }
        return true;
    });
    if (!ok)
        return refuse();
    const QString oldId = m_chatId;
    // The object is unchanged up to this point, so a failed transaction leaves a working
    // one-to-one chat. The old id has to be released first: otherwise the next open for the peer
    // would get this object, which is now a multi-party chat.
    store->unregisterChat(m_owner, oldId);
    m_chatId = newId;
    m_kind = 1;
    m_pendingSubject.clear();
    // The member objects were created with the old chat id, so they are dropped and getMember
    // makes new ones.
    m_members.clear();
    // Has to come before arrive, which delivers the notice through the live chat registered under
    // the new id.
    store->registerChat(m_owner, newId, self);
    // The owner is left out because only the others are news. With owner A and members B and C the
    // notice text becomes "1||B||C".
    const QStringList joined = members.mid(1);
    XS_LocalBackend::instance()->post(name, nullptr, [self, joined] {
        emit self->sigMembersUpdated(joined, {});
        emit self->sigUnifiedChatChanged(self->m_chatId);
    });
    const QString notice = store->arrive({{k("owner"), m_owner},
                                          {k("chatId"), newId},
                                          {k("chatKind"), 1},
                                          {k("msgType"), int(EN_IM_MSG_NOTIFICATION)},
                                          {k("isRead"), 1},
                                          {k("senderAccount"), m_owner},
                                          {k("text"), (QStringList{QStringLiteral("1")} + joined).join(QStringLiteral("||"))}},
                                         name, false);
    // The peer's and the new members' accounts hold the chat as well, opened by this notice.
    XS_LocalImOtherSide::keepMultiChat(m_owner, newId, notice);
    return 0;
}

int XS_LocalImUnifiedChat::removeMember(const QString& account)
{
    static const QString name = unifiedChatOp("removeMember");
    XS_LocalControl::instance()->record(name, {m_chatId, account});
    const QString who = XS_LocalBackend::instance()->canonical(account);
    // The chair (administrator) removes others; a running conference's chair drops them from it.
    const QString conf = XS_LocalMeetingStore::instance()->runningOfChat(m_chatId).value(k("conferenceId")).toString();
    // While a conference runs its chair alone decides, so the chat's own administrator is refused
    // if somebody else chairs it. Without a conference the administrator decides.
    const bool mayManage = !conf.isEmpty() ? XS_LocalMeetingStore::instance()->isChair(conf, m_owner) : adminAccount() == m_owner;
    bool done = false;
    // The owner cannot be removed this way; leaving goes through leave. The control object is
    // asked last, so its result plays no part in a request that is refused anyway.
    if (mayManage && who != m_owner && getMembers().contains(who) && XS_LocalControl::instance()->resultOr(name, 0) == 0) {
        // A fixed group without a running conference matches neither branch and stays refused, so
        // group membership cannot be changed from here.
        if (m_kind == 1) {
            done = changeMembers({}, {who}, name, true);
        } else if (m_kind == 2 && !conf.isEmpty()) {
            // A group member leaves the group's conference, not the group.
            done = XS_LocalMeetingStore::instance()->setParticipantState(conf, who, 0);
            if (done)
                XS_LocalBackend::instance()->post(name, nullptr, [conf, who] {
                    emit XS_LocalMeetingStore::instance()->participantStateChanged(conf, who, 0);
                });
        }
    }
    // A refusal is answered here alone: the chat's failure signal is for a member's own removal,
    // which has no result of its own.
    return done ? 0 : 1;
}

void XS_LocalImUnifiedChat::reportRemoveRefused(const QString& account)
{
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    XS_LocalBackend::instance()->post(unifiedChatOp("removeMember"), nullptr, [self, account] { emit self->sigRmvMemberRst(account); });
}

// Leaving deletes the owner's member row but keeps the chat row with isMember 0. The messages can
// still be read, while sendRefusal and addMembers turn the owner away. A second call finds
// isMember 0 and returns false.
bool XS_LocalImUnifiedChat::leave(bool announce)
{
    if (m_kind != 1)
        return false;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalWorld& world = store->world();
    const QVariantMap row = store->chatRow(m_owner, m_chatId);
    if (row.isEmpty() || !row.value(k("isMember")).toInt())
        return false;
    const bool ok = world.transaction([&] {
        return world.exec(QStringLiteral("UPDATE chats SET isMember = 0 WHERE owner = :o AND chatId = :c"), {{k("o"), m_owner}, {k("c"), m_chatId}})
            && world.exec(QStringLiteral("DELETE FROM chat_members WHERE owner = :o AND chatId = :c AND account = :a"),
                          {{k("o"), m_owner}, {k("c"), m_chatId}, {k("a"), m_owner}});
    });
    if (!ok)
        return false;
    XS_LocalImOtherSide::keepMembers(m_owner, m_chatId, {}, {m_owner});
    if (announce) {
        // Plain copies are enough, as the signal belongs to the IM service and not to this chat.
        // The account is compared again at delivery because another user may have signed in by
        // then.
        const QString owner = m_owner;
        const QString id = m_chatId;
        XS_LocalBackend::instance()->post(QStringLiteral("XS_ImService::exitMultiChat"), nullptr, [owner, id] {
            const QSharedPointer<XS_LocalImService> im = XS_LocalImService::active();
            if (im && XS_LocalBackend::instance()->currentAccount() == owner)
                emit im->sigExitTempGroup(id);
        });
    }
    return true;
}

// This getter changes data: on a multi-party chat it takes the owner out, so it must not be called
// just to look. Getting an object back there means that leave did nothing, for instance because
// the owner had left before.
XS_ImChatMemberSP XS_LocalImUnifiedChat::getMyMember()
{
    XS_LocalControl::instance()->record(unifiedChatOp("getMyMember"), {m_chatId});
    // Leaving a multi-party chat: null = left.
    if (m_kind == 1 && leave(false))
        return {};
    return getMember(m_owner);
}

// ---- Sending ----

XS_ImMessageSP XS_LocalImUnifiedChat::storeSent(QVariantMap values, const QString& operation)
{
    // Callers pass only what differs between message kinds. Owner, chat, direction, sender and
    // time are set here and replace anything passed under those names. The message counts as read
    // because the owner wrote it.
    XS_LocalImStore* store = XS_LocalImStore::instance();
    values.insert(k("owner"), m_owner);
    values.insert(k("chatId"), m_chatId);
    values.insert(k("chatKind"), m_kind);
    values.insert(k("isSend"), 1);
    values.insert(k("isRead"), 1);
    values.insert(k("senderAccount"), m_owner);
    values.insert(k("senderName"), store->personName(m_owner));
    values.insert(k("time"), XS_LocalImStore::utc(store->now()));
    const int msgType = values.value(k("msgType")).toInt();
    const QString text = values.value(k("text")).toString();
    QString msgId;
    int conv = -1;
    // A commit that fails (a full disk) takes back what its statements did.
    const bool stored = store->world().transaction([&] {
        msgId = store->addMessage(values);
        if (msgId.isEmpty())
            return false;
        // The conversation shows the text, or the file name for a picture or file, which has no
        // text. Both count changes are 0, since an own message is neither unread nor a missed
        // call. A negative result fails the transaction, so no message is stored without its
        // conversation.
        conv = store->touchConversation(m_owner, m_kind, m_chatId, store->now(), text.isEmpty() ? values.value(k("fileName")).toString() : text,
                                        msgType, 0, 0, 0);
        return conv >= 0;
    });
    if (!stored || msgId.isEmpty() || conv < 0)
        return {};
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    // Copied now because addMembers may give this object another chat id before the posted
    // function runs, and the event belongs to the chat the message was stored in.
    const QString owner = m_owner;
    const QString chatId = m_chatId;
    XS_LocalBackend::instance()->post(operation, nullptr, [self, msgId, owner, chatId, conv] {
        emit self->sigMsgSendOut(msgId);
        XS_LocalConversationService::emitStored(owner, chatId, conv == 1);
    });
    return store->message(m_owner, msgId);
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendText(const QString& text)
{
    static const QString name = unifiedChatOp("sendText");
    // The body is the user's message: it is not logged.
    XS_LocalControl::instance()->record(name, {m_chatId, text.size()});
    if (m_owner != XS_LocalBackend::instance()->currentAccount() || !XS_LocalBackend::instance()->isReady())
        return {};
    // From here on a refusal no longer returns null: the text is stored with state 2, so it shows
    // in the chat and can be sent again with resend.
    const bool fail = sendRefusal(m_owner, m_chatId, EN_IM_MSG_TEXT) != 0 || XS_LocalControl::instance()->resultOr(name, 0) != 0;
    const XS_ImMessageSP message = storeSent({{k("msgType"), int(EN_IM_MSG_TEXT)}, {k("state"), fail ? 2 : 0}, {k("text"), text}}, name);
    if (!message)
        return {};
    if (fail) {
        // Posted after storeSent has posted sigMsgSendOut. The captured pointer keeps the message
        // alive until its failure signal is out, even if the caller drops it.
        XS_LocalBackend::instance()->post(name, nullptr, [message] {
            if (auto* t = qobject_cast<XS_ImText*>(message.data()))
                emit t->sigTextSendFailed();
        });
    } else {
        // Only a text that did not fail goes on to the other accounts and the peers; a failed one
        // stays with the sender.
        XS_LocalImOtherSide::keepMessage(m_owner, message->getMsgId());
        XS_LocalPeers::instance()->messageSent(m_owner, m_kind, m_chatId, message->getMsgId(), text);
    }
    return message;
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendIpSms(const QString& number, const QString& text)
{
    static const QString name = unifiedChatOp("sendIpSms");
    XS_LocalControl::instance()->record(name, {m_chatId, number, text.size()});
    if (m_owner != XS_LocalBackend::instance()->currentAccount() || !XS_LocalBackend::instance()->isReady() || m_kind != 0)
        return {};
    // An empty number means the peer of the chat. A number that peerId cannot use comes back empty
    // and makes the sending fail.
    const QString to = XS_LocalImStore::instance()->peerId(number.isEmpty() ? m_chatId : number);
    const bool fail = to.isEmpty() || text.isEmpty() || sendRefusal(m_owner, m_chatId, EN_IM_MSG_IPSMS) != 0
        || XS_LocalControl::instance()->resultOr(name, 0) != 0;
    // An unusable number is stored as it was entered, so the failed message still shows what the
    // user typed.
    const XS_ImMessageSP message = storeSent(
        {{k("msgType"), int(EN_IM_MSG_IPSMS)}, {k("state"), fail ? 2 : 0}, {k("text"), text}, {k("peerNumber"), to.isEmpty() ? number : to}}, name);
    if (message)
        XS_LocalImIpSMS::report(message, fail, name);
    return message;
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendImage(const QString& path, const QString& path2)
{
    static const QString name = unifiedChatOp("sendImage");
    XS_LocalControl::instance()->record(name, {m_chatId, path, path2});
    if (m_owner != XS_LocalBackend::instance()->currentAccount() || !XS_LocalBackend::instance()->isReady())
        return {};
    const QFileInfo info(path);
    // The limit is in kilobytes and the file size in bytes: 20480 gives 20971520, and a file of
    // exactly that size still passes. The product is computed in 64 bits because from 2097152 KB
    // on it would no longer fit in an int.
    const qint64 limit = qint64(getMaxFileSize()) * 1024;
    const bool fail = !info.isFile() || !info.isReadable() || info.size() > limit || sendRefusal(m_owner, m_chatId, EN_IM_MSG_IMAGE) != 0
        || XS_LocalControl::instance()->resultOr(name, 0) != 0;
    // The picture is stored as being sent, state 10, even when it is already known to fail. Unlike
    // sendText, the outcome is left to startSending, which is given the fail flag.
    const XS_ImMessageSP message = storeSent({{k("msgType"), int(EN_IM_MSG_IMAGE)},
                                              {k("state"), 10},
                                              {k("filePath"), path},
                                              {k("fileName"), info.fileName()},
                                              {k("totalSize"), info.size()},
                                              {k("fetched"), 1}},
                                             name);
    if (message)
        XS_LocalImImage::startSending(message, fail, name);
    if (message && !fail)
        XS_LocalImOtherSide::keepMessage(m_owner, message->getMsgId());
    return message;
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendFile(const QString& path, const QString& path2)
{
    static const QString name = unifiedChatOp("sendFile");
    XS_LocalControl::instance()->record(name, {m_chatId, path, path2});
    if (m_owner != XS_LocalBackend::instance()->currentAccount() || !XS_LocalBackend::instance()->isReady())
        return {};
    const QFileInfo info(path);
    const qint64 limit = qint64(getMaxFileSize()) * 1024;
    // A missing, unreadable or oversized file still gives a message, and startSending is told that
    // it fails. Null is left for a user who is not signed in, a backend that is not ready and a
    // message that could not be stored.
    const bool fail = !info.isFile() || !info.isReadable() || info.size() > limit || sendRefusal(m_owner, m_chatId, EN_IM_MSG_FILE) != 0
        || XS_LocalControl::instance()->resultOr(name, 0) != 0;
    const XS_ImMessageSP message = storeSent({{k("msgType"), int(EN_IM_MSG_FILE)},
                                              {k("state"), int(EN_FILE_STATE_SENDING)},
                                              {k("filePath"), path},
                                              {k("fileName"), info.fileName()},
                                              {k("totalSize"), info.size()}},
                                             name);
    if (!message)
        return {};
    XS_LocalImFile::startSending(message, fail, name);
    return message;
}

void XS_LocalImUnifiedChat::sendTyping()
{
    XS_LocalControl::instance()->record(unifiedChatOp("sendTyping"), {m_chatId});
}

// The value is in kilobytes, so the default of 20480 is 20 MB. It also replaces a configured value
// below 1, which would otherwise refuse every file that is not empty.
int XS_LocalImUnifiedChat::getMaxFileSize()
{
    if (!XS_LocalBackend::instance()->isReady())
        return 20480;
    const int kb = XS_LocalBackend::instance()->world().configInt(QStringLiteral("maxFileSizeKb"), 20480);
    return kb < 1 ? 20480 : kb;
}

// The result is a count, not a flag: one picture being sent and one file still arriving give 2. A
// received offer counts only once it is marked as fetched, so one still waiting to be taken does
// not.
int XS_LocalImUnifiedChat::isTransferringFile()
{
    if (!XS_LocalBackend::instance()->isReady())
        return 0;
    // Files or pictures on their way: being sent, or taken and still arriving.
    return XS_LocalImStore::instance()
        ->world()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM messages WHERE owner = :o AND chatId = :c AND msgType IN (2, 3, 8, 9) "
                               "AND ((isSend = 1 AND state = 10) OR (isSend = 0 AND state = 0 AND fetched = 1))"),
                {{k("o"), m_owner}, {k("c"), m_chatId}}, 0)
        .toInt();
}

// ---- Conferences ----

int XS_LocalImUnifiedChat::getConfState()
{
    return XS_LocalMeetingStore::instance()->runningOfChat(m_chatId).isEmpty() ? 0 : 1;
}

// True only for the chair of the running conference; an ordinary participant gets false.
bool XS_LocalImUnifiedChat::isInConference()
{
    const QString conf = XS_LocalMeetingStore::instance()->runningOfChat(m_chatId).value(k("conferenceId")).toString();
    return !conf.isEmpty() && XS_LocalMeetingStore::instance()->isChair(conf, m_owner);
}

QString XS_LocalImUnifiedChat::getConfId()
{
    // Read by the client as the chair's account.
    const QVariantMap conf = XS_LocalMeetingStore::instance()->runningOfChat(m_chatId);
    // While a conference runs, its chair's number is turned into the canonical account. Without
    // one the chat's own chair or administrator is given, which is empty for a one-to-one chat.
    if (!conf.isEmpty())
        return XS_LocalBackend::instance()->canonical(conf.value(k("chairNumber")).toString());
    return adminAccount();
}

QString XS_LocalImUnifiedChat::makeConference(const QStringList& extraNumbers, int mediaType)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Only the chat's name is cut to 30 characters. The tag and the chat id behind it stay whole,
    // however long the name is.
    XS_MeetingManageConfInfo info =
        XS_LocalMeetingStore::runningInfo(m_owner, getName().left(30) + XS_LocalMeetingStore::chatTag() + m_chatId, mediaType);
    QList<XS_MeetingManagePartInfo> parts;
    QStringList numbers = m_kind == 0 ? QStringList{m_chatId} : getMembers();
    for (const QString& n : extraNumbers) {
        const QString who = store->peerId(n);
        // Someone who is already in the chat is not entered twice, as when the peer of an
        // escalated call is also a member.
        if (!who.isEmpty() && !numbers.contains(who))
            numbers.append(who);
    }
    for (const QString& who : numbers) {
        XS_MeetingManagePartInfo p;
        p.number = who;
        p.name = store->personName(who);
        parts.append(p);
    }
    info.attendeeCount = int(parts.size());
    // Passing the chat id ties the conference to this chat, which is how runningOfChat finds it
    // later. Callers take an empty id as failure.
    return XS_LocalMeetingStore::instance()->create(m_owner, info, parts, m_chatId);
}

int XS_LocalImUnifiedChat::startGroupCall(const QString& langTag)
{
    static const QString name = unifiedChatOp("startGroupCall");
    XS_LocalControl::instance()->record(name, {m_chatId, langTag});
    // A chat can have one running conference at a time. These refusals return 1 without a signal,
    // whereas a result forced by the control object returns 0 and comes through sigGroupCallRst.
    if ((m_kind != 1 && m_kind != 2) || sendRefusal(m_owner, m_chatId, EN_IM_MSG_TEXT) != 0 || getConfState())
        return 1;
    int error = 0;
    const int result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    if (result != 0) {
        XS_LocalBackend::instance()->post(name, nullptr, [self, result, error] { emit self->sigGroupCallRst(result, error); });
        return 0;
    }
    const QString confId = makeConference({}, EN_MEETING_MEDIA_VOICE);
    if (confId.isEmpty())
        return 1;
    // The access number and the chair's password are read before posting, so the function delivers
    // the values the conference was created with.
    const XS_MeetingManageConfInfo info = XS_LocalMeetingStore::infoOf(XS_LocalMeetingStore::instance()->row(confId));
    // The conference is announced by the meeting store first, so it is already known when the
    // chat's signal tells the client how to join.
    XS_LocalBackend::instance()->post(name, nullptr, [self, confId, info] {
        XS_MeetingCallJoinInfo join;
        join.accessNumber = info.accessId;
        join.joinCode = info.chairPassword;
        emit XS_LocalMeetingStore::instance()->conferenceAdded(confId);
        emit self->sigGroupConferencePrepared(confId, join);
    });
    XS_LocalPeers::instance()->conferenceStarted(confId);
    return 0;
}

void XS_LocalImUnifiedChat::inviteToConference(const QString& langTag, const QString& peerNumber)
{
    static const QString name = unifiedChatOp("inviteToConference");
    XS_LocalControl::instance()->record(name, {m_chatId, langTag, peerNumber});
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    int error = 0;
    int result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    // There is no return value, so these refusals go through sigGroupCallRst too. They replace
    // whatever result the control object chose.
    if (m_kind != 1 || sendRefusal(m_owner, m_chatId, EN_IM_MSG_TEXT) != 0 || getConfState())
        result = 1;
    const QString confId = result == 0 ? makeConference({peerNumber}, EN_MEETING_MEDIA_VOICE) : QString();
    if (confId.isEmpty()) {
        // The result can still be 0 here when the conference could not be created. It is then
        // reported as 1, so the signal never announces a success without a conference.
        XS_LocalBackend::instance()->post(name, nullptr, [self, result, error] { emit self->sigGroupCallRst(result ? result : 1, error); });
        return;
    }
    // The escalated call's peer is in it already (held, waiting to be moved over).
    const XS_MeetingManageConfInfo info = XS_LocalMeetingStore::infoOf(XS_LocalMeetingStore::instance()->row(confId));
    XS_LocalBackend::instance()->post(name, nullptr, [self, confId, info] {
        XS_MeetingCallJoinInfo join;
        join.accessNumber = info.accessId;
        join.joinCode = info.chairPassword;
        emit XS_LocalMeetingStore::instance()->conferenceAdded(confId);
        emit self->sigGroupConferencePrepared(confId, join);
    });
    XS_LocalPeers::instance()->conferenceStarted(confId);
}

void XS_LocalImUnifiedChat::inviteToConferenceSingle(const QString& langTag, const QString& peerNumber)
{
    static const QString name = unifiedChatOp("inviteToConferenceSingle");
    XS_LocalControl::instance()->record(name, {m_chatId, langTag, peerNumber});
    // Refusals of this call are silent: neither a result nor a signal tells the client.
    if (m_kind != 0 || XS_LocalControl::instance()->resultOr(name, 0) != 0)
        return;
    const QString confId = makeConference({peerNumber}, EN_MEETING_MEDIA_VOICE);
    if (confId.isEmpty())
        return;
    const QString owner = m_owner;
    // The new conference is announced before it is entered. The meeting service's signal follows
    // only if the same account is still signed in at delivery.
    XS_LocalBackend::instance()->post(name, nullptr, [owner, confId] {
        emit XS_LocalMeetingStore::instance()->conferenceAdded(confId);
        // The conference continues in the conference window.
        emit XS_LocalMeetingStore::instance()->conferenceEntered(confId);
        const QSharedPointer<XS_LocalMeetingService> meetings = XS_LocalMeetingService::active();
        if (meetings && XS_LocalBackend::instance()->currentAccount() == owner)
            emit meetings->sigConferenceInvited(confId);
    });
}

// The caller's name comes in as which, so signals and the control object's result are filed under
// the public method that was used. Only the chair of a running conference may call people in; a
// refusal is posted as sigAddMemberRst.
void XS_LocalImUnifiedChat::callIntoConference(const QList<XS_ImChatMemberInfo>& members, const char* which)
{
    const QString name = unifiedChatOp(which);
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QString conf = meetings->runningOfChat(m_chatId).value(k("conferenceId")).toString();
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    if (conf.isEmpty() || !meetings->isChair(conf, m_owner) || XS_LocalControl::instance()->resultOr(name, 0) != 0) {
        XS_LocalBackend::instance()->post(name, nullptr, [self] { emit self->sigAddMemberRst(); });
        return;
    }
    XS_LocalImStore* store = XS_LocalImStore::instance();
    QStringList called;
    for (const XS_ImChatMemberInfo& m : members) {
        // The service number is used only when the account is empty. Entries without a usable
        // number, the owner and repeated people are skipped.
        const QString who = store->peerId(m.account.isEmpty() ? m.serviceNumber : m.account);
        if (who.isEmpty() || who == m_owner || called.contains(who))
            continue;
        // Only people whose state 2, being called, was really stored go on to the chat, the
        // signals and the peers.
        if (meetings->setParticipantState(conf, who, 2, m.name))
            called.append(who);
    }
    // In a multi-party chat the people called join the chat as well.
    if (m_kind == 1)
        changeMembers(called, {}, name, true);
    // Posted after the signals of changeMembers, so in a multi-party chat the client knows the new
    // members before their states arrive.
    XS_LocalBackend::instance()->post(name, nullptr, [conf, called] {
        for (const QString& who : called)
            emit XS_LocalMeetingStore::instance()->participantStateChanged(conf, who, 2);
    });
    for (const QString& who : called)
        XS_LocalPeers::instance()->participantCalled(conf, who);
}

void XS_LocalImUnifiedChat::addConfMembers(const QList<XS_ImChatMemberInfo>& members)
{
    XS_LocalControl::instance()->record(unifiedChatOp("addConfMembers"), {m_chatId, int(members.size())});
    callIntoConference(members, "addConfMembers");
}

void XS_LocalImUnifiedChat::getConfMembers(const QList<XS_ImChatMemberInfo>& members)
{
    XS_LocalControl::instance()->record(unifiedChatOp("getConfMembers"), {m_chatId, int(members.size())});
    // Before the escalated conference is ready the members wait for it.
    if (!getConfState()) {
        // Further calls add to the list, and onParticipantState works it off once the owner is in
        // the conference. It is kept only in this object and is lost with it.
        m_waitingConfMembers += members;
        return;
    }
    callIntoConference(members, "getConfMembers");
}

void XS_LocalImUnifiedChat::onParticipantState(const QString& confId, const QString& account, int state)
{
    const QVariantMap conf = XS_LocalMeetingStore::instance()->row(confId);
    // The store's signal covers every conference, so changes for other chats are dropped, as are
    // those reaching a chat object of an account that is no longer signed in.
    if (conf.value(k("chatId")).toString() != m_chatId || m_owner != XS_LocalBackend::instance()->currentAccount())
        return;
    if (account == m_owner && state == 1 && !m_waitingConfMembers.isEmpty()) {
        // The list is copied and cleared before the call, so another report of the owner joining
        // cannot call the same people again.
        const QList<XS_ImChatMemberInfo> waiting = m_waitingConfMembers;
        m_waitingConfMembers.clear();
        callIntoConference(waiting, "getConfMembers");
    }
    if (const XS_ImChatMemberSP member = liveMember(account))
        emit member->sigPartStateChanged(account, state);
}

void XS_LocalImUnifiedChat::startShare()
{
    static const QString name = unifiedChatOp("startShare");
    XS_LocalControl::instance()->record(name, {m_chatId});
    // Sharing moves the chat's running conference over to the meeting side.
    const QString conf = XS_LocalMeetingStore::instance()->runningOfChat(m_chatId).value(k("conferenceId")).toString();
    // Without a running conference, or with a failure chosen by the control object, the call ends
    // without a signal.
    if (conf.isEmpty() || XS_LocalControl::instance()->resultOr(name, 0) != 0)
        return;
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    XS_LocalBackend::instance()->post(name, nullptr, [self, conf] {
        emit self->sigShareStarted();
        emit XS_LocalMeetingStore::instance()->conferenceEntered(conf);
    });
}

void XS_LocalImUnifiedChat::stopShare()
{
    XS_LocalControl::instance()->record(unifiedChatOp("stopShare"), {m_chatId});
}

void XS_LocalImUnifiedChat::closeConference()
{
    static const QString name = unifiedChatOp("closeConference");
    XS_LocalControl::instance()->record(name, {m_chatId});
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QString conf = meetings->runningOfChat(m_chatId).value(k("conferenceId")).toString();
    XS_LocalImUnifiedChatSP self = sharedFromThis();
    int error = 0;
    // Without a running conference, or when the owner is not its chair, the result is 1 and the
    // control object is not asked. The error then stays 0.
    int result = (!conf.isEmpty() && meetings->isChair(conf, m_owner)) ? XS_LocalControl::instance()->resultOr(name, 0, &error) : 1;
    // Presence is cleared only after the ended state was stored, and a failure of either step is
    // reported as 1.
    if (result == 0 && !(meetings->setState(conf, EN_MEETING_STATE_ENDED) && meetings->clearPresence(conf)))
        result = 1;
    // The client gets the result in any case, and the state change follows it only after a
    // success.
    XS_LocalBackend::instance()->post(name, nullptr, [self, result, error, conf] {
        emit self->sigConfCloseRst(result, error);
        if (result == 0)
            emit XS_LocalMeetingStore::instance()->conferenceStateChanged(conf, EN_MEETING_STATE_ENDED);
    });
    if (result == 0) {
        // Calls are ended only for a conference that was really closed. Without an active call
        // service there is nothing to end.
        if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active())
            calls->endConferenceCalls(conf, 0);
    }
}
