/*
 * Turns the JSON text of a world file into rows of the local world's tables, checking each entry
 * before it is stored. seed parses the text and hands the top object to a Seeder, whose run calls
 * one reader per section and stops at the first that returns false. The readers share sets of
 * known departments, people, accounts, groups and chats; an earlier reader fills what a later one
 * looks up, so their order matters. Relative times are resolved against one of two clocks, one for
 * things still to come and one for history. Rows are written while the file is read, so a fault
 * found late leaves the earlier rows to the caller to undo.
 */
#include "xs_localworldseeder.h"

#include "xs_im.h"
#include "xs_imcallresult.h"
#include "xs_localmediafiles.h"
#include "xs_localnumbers.h"
#include "xs_localpasswordhash.h"
#include "xs_localreceivepath.h"
#include "xs_localworld.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Writes a time in UTC at a fixed width, so that comparing two such texts compares the times:
// "2024-05-01T09:00:00Z" sorts before "2024-05-01T10:00:00Z". touchConversation and the
// renumbering at the end of readCalls depend on this; a local or shorter form would mix up their
// order.
QString utc(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
}

// Turns a key literal into the QString that the JSON objects and the bind maps are looked up with.
// The text is read as Latin-1, so a key literal has to keep to that range.
QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// Reads one world file into the world's tables. Every failure sets error (world file faults)
// or dbFailed (the database refused a write) and makes the caller stop.
class Seeder
{
public:
    // The world is held by reference and must outlive the Seeder. Both clocks start at the same
    // moment; run moves m_historyNow back when the file needs it.
    Seeder(XS_LocalWorld& world, const QDateTime& now)
        : m_world(world)
        , m_now(now)
        , m_historyNow(now)
    {
    }

    // Reads the whole file once. The sets it fills are not cleared first, so a second run on the
    // same object would report its own entries as duplicates.
    bool run(const QJsonObject& root);

    // The text for the user about a fault in the file. It stays empty when the database refuses a
    // write, which is how the two kinds of failure differ for whoever reads it.
    QString error;
    // Set by db() and not reset, so it still holds after the readers have unwound.
    bool dbFailed = false;

private:
    // Returns false so that a reader can write "return fail(...)" and pass the stop up through the
    // calls. The place goes in front, as in "people[3]: \"name\" is missing"; with an empty place
    // the message stands alone.
    bool fail(const QString& where, const QString& what)
    {
        error = where.isEmpty() ? what : where + QStringLiteral(": ") + what;
        return false;
    }
    // Wraps each write: the result passes through unchanged, so it fits into a condition, and a
    // false one is remembered in dbFailed. No text is set, as the fault lies outside the file.
    bool db(bool ok)
    {
        if (!ok)
            dbFailed = true;
        return ok;
    }

    // Typed reads with the entry's name for the message.
    bool str(const QJsonObject& o, const char* k, const QString& where, QString* out, bool required = false, const QString& dflt = QString());
    // The default is returned as given, without the range check. readTemplates passes -1 with a
    // minimum of 0 to learn that a number was left out.
    bool num(const QJsonObject& o, const char* k, const QString& where, int* out, int dflt, int min, int max);
    bool flag(const QJsonObject& o, const char* k, const QString& where, bool* out, bool dflt);
    bool array(const QJsonObject& o, const char* k, const QString& where, QJsonArray* out, bool required = false);
    bool object(const QJsonValue& v, const QString& where, QJsonObject* out);
    // history: a time of the past (message, call, ended conference), relative to m_historyNow.
    bool time(const QJsonObject& o, const char* k, const QString& where, QDateTime* out, bool required, bool history = false);
    // Works on the raw object before any reader has checked it, so it must put up with entries of
    // the wrong type.
    QDateTime historyNow(const QJsonObject& root) const;
    // The entries of a list in the order of their times (those without a valid time keep their place
    // among the first): what is stored first is read first.
    QList<int> inTimeOrder(const QJsonArray& list) const;
    // Writes a file the world says was received into the folder of received files; its path, ""
    // when it cannot be written. *size becomes the size written.
    QString writeReceived(const QString& fileName, int* size);
    // Reads a text that names a person and returns it in canonical form. mustSignIn asks for an
    // entry in "accounts" and not merely in "people", as owners need.
    bool account(const QJsonObject& o, const char* k, const QString& where, QString* out, bool required, bool mustSignIn);

    // Brings the spellings of an account or number to one form, in which the sets and tables keep
    // them. It uses the country code and domain, so its result is settled only after readConfig; a
    // text compared without it may miss its entry.
    QString canon(const QString& s) const { return XS_LocalNumbers::canonical(s, m_countryCode, m_domain); }

    bool readConfig(const QJsonObject& root);
    bool readDepartments(const QJsonObject& root);
    bool readPeople(const QJsonObject& root);
    bool readAccounts(const QJsonObject& root);
    bool readPresence(const QJsonObject& root);
    bool readContacts(const QJsonObject& root);
    bool readChatGroups(const QJsonObject& root);
    bool readChats(const QJsonObject& root);
    bool readMessages(const QJsonObject& root);
    bool readSystemMessages(const QJsonObject& root);
    bool readCalls(const QJsonObject& root);
    bool readConferences(const QJsonObject& root);
    bool readTerminals(const QJsonObject& root);
    bool readTemplates(const QJsonObject& root);
    bool readDevices(const QJsonObject& root);
    bool readOm(const QJsonObject& root);
    bool copyListsToServer();
    bool readParticipants(const QJsonObject& o, const QString& where, QList<QVariantMap>* out);

    // Makes the row a message or record needs before it is stored. A row that is there already
    // stays as it is.
    bool ensureChat(const QString& owner, const QString& chatId, int kind, const QString& subject, const QString& groupId);
    // Keeps the row of the conversation list in step with one more message. unread and missed are
    // amounts to add, not new totals.
    bool touchConversation(const QString& owner, const QString& convId, int kind, const QString& time, const QString& lastText,
                           int lastMsgType, int lastSystemType, int unread, int missed, const QString& groupId);
    // The kind of conversation for a one-to-one chat, which depends on the contacts stored so far.
    int oneToOneKind(const QString& owner, const QString& peer);

    XS_LocalWorld& m_world;
    // The moment of seeding. It is the base of relative times that may lie ahead, such as a
    // planned conference, and the creation time of groups and chats.
    QDateTime m_now;
    // The base of relative times of the past: m_now itself or m_now less a whole number of days.
    QDateTime m_historyNow;
    // This and the next value hold until readConfig reads the file's own, and remain when the file
    // names none.
    QString m_countryCode = QStringLiteral("+375");
    QString m_domain = QStringLiteral("calvrenna.demo");
    // The default for a chat group's "maxMembers", so readConfig has to come before
    // readChatGroups.
    int m_groupSizeLimit = 200;
    int m_templateMax = 60;
    // The default for a conference's "accessId"; empty when the configuration names none.
    QString m_accessNumber;
    // Filled at the end of readDepartments, after the tree has passed its checks, so that a
    // department found here leads up to ROOT.
    QSet<QString> m_departments;
    // People without an account are not in it. Besides giving names for messages and members, its
    // keys are the test for whether an account is known at all.
    QHash<QString, QString> m_personNames;   // account -> name
    QSet<QString> m_accounts;                // who can sign in
    QSet<QString> m_groups;
    // Holds members with joinState 0. ensureChat reads it to decide whether an owner still belongs
    // to the group.
    QHash<QString, QSet<QString>> m_groupMembers;   // group -> members (joined)
    QSet<QString> m_multiChats;                     // owner + '\n' + chatId
    // The number of the last message stored. Each insert raises it first, so the first message
    // gets 1; readCalls numbers the rows anew at its end, after which no reader adds messages.
    qint64 m_seq = 0;
};

// A key that is absent and one that is null count as the same: an error when required, otherwise
// dflt. A value of another type is refused and not converted, so the number 5 is no substitute for
// "5".
bool Seeder::str(const QJsonObject& o, const char* k, const QString& where, QString* out, bool required, const QString& dflt)
{
    const QJsonValue v = o.value(key(k));
    if (v.isUndefined() || v.isNull()) {
        if (required)
            return fail(where, QStringLiteral("\"%1\" is missing").arg(key(k)));
        *out = dflt;
        return true;
    }
    if (!v.isString())
        return fail(where, QStringLiteral("\"%1\" must be a text").arg(key(k)));
    *out = v.toString();
    // Trimming serves the test alone: " Ann " is stored with its blanks, while a required "   " is
    // refused. An optional blank text passes through as it stands.
    if (required && out->trimmed().isEmpty())
        return fail(where, QStringLiteral("\"%1\" is empty").arg(key(k)));
    return true;
}

// Accepts a whole number within min and max. A number written as 3.0 counts as whole, as JSON does
// not tell it from 3.
bool Seeder::num(const QJsonObject& o, const char* k, const QString& where, int* out, int dflt, int min, int max)
{
    const QJsonValue v = o.value(key(k));
    if (v.isUndefined() || v.isNull()) {
        *out = dflt;
        return true;
    }
    // JSON numbers are doubles of any size: compared as doubles first, converted only in range.
    const double d = v.toDouble();
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
        return fail(where, QStringLiteral("\"%1\" must be a whole number").arg(key(k)));
    // Since min and max are ints, a value that passes here fits an int. 1e12 stops at this line
    // instead of overflowing in the conversion below.
    if (d < min || d > max)
        return fail(where, QStringLiteral("\"%1\" must lie between %2 and %3").arg(key(k)).arg(min).arg(max));
    *out = int(d);
    return true;
}

// Takes nothing but JSON's true and false: 0, 1 and "true" are errors, so that a slip in the file
// is not silently read as a setting.
bool Seeder::flag(const QJsonObject& o, const char* k, const QString& where, bool* out, bool dflt)
{
    const QJsonValue v = o.value(key(k));
    if (v.isUndefined() || v.isNull()) {
        *out = dflt;
        return true;
    }
    if (!v.isBool())
        return fail(where, QStringLiteral("\"%1\" must be true or false").arg(key(k)));
    *out = v.toBool();
    return true;
}

// required asks that the key be there, not that the list hold anything: an empty list passes. A
// reader that needs an entry tests for that itself, as readAccounts does.
bool Seeder::array(const QJsonObject& o, const char* k, const QString& where, QJsonArray* out, bool required)
{
    const QJsonValue v = o.value(key(k));
    if (v.isUndefined() || v.isNull()) {
        if (required)
            return fail(where, QStringLiteral("\"%1\" is missing").arg(key(k)));
        *out = QJsonArray();
        return true;
    }
    if (!v.isArray())
        return fail(where, QStringLiteral("\"%1\" must be a list").arg(key(k)));
    *out = v.toArray();
    return true;
}

// A missing value is no object either and fails. For optional sections the callers therefore ask
// contains() first; a section written as null is contained and so is refused.
bool Seeder::object(const QJsonValue& v, const QString& where, QJsonObject* out)
{
    if (!v.isObject())
        return fail(where, QStringLiteral("must be an object"));
    *out = v.toObject();
    return true;
}

// Reads a time through str, so a required one may be neither missing nor blank. The history flag
// picks the clock and has no effect on absolute times.
bool Seeder::time(const QJsonObject& o, const char* k, const QString& where, QDateTime* out, bool required, bool history)
{
    QString text;
    if (!str(o, k, where, &text, required))
        return false;
    // An optional time left out is a success with an invalid QDateTime. Callers have to test
    // isValid() before they store it, as readConferences does.
    if (text.isEmpty()) {
        *out = QDateTime();
        return true;
    }
    *out = XS_LocalWorldSeeder::parseTime(text, history ? m_historyNow : m_now);
    if (!out->isValid())
        return fail(where, QStringLiteral("\"%1\" is no time (\"2024-05-01T10:00:00Z\" or \"day-1 14:30\")").arg(key(k)));
    return true;
}

// Puts the text into canonical form before the lookup, so the file may spell an account in any way
// that canonical() maps to the stored one.
bool Seeder::account(const QJsonObject& o, const char* k, const QString& where, QString* out, bool required, bool mustSignIn)
{
    QString text;
    if (!str(o, k, where, &text, required))
        return false;
    *out = canon(text);
    // No lookup for an empty result. readContacts relies on this to recognise a user-defined
    // contact, and readChats to fall back to the owner as the chair.
    if (out->isEmpty())
        return true;
    // Someone in "people" but not in "accounts" can be the sender of a message yet not the owner
    // of one. The error shows the text as the file has it, which is easier to find there than the
    // canonical form.
    if (mustSignIn ? !m_accounts.contains(*out) : !m_personNames.contains(*out))
        return fail(where, QStringLiteral("\"%1\" names no %2 (%3)").arg(key(k), mustSignIn ? QStringLiteral("account") : QStringLiteral("person"), text));
    return true;
}

// Checks the format first, then sets the history clock, then runs the readers. A failure may leave
// rows of the sections before it.
bool Seeder::run(const QJsonObject& root)
{
    int version = 0;
    // The default of 0 makes a missing version fail at the next test with the same message as a
    // wrong one.
    if (!num(root, "formatVersion", QString(), &version, 0, 0, 1000))
        return false;
    if (version != 1)
        return fail(QString(), QStringLiteral("\"formatVersion\" must be 1"));
    // Must come before the readers, as messages, calls and ended conferences are resolved against
    // this clock. The whole file is looked at, so that all of them share one shift.
    m_historyNow = historyNow(root);
    // The && chain stops at the first failure and fixes the order: config gives the country code
    // for canonical forms, departments are needed by people, people by accounts, and accounts by
    // every owner. Contacts come before messages, because the kind of a conversation is looked up
    // in them; calls come after messages, so that their renumbering covers both. The copy of the
    // contact lists needs the finished lists.
    return readConfig(root) && readDepartments(root) && readPeople(root) && readAccounts(root) && readPresence(root)
        && readContacts(root) && readChatGroups(root) && readChats(root) && readMessages(root) && readSystemMessages(root)
        && readCalls(root) && readConferences(root) && readTerminals(root) && readTemplates(root) && readDevices(root)
        && readOm(root) && copyListsToServer();
}

// Finds the latest moment that a relative time of the past would reach from m_now, and returns
// m_now or a clock far enough back to put that moment behind it.
QDateTime Seeder::historyNow(const QJsonObject& root) const
{
    // History is what happened before the world was first seeded. Relative times of it that would
    // still lie ahead ("day 09:30" seeded at 08:00) move back by whole days, all of them alike, so
    // that their order and their days of the week stay as the file has them.
    QDateTime latest;
    // Notes the end of one entry if it is the latest so far. lastsSecs is added because a call
    // that began before now but ends after it would still reach into the future.
    auto consider = [&](const QJsonValue& entry, qint64 lastsSecs) {
        const QString text = entry.toObject().value(QStringLiteral("time")).toString().trimmed();
        // Absolute times keep what they say and do not take part. A date of next year written out
        // in full would otherwise drag all the relative entries back with it.
        if (!text.startsWith(QLatin1String("day")))
            return;
        // A text that starts with "day" but does not parse stays invalid through addSecs and is
        // passed over here; the reader of its section reports it later.
        const QDateTime at = XS_LocalWorldSeeder::parseTime(text, m_now).addSecs(lastsSecs);
        if (at.isValid() && (!latest.isValid() || at > latest))
            latest = at;
    };
    // toArray and toObject give empty values for anything of the wrong type, so a malformed list
    // adds nothing here and gets its message from its own reader.
    for (const char* list : {"messages", "systemMessages"})
        for (const QJsonValue& entry : root.value(QLatin1String(list)).toArray())
            consider(entry, 0);
    // A call's duration is in seconds, as readCalls adds it to the start. A negative one counts as
    // 0 here and is refused by that reader.
    for (const QJsonValue& entry : root.value(QStringLiteral("calls")).toArray())
        consider(entry, qMax(0, entry.toObject().value(QStringLiteral("duration")).toInt()));
    // Conferences with state 3 are treated as history; the others may lie ahead and must not move
    // the clock. Their duration is in minutes, with the same default of 60 as in readConferences,
    // and is widened to qint64 before it is multiplied, so that a huge number cannot overflow an
    // int.
    for (const QJsonValue& entry : root.value(QStringLiteral("conferences")).toArray())
        if (entry.toObject().value(QStringLiteral("state")).toInt() == 3)
            consider(entry, qint64(qMax(0, entry.toObject().value(QStringLiteral("duration")).toInt(60))) * 60);
    // Without relative entries, or with all of them past already, both clocks stay equal.
    if (!latest.isValid() || latest <= m_now)
        return m_now;
    // Rounds up to whole days. With now at 08:00 and the latest entry at 09:30 the same day, the
    // gap is 5400 seconds and (5400 + 86399) / 86400 gives 1; for 10:00 on the next day it is
    // 93600 seconds and gives 2.
    const qint64 days = (m_now.secsTo(latest) + 86399) / 86400;
    // In the first of these cases "day 09:30" then means yesterday at 09:30, and "day-1 14:30" the
    // day before yesterday, so the distance between them is kept.
    return m_now.addDays(-days);
}

// Returns positions in the list and not a sorted copy, so that a reader can still name an entry by
// its place in the file. For times of 10:00 and 09:00 the result is 1, 0.
QList<int> Seeder::inTimeOrder(const QJsonArray& list) const
{
    QList<QDateTime> times;
    QList<int> order;
    for (int i = 0; i < list.size(); ++i) {
        // Uses the history clock, as the readers of messages and system messages do. A time that
        // does not parse stays invalid; its entry is still returned, so the reader meets it and
        // reports it.
        times.append(XS_LocalWorldSeeder::parseTime(list.at(i).toObject().value(QStringLiteral("time")).toString(), m_historyNow));
        order.append(i);
    }
    // A stable sort keeps entries of the same time in the order of the file, which matters where
    // several messages share one minute.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Two invalid times count as equal and an invalid one comes before a valid one. The sort
        // needs such a consistent order; comparing invalid times by their value would not promise
        // one.
        if (!times.at(a).isValid() || !times.at(b).isValid())
            return !times.at(a).isValid() && times.at(b).isValid();
        return times.at(a) < times.at(b);
    });
    return order;
}

// size goes in as the size the world file asks for and comes out as the size of the content made.
// It is left alone when nothing is written, so the message then keeps the size from the file.
QString Seeder::writeReceived(const QString& fileName, int* size)
{
    // The world lies in the data directory, whose received-files folder the backend does not know
    // yet while seeding; a file of the user's that is there already is never replaced. A name that
    // is not safe gets no file (no fallback).
    const QString path = XS_LocalReceivePath::newReceivedFile(
        XS_LocalReceivePath::receivedFilesFolder(m_world.folder()), fileName, QString());
    if (path.isEmpty())
        return QString();
    // A name ending in "pdf", in either case, gets PDF content, any other name filler bytes. A
    // size of 0, which is also the default, is raised to 1 for the filler.
    const QByteArray content = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
        ? XS_LocalMediaFiles::pdf(QStringLiteral("Calvrenna demo document"), *size)
        : XS_LocalMediaFiles::filler(qMax(*size, 1));
    if (!XS_LocalReceivePath::write(path, content))
        return QString();
    *size = int(content.size());
    // The path may differ from the plain file name, so the caller has to store this one with the
    // message.
    return path;
}

// Runs last and works inside the database, from the rows readContacts wrote, so it needs no second
// look at the file.
bool Seeder::copyListsToServer()
{
    // The contact lists of the file are what the server holds too: a restore brings them back.
    const QString columns = QStringLiteral("id, groupName, position, account, subscribed") + XS_LocalWorld::contactColumnList();
    // The owners are taken from contact_groups: one whose list of groups is empty gets no backup
    // row. Temporary contacts and those outside any group are left out, and the ids are copied
    // along with the contacts. contactColumnList is appended directly to the column names and so
    // has to bring its own leading comma.
    return db(m_world.exec(QStringLiteral("INSERT INTO contact_backups(owner, takenAt) SELECT DISTINCT owner, :t FROM contact_groups"),
                     {{QStringLiteral("t"), utc(m_now)}}))
        && db(m_world.exec(QStringLiteral("INSERT INTO contact_backup_groups(owner, name, position) SELECT owner, name, position FROM contact_groups")))
        && db(m_world.exec(QStringLiteral("INSERT INTO contact_backup_contacts(owner, %1) SELECT owner, %1 FROM contacts "
                                    "WHERE temporary = 0 AND groupName IS NOT NULL")
                         .arg(columns)));
}

// Reads the settings, all of them optional, and stores them as texts under their names. Four
// limits and defaults that later readers need are kept in members as well, besides the domain.
bool Seeder::readConfig(const QJsonObject& root)
{
    const QString where = QStringLiteral("config");
    // Stays empty when the file has no "config", so that each read below yields its default and a
    // full set of values is still stored.
    QJsonObject c;
    if (root.contains(QStringLiteral("config")) && !object(root.value(QStringLiteral("config")), where, &c))
        return false;
    bool messaging = true;
    bool scripted = false;
    bool console = false;
    int maxFile = 0;
    int ownedLimit = 0;
    int micLevel = 0;
    QJsonArray media;
    // The domain and country code pass their own present value as the default, which keeps the
    // member's initial value when the key is missing. The maximum file size is counted in KB, so
    // its upper bound of 10 * 1024 * 1024 is 10 GB.
    if (!str(c, "domain", where, &m_domain, false, m_domain) || !str(c, "countryCode", where, &m_countryCode, false, m_countryCode)
        || !flag(c, "messagingEnabled", where, &messaging, true) || !num(c, "maxFileSizeKb", where, &maxFile, 20480, 0, 10 * 1024 * 1024)
        || !num(c, "ownedGroupLimit", where, &ownedLimit, 10, 0, 100000)
        || !num(c, "groupSizeLimit", where, &m_groupSizeLimit, 200, 1, 100000) || !flag(c, "scriptedPeers", where, &scripted, false)
        || !flag(c, "peerConsole", where, &console, false)
        || !str(c, "meetingAccessNumber", where, &m_accessNumber) || !num(c, "templateMax", where, &m_templateMax, 60, 1, 10000)
        || !num(c, "micLevel", where, &micLevel, 5, 1, 10) || !array(c, "meetingMediaTypes", where, &media))
        return false;
    // The number of digits must be the length less the plus sign: "+375" has 3 digits in 4
    // characters, while "+37-5" has 3 in 5 and is refused. A lone "+" would meet that rule with 0
    // digits, so the length is tested too.
    if (!m_countryCode.startsWith(QLatin1Char('+')) || XS_LocalNumbers::digits(m_countryCode).size() != m_countryCode.size() - 1
        || m_countryCode.size() < 2)
        return fail(where, QStringLiteral("\"countryCode\" must be \"+\" and digits"));
    // Tested here because the domain takes part in canonical forms and in the addresses that
    // readPeople makes; a wrong one would spread into many rows.
    if (m_domain.isEmpty() || m_domain.contains(QLatin1Char('@')))
        return fail(where, QStringLiteral("\"domain\" must be a domain name"));
    QStringList mediaTypes;
    // Asks whether the key is there, not whether the list is empty: a file that writes an empty
    // list gets no media types, while one that leaves the key out gets the four defaults.
    if (!c.contains(QStringLiteral("meetingMediaTypes")))
        mediaTypes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
    for (int i = 0; i < media.size(); ++i) {
        if (!media.at(i).isDouble())
            return fail(where, QStringLiteral("\"meetingMediaTypes\"[%1] must be a number").arg(i));
        mediaTypes.append(QString::number(media.at(i).toInt()));
    }
    // Values after their checks, not the raw JSON, so defaults are stored like values from the
    // file. Flags become "1" or "0", and the media types one text with commas, such as "0,1,2,4".
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("domain"), m_domain},
        {QStringLiteral("countryCode"), m_countryCode},
        {QStringLiteral("messagingEnabled"), messaging ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("maxFileSizeKb"), QString::number(maxFile)},
        {QStringLiteral("ownedGroupLimit"), QString::number(ownedLimit)},
        {QStringLiteral("groupSizeLimit"), QString::number(m_groupSizeLimit)},
        {QStringLiteral("scriptedPeers"), scripted ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("peerConsole"), console ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("meetingMediaTypes"), mediaTypes.join(QLatin1Char(','))},
        {QStringLiteral("meetingAccessNumber"), m_accessNumber},
        {QStringLiteral("templateMax"), QString::number(m_templateMax)},
        {QStringLiteral("micLevel"), QString::number(micLevel)},
    };
    // Nothing has been written before this loop, so a fault in "config" is reported with the world
    // still untouched.
    for (const auto& [k, v] : values)
        if (!db(m_world.setConfig(k, v)))
            return false;
    return true;
}

// Stores the departments in one pass and checks the tree in a second. Only with all ids known can
// a parent be judged, as the file may name a child before its parent.
bool Seeder::readDepartments(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "departments", QString(), &list, true))
        return false;
    QHash<QString, QString> parents;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("departments[%1]").arg(i);
        QJsonObject d;
        QString id;
        QString name;
        QString parent;
        if (!object(list.at(i), where, &d) || !str(d, "id", where, &id, true) || !str(d, "name", where, &name, true)
            || !str(d, "parent", where, &parent))
            return false;
        // The map is also the record of ids met so far. A repeated id would otherwise overwrite
        // its parent in the map, and the tree checked would differ from the rows.
        if (parents.contains(id))
            return fail(where, QStringLiteral("the id \"%1\" is used twice").arg(id));
        // The two cases are opposite: ROOT must have no parent and every other department must
        // name one. That leaves ROOT as the single place where a walk upwards can end.
        if (id == QLatin1String("ROOT") ? !parent.isEmpty() : parent.isEmpty())
            return fail(where, id == QLatin1String("ROOT") ? QStringLiteral("\"ROOT\" has no parent") : QStringLiteral("\"parent\" is missing"));
        parents.insert(id, parent);
        // ROOT gets NULL as its parent instead of an empty text. The place in the file becomes the
        // position, so the order written there is kept.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO departments(id, parentId, name, position) VALUES (:id, :p, :n, :pos)"),
                             {{QStringLiteral("id"), id},
                              {QStringLiteral("p"), parent.isEmpty() ? QVariant() : QVariant(parent)},
                              {QStringLiteral("n"), name},
                              {QStringLiteral("pos"), i}})))
            return false;
    }
    // Needed before the walks: they take ROOT as reached, so they would accept parents that name a
    // ROOT which does not exist.
    if (!parents.contains(QStringLiteral("ROOT")))
        return fail(QStringLiteral("departments"), QStringLiteral("the department \"ROOT\" is missing"));
    // Every department must lead up to ROOT. Each is walked once: a walk stops at a department
    // already known to lead there, and meeting its own path again is a loop.
    enum : char { Unknown, OnPath, LeadsToRoot };
    // Entered in advance as leading to itself, ROOT stops every walk that arrives there.
    // Departments not in the map count as Unknown.
    QHash<QString, char> state;
    state.insert(QStringLiteral("ROOT"), LeadsToRoot);
    QStringList path;
    for (auto it = parents.constBegin(); it != parents.constEnd(); ++it) {
        path.clear();
        QString at = it.key();
        // Climbs from parent to parent and marks each step. For A under B under ROOT the path
        // becomes A, B and the walk stops at ROOT; a later walk from B ends at once.
        while (state.value(at, Unknown) == Unknown) {
            state.insert(at, OnPath);
            path.append(at);
            at = parents.value(at);
            // Here at is already the parent, so the last entry of the path is the department that
            // names it, which is the one the message has to show.
            if (!parents.contains(at))
                return fail(QStringLiteral("departments"), QStringLiteral("\"%1\" has an unknown parent").arg(path.last()));
        }
        // The walk ended on its own path. With A under B and B under A it marks both, comes back
        // to A, finds it OnPath and reports it.
        if (state.value(at) == OnPath)
            return fail(QStringLiteral("departments"), QStringLiteral("\"%1\" is part of a loop").arg(at));
        // Marks the whole path as good, which keeps the total work in step with the number of
        // departments even for deep trees.
        for (const QString& id : std::as_const(path))
            state.insert(id, LeadsToRoot);
    }
    // Handed over after all checks, as readPeople takes a department in this set for a valid one.
    m_departments = QSet<QString>(parents.keyBegin(), parents.keyEnd());
    return true;
}

// Stores the people of the directory and fills m_personNames, against which the later sections
// check their accounts. A person may have an account, or only numbers.
bool Seeder::readPeople(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "people", QString(), &list, true))
        return false;
    // The contact columns come from XS_LocalWorld, and the binds below are entered under the same
    // names. A column added there is then read from the file here without a change to this reader.
    const QString insert = QStringLiteral("INSERT INTO people(account, deptId, enterprise, status, position%1) VALUES (:account, :dept, "
                                          ":enterprise, :status, :position%2)")
                               .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList());
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("people[%1]").arg(i);
        QJsonObject p;
        QString accountText;
        QString dept;
        QString enterprise;
        int status = 4;
        if (!object(list.at(i), where, &p) || !str(p, "account", where, &accountText) || !str(p, "dept", where, &dept)
            || !str(p, "enterprise", where, &enterprise) || !num(p, "status", where, &status, 4, 0, 255))
            return false;
        QVariantMap binds;
        // Each contact column is an optional text of the same name in the JSON entry. recordKind
        // is left out as it is no text of the file; it is bound as 0 for people.
        for (const QString& column : XS_LocalWorld::contactColumns()) {
            if (column == QLatin1String("recordKind"))
                continue;
            QString value;
            if (!str(p, column.toLatin1().constData(), where, &value))
                return false;
            binds.insert(column, value);
        }
        binds.insert(QStringLiteral("recordKind"), 0);
        if (binds.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return fail(where, QStringLiteral("\"name\" is missing"));
        // A person may stand outside the tree by naming no department; a name that is given has to
        // be a known one.
        if (!dept.isEmpty() && !m_departments.contains(dept))
            return fail(where, QStringLiteral("\"dept\" names no department (%1)").arg(dept));
        const QString acc = canon(accountText);
        if (!acc.isEmpty()) {
            // Compared in canonical form, so two spellings of one account count as a repeat.
            if (m_personNames.contains(acc))
                return fail(where, QStringLiteral("the account %1 is used twice").arg(acc));
            m_personNames.insert(acc, binds.value(QStringLiteral("name")).toString());
            // Address, service number and number are derived from the account only where the file
            // leaves them empty; what the file gives is kept.
            if (binds.value(QStringLiteral("uri")).toString().isEmpty())
                binds.insert(QStringLiteral("uri"), XS_LocalNumbers::uriOf(acc, m_domain));
            if (binds.value(QStringLiteral("serviceNumber")).toString().isEmpty())
                binds.insert(QStringLiteral("serviceNumber"), XS_LocalNumbers::serviceNumberOf(acc, m_countryCode));
            if (binds.value(QStringLiteral("number")).toString().isEmpty())
                binds.insert(QStringLiteral("number"), acc);
        } else if (binds.value(QStringLiteral("number")).toString().isEmpty()) {
            // A number-only person is reached at the first of its numbers.
            for (const char* k : {"mobileNumber", "companyNumber", "homeNumber", "otherNumber"}) {
                // Tries mobile, company, home and other number in that order. Someone with a
                // company and a home number but no mobile is reached at the company number.
                const QString n = binds.value(key(k)).toString();
                if (!n.isEmpty()) {
                    binds.insert(QStringLiteral("number"), n);
                    break;
                }
            }
            // Without an account or any number there would be no way to call or write to the
            // person, so the entry is refused.
            if (binds.value(QStringLiteral("number")).toString().isEmpty())
                return fail(where, QStringLiteral("a person without an account needs a number"));
        }
        // NULL and not an empty text, so that a search for an account, which compares with "=",
        // does not match people who have none. The department below is treated the same way.
        binds.insert(QStringLiteral("account"), acc.isEmpty() ? QVariant() : QVariant(acc));
        binds.insert(QStringLiteral("dept"), dept.isEmpty() ? QVariant() : QVariant(dept));
        binds.insert(QStringLiteral("enterprise"), enterprise);
        binds.insert(QStringLiteral("status"), status);
        binds.insert(QStringLiteral("position"), i);
        if (!db(m_world.exec(insert, binds)))
            return false;
    }
    return true;
}

// Makes the listed people able to sign in. An account has to be in "people" first, as its name and
// presence come from there.
bool Seeder::readAccounts(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "accounts", QString(), &list, true))
        return false;
    // An empty list passes array() and is caught here: a world in which nobody can sign in would
    // be of no use.
    if (list.isEmpty())
        return fail(QStringLiteral("accounts"), QStringLiteral("at least one account is needed"));
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("accounts[%1]").arg(i);
        QJsonObject a;
        QString acc;
        QString password;
        QString loginKind;
        bool locked = false;
        bool tooMany = false;
        // Asks for a known person and not for a known account, since m_accounts is being filled by
        // this very loop.
        if (!object(list.at(i), where, &a) || !account(a, "account", where, &acc, true, false) || !str(a, "password", where, &password, true)
            || !str(a, "loginKind", where, &loginKind) || !flag(a, "locked", where, &locked, false)
            || !flag(a, "tooManyAttempts", where, &tooMany, false))
            return false;
        // Unlike a person, an account is tested for repeats after account() has put it into
        // canonical form, so acc can be compared directly.
        if (m_accounts.contains(acc))
            return fail(where, QStringLiteral("the account %1 is listed twice").arg(acc));
        m_accounts.insert(acc);
        // At the seeding's cost: the world file has the password in the clear anyway.
        const QString salt = XS_LocalPasswordHash::newSalt();
        const QString hashed = XS_LocalPasswordHash::hash(salt, password, XS_LocalPasswordHash::SeedIterations);
        // An empty hash means that hashing failed. Stopping here keeps a row without a usable
        // password hash out of the table.
        if (hashed.isEmpty())
            return fail(where, QStringLiteral("the password could not be hashed"));
        if (!db(m_world.exec(QStringLiteral("INSERT INTO accounts(account, passwordSalt, passwordHash, loginKind, locked, tooManyAttempts) "
                                            "VALUES (:a, :s, :h, :k, :l, :t)"),
                             {{QStringLiteral("a"), acc},
                              {QStringLiteral("s"), salt},
                              {QStringLiteral("h"), hashed},
                              {QStringLiteral("k"), loginKind},
                              {QStringLiteral("l"), locked ? 1 : 0},
                              {QStringLiteral("t"), tooMany ? 1 : 0}})))
            return false;
    }
    return true;
}

// Stores the presence the file describes and then fills in a row for everyone else with an
// account, so that each known account ends up with one.
bool Seeder::readPresence(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "presence", QString(), &list))
        return false;
    QSet<QString> listed;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("presence[%1]").arg(i);
        QJsonObject p;
        QString acc;
        int status = 4;
        int markState = 1;
        QVariantMap binds;
        if (!object(list.at(i), where, &p) || !account(p, "account", where, &acc, true, false)
            || !num(p, "status", where, &status, 4, 0, 255) || !num(p, "markState", where, &markState, 1, 0, 255))
            return false;
        // These six texts are optional and bound under their own names, which the statement below
        // repeats. An entry without "nickname" gets an empty one, not the person's name.
        for (const char* k : {"nickname", "signature", "phone", "note", "avatarPath", "spare"}) {
            QString v;
            if (!str(p, k, where, &v))
                return false;
            binds.insert(key(k), v);
        }
        // Refused here with a message that names the entry; the set also tells the loop below who
        // has a row already.
        if (listed.contains(acc))
            return fail(where, QStringLiteral("%1 is listed twice").arg(acc));
        listed.insert(acc);
        binds.insert(QStringLiteral("account"), acc);
        binds.insert(QStringLiteral("status"), status);
        binds.insert(QStringLiteral("markState"), markState);
        if (!db(m_world.exec(QStringLiteral("INSERT INTO presence(account, status, nickname, signature, phone, note, avatarPath, spare, "
                                            "markState) VALUES (:account, :status, :nickname, :signature, :phone, :note, :avatarPath, "
                                            ":spare, :markState)"),
                             binds)))
            return false;
    }
    // Walks the people with an account, not just those who can sign in. Their name serves as the
    // nickname, and the columns not named here take the defaults of the table.
    for (auto it = m_personNames.constBegin(); it != m_personNames.constEnd(); ++it) {
        if (listed.contains(it.key()))
            continue;
        if (!db(m_world.exec(QStringLiteral("INSERT INTO presence(account, nickname) VALUES (:a, :n)"),
                             {{QStringLiteral("a"), it.key()}, {QStringLiteral("n"), it.value()}})))
            return false;
    }
    return true;
}

// Stores each owner's groups and their members, with the remarks and presence subscriptions that
// go with them. Only an owner who can sign in is accepted.
bool Seeder::readContacts(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "contacts", QString(), &list))
        return false;
    const QString insert = QStringLiteral("INSERT INTO contacts(owner, groupName, position, account, subscribed%1) VALUES (:owner, :groupName, "
                                          ":position, :account, :subscribed%2)")
                               .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList());
    QSet<QString> owners;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("contacts[%1]").arg(i);
        QJsonObject entry;
        QString owner;
        QJsonArray groups;
        if (!object(list.at(i), where, &entry) || !account(entry, "owner", where, &owner, true, true)
            || !array(entry, "groups", where, &groups, true))
            return false;
        // All groups of an owner belong in one entry. A second entry would start with a fresh set
        // of names and could repeat a group unnoticed.
        if (owners.contains(owner))
            return fail(where, QStringLiteral("%1 is listed twice").arg(owner));
        owners.insert(owner);
        QSet<QString> names;
        for (int g = 0; g < groups.size(); ++g) {
            const QString gWhere = QStringLiteral("%1.groups[%2]").arg(where).arg(g);
            QJsonObject group;
            QString name;
            QJsonArray members;
            if (!object(groups.at(g), gWhere, &group) || !str(group, "name", gWhere, &name, true) || !array(group, "members", gWhere, &members))
                return false;
            // Names are unique within one owner; two owners may both have a group of the same
            // name. A contact refers to its group by this name, so a repeat would merge two lists.
            if (names.contains(name))
                return fail(gWhere, QStringLiteral("the group \"%1\" is listed twice").arg(name));
            names.insert(name);
            if (!db(m_world.exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES (:o, :n, :p)"),
                                 {{QStringLiteral("o"), owner}, {QStringLiteral("n"), name}, {QStringLiteral("p"), g}})))
                return false;
            for (int m = 0; m < members.size(); ++m) {
                const QString mWhere = QStringLiteral("%1.members[%2]").arg(gWhere).arg(m);
                QJsonObject member;
                QString acc;
                QString remark;
                if (!object(members.at(m), mWhere, &member) || !account(member, "account", mWhere, &acc, false, false)
                    || !str(member, "remarkName", mWhere, &remark))
                    return false;
                // Filled in one of two ways: from the directory when the member names an account,
                // otherwise from the fields of the entry itself. Both end in the same columns.
                XS_ContactData data;
                if (!acc.isEmpty()) {
                    // Takes the person's fields as readPeople stored them, derived number and
                    // address included. Apart from "remarkName", other fields written beside the
                    // account are not looked at.
                    data = m_world.personByAccount(acc);
                } else {
                    // A user-defined contact: its own record, no account.
                    QVariantMap fields = XS_LocalWorld::contactBinds(data);
                    // The map starts with the binds of an empty contact, so that recordKind, which
                    // is skipped here, still has a value when the row is turned back into a
                    // contact.
                    for (const QString& column : XS_LocalWorld::contactColumns()) {
                        if (column == QLatin1String("recordKind"))
                            continue;
                        QString value;
                        if (!str(member, column.toLatin1().constData(), mWhere, &value))
                            return false;
                        fields.insert(column, value);
                    }
                    data = XS_LocalWorld::contactFromRow(fields);
                    // There is no account to take a name from, so the entry has to bring one.
                    if (data.name.isEmpty())
                        return fail(mWhere, QStringLiteral("a contact without \"account\" needs a \"name\""));
                }
                // Built from data in both cases; then the columns that place the contact in the
                // list are added, with the position being its place within the group.
                QVariantMap binds = XS_LocalWorld::contactBinds(data);
                binds.insert(QStringLiteral("owner"), owner);
                binds.insert(QStringLiteral("groupName"), name);
                binds.insert(QStringLiteral("position"), m);
                binds.insert(QStringLiteral("account"), acc);
                binds.insert(QStringLiteral("subscribed"), acc.isEmpty() ? 0 : 2);
                // Uses insert and not exec because its result is a number; anything that is not
                // above 0 counts as a refused write.
                if (!db(m_world.insert(insert, binds) > 0))
                    return false;
                // A remark is stored per owner and account, so it is kept only for members with an
                // account. Someone listed in two groups of one owner may come here twice, which is
                // why the statement replaces.
                if (!acc.isEmpty() && !remark.isEmpty()
                    && !db(m_world.exec(QStringLiteral("INSERT OR REPLACE INTO presence_remarks(owner, account, remarkName) VALUES (:o, :a, :r)"),
                                        {{QStringLiteral("o"), owner}, {QStringLiteral("a"), acc}, {QStringLiteral("r"), remark}})))
                    return false;
                // Makes the owner a watcher of the contact's presence. Bind names are shared with
                // the statement above: o is the owner, and here the watcher.
                if (!acc.isEmpty()
                    && !db(m_world.exec(QStringLiteral("INSERT OR REPLACE INTO presence_watchers(account, watcher, state) VALUES (:a, :o, 1)"),
                                        {{QStringLiteral("o"), owner}, {QStringLiteral("a"), acc}})))
                    return false;
            }
        }
    }
    return true;
}

// Stores the fixed groups with their members and join requests. It fills m_groups and
// m_groupMembers, which decide later whether a chat id is that of a group and whether its owner
// belongs to it.
bool Seeder::readChatGroups(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "chatGroups", QString(), &list))
        return false;
    QSet<QString> numbers;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("chatGroups[%1]").arg(i);
        QJsonObject g;
        QString groupId;
        QString number;
        QString name;
        QString admin;
        QString summary;
        QString announcement;
        int policy = 0;
        int maxMembers = 0;
        QJsonArray members;
        QJsonArray requests;
        // The administrator has to be a known person but need not be able to sign in. Without
        // "maxMembers" the group takes the limit of the configuration.
        if (!object(list.at(i), where, &g) || !str(g, "groupId", where, &groupId, true) || !str(g, "number", where, &number, true)
            || !str(g, "name", where, &name, true) || !account(g, "admin", where, &admin, true, false)
            || !str(g, "summary", where, &summary) || !str(g, "announcement", where, &announcement)
            || !num(g, "joinPolicy", where, &policy, 0, 0, 2) || !num(g, "maxMembers", where, &maxMembers, m_groupSizeLimit, 1, 100000)
            || !array(g, "members", where, &members) || !array(g, "requests", where, &requests))
            return false;
        // The id and the number are two separate keys of a group, and either one used again is
        // refused.
        if (m_groups.contains(groupId) || numbers.contains(number))
            return fail(where, QStringLiteral("the group id or number is used twice"));
        m_groups.insert(groupId);
        numbers.insert(number);
        if (!db(m_world.exec(QStringLiteral("INSERT INTO chat_groups(groupId, number, name, adminAccount, summary, announcement, joinPolicy, "
                                            "maxMembers, createdAt) VALUES (:id, :num, :name, :admin, :sum, :ann, :pol, :max, :at)"),
                             {{QStringLiteral("id"), groupId},
                              {QStringLiteral("num"), number},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("admin"), admin},
                              {QStringLiteral("sum"), summary},
                              {QStringLiteral("ann"), announcement},
                              {QStringLiteral("pol"), policy},
                              {QStringLiteral("max"), maxMembers},
                              {QStringLiteral("at"), utc(m_now)}})))
            return false;
        // The administrator is always the first member.
        QList<QJsonObject> all{QJsonObject{{QStringLiteral("account"), admin}}};
        // The members of the file follow the administrator, so the entry at index 0 in the file is
        // at 1 in this list.
        for (int m = 0; m < members.size(); ++m) {
            QJsonObject member;
            if (!object(members.at(m), QStringLiteral("%1.members[%2]").arg(where).arg(m), &member))
                return false;
            all.append(member);
        }
        QSet<QString> seen;
        for (int m = 0; m < all.size(); ++m) {
            // Undoes that shift for messages: m = 1 is reported as "members[0]". A fault in the
            // added entry is reported for the group itself.
            const QString mWhere = m == 0 ? where : QStringLiteral("%1.members[%2]").arg(where).arg(m - 1);
            QString acc;
            int joinState = 0;
            int mask = 0;
            if (!account(all.at(m), "account", mWhere, &acc, true, false) || !num(all.at(m), "joinState", mWhere, &joinState, 0, 0, 1)
                || !num(all.at(m), "msgFilterMask", mWhere, &mask, 0, 0, 3))
                return false;
            // The file may list the administrator among the members too; that entry is passed
            // over, since the added one has been stored. Anyone else met twice is an error.
            if (seen.contains(acc)) {
                if (m == 0 || acc != admin)
                    return fail(mWhere, QStringLiteral("%1 is listed twice").arg(acc));
                continue;
            }
            seen.insert(acc);
            // Someone with joinState 1 gets a row in the table but does not count as joined. The
            // administrator's added entry has no joinState and so counts with the default of 0.
            if (joinState == 0)
                m_groupMembers[groupId].insert(acc);
            // The position is the size of the set after the insertion, so the administrator gets 1
            // and the next member 2. A skipped entry leaves no gap.
            if (!db(m_world.exec(QStringLiteral("INSERT INTO chat_group_members(groupId, account, name, joinState, isAdmin, msgFilterMask, "
                                                "position) VALUES (:g, :a, :n, :j, :adm, :mask, :pos)"),
                                 {{QStringLiteral("g"), groupId},
                                  {QStringLiteral("a"), acc},
                                  {QStringLiteral("n"), m_personNames.value(acc)},
                                  {QStringLiteral("j"), acc == admin ? 0 : joinState},
                                  {QStringLiteral("adm"), acc == admin ? 1 : 0},
                                  {QStringLiteral("mask"), mask},
                                  {QStringLiteral("pos"), seen.size()}})))
                return false;
        }
        // Counts distinct people, the administrator and those not yet joined included. With
        // "maxMembers" 2, an administrator and two others make 3 and the file is refused.
        if (seen.size() > maxMembers)
            return fail(where, QStringLiteral("more members than \"maxMembers\""));
        for (int r = 0; r < requests.size(); ++r) {
            const QString rWhere = QStringLiteral("%1.requests[%2]").arg(where).arg(r);
            QJsonObject req;
            QString acc;
            QString reqName;
            QString info;
            int state = 2;
            // The default for the name uses acc, which works because || evaluates from left to
            // right and account() has filled it by then. Moving the name in front of the account
            // would look up an empty one.
            if (!object(requests.at(r), rWhere, &req) || !account(req, "account", rWhere, &acc, true, false)
                || !str(req, "name", rWhere, &reqName, false, m_personNames.value(acc)) || !str(req, "info", rWhere, &info)
                || !num(req, "state", rWhere, &state, 2, 0, 2))
                return false;
            if (!db(m_world.exec(QStringLiteral("INSERT OR REPLACE INTO chat_group_requests(groupId, account, name, info, state, time) "
                                                "VALUES (:g, :a, :n, :i, :s, :t)"),
                                 {{QStringLiteral("g"), groupId},
                                  {QStringLiteral("a"), acc},
                                  {QStringLiteral("n"), reqName},
                                  {QStringLiteral("i"), info},
                                  {QStringLiteral("s"), state},
                                  {QStringLiteral("t"), utc(m_now)}})))
                return false;
        }
    }
    return true;
}

// Leaves the subject and chair that readChats stored untouched when a message of that chat
// arrives, as the insert is ignored for a chat already there.
bool Seeder::ensureChat(const QString& owner, const QString& chatId, int kind, const QString& subject, const QString& groupId)
{
    int isMember = 1;
    // For kind 2 the chat id is the group id. An owner who has messages of a group but is not
    // among its joined members keeps the chat with isMember 0; chats of other kinds get 1.
    if (kind == 2)
        isMember = m_groupMembers.value(chatId).contains(owner) ? 1 : 0;
    return db(m_world.exec(QStringLiteral("INSERT OR IGNORE INTO chats(owner, chatId, kind, subject, groupId, isMember, createdAt) "
                                          "VALUES (:o, :c, :k, :s, :g, :m, :t)"),
                           {{QStringLiteral("o"), owner},
                            {QStringLiteral("c"), chatId},
                            {QStringLiteral("k"), kind},
                            {QStringLiteral("s"), subject},
                            {QStringLiteral("g"), groupId},
                            {QStringLiteral("m"), isMember},
                            {QStringLiteral("t"), utc(m_now)}}));
}

// Stores the chats with several people that are no fixed groups, one entry for each owner's view.
// Messages of chatKind 1 are accepted only for the pairs of owner and chat noted here.
bool Seeder::readChats(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "chats", QString(), &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("chats[%1]").arg(i);
        QJsonObject c;
        QString owner;
        QString chatId;
        QString subject;
        QString chair;
        bool isMember = true;
        QJsonArray members;
        if (!object(list.at(i), where, &c) || !account(c, "owner", where, &owner, true, true) || !str(c, "chatId", where, &chatId, true)
            || !str(c, "subject", where, &subject) || !account(c, "chair", where, &chair, false, false)
            || !flag(c, "isMember", where, &isMember, true) || !array(c, "members", where, &members))
            return false;
        // Chats of both sorts share one table with owner and chatId as their names. An id used for
        // both would make ensureChat ignore the second and mix their messages.
        if (m_groups.contains(chatId))
            return fail(where, QStringLiteral("\"chatId\" is the id of a fixed group"));
        // The line break keeps the two parts apart: without it, owner "12" with chat "3" would
        // look like owner "1" with chat "23".
        m_multiChats.insert(owner + QLatin1Char('\n') + chatId);
        // The chat id is bound once and used twice, as groupId also. An owner without a named
        // chair is the chair.
        if (!db(m_world.exec(QStringLiteral("INSERT OR REPLACE INTO chats(owner, chatId, kind, subject, chairAccount, groupId, isMember, "
                                            "createdAt) VALUES (:o, :c, 1, :s, :chair, :c, :m, :t)"),
                             {{QStringLiteral("o"), owner},
                              {QStringLiteral("c"), chatId},
                              {QStringLiteral("s"), subject},
                              {QStringLiteral("chair"), chair.isEmpty() ? owner : chair},
                              {QStringLiteral("m"), isMember ? 1 : 0},
                              {QStringLiteral("t"), utc(m_now)}})))
            return false;
        for (int m = 0; m < members.size(); ++m) {
            const QString acc = canon(members.at(m).toString());
            // Members are plain texts here, not objects as in the groups. toString gives an empty
            // text for other types, so both the type and the result are tested.
            if (!members.at(m).isString() || acc.isEmpty())
                return fail(QStringLiteral("%1.members[%2]").arg(where).arg(m), QStringLiteral("must be an account or number"));
            // A member need not be in the directory; the name is then empty. A repeated one is
            // ignored, and the chair is recognised by comparing canonical accounts.
            if (!db(m_world.exec(QStringLiteral("INSERT OR IGNORE INTO chat_members(owner, chatId, account, name, isChairman, position) "
                                                "VALUES (:o, :c, :a, :n, :ch, :p)"),
                                 {{QStringLiteral("o"), owner},
                                  {QStringLiteral("c"), chatId},
                                  {QStringLiteral("a"), acc},
                                  {QStringLiteral("n"), m_personNames.value(acc)},
                                  {QStringLiteral("ch"), acc == (chair.isEmpty() ? owner : chair) ? 1 : 0},
                                  {QStringLiteral("p"), m}})))
                return false;
        }
    }
    return true;
}

// Returns 0 when the peer is among the owner's lasting contacts and 2 otherwise. Temporary
// contacts do not count. It asks the table, so an answer before readContacts would be 2 for
// everyone.
int Seeder::oneToOneKind(const QString& owner, const QString& peer)
{
    const int contacts = m_world
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE owner = :o AND account = :a AND temporary = 0"),
                                     {{QStringLiteral("o"), owner}, {QStringLiteral("a"), peer}}, 0)
                             .toInt();
    return contacts > 0 ? 0 : 2;
}

// Creates the conversation at its first entry and updates it from then on. Text, type and time
// follow the newest entry, while the counters add up over all of them.
bool Seeder::touchConversation(const QString& owner, const QString& convId, int kind, const QString& time, const QString& lastText,
                               int lastMsgType, int lastSystemType, int unread, int missed, const QString& groupId)
{
    const QVariantMap row = m_world.selectOne(QStringLiteral("SELECT time FROM conversations WHERE owner = :o AND convId = :c"),
                                              {{QStringLiteral("o"), owner}, {QStringLiteral("c"), convId}});
    // The peer's number is stored only for kind 2, a peer who is no contact. The kind is set here
    // and not changed by later entries.
    if (row.isEmpty()) {
        return db(m_world.exec(QStringLiteral("INSERT INTO conversations(owner, convId, kind, time, lastText, lastMsgType, lastSystemType, "
                                              "unreadCount, missedCallCount, peerNumber, groupId) VALUES (:o, :c, :k, :t, :x, :mt, :st, "
                                              ":u, :m, :p, :g)"),
                               {{QStringLiteral("o"), owner},
                                {QStringLiteral("c"), convId},
                                {QStringLiteral("k"), kind},
                                {QStringLiteral("t"), time},
                                {QStringLiteral("x"), lastText},
                                {QStringLiteral("mt"), lastMsgType},
                                {QStringLiteral("st"), lastSystemType},
                                {QStringLiteral("u"), unread},
                                {QStringLiteral("m"), missed},
                                {QStringLiteral("p"), kind == 2 ? convId : QString()},
                                {QStringLiteral("g"), groupId}}));
    }
    // Compares texts made by utc. Equal times count as newer, so that of two messages in the same
    // second the one stored later supplies the preview.
    const bool newer = time >= row.value(QStringLiteral("time")).toString();
    // An older entry changes nothing but the counters. A missed call at 10:00, read after a
    // message of 12:00, raises the missed count by 1 and leaves that message as the preview.
    return db(m_world.exec(newer ? QStringLiteral("UPDATE conversations SET time = :t, lastText = :x, lastMsgType = :mt, lastSystemType = :st, "
                                                  "unreadCount = unreadCount + :u, missedCallCount = missedCallCount + :m "
                                                  "WHERE owner = :o AND convId = :c")
                                 : QStringLiteral("UPDATE conversations SET unreadCount = unreadCount + :u, "
                                                  "missedCallCount = missedCallCount + :m WHERE owner = :o AND convId = :c"),
                           {{QStringLiteral("o"), owner},
                            {QStringLiteral("c"), convId},
                            {QStringLiteral("t"), time},
                            {QStringLiteral("x"), lastText},
                            {QStringLiteral("mt"), lastMsgType},
                            {QStringLiteral("st"), lastSystemType},
                            {QStringLiteral("u"), unread},
                            {QStringLiteral("m"), missed}}));
}

// Stores the messages oldest first, makes the chat of each when needed and keeps the conversation
// list up to date. Received files are created on disk on the way.
bool Seeder::readMessages(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "messages", QString(), &list))
        return false;
    // The message types a file may use. Type 7, which readSystemMessages writes, is not among
    // them, so such messages have to stand in their own section.
    static const QSet<int> kinds = {0, 1, 2, 3, 4, 5, 8, 9, 10, 256, 257, 258};
    for (const int i : inTimeOrder(list)) {
        const QString where = QStringLiteral("messages[%1]").arg(i);
        QJsonObject m;
        QString owner;
        QString chatText;
        QString from;
        QString text;
        QString fileName;
        QString peerNumber;
        QDateTime at;
        int chatKind = 0;
        int msgType = 0;
        int state = 0;
        int fileSize = 0;
        int duration = 0;
        int mediaType = 0;
        int isOutgoing = 0;
        bool read = true;
        if (!object(list.at(i), where, &m) || !account(m, "owner", where, &owner, true, true) || !num(m, "chatKind", where, &chatKind, 0, 0, 2)
            || !str(m, "chatId", where, &chatText, true) || !num(m, "msgType", where, &msgType, 0, 0, 1000)
            || !account(m, "from", where, &from, false, false) || !time(m, "time", where, &at, true, true) || !str(m, "text", where, &text)
            || !flag(m, "read", where, &read, true) || !num(m, "state", where, &state, 0, 0, 255) || !str(m, "fileName", where, &fileName)
            || !num(m, "fileSize", where, &fileSize, 0, 0, 1 << 30) || !num(m, "duration", where, &duration, 0, 0, 1 << 30)
            || !num(m, "mediaType", where, &mediaType, 0, 0, 1) || !num(m, "isOutgoing", where, &isOutgoing, 0, 0, 1)
            || !str(m, "peerNumber", where, &peerNumber))
            return false;
        if (!kinds.contains(msgType))
            return fail(where, QStringLiteral("\"msgType\" %1 cannot be put in a chat").arg(msgType));
        QString chatId = chatText;
        int convKind = 0;
        QString groupId;
        // One-to-one chats are named by the peer, so the id is put into canonical form; the ids of
        // the other two kinds are compared as written.
        if (chatKind == 0) {
            chatId = canon(chatText);
            // Sender and peer could not be told apart in such a chat, as the direction is found by
            // comparing the sender with the owner.
            if (chatId == owner)
                return fail(where, QStringLiteral("a chat with oneself"));
            // Without "from" the message counts as one the peer sent. A message of the owner's own
            // has to name the owner.
            if (from.isEmpty())
                from = chatId;
            convKind = oneToOneKind(owner, chatId);
        } else if (chatKind == 1) {
            // The chat must be listed for this same owner; an entry for another participant is not
            // enough.
            if (!m_multiChats.contains(owner + QLatin1Char('\n') + chatId))
                return fail(where, QStringLiteral("\"chatId\" names no chat of \"chats\" of this owner"));
            groupId = chatId;
            convKind = 5;
        } else {
            // The group has to exist, but the owner need not be a member: ensureChat notes that in
            // isMember.
            if (!m_groups.contains(chatId))
                return fail(where, QStringLiteral("\"chatId\" names no chat group"));
            groupId = chatId;
            convKind = 3;
        }
        // One-to-one chats have had the peer filled in above. In a chat of several people there is
        // nobody to assume, so the sender must be named.
        if (from.isEmpty())
            return fail(where, QStringLiteral("\"from\" is missing"));
        if (!ensureChat(owner, chatId, chatKind, QString(), groupId))
            return false;
        // The direction is not read from the file but follows from the sender. Being sent also
        // makes a message read, whatever "read" says.
        const bool send = from == owner;
        // A file the world says was received is where the client looks for it.
        const bool receivedFile = !send && state == 5 && (msgType == 2 || msgType == 8 || msgType == 9);
        // fileSize goes in by pointer and becomes the size written, so the row stored below agrees
        // with the file on disk.
        const QString received = receivedFile ? writeReceived(fileName, &fileSize) : QString();
        // One that cannot be written (the received files' folder read-only or full, or on a disk
        // not there) is received all the same, as a file removed since: the world is made.
        if (receivedFile && received.isEmpty())
            qWarning("%s: the received file \"%s\" cannot be written; its message keeps no file", qPrintable(where), qPrintable(fileName));
        // System messages and missed calls draw from the same sequence, so that ids stay distinct
        // across all three readers.
        const QString msgId = QStringLiteral("m%1").arg(m_world.nextSequence(QStringLiteral("msg")));
        // The table keeps the time in two forms: as text for the order of messages and as seconds
        // for the start and end.
        const qint64 start = at.toSecsSinceEpoch();
        // A sent message has its "fileName" as the path, a received one the path just written, or
        // none. Sent and received files both count as fetched in full, even when the file could
        // not be written. The end lies after the start only for type 257: a start of 1000 with a
        // duration of 60 gives 1060, and 1000 for any other type.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO messages(msgId, owner, chatId, chatKind, msgType, isSend, isRead, senderAccount, "
                                            "senderName, state, time, seq, text, fileName, filePath, totalSize, doneSize, fetched, duration, "
                                            "peerNumber, startTime, endTime, mediaType, isOutgoing) VALUES (:id, :o, :c, :ck, :t, :s, :r, "
                                            ":from, :fromName, :state, :time, :seq, :text, :fn, :fp, :size, :done, :fetched, :dur, :peer, "
                                            ":start, :end, :media, :out)"),
                             {{QStringLiteral("id"), msgId},
                              {QStringLiteral("o"), owner},
                              {QStringLiteral("c"), chatId},
                              {QStringLiteral("ck"), chatKind},
                              {QStringLiteral("t"), msgType},
                              {QStringLiteral("s"), send ? 1 : 0},
                              {QStringLiteral("r"), (read || send) ? 1 : 0},
                              {QStringLiteral("from"), from},
                              {QStringLiteral("fromName"), m_personNames.value(from)},
                              {QStringLiteral("state"), state},
                              {QStringLiteral("time"), utc(at)},
                              {QStringLiteral("seq"), ++m_seq},
                              {QStringLiteral("text"), text},
                              {QStringLiteral("fn"), fileName},
                              {QStringLiteral("fp"), send ? fileName : received},
                              {QStringLiteral("size"), fileSize},
                              {QStringLiteral("done"), (send || receivedFile) ? fileSize : 0},
                              {QStringLiteral("fetched"), (send || receivedFile) ? 1 : 0},
                              {QStringLiteral("dur"), duration},
                              {QStringLiteral("peer"), peerNumber},
                              {QStringLiteral("start"), start},
                              {QStringLiteral("end"), start + (msgType == 257 ? duration : 0)},
                              {QStringLiteral("media"), mediaType},
                              {QStringLiteral("out"), isOutgoing}})))
            return false;
        // A file sent without a text is shown in the conversation list by its name.
        const QString last = text.isEmpty() ? fileName : text;
        // Adds 1 to the unread count for a message received and not read. Missed calls are counted
        // elsewhere, so 0 is passed for them.
        if (!touchConversation(owner, chatId, convKind, utc(at), last, msgType, 0, (read || send) ? 0 : 1, 0, groupId))
            return false;
    }
    return true;
}

// Stores the notices of the system, which share one chat named "system" for each owner. They take
// part in the same numbering as the messages before them.
bool Seeder::readSystemMessages(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "systemMessages", QString(), &list))
        return false;
    for (const int i : inTimeOrder(list)) {
        const QString where = QStringLiteral("systemMessages[%1]").arg(i);
        QJsonObject m;
        QString owner;
        QString content;
        QDateTime at;
        int type = 0;
        bool read = true;
        if (!object(list.at(i), where, &m) || !account(m, "owner", where, &owner, true, true) || !num(m, "systemType", where, &type, 0, 0, 2)
            || !str(m, "content", where, &content, true) || !time(m, "time", where, &at, true, true) || !flag(m, "read", where, &read, true))
            return false;
        // Splitting "a||b||c||d" gives 4 parts, and an empty part counts too. Fewer would leave a
        // reader of the text without the group or the state.
        if (type == 2 && content.split(QStringLiteral("||")).size() < 4)
            return fail(where, QStringLiteral("a group verification needs \"kind||groupId||groupName||state\""));
        if (!ensureChat(owner, QStringLiteral("system"), 3, QString(), QString()))
            return false;
        const QString msgId = QStringLiteral("m%1").arg(m_world.nextSequence(QStringLiteral("msg")));
        // Chat, kind, type and sender are fixed in the statement. The columns it does not name,
        // among them the file and call data, take the table's defaults.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO messages(msgId, owner, chatId, chatKind, msgType, isRead, senderAccount, time, seq, "
                                            "text, systemType) VALUES (:id, :o, 'system', 3, 7, :r, 'system', :time, :seq, :text, :st)"),
                             {{QStringLiteral("id"), msgId},
                              {QStringLiteral("o"), owner},
                              {QStringLiteral("r"), read ? 1 : 0},
                              {QStringLiteral("time"), utc(at)},
                              {QStringLiteral("seq"), ++m_seq},
                              {QStringLiteral("text"), content},
                              {QStringLiteral("st"), type}})))
            return false;
        // Here the content itself is the preview, unshortened and with its separators. The
        // conversation has kind 4, although the chat row was made with kind 3.
        if (!touchConversation(owner, QStringLiteral("system"), 4, utc(at), content, 7, type, read ? 0 : 1, 0, QString()))
            return false;
    }
    return true;
}

// Writes each call to the call log; a missed one also becomes a message in the peer's chat. At the
// end all messages are numbered again by time and then by old number: messages of 09:00 and 11:00
// with numbers 1 and 2 and a call of 10:00 with 3 become 1, 3 and 2. This happens even when the
// file lists no calls.
bool Seeder::readCalls(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "calls", QString(), &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("calls[%1]").arg(i);
        QJsonObject c;
        QString owner;
        QString number;
        QString name;
        QString acc;
        QDateTime at;
        int duration = 0;
        int type = 0;
        // "account" is read as a plain text, not through account(), so that a call may come from
        // someone who is not in the directory.
        if (!object(list.at(i), where, &c) || !account(c, "owner", where, &owner, true, true) || !str(c, "number", where, &number, true)
            || !str(c, "name", where, &name) || !str(c, "account", where, &acc) || !time(c, "time", where, &at, true, true)
            || !num(c, "duration", where, &duration, 0, 0, 1 << 30) || !num(c, "type", where, &type, 0, 0, 5))
            return false;
        // A given account wins over the number, for a call from a second number of someone known.
        // The peer also names the chat of a missed call.
        const QString peer = acc.isEmpty() ? canon(number) : canon(acc);
        // The log keeps a number in the form the service dials it, as it does for every call.
        const QString dialled = canon(number);
        // The canonical form is kept when it is an account or a short number; otherwise the number
        // stays as the file has it.
        const QString logged = XS_LocalNumbers::isAccountForm(dialled) || XS_LocalNumbers::isShortNumber(dialled) ? dialled : number;
        // The file's name for the caller comes first, then the one in the directory. A stranger
        // without a name is left with an empty one.
        const QString caller = name.isEmpty() ? m_personNames.value(peer) : name;
        // Start and end are seconds since the epoch, and the duration is in seconds too, so the
        // end is a plain sum.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO call_history(owner, number, name, account, startTime, endTime, type) "
                                            "VALUES (:o, :n, :name, :a, :s, :e, :t)"),
                             {{QStringLiteral("o"), owner},
                              {QStringLiteral("n"), logged},
                              {QStringLiteral("name"), caller},
                              {QStringLiteral("a"), peer},
                              {QStringLiteral("s"), at.toSecsSinceEpoch()},
                              {QStringLiteral("e"), at.toSecsSinceEpoch() + duration},
                              {QStringLiteral("t"), type}})))
            return false;
        // Types 4 and 5 are the missed calls. They differ in the media type stored with the
        // message, which is 1 for type 5 and 0 for type 4.
        if (type == 4 || type == 5) {
            // A missed call has its record in the chat, unread until the chat shows it, as one
            // missed while the client runs: the chat's missed-call badge goes with it.
            if (!ensureChat(owner, peer, 0, QString(), QString()))
                return false;
            const QString msgId = QStringLiteral("m%1").arg(m_world.nextSequence(QStringLiteral("msg")));
            // The record is received and unread, and it ends when it starts, whatever duration the
            // entry gives. The peer is bound once and serves as both chat and sender.
            if (!db(m_world.exec(QStringLiteral("INSERT INTO messages(msgId, owner, chatId, chatKind, msgType, isSend, isRead, senderAccount, "
                                                "senderName, state, time, seq, peerNumber, startTime, endTime, mediaType, isOutgoing) "
                                                "VALUES (:id, :o, :c, 0, :t, 0, 0, :c, :name, :state, :time, :seq, :peer, :start, :start, :media, 0)"),
                                 {{QStringLiteral("id"), msgId},
                                  {QStringLiteral("o"), owner},
                                  {QStringLiteral("c"), peer},
                                  {QStringLiteral("t"), int(EN_IM_MSG_CALL)},
                                  {QStringLiteral("name"), caller},
                                  {QStringLiteral("state"), int(EN_IM_CALL_MISSED)},
                                  {QStringLiteral("time"), utc(at)},
                                  {QStringLiteral("seq"), ++m_seq},
                                  {QStringLiteral("peer"), logged},
                                  {QStringLiteral("start"), at.toSecsSinceEpoch()},
                                  {QStringLiteral("media"), type == 5 ? 1 : 0}})))
                return false;
            // Counts towards the missed calls and not the unread messages, so the conversation
            // shows one badge for it and not two.
            if (!touchConversation(owner, peer, oneToOneKind(owner, peer), utc(at), QString(), 257, 0, 0, 1, QString()))
                return false;
        }
    }
    // The records join the messages stored before in the order of their times, as they would
    // have come.
    return db(m_world.exec(QStringLiteral("UPDATE messages SET seq = ordered.n FROM (SELECT msgId, ROW_NUMBER() OVER (ORDER BY time, seq) AS n "
                                          "FROM messages) AS ordered WHERE messages.msgId = ordered.msgId")));
}

// Shared by conferences and templates. The maps it returns hold the binds of a participant without
// the key of what it belongs to; the caller adds that before the insert.
bool Seeder::readParticipants(const QJsonObject& o, const QString& where, QList<QVariantMap>* out)
{
    QJsonArray list;
    if (!array(o, "participants", where, &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString pWhere = QStringLiteral("%1.participants[%2]").arg(where).arg(i);
        QJsonObject p;
        QString number;
        QString name;
        QString serviceNumber;
        QString email;
        int role = 0;
        if (!object(list.at(i), pWhere, &p) || !str(p, "number", pWhere, &number, true) || !str(p, "name", pWhere, &name)
            || !str(p, "serviceNumber", pWhere, &serviceNumber) || !str(p, "email", pWhere, &email) || !num(p, "role", pWhere, &role, 0, 0, 1))
            return false;
        // The canonical form serves the lookup in the directory alone; the number is stored as
        // written.
        const QString acc = canon(number);
        // Gaps are filled from the directory: the name for a known account, and the service number
        // only for one that is known, as it would be made up for a stranger. The position is the
        // place in the list.
        out->append({{QStringLiteral("number"), number},
                     {QStringLiteral("name"), name.isEmpty() ? m_personNames.value(acc) : name},
                     {QStringLiteral("serviceNumber"),
                      serviceNumber.isEmpty() && m_personNames.contains(acc) ? XS_LocalNumbers::serviceNumberOf(acc, m_countryCode) : serviceNumber},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("role"), role},
                     {QStringLiteral("position"), i}});
    }
    return true;
}

// Stores the conferences with their participants and a row for each account that created or
// attended one. Planned ones are timed from the seeding, ended ones as history.
bool Seeder::readConferences(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "conferences", QString(), &list))
        return false;
    QSet<QString> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("conferences[%1]").arg(i);
        QJsonObject c;
        QString id;
        QString owner;
        QString subject;
        QString language;
        QString chair;
        QString access;
        QString chairPwd;
        QString guestPwd;
        QString chatId;
        QDateTime start;
        int immediate = 0;
        int duration = 60;
        int attendees = 0;
        int media = 0;
        int state = 0;
        int multi = 0;
        QJsonArray attended;
        QList<QVariantMap> parts;
        // The order of the reads matters: immediate is read before the time, which is required
        // only when it is 0. The chair's number falls back to the owner and the access number to
        // the one of the configuration.
        if (!object(list.at(i), where, &c) || !str(c, "conferenceId", where, &id, true) || !account(c, "owner", where, &owner, true, true)
            || !str(c, "subject", where, &subject) || !num(c, "immediate", where, &immediate, 0, 0, 1)
            || !time(c, "time", where, &start, immediate == 0) || !num(c, "duration", where, &duration, 60, 1, 100000)
            || !num(c, "attendeeCount", where, &attendees, 0, 0, 100000) || !num(c, "mediaType", where, &media, 0, 0, 7)
            || !str(c, "language", where, &language, false, QStringLiteral("zh-CN")) || !str(c, "chairNumber", where, &chair, false, owner)
            || !str(c, "accessId", where, &access, false, m_accessNumber) || !str(c, "chairPassword", where, &chairPwd)
            || !str(c, "guestPassword", where, &guestPwd) || !num(c, "state", where, &state, 0, 0, 3)
            || !num(c, "multiPartyFlag", where, &multi, 0, 0, 1) || !str(c, "chatId", where, &chatId)
            || !array(c, "attended", where, &attended) || !readParticipants(c, where, &parts))
            return false;
        // The state is known only after the first read, so the time of an ended conference is read
        // again with the history clock. Seeded at 08:00, "day 09:30" is first today and then
        // yesterday.
        if (state == 3 && !time(c, "time", where, &start, immediate == 0, true))
            return false;
        // Ids are unique over all owners, since the participants and attendance refer to a
        // conference by its id alone.
        if (ids.contains(id))
            return fail(where, QStringLiteral("the id %1 is used twice").arg(id));
        ids.insert(id);
        // An attendee count of 0, also the default, is replaced by the number of participants
        // listed. An immediate conference without a time gets an empty start.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO conferences(conferenceId, owner, startTime, immediate, duration, attendeeCount, subject, "
                                            "mediaType, language, chairNumber, accessId, chairPassword, guestPassword, state, multiPartyFlag, "
                                            "chatId) VALUES (:id, :o, :st, :imm, :dur, :att, :sub, :media, :lang, :chair, :acc, :cp, :gp, "
                                            ":state, :multi, :chat)"),
                             {{QStringLiteral("id"), id},
                              {QStringLiteral("o"), owner},
                              {QStringLiteral("st"), start.isValid() ? utc(start) : QString()},
                              {QStringLiteral("imm"), immediate},
                              {QStringLiteral("dur"), duration},
                              {QStringLiteral("att"), attendees ? attendees : int(parts.size())},
                              {QStringLiteral("sub"), subject},
                              {QStringLiteral("media"), media},
                              {QStringLiteral("lang"), language},
                              {QStringLiteral("chair"), canon(chair)},
                              {QStringLiteral("acc"), access},
                              {QStringLiteral("cp"), chairPwd},
                              {QStringLiteral("gp"), guestPwd},
                              {QStringLiteral("state"), state},
                              {QStringLiteral("multi"), multi},
                              {QStringLiteral("chat"), chatId}})))
            return false;
        // Works on a copy of each map, to which the conference's id is added to complete the
        // binds.
        for (QVariantMap p : parts) {
            p.insert(QStringLiteral("conferenceId"), id);
            if (!db(m_world.exec(QStringLiteral("INSERT INTO conference_participants(conferenceId, position, role, serviceNumber, name, number, "
                                                "email) VALUES (:conferenceId, :position, :role, :serviceNumber, :name, :number, :email)"),
                                 p)))
                return false;
        }
        // A set, so that an account listed twice leads to one row.
        QSet<QString> attendedBy;
        for (int a = 0; a < attended.size(); ++a) {
            const QString acc = canon(attended.at(a).toString());
            // Attendance is kept for those who can sign in; a participant known only by a number
            // belongs in "participants".
            if (!attended.at(a).isString() || !m_accounts.contains(acc))
                return fail(QStringLiteral("%1.attended[%2]").arg(where).arg(a), QStringLiteral("must be an account"));
            attendedBy.insert(acc);
        }
        // The owner gets a row in any case, as it records who created the conference.
        attendedBy.insert(owner);
        for (const QString& acc : attendedBy) {
            if (!db(m_world.exec(QStringLiteral("INSERT INTO conference_attendance(account, conferenceId, created, attended) VALUES (:a, :c, :cr, :at)"),
                                 {{QStringLiteral("a"), acc},
                                  {QStringLiteral("c"), id},
                                  {QStringLiteral("cr"), acc == owner ? 1 : 0},
                                  {QStringLiteral("at"), (acc != owner || attended.contains(QJsonValue(owner))) ? 1 : 0}})))
                return false;
        }
    }
    return true;
}

// Stores the list of conference terminals in the order of the file. The numbers are kept as
// written and need not belong to a person.
bool Seeder::readTerminals(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "terminals", QString(), &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("terminals[%1]").arg(i);
        QJsonObject t;
        QString id;
        QString name;
        QString number;
        if (!object(list.at(i), where, &t) || !str(t, "id", where, &id, true) || !str(t, "name", where, &name, true)
            || !str(t, "number", where, &number, true))
            return false;
        if (!db(m_world.exec(QStringLiteral("INSERT INTO conference_terminals(id, name, number, position) VALUES (:i, :n, :num, :p)"),
                             {{QStringLiteral("i"), id}, {QStringLiteral("n"), name}, {QStringLiteral("num"), number}, {QStringLiteral("p"), i}})))
            return false;
    }
    return true;
}

// Stores each owner's conference templates and gives every account that can sign in a "default"
// one where the file has none.
bool Seeder::readTemplates(const QJsonObject& root)
{
    QJsonArray list;
    if (!array(root, "templates", QString(), &list))
        return false;
    // Template ids are unique within an owner, so two owners may both use id 1. The sizes of these
    // sets also serve the limit per owner.
    QHash<QString, QSet<int>> idsByOwner;
    QSet<QString> haveDefault;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("templates[%1]").arg(i);
        QJsonObject t;
        QString owner;
        QString name;
        QString subject;
        QString language;
        int id = 0;
        int media = 0;
        int duration = 60;
        int attendees = 0;
        QList<QVariantMap> parts;
        // The default of -1 lies outside the accepted range of 0 and up, so that it can only mean
        // a missing id.
        if (!object(list.at(i), where, &t) || !account(t, "owner", where, &owner, true, true) || !num(t, "id", where, &id, -1, 0, 2147483646)
            || !str(t, "name", where, &name, true) || !str(t, "subject", where, &subject) || !num(t, "mediaType", where, &media, 0, 0, 7)
            || !num(t, "duration", where, &duration, 60, 1, 100000) || !num(t, "attendeeCount", where, &attendees, 0, 0, 100000)
            || !str(t, "language", where, &language, false, QStringLiteral("zh-CN")) || !readParticipants(t, where, &parts))
            return false;
        // num() has no flag for required numbers; this test takes its place.
        if (id < 0)
            return fail(where, QStringLiteral("\"id\" is missing"));
        if (idsByOwner[owner].contains(id))
            return fail(where, QStringLiteral("the id %1 is used twice").arg(id));
        idsByOwner[owner].insert(id);
        // The set holds the present template already, so with a limit of 60 the 61st is refused.
        if (idsByOwner[owner].size() > m_templateMax)
            return fail(where, QStringLiteral("more than %1 templates").arg(m_templateMax));
        if (name == QLatin1String("default"))
            haveDefault.insert(owner);
        // "default" gets position 0 and the others their place in the file plus 1, so it comes
        // first wherever the file has it. As in the conferences, an attendee count of 0 becomes
        // the number of participants.
        if (!db(m_world.exec(QStringLiteral("INSERT INTO templates(owner, id, name, subject, mediaType, duration, attendeeCount, language, position) "
                                            "VALUES (:o, :id, :n, :s, :m, :d, :a, :l, :p)"),
                             {{QStringLiteral("o"), owner},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("n"), name},
                              {QStringLiteral("s"), subject},
                              {QStringLiteral("m"), media},
                              {QStringLiteral("d"), duration},
                              {QStringLiteral("a"), attendees ? attendees : int(parts.size())},
                              {QStringLiteral("l"), language},
                              {QStringLiteral("p"), name == QLatin1String("default") ? 0 : i + 1}})))
            return false;
        // A template's participants need the owner as well as the id, as the id alone is not
        // unique.
        for (QVariantMap p : parts) {
            p.insert(QStringLiteral("owner"), owner);
            p.insert(QStringLiteral("templateId"), id);
            if (!db(m_world.exec(QStringLiteral("INSERT INTO template_participants(owner, templateId, position, role, serviceNumber, name, number, "
                                                "email) VALUES (:owner, :templateId, :position, :role, :serviceNumber, :name, :number, :email)"),
                                 p)))
                return false;
        }
    }
    // The template "default" always exists.
    for (const QString& acc : m_accounts) {
        if (haveDefault.contains(acc))
            continue;
        // Looks for the lowest free id from 1 upwards: with 1, 2 and 5 in use it takes 3. An
        // account without templates gets 1.
        int id = 1;
        while (idsByOwner.value(acc).contains(id))
            ++id;
        if (!db(m_world.exec(QStringLiteral("INSERT INTO templates(owner, id, name, subject, mediaType, duration, attendeeCount, language, position) "
                                            "VALUES (:o, :id, 'default', '', 0, 60, 0, 'zh-CN', 0)"),
                             {{QStringLiteral("o"), acc}, {QStringLiteral("id"), id}})))
            return false;
    }
    return true;
}

// Stores the audio and video devices that the world pretends to have and notes which kinds it
// replaces.
bool Seeder::readDevices(const QJsonObject& root)
{
    const QString where = QStringLiteral("devices");
    QJsonObject d;
    if (root.contains(QStringLiteral("devices")) && !object(root.value(QStringLiteral("devices")), where, &d))
        return false;
    QJsonArray microphones;
    QJsonArray speakers;
    QJsonArray cameras;
    if (!array(d, "microphones", where, &microphones) || !array(d, "speakers", where, &speakers) || !array(d, "cameras", where, &cameras))
        return false;
    // Microphones and speakers are lists of names and can share one loop. Cameras have an id of
    // their own and are read separately.
    const QList<QPair<QString, QJsonArray>> named = {{QStringLiteral("microphone"), microphones}, {QStringLiteral("speaker"), speakers}};
    for (const auto& [kind, names] : named) {
        for (int i = 0; i < names.size(); ++i) {
            if (!names.at(i).isString() || names.at(i).toString().isEmpty())
                return fail(QStringLiteral("devices.%1s[%2]").arg(kind).arg(i), QStringLiteral("must be a device name"));
            // The name serves as the id too, so a name listed twice for a kind is stored once. The
            // kind is part of the row, so a headset may be both microphone and speaker.
            if (!db(m_world.exec(QStringLiteral("INSERT OR IGNORE INTO devices(kind, id, name, position) VALUES (:k, :n, :n, :p)"),
                                 {{QStringLiteral("k"), kind}, {QStringLiteral("n"), names.at(i).toString()}, {QStringLiteral("p"), i}})))
                return false;
        }
    }
    // Each camera is an object, as its id need not be the name shown.
    for (int i = 0; i < cameras.size(); ++i) {
        const QString cWhere = QStringLiteral("devices.cameras[%1]").arg(i);
        QJsonObject cam;
        QString id;
        QString name;
        if (!object(cameras.at(i), cWhere, &cam) || !str(cam, "id", cWhere, &id, true) || !str(cam, "name", cWhere, &name, true))
            return false;
        if (!db(m_world.exec(QStringLiteral("INSERT OR IGNORE INTO devices(kind, id, name, position) VALUES ('camera', :i, :n, :p)"),
                             {{QStringLiteral("i"), id}, {QStringLiteral("n"), name}, {QStringLiteral("p"), i}})))
            return false;
    }
    // A kind the file names (an empty list too) stands in for the machine's devices of that kind.
    QStringList faked;
    // Asks the section itself and not the lists read from it, in which a missing key and an empty
    // list look alike. With "microphones" and an empty "cameras" the setting becomes
    // "microphone,camera", and no camera is offered.
    for (const auto& [key, kind] : {std::pair{"microphones", "microphone"}, std::pair{"speakers", "speaker"}, std::pair{"cameras", "camera"}})
        if (d.contains(QLatin1String(key)))
            faked.append(QLatin1String(kind));
    return db(m_world.setConfig(QStringLiteral("fakeDevices"), faked.join(QLatin1Char(','))));
}

// Reads the addresses, the upgrade notice and the server settings. Everything is optional, and a
// missing part is stored with its default, so the settings are complete in any case.
bool Seeder::readOm(const QJsonObject& root)
{
    const QString where = QStringLiteral("om");
    QJsonObject om;
    QJsonObject upgrade;
    QJsonObject server;
    if (root.contains(QStringLiteral("om")) && !object(root.value(QStringLiteral("om")), where, &om))
        return false;
    // Each nested object is asked for by itself; one that is missing stays empty, and the reads
    // below then give empty texts and zeros.
    if (om.contains(QStringLiteral("upgrade")) && !object(om.value(QStringLiteral("upgrade")), QStringLiteral("om.upgrade"), &upgrade))
        return false;
    if (om.contains(QStringLiteral("server")) && !object(om.value(QStringLiteral("server")), QStringLiteral("om.server"), &server))
        return false;
    int force = 0;
    int uploadResult = 0;
    bool secure = false;
    QString version, address, notes, portal, selfService, token, host, port, standbyHost, standbyPort;
    const QString uw = QStringLiteral("om.upgrade");
    const QString sw = QStringLiteral("om.server");
    // Ports are read as texts: "5060" is accepted and the bare number 5060 is an error. The place
    // passed along tells a fault in om.upgrade from one in om.server.
    if (!num(upgrade, "force", uw, &force, 0, 0, 1) || !str(upgrade, "version", uw, &version) || !str(upgrade, "address", uw, &address)
        || !str(upgrade, "notes", uw, &notes) || !str(om, "portalUrl", where, &portal) || !str(om, "selfServiceUrl", where, &selfService)
        || !str(om, "authToken", where, &token) || !num(om, "uploadResult", where, &uploadResult, 0, 0, 255)
        || !str(server, "host", sw, &host) || !str(server, "port", sw, &port) || !str(server, "standbyHost", sw, &standbyHost)
        || !str(server, "standbyPort", sw, &standbyPort) || !flag(server, "secureLogin", sw, &secure, false))
        return false;
    // Stored with the same setConfig as the general settings. The names therefore carry a prefix
    // such as "upgrade" or "server", which keeps "version" or "host" from standing there without
    // context.
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("upgradeForce"), QString::number(force)},
        {QStringLiteral("upgradeVersion"), version},
        {QStringLiteral("upgradeAddress"), address},
        {QStringLiteral("upgradeNotes"), notes},
        {QStringLiteral("portalUrl"), portal},
        {QStringLiteral("selfServiceUrl"), selfService},
        {QStringLiteral("authToken"), token},
        {QStringLiteral("uploadResult"), QString::number(uploadResult)},
        {QStringLiteral("serverHost"), host},
        {QStringLiteral("serverPort"), port},
        {QStringLiteral("serverStandbyHost"), standbyHost},
        {QStringLiteral("serverStandbyPort"), standbyPort},
        {QStringLiteral("serverSecureLogin"), secure ? QStringLiteral("1") : QStringLiteral("0")},
    };
    for (const auto& [k, v] : values)
        if (!db(m_world.setConfig(k, v)))
            return false;
    return true;
}

} // namespace

// Reads "day", an optional offset in days and an optional time of day, or else an ISO date and
// time. The result is invalid when neither fits, which callers have to test.
QDateTime XS_LocalWorldSeeder::parseTime(const QString& text, const QDateTime& now)
{
    // The anchors make the whole text count, so "day-1 14:30 or so" does not match. The offset
    // needs a sign and has at most 5 digits, which keeps its conversion to int in range.
    static const QRegularExpression relative(QStringLiteral("^day(?:([+-]\\d{1,5}))?(?: (\\d{1,2}):(\\d{2}))?$"));
    const QRegularExpressionMatch m = relative.match(text.trimmed());
    if (m.hasMatch()) {
        // Days and hours are meant in local time: near midnight the date in UTC may be another one
        // than the user's calendar shows.
        const QDateTime local = now.toLocalTime();
        const QDate day = local.date().addDays(m.captured(1).isEmpty() ? 0 : m.captured(1).toInt());
        // "day" and "day-1" without a time mean 09:00. With now on 10 May, "day-1 14:30" is 9 May
        // at 14:30.
        const QTime at = m.captured(2).isEmpty() ? QTime(9, 0) : QTime(m.captured(2).toInt(), m.captured(3).toInt());
        // The pattern lets two digits through whatever their value, so "day 25:00" matches and is
        // turned away here.
        if (!at.isValid())
            return QDateTime();
        return QDateTime(day, at);
    }
    // A text with "Z" or an offset names a fixed moment; one without is taken as local time. Text
    // that is no date gives an invalid time.
    QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return t;
}

// The way in from outside: returns whether the world was filled. error has to point to a string,
// as each failure writes to it; on success it is left alone.
bool XS_LocalWorldSeeder::seed(XS_LocalWorld& world, const QByteArray& json, const QDateTime& now, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The line helps whoever edits the file by hand.
        const int line = int(json.left(parseError.offset).count('\n')) + 1;
        *error = QStringLiteral("not valid JSON at line %1: %2").arg(line).arg(parseError.errorString());
        return false;
    }
    // A list at the top is valid JSON too, but the sections are looked up by name.
    if (!doc.isObject()) {
        *error = QStringLiteral("the top level must be an object");
        return false;
    }
    // An invalid time is replaced by the present one, since every relative time and creation time
    // is worked out from it.
    Seeder seeder(world, now.isValid() ? now : QDateTime::currentDateTime());
    if (seeder.run(doc.object()))
        return true;
    *error = seeder.error;
    // When the database refused a write, the text handed over is empty: false with no message
    // means that the file was not at fault.
    return false;
}
