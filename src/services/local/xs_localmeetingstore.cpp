/*
 * Keeps conferences, their participants and attendance in the world's database, and who is muted
 * or speaking and what is locked in memory only. Booking and changing run as one transaction each,
 * while setState(), userLeft() and endLeftOver() decide whether a conference is over or goes back
 * to waiting for its booked time. Writing and announcing are separate: callers such as the
 * schedule manager emit the store's conference signals after a successful write. Numbers are
 * stored largely as given, so accounts are matched through canonical().
 */
#include "xs_localmeetingstore.h"

#include "xs_localapplicationthread.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_localimstore.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

} // namespace

XS_LocalMeetingStore* XS_LocalMeetingStore::instance()
{
    static XS_LocalMeetingStore* store = onApplicationThread(new XS_LocalMeetingStore());
    return store;
}

XS_LocalMeetingStore::XS_LocalMeetingStore()
{
    // What lives only while conferences run does not outlive the world.
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldOpened, this, [this] {
        m_muted.clear();
        m_speaking.clear();
        m_locked.clear();
        // A state remembered in one world must not be applied by userLeft() to a conference with
        // the same id in another.
        m_stateBeforeJoin.clear();
    });
}

QString XS_LocalMeetingStore::chatTag()
{
    return QStringLiteral("0fxx1grr2");
}

// Participant numbers are stored in the form they were entered, so comparisons with an account
// need this conversion first.
QString XS_LocalMeetingStore::canonical(const QString& number) const
{
    return XS_LocalBackend::instance()->canonical(number);
}

// The first participant with role 1 and a nonblank number wins, even when several are marked. The
// number comes back as written, so callers make it canonical themselves. It is empty when nobody
// is marked and the record has no chair; create() then falls back to the owner.
QString XS_LocalMeetingStore::chosenChair(const QString& recordChair, const QList<XS_MeetingManagePartInfo>& parts)
{
    // The star the booker put on a participant says who chairs; the record's chair number is
    // who booked it, unless nobody is marked.
    for (const XS_MeetingManagePartInfo& p : parts)
        if (p.role == 1 && !p.number.trimmed().isEmpty())
            return p.number;
    return recordChair;
}

QString XS_LocalMeetingStore::publicName(const QString& number, const QString& given)
{
    // Every participant reads the list the world keeps: a person of the directory is in it under
    // the directory's name, not under the name one user gave them in private.
    const QString directoryName = XS_LocalContactService::personRow(number).value(k("name")).toString();
    // A number the directory does not know keeps the given name, which may be empty.
    return directoryName.isEmpty() ? given : directoryName;
}

// Works on its own copy of the list and expects the chair in canonical form, since only the
// participants' numbers are converted here. With chair 1001 and the list 1002, 1003 the result is
// 1001, 1002, 1003.
QList<XS_MeetingManagePartInfo> XS_LocalMeetingStore::withChair(QList<XS_MeetingManagePartInfo> parts, const QString& chair) const
{
    // The chair takes part, first in the list when not listed; only the chair is of kind 1.
    bool chairListed = false;
    for (XS_MeetingManagePartInfo& p : parts) {
        // Overwrites the role each participant came with, so a mark left on somebody who was not
        // chosen does not survive.
        p.role = canonical(p.number) == chair ? 1 : 0;
        chairListed = chairListed || p.role == 1;
    }
    if (!chairListed) {
        XS_MeetingManagePartInfo p;
        p.role = 1;
        p.number = chair;
        parts.prepend(p);
    }
    return parts;
}

// List order becomes the position, counted from 0, and everyone starts in state 0. It stops at the
// first row that fails; create() and modify() pass that failure on as the outcome of the
// transaction they call it in.
bool XS_LocalMeetingStore::insertParticipants(const QString& confId, const QList<XS_MeetingManagePartInfo>& parts)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    for (int i = 0; i < parts.size(); ++i) {
        const XS_MeetingManagePartInfo& p = parts.at(i);
        if (!world.exec(QStringLiteral("INSERT INTO conference_participants(conferenceId, position, role, serviceNumber, name, number, email, state) "
                                       "VALUES (:c, :p, :r, :s, :n, :num, :e, 0)"),
                        {{k("c"), confId},
                         {k("p"), i},
                         {k("r"), p.role},
                         {k("s"), p.serviceNumber},
                         {k("n"), publicName(p.number, p.name)},
                         {k("num"), p.number},
                         {k("e"), p.email}}))
            return false;
    }
    return true;
}

// An empty map means that there is no such conference, which is how callers test for existence.
QVariantMap XS_LocalMeetingStore::row(const QString& confId)
{
    if (confId.isEmpty())
        return {};
    return XS_LocalBackend::instance()->world().selectOne(QStringLiteral("SELECT * FROM conferences WHERE conferenceId = :c"), {{k("c"), confId}});
}

XS_MeetingManageConfInfo XS_LocalMeetingStore::infoOf(const QVariantMap& row)
{
    XS_MeetingManageConfInfo info;
    if (row.isEmpty())
        return info;
    // The start is stored as UTC text. Empty text leaves startTime invalid, which the rest of the
    // code reads as having no start.
    const QString start = row.value(k("startTime")).toString();
    if (!start.isEmpty())
        info.startTime = XS_LocalImStore::fromUtc(start);
    info.immediate = row.value(k("immediate")).toInt();
    info.presetCode = row.value(k("presetCode")).toInt();
    info.duration = row.value(k("duration")).toInt();
    info.attendeeCount = row.value(k("attendeeCount")).toInt();
    info.subject = row.value(k("subject")).toString();
    info.mediaType = row.value(k("mediaType")).toInt();
    info.language = row.value(k("language")).toString();
    info.presetZero = row.value(k("presetZero")).toInt();
    info.templateId = row.value(k("templateId")).toInt();
    info.presetFlag = row.value(k("presetFlag")).toInt();
    info.chairNumber = row.value(k("chairNumber")).toString();
    info.accessId = row.value(k("accessId")).toString();
    info.chairPassword = row.value(k("chairPassword")).toString();
    info.guestPassword = row.value(k("guestPassword")).toString();
    info.state = row.value(k("state")).toInt();
    info.conferenceId = row.value(k("conferenceId")).toString();
    info.multiPartyFlag = row.value(k("multiPartyFlag")).toInt();
    return info;
}

// Only fills in a record; nothing is stored. Passwords, access id and attendee count stay blank
// for create() to complete.
XS_MeetingManageConfInfo XS_LocalMeetingStore::runningInfo(const QString& chair, const QString& subject, int mediaType)
{
    XS_MeetingManageConfInfo info;
    info.immediate = 1;
    info.presetCode = 56;
    info.presetFlag = 1;
    info.templateId = 2147483647;
    // Provisional: when the conference ends, setState() replaces it with the minutes it really
    // lasted. Until then it sets the time after which a refresh round may end the conference if
    // the user has no call in it.
    info.duration = 60;
    info.language = QStringLiteral("zh-CN");
    info.mediaType = mediaType;
    info.chairNumber = chair;
    info.state = EN_MEETING_STATE_RUNNING;
    info.multiPartyFlag = 1;
    info.subject = subject;
    // It runs from now: its day is today's.
    info.startTime = XS_LocalBackend::instance()->now();
    return info;
}

QVector<XS_MeetingManagePartInfo> XS_LocalMeetingStore::participants(const QString& confId)
{
    QVector<XS_MeetingManagePartInfo> out;
    // Sorting by position keeps the order given at booking, including a chair that withChair() put
    // first.
    const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
        QStringLiteral("SELECT * FROM conference_participants WHERE conferenceId = :c ORDER BY position"), {{k("c"), confId}});
    for (const QVariantMap& r : rows) {
        XS_MeetingManagePartInfo p;
        p.role = r.value(k("role")).toInt();
        p.serviceNumber = r.value(k("serviceNumber")).toString();
        p.name = r.value(k("name")).toString();
        p.number = r.value(k("number")).toString();
        p.email = r.value(k("email")).toString();
        p.state = r.value(k("state")).toInt();
        out.append(p);
    }
    return out;
}

// Lists the conferences that have not ended and that the account owns, chairs or takes part in, by
// start time.
QStringList XS_LocalMeetingStore::conferencesOf(const QString& account)
{
    QStringList out;
    if (account.isEmpty())
        return out;
    const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
        QStringLiteral("SELECT conferenceId, owner, chairNumber FROM conferences WHERE state < 3 ORDER BY startTime, conferenceId"));
    for (const QVariantMap& r : rows) {
        const QString id = r.value(k("conferenceId")).toString();
        // Matched here and not in the query because the stored numbers need canonical().
        // takesPart() comes last, as it runs a query of its own for each conference.
        if (r.value(k("owner")).toString() == account || canonical(r.value(k("chairNumber")).toString()) == account || takesPart(id, account))
            out.append(id);
    }
    return out;
}

// Being listed is enough; whether the participant is in the conference at the moment plays no
// part.
bool XS_LocalMeetingStore::takesPart(const QString& confId, const QString& account)
{
    const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
        QStringLiteral("SELECT number FROM conference_participants WHERE conferenceId = :c"), {{k("c"), confId}});
    for (const QVariantMap& r : rows)
        if (canonical(r.value(k("number")).toString()) == account)
            return true;
    return false;
}

bool XS_LocalMeetingStore::isChair(const QString& confId, const QString& account)
{
    const QVariantMap r = row(confId);
    // Without the check for an empty account, nobody signed in would pass as chair of a conference
    // whose chair number is empty.
    return !r.isEmpty() && !account.isEmpty() && canonical(r.value(k("chairNumber")).toString()) == account;
}

// create() stores this as the access id when the record has none, and joinConference() strips it
// from dialled numbers, so both sides must use the same value.
QString XS_LocalMeetingStore::accessNumber()
{
    const QString number = XS_LocalBackend::instance()->world().config(QStringLiteral("meetingAccessNumber"));
    return number.isEmpty() ? QStringLiteral("+375172990000") : number;
}

// Takes the record and the participants by value because it completes both before storing them.
// Returns the new id, or an empty string when any step failed.
QString XS_LocalMeetingStore::create(const QString& owner, XS_MeetingManageConfInfo info, QList<XS_MeetingManagePartInfo> parts, const QString& chatId)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    QString id;
    // The conference, its participants and the owner's attendance are written in one transaction,
    // so that a conference is not left without its people.
    const bool ok = world.transaction([&] {
        // The world may already hold a conference with the next id, so numbers are drawn until one
        // is free. Sequence value 1 gives C30001.
        do {
            id = QStringLiteral("C%1").arg(30000 + world.nextSequence(QStringLiteral("conference")));
        } while (!row(id).isEmpty());
        const QString chosen = chosenChair(info.chairNumber, parts);
        // Nobody marked and no chair in the record means that the owner chairs. This must be
        // settled before withChair(), which compares against the canonical number.
        const QString chair = canonical(chosen.isEmpty() ? owner : chosen);
        parts = withChair(parts, chair);
        if (info.accessId.isEmpty())
            info.accessId = accessNumber();
        // A password that was given is kept. Otherwise the product is reduced first and the offset
        // added after, so the result has six digits, from 100000 to 999999: sequence value 1 gives
        // 100000 + 7919 = 107919.
        if (info.chairPassword.isEmpty())
            info.chairPassword = QString::number(100000 + world.nextSequence(QStringLiteral("confPassword")) * 7919 % 900000);
        if (info.guestPassword.isEmpty())
            info.guestPassword = QString::number(100000 + world.nextSequence(QStringLiteral("confPassword")) * 6007 % 900000);
        // An attendee count of 0 is replaced by the length of the completed list, so two
        // participants and an unlisted chair count as 3.
        const bool inserted = world.exec(
            QStringLiteral("INSERT INTO conferences(conferenceId, owner, startTime, immediate, presetCode, duration, attendeeCount, subject, "
                           "mediaType, language, presetZero, templateId, presetFlag, chairNumber, accessId, chairPassword, guestPassword, "
                           "state, multiPartyFlag, chatId) VALUES (:id, :o, :st, :imm, :pc, :dur, :att, :sub, :mt, :lang, :pz, :tid, :pf, "
                           ":chair, :acc, :cp, :gp, :state, :multi, :chat)"),
            {{k("id"), id},
             {k("o"), owner},
             {k("st"), info.startTime.isValid() ? XS_LocalImStore::utc(info.startTime) : QString()},
             {k("imm"), info.immediate},
             {k("pc"), info.presetCode},
             {k("dur"), info.duration},
             {k("att"), info.attendeeCount ? info.attendeeCount : int(parts.size())},
             {k("sub"), info.subject},
             {k("mt"), info.mediaType},
             {k("lang"), info.language},
             {k("pz"), info.presetZero},
             {k("tid"), info.templateId},
             {k("pf"), info.presetFlag},
             {k("chair"), chair},
             {k("acc"), info.accessId},
             {k("cp"), info.chairPassword},
             {k("gp"), info.guestPassword},
             {k("state"), info.state},
             {k("multi"), info.multiPartyFlag},
             {k("chat"), chatId}});
        if (!inserted || !insertParticipants(id, parts))
            return false;
        // Notes the owner as creator who has not attended yet; markAttended() later changes only
        // the second flag.
        return world.exec(QStringLiteral("INSERT OR REPLACE INTO conference_attendance(account, conferenceId, created, attended) VALUES (:a, :c, 1, 0)"),
                          {{k("a"), owner}, {k("c"), id}});
    });
    return ok ? id : QString();
}

bool XS_LocalMeetingStore::modify(const QString& confId, const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    return world.transaction([&] {
        const QVariantMap old = row(confId);
        if (old.isEmpty())
            return false;
        // A record without a chair keeps the present one, but a participant marked as chair still
        // takes precedence over both.
        const QString chosen = chosenChair(info.chairNumber.isEmpty() ? old.value(k("chairNumber")).toString() : info.chairNumber, parts);
        const QString chair = canonical(chosen);
        // Owner, state, access id, chat and multiPartyFlag are not among the columns, so changing
        // a booking leaves them as they were. Empty passwords in the record keep the stored ones.
        if (!world.exec(QStringLiteral("UPDATE conferences SET startTime = :st, immediate = :imm, presetCode = :pc, duration = :dur, "
                                       "attendeeCount = :att, subject = :sub, mediaType = :mt, language = :lang, templateId = :tid, "
                                       "chairNumber = :chair, chairPassword = :cp, guestPassword = :gp WHERE conferenceId = :id"),
                        {{k("id"), confId},
                         {k("st"), info.startTime.isValid() ? XS_LocalImStore::utc(info.startTime) : QString()},
                         {k("imm"), info.immediate},
                         {k("pc"), info.presetCode},
                         {k("dur"), info.duration},
                         {k("att"), info.attendeeCount ? info.attendeeCount : int(parts.size())},
                         {k("sub"), info.subject},
                         {k("mt"), info.mediaType},
                         {k("lang"), info.language},
                         {k("tid"), info.templateId},
                         {k("chair"), chair},
                         {k("cp"), info.chairPassword.isEmpty() ? old.value(k("chairPassword")) : info.chairPassword},
                         {k("gp"), info.guestPassword.isEmpty() ? old.value(k("guestPassword")) : info.guestPassword}}))
            return false;
        // The list is replaced as a whole, so participants missing from the new one are dropped
        // and those who stay begin again in state 0. The old rows must go first, because positions
        // are counted from 0 again.
        return world.exec(QStringLiteral("DELETE FROM conference_participants WHERE conferenceId = :c"), {{k("c"), confId}})
            && insertParticipants(confId, withChair(parts, chair));
    });
}

// Writes the state literally, without the rules setState() applies when a conference ends: no
// return to the booked time and no corrected duration.
bool XS_LocalMeetingStore::setStateAsTold(const QString& confId, int state)
{
    return XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conferences SET state = :s WHERE conferenceId = :c"),
                                                     {{k("s"), state}, {k("c"), confId}});
}

// Only the step to the ended state has rules; other states are written as given. Success does not
// prove that the conference is ended, since one stopped before its booked start is stored as not
// started instead.
bool XS_LocalMeetingStore::setState(const QString& confId, int state, const QDateTime& endedAt)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    const QVariantMap conf = state == EN_MEETING_STATE_ENDED ? row(confId) : QVariantMap();
    // A conference that has already ended takes this way too, so ending it a second time does not
    // stretch its recorded duration.
    if (conf.isEmpty() || conf.value(k("state")).toInt() == EN_MEETING_STATE_ENDED)
        return world.exec(QStringLiteral("UPDATE conferences SET state = :s WHERE conferenceId = :c"), {{k("s"), state}, {k("c"), confId}});
    const XS_MeetingManageConfInfo info = infoOf(conf);
    // An end time given by the caller is never taken to lie in the future; without one the end is
    // now.
    const QDateTime now = endedAt.isValid() ? qMin(endedAt, XS_LocalBackend::instance()->now()) : XS_LocalBackend::instance()->now();
    // A booked conference ended before its time (joined early, then left or ended by its chair)
    // keeps its booking: it waits for its own time again.
    if (!info.immediate && info.startTime.isValid() && now < info.startTime) {
        // The conference is back to waiting, so the state noted when somebody joined early has
        // served its purpose.
        m_stateBeforeJoin.remove(confId);
        return world.exec(QStringLiteral("UPDATE conferences SET state = :s WHERE conferenceId = :c"),
                          {{k("s"), int(EN_MEETING_STATE_NOT_STARTED)}, {k("c"), confId}});
    }
    // Its record tells when it really ended: an ad-hoc conference, or a booked one ended before
    // its booked end, lasted until now (to the minute the lists show). A booked conference found
    // over after its time ended at its booked end.
    int duration = info.duration;
    // A conference booked for 10:00 and 60 minutes that ends at 10:25 is stored with 25 minutes;
    // one found over at 12:00 keeps its 60.
    if (info.startTime.isValid() && (info.immediate || now < info.startTime.addSecs(qint64(info.duration) * 60))) {
        // Both times are cut to the minute before subtracting: from 10:00:50 to 10:03:10 counts as
        // 3 minutes, though only 2 minutes 20 seconds passed. The lower bound of 0 covers an end
        // before the start.
        const auto toMinute = [](const QDateTime& t) { return t.toSecsSinceEpoch() / 60; };
        duration = int(qMax<qint64>(0, toMinute(now) - toMinute(info.startTime)));
    }
    return world.exec(QStringLiteral("UPDATE conferences SET state = :s, duration = :d WHERE conferenceId = :c"),
                      {{k("s"), state}, {k("d"), duration}, {k("c"), confId}});
}

// Updates the first row whose number belongs to the account, or adds the account as a new
// participant when none does. The name is used only for a new row.
bool XS_LocalMeetingStore::setParticipantState(const QString& confId, const QString& account, int state, const QString& name)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    return world.transaction([&] {
        const QList<QVariantMap> rows = world.select(QStringLiteral("SELECT position, number FROM conference_participants WHERE conferenceId = :c ORDER BY position"),
                                                     {{k("c"), confId}});
        int next = 0;
        for (const QVariantMap& r : rows) {
            // Tracks one past the highest position seen, so a newcomer goes to the end even when
            // there are gaps: positions 0, 1 and 3 give 4.
            next = qMax(next, r.value(k("position")).toInt() + 1);
            if (canonical(r.value(k("number")).toString()) == account)
                return world.exec(QStringLiteral("UPDATE conference_participants SET state = :s WHERE conferenceId = :c AND position = :p"),
                                  {{k("s"), state}, {k("c"), confId}, {k("p"), r.value(k("position"))}});
        }
        // Somebody who comes in without being listed gets role 0, so the chair stays the only one
        // with role 1.
        return world.exec(QStringLiteral("INSERT INTO conference_participants(conferenceId, position, role, name, number, state) VALUES (:c, :p, 0, :n, :num, :s)"),
                          {{k("c"), confId},
                           {k("p"), next},
                           {k("n"), publicName(account, name)},
                           {k("num"), account},
                           {k("s"), state}});
    });
}

// Repeats the stored states as signals for everyone whose state is above 0, leaving out one
// account. The list is read completely beforehand, so a listener that changes the store does not
// disturb the loop.
void XS_LocalMeetingStore::reportParticipants(const QString& confId, const QString& except)
{
    for (const XS_MeetingManagePartInfo& p : participants(confId)) {
        const QString account = canonical(p.number);
        if (p.state > 0 && !account.isEmpty() && account != except)
            emit participantStateChanged(confId, account, p.state);
    }
}

int XS_LocalMeetingStore::participantState(const QString& confId, const QString& account)
{
    const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
        QStringLiteral("SELECT number, state FROM conference_participants WHERE conferenceId = :c"), {{k("c"), confId}});
    for (const QVariantMap& r : rows)
        if (canonical(r.value(k("number")).toString()) == account)
            return r.value(k("state")).toInt();
    // Distinguishes an account that is not listed from a listed one in state 0.
    return -1;
}

// Finds the running conference of a chat, the newest first. Conferences booked outside a chat
// carry no chat id, so an empty one is answered with nothing at once.
QVariantMap XS_LocalMeetingStore::runningOfChat(const QString& chatId)
{
    if (chatId.isEmpty())
        return {};
    return XS_LocalBackend::instance()->world().selectOne(
        QStringLiteral("SELECT * FROM conferences WHERE chatId = :c AND state = 2 ORDER BY rowid DESC"), {{k("c"), chatId}});
}

// Wider than runningOfChat(): it also finds a conference of the chat that has not started yet.
QVariantMap XS_LocalMeetingStore::conferenceOfChat(const QString& chatId)
{
    if (chatId.isEmpty())
        return {};
    return XS_LocalBackend::instance()->world().selectOne(
        QStringLiteral("SELECT * FROM conferences WHERE chatId = :c AND state < 3 ORDER BY rowid DESC"), {{k("c"), chatId}});
}

// Inserts or updates instead of replacing the row, because a replacement would reset the created
// flag that create() set for the owner. Anyone else gets a new row with created 0.
void XS_LocalMeetingStore::markAttended(const QString& account, const QString& confId)
{
    XS_LocalBackend::instance()->world().exec(
        QStringLiteral("INSERT INTO conference_attendance(account, conferenceId, created, attended) VALUES (:a, :c, 0, 1) "
                       "ON CONFLICT(account, conferenceId) DO UPDATE SET attended = 1"),
        {{k("a"), account}, {k("c"), confId}});
}

// Puts all participants back to state 0 but keeps them listed, so they still count as taking part.
// Muted and speaking marks make sense only for people who are in, so they go as well.
bool XS_LocalMeetingStore::clearPresence(const QString& confId)
{
    m_muted.remove(confId);
    m_speaking.remove(confId);
    return XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conference_participants SET state = 0 WHERE conferenceId = :c"),
                                                     {{k("c"), confId}});
}

void XS_LocalMeetingStore::noteStartedByJoin(const QString& confId, int before)
{
    // Only a conference that the join itself set running has something to go back to. A later
    // joiner finds it running already and so does not overwrite the state noted for the first.
    if (before != EN_MEETING_STATE_RUNNING && before != EN_MEETING_STATE_ENDED)
        m_stateBeforeJoin.insert(confId, before);
}

// Tidies up conferences still stored as running although the calls that held them are gone. The
// given time serves as the end: an ad-hoc conference started at 10:00 and last alive at 10:20 is
// stored with 20 minutes, however much later this runs.
void XS_LocalMeetingStore::endLeftOver(const QDateTime& lastAlive)
{
    const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
        QStringLiteral("SELECT conferenceId, immediate FROM conferences WHERE state = :s"), {{k("s"), int(EN_MEETING_STATE_RUNNING)}});
    for (const QVariantMap& r : rows) {
        const QString confId = r.value(k("conferenceId")).toString();
        // Must be read before clearPresence() below sets every state to 0.
        bool someoneWasIn = false;
        for (const XS_MeetingManagePartInfo& p : participants(confId))
            someoneWasIn = someoneWasIn || p.state != 0;
        clearPresence(confId);
        // A booked conference that calls held running before its time waits for its time again;
        // one the world itself has running (nobody's call in it) stays as it is.
        const QDateTime start = infoOf(row(confId)).startTime;
        const bool early = start.isValid() && XS_LocalBackend::instance()->now() < start;
        // For the booked case setState() sees an end before the start and stores the conference as
        // not started, so asking for the ended state here does not lose the booking.
        if (r.value(k("immediate")).toInt() || (someoneWasIn && early))
            setState(confId, EN_MEETING_STATE_ENDED, lastAlive);
    }
}

// Returns the state the conference was given, or -1 when its state was left alone. The accounts
// that were still in are appended to the list, if the caller passed one.
int XS_LocalMeetingStore::userLeft(const QString& confId, QStringList* left)
{
    const QVariantMap conf = row(confId);
    // Asked separately because take() yields 0 for a missing entry, which could not be told from a
    // noted state of 0. The entry is removed even when the conference turns out not to be running.
    const bool startedByJoin = m_stateBeforeJoin.contains(confId);
    const int before = m_stateBeforeJoin.take(confId);
    if (conf.isEmpty() || conf.value(k("state")).toInt() != EN_MEETING_STATE_RUNNING)
        return -1;
    // Collected before presence is cleared, as afterwards nobody would be found in the conference.
    for (const XS_MeetingManagePartInfo& p : participants(confId))
        if (p.state != 0 && left)
            left->append(canonical(p.number));
    int state = -1;
    // An ad-hoc conference ends when the user leaves, whatever was noted. A booked one returns to
    // its earlier state only if a join started it; otherwise it runs on and -1 is returned.
    if (conf.value(k("immediate")).toInt())
        state = EN_MEETING_STATE_ENDED;
    else if (startedByJoin)
        state = before;
    clearPresence(confId);
    if (state >= 0)
        setState(confId, state);
    return state;
}

// Entries that are not numbers are skipped: "0, 1, x, 4" gives 0, 1 and 4.
QVector<int> XS_LocalMeetingStore::mediaTypes()
{
    QVector<int> out;
    const QString text = XS_LocalBackend::instance()->world().config(QStringLiteral("meetingMediaTypes"), QStringLiteral("0,1,2,4"));
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int type = part.trimmed().toInt(&ok);
        if (ok)
            out.append(type);
    }
    return out;
}

// Returns 0 when the booking is acceptable, otherwise the first reason found, so the order of the
// checks decides which error the user sees when several apply.
int XS_LocalMeetingStore::refusal(const XS_MeetingManageConfInfo& info, int participantCount)
{
    static constexpr int MaxMinutes = 24 * 60;
    static constexpr int MaxAttendees = 200;
    // A booked conference names its chair; one that starts at once without a chair (the
    // immediate meeting) is chaired by whoever starts it.
    if (info.chairNumber.trimmed().isEmpty() && !info.immediate)
        return EN_MEETING_ERR_NO_CHAIR;
    const QVector<int> offered = mediaTypes();
    // The type is a combination: the lower two bits are the base and 4 is added for data. Type 5
    // needs both 1 and 4 among the offered types, base 3 is looked up as 1, and base 0 needs no
    // entry.
    const int base = info.mediaType & 3;
    const bool data = info.mediaType & 4;
    if (info.mediaType < 0 || info.mediaType > 7 || (base != 0 && !offered.contains(base == 3 ? 1 : base)) || (data && !offered.contains(4)))
        return EN_MEETING_ERR_MEDIA_TYPE;
    // Exactly 1440 minutes still passes.
    if (info.duration > MaxMinutes)
        return EN_MEETING_ERR_TOO_LONG;
    if (info.duration <= 0)
        return EN_MEETING_ERR_BOOK_FAILED;
    // A start may lie up to 60 seconds back, so the current minute can be chosen: 10:00:00 is
    // accepted at 10:00:45 and refused at 10:01:01. A conference that starts at once needs no
    // start time here.
    if (!info.immediate && (!info.startTime.isValid() || info.startTime.secsTo(XS_LocalBackend::instance()->now()) > 60))
        return EN_MEETING_ERR_START_PAST;
    if (participantCount > MaxAttendees || info.attendeeCount > MaxAttendees)
        return EN_MEETING_ERR_CAPACITY;
    return 0;
}

// Accounts are compared exactly as passed, with no conversion, so the caller must use the same
// form here as in setMuted(). A conference without marks answers false.
bool XS_LocalMeetingStore::isMuted(const QString& confId, const QString& account) const
{
    return m_muted.value(confId).contains(account);
}

void XS_LocalMeetingStore::setMuted(const QString& confId, const QString& account, bool muted)
{
    if (muted)
        m_muted[confId].insert(account);
    else
        m_muted[confId].remove(account);
}

bool XS_LocalMeetingStore::isSpeaking(const QString& confId, const QString& account) const
{
    return m_speaking.value(confId).contains(account);
}

// Kept apart from the muted marks: changing one does not touch the other, though clearPresence()
// drops both.
void XS_LocalMeetingStore::setSpeaking(const QString& confId, const QString& account, bool speaking)
{
    if (speaking)
        m_speaking[confId].insert(account);
    else
        m_speaking[confId].remove(account);
}

// The lock is held in memory and not in the conference's row, so it is gone when a world is
// opened. joinConference() checks it before it looks at the password.
bool XS_LocalMeetingStore::isLocked(const QString& confId) const
{
    return m_locked.contains(confId);
}

void XS_LocalMeetingStore::setLocked(const QString& confId, bool locked)
{
    if (locked)
        m_locked.insert(confId);
    else
        m_locked.remove(confId);
}
