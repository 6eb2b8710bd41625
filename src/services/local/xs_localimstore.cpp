#include "xs_localimstore.h"

#include "xs_imcallresult.h"
#include "xs_localapplicationthread.h"
#include "xs_localbackend.h"
#include "xs_localconversationservice.h"
#include "xs_localimcall.h"
#include "xs_localimfile.h"
#include "xs_localimimage.h"
#include "xs_localimipsms.h"
#include "xs_localimlocation.h"
#include "xs_localimnotification.h"
#include "xs_localimotherside.h"
#include "xs_localimrecord.h"
#include "xs_localimservice.h"
#include "xs_localimsystem.h"
#include "xs_localimtext.h"
#include "xs_localimtransfer.h"
#include "xs_localimunifiedchat.h"
#include "xs_localimvcard.h"
#include "xs_localimvoice.h"
#include "xs_localmediafiles.h"
#include "xs_localnumbers.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

#include <QRegularExpression>

namespace {

using XS_LocalShared::k;

template <class T>
XS_ImMessageSP made(const QVariantMap& row)
{
    auto m = QSharedPointer<T>::create();
    m->bind(row);
    return m;
}

// Columns a new message may set; anything else in the values is ignored.
const QStringList& messageColumns()
{
    static const QStringList columns = {
        k("msgId"),    k("owner"),      k("chatId"),    k("chatKind"),   k("msgType"),  k("isSend"),     k("isRead"),
        k("senderAccount"), k("senderName"), k("state"), k("time"),     k("seq"),        k("text"),       k("filePath"),
        k("fileName"), k("totalSize"),  k("doneSize"),  k("fetched"),    k("duration"), k("systemType"), k("peerNumber"),
        k("startTime"), k("endTime"),   k("mediaType"), k("isOutgoing"), k("blobId"),
    };
    return columns;
}

} // namespace

XS_LocalImStore* XS_LocalImStore::instance()
{
    static XS_LocalImStore* store = onApplicationThread(new XS_LocalImStore());
    return store;
}

XS_LocalImStore::XS_LocalImStore() = default;

QString XS_LocalImStore::utc(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
}

QDateTime XS_LocalImStore::fromUtc(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    if (t.isValid() && t.timeSpec() != Qt::UTC)
        t = t.toUTC();
    return t;
}

QString XS_LocalImStore::systemChatId()
{
    return QStringLiteral("system");
}

XS_LocalWorld& XS_LocalImStore::world()
{
    return XS_LocalBackend::instance()->world();
}

QString XS_LocalImStore::owner() const
{
    return XS_LocalBackend::instance()->currentAccount();
}

QDateTime XS_LocalImStore::now() const
{
    return XS_LocalBackend::instance()->now();
}

QString XS_LocalImStore::key(const QString& owner, const QString& id)
{
    return owner + QLatin1Char('\n') + id;
}

// ---- People and contacts ----

QString XS_LocalImStore::personName(const QString& account)
{
    return world().scalar(QStringLiteral("SELECT name FROM people WHERE account = :a"), {{k("a"), account}}).toString();
}

QString XS_LocalImStore::shownName(const QString& owner, const QString& account)
{
    const QString remark = world()
                               .scalar(QStringLiteral("SELECT remarkName FROM presence_remarks WHERE owner = :o AND account = :a"),
                                       {{k("o"), owner}, {k("a"), account}})
                               .toString();
    return remark.isEmpty() ? personName(account) : remark;
}

bool XS_LocalImStore::isAccount(const QString& account)
{
    return !account.isEmpty() && world().hasAccount(account);
}

bool XS_LocalImStore::isContact(const QString& owner, const QString& account)
{
    return world()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE owner = :o AND account = :a AND temporary = 0"),
                       {{k("o"), owner}, {k("a"), account}}, 0)
               .toInt()
        > 0;
}

qint64 XS_LocalImStore::customContactId(const QString& owner, const QString& number)
{
    const QString wanted = XS_LocalNumbers::digits(number);
    if (wanted.isEmpty())
        return -1;
    const QList<QVariantMap> rows = world().select(
        QStringLiteral("SELECT id, number, mobileNumber, companyNumber, homeNumber, otherNumber FROM contacts "
                       "WHERE owner = :o AND account = '' AND temporary = 0 ORDER BY id"),
        {{k("o"), owner}});
    for (const QVariantMap& row : rows) {
        for (const char* column : {"number", "mobileNumber", "companyNumber", "homeNumber", "otherNumber"}) {
            const QString digits = XS_LocalNumbers::digits(row.value(k(column)).toString());
            // Stored numbers may lack the country code that the canonical form carries.
            if (!digits.isEmpty() && (digits == wanted || wanted.endsWith(digits)))
                return row.value(k("id")).toLongLong();
        }
    }
    return -1;
}

QString XS_LocalImStore::peerId(const QString& any)
{
    // An international number, or a short one that is dialled as it is.
    static const QRegularExpression number(QStringLiteral("^(\\+\\d{3,20}|[1-9]\\d{2,5})$"));
    const QString id = XS_LocalBackend::instance()->canonical(any);
    return number.match(id).hasMatch() ? id : QString();
}

// ---- Chats ----

QVariantMap XS_LocalImStore::chatRow(const QString& owner, const QString& chatId)
{
    return world().selectOne(QStringLiteral("SELECT * FROM chats WHERE owner = :o AND chatId = :c"), {{k("o"), owner}, {k("c"), chatId}});
}

bool XS_LocalImStore::ensureChat(const QString& owner, const QString& chatId, int kind, const QString& subject, const QString& chair)
{
    int isMember = 1;
    if (kind == 2)
        isMember = groupMembers(chatId).contains(owner) ? 1 : 0;
    return world().exec(QStringLiteral("INSERT OR IGNORE INTO chats(owner, chatId, kind, subject, chairAccount, groupId, isMember, createdAt) "
                                       "VALUES (:o, :c, :k, :s, :ch, :g, :m, :t)"),
                        {{k("o"), owner},
                         {k("c"), chatId},
                         {k("k"), kind},
                         {k("s"), subject},
                         {k("ch"), chair},
                         {k("g"), (kind == 1 || kind == 2) ? chatId : QString()},
                         {k("m"), isMember},
                         {k("t"), utc(now())}});
}

QString XS_LocalImStore::newTempGroupId()
{
    for (;;) {
        const QString id = QStringLiteral("T%1").arg(6000 + world().nextSequence(QStringLiteral("tempGroup")));
        const bool used = world().scalar(QStringLiteral("SELECT COUNT(*) FROM chats WHERE chatId = :c"), {{k("c"), id}}, 0).toInt() > 0
            || isGroupId(id);
        if (!used)
            return id;
    }
}

bool XS_LocalImStore::isGroupId(const QString& groupId)
{
    return !groupId.isEmpty()
        && world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_groups WHERE groupId = :g"), {{k("g"), groupId}}, 0).toInt() > 0;
}

QStringList XS_LocalImStore::groupMembers(const QString& groupId)
{
    QStringList out;
    const QList<QVariantMap> rows = world().select(
        QStringLiteral("SELECT account FROM chat_group_members WHERE groupId = :g AND joinState = 0 ORDER BY position, account"),
        {{k("g"), groupId}});
    for (const QVariantMap& r : rows)
        out.append(r.value(k("account")).toString());
    return out;
}

QString XS_LocalImStore::groupName(const QString& groupId)
{
    return world().scalar(QStringLiteral("SELECT name FROM chat_groups WHERE groupId = :g"), {{k("g"), groupId}}).toString();
}

QString XS_LocalImStore::groupAdmin(const QString& groupId)
{
    return world().scalar(QStringLiteral("SELECT adminAccount FROM chat_groups WHERE groupId = :g"), {{k("g"), groupId}}).toString();
}

// ---- Messages ----

QString XS_LocalImStore::addMessage(QVariantMap values)
{
    XS_LocalWorld& w = world();
    QString msgId;
    const bool ok = w.transaction([&] {
        const qint64 number = w.nextSequence(QStringLiteral("msg"));
        if (number <= 0)
            return false;
        if (!values.contains(k("msgId")))
            values.insert(k("msgId"), QStringLiteral("m%1").arg(number));
        if (!values.contains(k("seq")))
            values.insert(k("seq"), number);
        if (!values.contains(k("time")))
            values.insert(k("time"), utc(now()));
        if (values.contains(k("data"))) {
            const qint64 blobId = w.insert(QStringLiteral("INSERT INTO blobs(name, data) VALUES (:n, :d)"),
                                           {{k("n"), values.value(k("fileName")).toString()}, {k("d"), values.value(k("data")).toByteArray()}});
            if (blobId < 0)
                return false;
            values.insert(k("blobId"), blobId);
        }
        QStringList columns;
        QVariantMap binds;
        for (const QString& column : messageColumns()) {
            if (!values.contains(column))
                continue;
            columns.append(column);
            binds.insert(column, values.value(column));
        }
        const QString sql = QStringLiteral("INSERT INTO messages(%1) VALUES (:%2)").arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")));
        if (!w.exec(sql, binds))
            return false;
        msgId = values.value(k("msgId")).toString();
        return true;
    });
    return ok ? msgId : QString();
}

QVariantMap XS_LocalImStore::messageRow(const QString& owner, const QString& msgId)
{
    return world().selectOne(QStringLiteral("SELECT * FROM messages WHERE owner = :o AND msgId = :m"), {{k("o"), owner}, {k("m"), msgId}});
}

bool XS_LocalImStore::updateMessage(const QString& msgId, const QVariantMap& values)
{
    QStringList sets;
    QVariantMap binds{{k("msgId_"), msgId}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!messageColumns().contains(it.key()) || it.key() == k("msgId"))
            continue;
        sets.append(it.key() + QStringLiteral(" = :") + it.key());
        binds.insert(it.key(), it.value());
    }
    if (sets.isEmpty())
        return true;
    return world().exec(QStringLiteral("UPDATE messages SET %1 WHERE msgId = :msgId_").arg(sets.join(QStringLiteral(", "))), binds);
}

QByteArray XS_LocalImStore::blob(qint64 blobId)
{
    return world().scalar(QStringLiteral("SELECT data FROM blobs WHERE blobId = :b"), {{k("b"), blobId}}).toByteArray();
}

XS_ImMessageSP XS_LocalImStore::liveMessage(const QString& msgId)
{
    return m_messages.value(msgId).toStrongRef();
}

XS_ImMessageSP XS_LocalImStore::message(const QString& owner, const QString& msgId, const QString& chatId)
{
    if (owner.isEmpty() || msgId.isEmpty())
        return {};
    const QVariantMap row = messageRow(owner, msgId);
    if (row.isEmpty() || (!chatId.isEmpty() && row.value(k("chatId")).toString() != chatId))
        return {};
    if (XS_ImMessageSP live = liveMessage(msgId))
        return live;
    XS_ImMessageSP m;
    switch (row.value(k("msgType")).toInt()) {
    case EN_IM_MSG_TEXT: m = made<XS_LocalImText>(row); break;
    case EN_IM_MSG_LOCATION: m = made<XS_LocalImLocation>(row); break;
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3: m = made<XS_LocalImFile>(row); break;
    case EN_IM_MSG_IMAGE: m = made<XS_LocalImImage>(row); break;
    case EN_IM_MSG_VOICE: m = made<XS_LocalImVoice>(row); break;
    case EN_IM_MSG_IPSMS: m = made<XS_LocalImIpSMS>(row); break;
    case EN_IM_MSG_SYSTEM: m = made<XS_LocalImSystem>(row); break;
    case EN_IM_MSG_VCARD: m = made<XS_LocalImVcard>(row); break;
    case EN_IM_MSG_NOTIFICATION: m = made<XS_LocalImNotification>(row); break;
    case EN_IM_MSG_CALL: m = made<XS_LocalImCall>(row); break;
    case EN_IM_MSG_RECORD: m = made<XS_LocalImRecord>(row); break;
    default: return {};
    }
    // Drop the entries of messages nobody holds any more now and then: when the table has grown
    // to twice what was held after the last sweep, so that a chat holding thousands of messages
    // does not sweep on every message.
    if (m_messages.size() > m_sweepAt) {
        for (auto it = m_messages.begin(); it != m_messages.end();)
            it = it.value().isNull() ? m_messages.erase(it) : std::next(it);
        m_sweepAt = qMax<qsizetype>(4096, m_messages.size() * 2);
    }
    m_messages.insert(msgId, m);
    return m;
}

// ---- Live chats ----

QSharedPointer<XS_LocalImUnifiedChat> XS_LocalImStore::liveChat(const QString& owner, const QString& chatId)
{
    return m_chats.value(key(owner, chatId)).toStrongRef();
}

void XS_LocalImStore::registerChat(const QString& owner, const QString& chatId, const QSharedPointer<XS_LocalImUnifiedChat>& chat)
{
    if (m_chats.size() > 1024) {
        for (auto it = m_chats.begin(); it != m_chats.end();)
            it = it.value().isNull() ? m_chats.erase(it) : std::next(it);
    }
    m_chats.insert(key(owner, chatId), chat);
}

void XS_LocalImStore::unregisterChat(const QString& owner, const QString& chatId)
{
    m_chats.remove(key(owner, chatId));
}

// ---- Conversations ----

int XS_LocalImStore::conversationKind(const QString& owner, int chatKind, const QString& chatId, qint64* contactId)
{
    switch (chatKind) {
    case 1: return 5;
    case 2: return 3;
    case 3: return 4;
    default: break;
    }
    if (isContact(owner, chatId))
        return 0;
    const qint64 custom = customContactId(owner, chatId);
    if (custom >= 0) {
        if (contactId)
            *contactId = custom;
        return 1;
    }
    return 2;
}

int XS_LocalImStore::touchConversation(const QString& owner, int chatKind, const QString& chatId, const QDateTime& time, const QString& lastText,
                                       int lastMsgType, int lastSystemType, int unreadDelta, int missedDelta)
{
    XS_LocalWorld& w = world();
    const QString when = utc(time);
    const QVariantMap row = w.selectOne(QStringLiteral("SELECT time FROM conversations WHERE owner = :o AND convId = :c"),
                                        {{k("o"), owner}, {k("c"), chatId}});
    if (row.isEmpty()) {
        qint64 contactId = -1;
        const int kind = conversationKind(owner, chatKind, chatId, &contactId);
        const bool ok = w.exec(QStringLiteral("INSERT INTO conversations(owner, convId, kind, time, lastText, lastMsgType, lastSystemType, "
                                              "unreadCount, missedCallCount, contactId, peerNumber, groupId) VALUES (:o, :c, :k, :t, :x, :mt, "
                                              ":st, :u, :m, :cid, :p, :g)"),
                               {{k("o"), owner},
                                {k("c"), chatId},
                                {k("k"), kind},
                                {k("t"), when},
                                {k("x"), lastText},
                                {k("mt"), lastMsgType},
                                {k("st"), lastSystemType},
                                {k("u"), qMax(0, unreadDelta)},
                                {k("m"), qMax(0, missedDelta)},
                                {k("cid"), contactId},
                                {k("p"), (kind == 1 || kind == 2) ? chatId : QString()},
                                {k("g"), (kind == 3 || kind == 5) ? chatId : QString()}});
        return ok ? 1 : -1;
    }
    const bool newer = when >= row.value(k("time")).toString();
    const bool ok = w.exec(newer ? QStringLiteral("UPDATE conversations SET time = :t, lastText = :x, lastMsgType = :mt, lastSystemType = :st, "
                                                  "unreadCount = MAX(0, unreadCount + :u), missedCallCount = MAX(0, missedCallCount + :m) "
                                                  "WHERE owner = :o AND convId = :c")
                                 : QStringLiteral("UPDATE conversations SET unreadCount = MAX(0, unreadCount + :u), "
                                                  "missedCallCount = MAX(0, missedCallCount + :m) WHERE owner = :o AND convId = :c"),
                           {{k("o"), owner},
                            {k("c"), chatId},
                            {k("t"), when},
                            {k("x"), lastText},
                            {k("mt"), lastMsgType},
                            {k("st"), lastSystemType},
                            {k("u"), unreadDelta},
                            {k("m"), missedDelta}});
    return ok ? 0 : -1;
}

QString XS_LocalImStore::missedCallRecord()
{
    return QStringLiteral("(msgType = %1 AND state = %2)").arg(int(EN_IM_MSG_CALL)).arg(int(EN_IM_CALL_MISSED));
}

bool XS_LocalImStore::markRead(const QString& owner, const QString& chatId, const QString& msgId)
{
    XS_LocalWorld& w = world();
    bool changed = false;
    w.transaction([&] {
        QVariantMap binds{{k("o"), owner}, {k("c"), chatId}};
        QString which = QStringLiteral(" WHERE owner = :o AND chatId = :c AND isRead = 0");
        // A missed call's record is read only where it is shown, by itself: the chat, opening,
        // shows the unread messages, not every call record before them.
        if (!msgId.isEmpty()) {
            which += QStringLiteral(" AND msgId = :m");
            binds.insert(k("m"), msgId);
        } else {
            which += QStringLiteral(" AND NOT ") + missedCallRecord();
        }
        const QVariantMap read = w.selectOne(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(") + missedCallRecord()
                                                 + QStringLiteral("), 0) AS missed FROM messages") + which,
                                             binds);
        const int missed = read.value(k("missed")).toInt();
        const int unread = read.value(k("n")).toInt() - missed;
        // One message already read changes nothing; the whole chat still sets its count right.
        if (!msgId.isEmpty() && unread + missed == 0)
            return true;
        if (unread + missed > 0 && !w.exec(QStringLiteral("UPDATE messages SET isRead = 1") + which, binds))
            return false;
        const QVariantMap counts = w.selectOne(QStringLiteral("SELECT unreadCount, missedCallCount FROM conversations WHERE owner = :o AND convId = :c"),
                                               {{k("o"), owner}, {k("c"), chatId}});
        if (counts.isEmpty())
            return true;
        const int unreadBefore = counts.value(k("unreadCount")).toInt();
        const int missedBefore = counts.value(k("missedCallCount")).toInt();
        const int unreadAfter = msgId.isEmpty() ? 0 : qMax(0, unreadBefore - unread);
        const int missedAfter = qMax(0, missedBefore - missed);
        if (unreadAfter == unreadBefore && missedAfter == missedBefore)
            return true;
        changed = true;
        return w.exec(QStringLiteral("UPDATE conversations SET unreadCount = :u, missedCallCount = :m WHERE owner = :o AND convId = :c"),
                      {{k("o"), owner}, {k("c"), chatId}, {k("u"), unreadAfter}, {k("m"), missedAfter}});
    });
    return changed;
}

bool XS_LocalImStore::clearCounts(const QString& owner, const QString& chatId)
{
    XS_LocalWorld& w = world();
    const QVariantMap binds{{k("o"), owner}, {k("c"), chatId}};
    if (w.scalar(QStringLiteral("SELECT unreadCount + missedCallCount FROM conversations WHERE owner = :o AND convId = :c"), binds, 0).toInt() <= 0)
        return false;
    return w.exec(QStringLiteral("UPDATE conversations SET unreadCount = 0, missedCallCount = 0 WHERE owner = :o AND convId = :c"), binds);
}

// ---- Arrivals ----

void XS_LocalImStore::emitArrived(XS_ImUnifiedChat* chat, int msgType, const QString& msgId)
{
    switch (msgType) {
    case EN_IM_MSG_TEXT: emit chat->sigTextArrived(msgId); break;
    case EN_IM_MSG_LOCATION: emit chat->sigLocationArrived(msgId); break;
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3: emit chat->sigFileArrived(msgId); break;
    case EN_IM_MSG_IMAGE: emit chat->sigImageArrived(msgId); break;
    case EN_IM_MSG_VOICE: emit chat->sigVoiceArrived(msgId); break;
    case EN_IM_MSG_IPSMS: emit chat->sigSmsArrived(msgId); break;
    case EN_IM_MSG_SYSTEM: emit chat->sigSystemArrived(msgId); break;
    case EN_IM_MSG_VCARD: emit chat->sigVcardArrived(msgId); break;
    case EN_IM_MSG_NOTIFICATION: emit chat->sigNotificationArrived(msgId); break;
    case EN_IM_MSG_CALL: emit chat->sigCallArrived(msgId); break;
    case EN_IM_MSG_RECORD: emit chat->sigRecordArrived(msgId); break;
    default: break;
    }
}

QString XS_LocalImStore::arrive(QVariantMap values, const QString& op, bool toService)
{
    const QString owner = values.value(k("owner")).toString();
    const QString chatId = values.value(k("chatId")).toString();
    const int chatKind = values.value(k("chatKind")).toInt();
    const int msgType = values.value(k("msgType")).toInt();
    if (owner.isEmpty() || chatId.isEmpty())
        return QString();
    if (!values.contains(k("time")))
        values.insert(k("time"), utc(now()));
    const int missed = values.value(k("missed")).toInt();
    // A call's record is unread only when the call was missed: it counts on the conversation's
    // missed calls, not its unread messages, until the user sees it in the chat.
    if (msgType == EN_IM_MSG_CALL)
        values.insert(k("isRead"), missed ? 0 : 1);
    const bool read = values.value(k("isRead")).toInt() != 0;
    const QString text = values.value(k("text")).toString();
    const QString lastText = text.isEmpty() ? values.value(k("fileName")).toString() : text;
    const int systemType = values.value(k("systemType")).toInt();
    QString msgId;
    int conv = -1;
    // A commit that fails (a full disk) takes back what its statements did: the message is not
    // stored, whatever they returned.
    const bool stored = world().transaction([&] {
        QString subject;
        if (chatKind == 2)
            subject = groupName(chatId);
        if (!ensureChat(owner, chatId, chatKind, subject))
            return false;
        msgId = addMessage(values);
        if (msgId.isEmpty())
            return false;
        conv = touchConversation(owner, chatKind, chatId, fromUtc(values.value(k("time")).toString()), lastText, msgType, systemType,
                                 (read || msgType == EN_IM_MSG_CALL) ? 0 : 1, missed);
        return conv >= 0;
    });
    if (!stored || msgId.isEmpty() || conv < 0)
        return QString();
    // What a colleague sends the user is the colleague's sent message too (and, in a shared chat,
    // the other members' received one).
    if (chatKind >= 0 && chatKind <= 2 && !values.value(k("isSend")).toInt() && !values.contains(XS_LocalImOtherSide::copyKey()))
        XS_LocalImOtherSide::keepMessage(owner, msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [owner, chatKind, chatId, msgType, msgId, toService, conv] {
        if (XS_LocalBackend::instance()->currentAccount() != owner)
            return;
        XS_LocalImStore* store = XS_LocalImStore::instance();
        if (const QSharedPointer<XS_LocalImUnifiedChat> chat = store->liveChat(owner, chatId))
            emitArrived(chat.data(), msgType, msgId);
        if (toService) {
            if (const QSharedPointer<XS_LocalImService> im = XS_LocalImService::active()) {
                if (chatKind == 3)
                    emit im->sigSystemArrived(msgId);
                else
                    emit im->sigMessageArrived(chatKind, chatId, msgId);
            }
        }
        XS_LocalConversationService::emitStored(owner, chatId, conv == 1);
    });
    return msgId;
}

QString XS_LocalImStore::addSystemMessage(const QString& owner, int systemType, const QString& content, const QString& op)
{
    return arrive({{k("owner"), owner},
                   {k("chatId"), systemChatId()},
                   {k("chatKind"), 3},
                   {k("msgType"), int(EN_IM_MSG_SYSTEM)},
                   {k("senderAccount"), k("system")},
                   {k("systemType"), systemType},
                   {k("text"), content}},
                  op);
}

// ---- Transfers ----

void XS_LocalImStore::setScript(const QString& msgId, const QStringList& steps)
{
    m_scripts.insert(msgId, steps);
}

QStringList XS_LocalImStore::takeScript(const QString& msgId)
{
    return m_scripts.take(msgId);
}

void XS_LocalImStore::playSteps(const XS_ImMessageSP& message, const QStringList& steps, const QString& op)
{
    if (!message || !dynamic_cast<XS_LocalImTransfer*>(message.data()))
        return;
    for (const QString& step : steps) {
        XS_LocalBackend::instance()->post(op, nullptr, [message, step] {
            if (auto* transfer = dynamic_cast<XS_LocalImTransfer*>(message.data()))
                transfer->applyStep(step);
        });
    }
}

QByteArray XS_LocalImStore::contentOf(const QVariantMap& row)
{
    const QVariant blobId = row.value(k("blobId"));
    if (!blobId.isNull() && blobId.isValid()) {
        const QByteArray data = blob(blobId.toLongLong());
        if (!data.isEmpty())
            return data;
    }
    switch (row.value(k("msgType")).toInt()) {
    case EN_IM_MSG_IMAGE: return XS_LocalMediaFiles::png();
    case EN_IM_MSG_VOICE: return XS_LocalMediaFiles::amr(qMax(1, row.value(k("duration")).toInt()));
    case EN_IM_MSG_VCARD: {
        const QString summary = row.value(k("text")).toString();
        const QString sender = row.value(k("senderAccount")).toString();
        return XS_LocalMediaFiles::vcard(summary.isEmpty() ? personName(sender) : summary.section(QStringLiteral("||"), 0, 0),
                                         summary.isEmpty() ? sender : summary.section(QStringLiteral("||"), 1, 1));
    }
    default: return XS_LocalMediaFiles::filler(row.value(k("totalSize")).toLongLong());
    }
}
