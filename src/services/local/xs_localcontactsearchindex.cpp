/*
 * Keeps one user's contacts in memory in list order and rebuilds that copy in the background.
 * World changes, sign-ins and opened worlds only arm a timer; each timer turn reads a batch into
 * the pending build, which replaces the current content once every group is read. A search that
 * cannot wait calls make(), which finishes the same build on the spot. Change stamps, owner and
 * number rules decide whether content still holds. The note methods move the stamp on after a
 * write they can account for, so no full read follows it.
 */
#include "xs_localcontactsearchindex.h"

#include "xs_localbackend.h"
#include "xs_localnumbers.h"
#include "xs_localsession.h"
#include "xs_localshared.h"
#include "xs_localworld.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using XS_LocalShared::backend;

// What an entry is read from (columns 0 to 10 of every read, entryOf()), each prefixed by the
// contacts table's name in the query when it names one.
QString entryColumns(const QString& table = QString())
{
    static const QStringList columns = {QStringLiteral("id"),           QStringLiteral("name"),          QStringLiteral("account"),
                                        QStringLiteral("number"),       QStringLiteral("serviceNumber"), QStringLiteral("mobileNumber"),
                                        QStringLiteral("companyNumber"), QStringLiteral("homeNumber"),   QStringLiteral("otherNumber"),
                                        QStringLiteral("extraNumber1"), QStringLiteral("extraNumber2")};
    if (table.isEmpty())
        return columns.join(QStringLiteral(", "));
    // The separator carries the prefix too: for table c the result is "c.id, c.name, ..." up to
    // "c.extraNumber2".
    const QString dotted = table + QLatin1Char('.');
    return dotted + columns.join(QStringLiteral(", ") + dotted);
}

} // namespace

XS_LocalContactSearchIndex::XS_LocalContactSearchIndex(QObject* parent)
    : QObject(parent)
{
    // Single shot, because nextSlice() arms the timer again itself for as long as work is left.
    m_slice.setSingleShot(true);
    connect(&m_slice, &QTimer::timeout, this, &XS_LocalContactSearchIndex::nextSlice);
    backend()->world().setChangeListener(this, [this](const QString& table) { worldChanged(table); });
    // A new sign-in: the index is read before the user first searches.
    connect(backend(), &XS_LocalBackend::sigAccountChanged, this, &XS_LocalContactSearchIndex::startSoon);
    connect(backend(), &XS_LocalBackend::sigWorldOpened, this, &XS_LocalContactSearchIndex::startSoon);
    startSoon();
}

XS_LocalContactSearchIndex::~XS_LocalContactSearchIndex()
{
    // The listener captured this, so it has to be taken out before the object goes.
    backend()->world().setChangeListener(this, {});
}

XS_LocalContactSearchIndex::Source XS_LocalContactSearchIndex::sourceNow(const QString& owner)
{
    const XS_LocalWorld& world = backend()->world();
    return {&world, world.changeStamp(QStringLiteral("contacts")), world.changeStamp(QStringLiteral("contact_groups")), owner,
            backend()->countryCode() + QLatin1Char('\n') + backend()->domain()};
}

bool XS_LocalContactSearchIndex::isCurrent(const QString& owner) const
{
    return m_current.valid && m_current.source == sourceNow(owner);
}

bool XS_LocalContactSearchIndex::isBuilding() const
{
    return m_building;
}

void XS_LocalContactSearchIndex::setSlice(int rows, int milliseconds)
{
    // At least one row: with a limit of 0 a query would return 0 rows, 0 < 0 would be false in
    // read(), and its loop would never leave the group.
    m_sliceRows = qMax(1, rows);
    // With 0 ms a slice ends after its first query.
    m_sliceMs = qMax(0, milliseconds);
}

QStringView XS_LocalContactSearchIndex::digitsOf(qsizetype i) const
{
    // With ends 10, 10 and 17, entry 1 has no digits and entry 2 owns the characters 10 to 16.
    const qsizetype from = i == 0 ? 0 : m_current.digitsEnds.at(i - 1);
    return QStringView(m_current.digits).mid(from, m_current.digitsEnds.at(i) - from);
}

void XS_LocalContactSearchIndex::makeAccounts()
{
    if (m_current.accountsMade)
        return;
    // The flag is part of the content, so a fresh build begins without accounts, and noteEdited()
    // has to fill them for the entry it replaces when the flag is set.
    m_current.accountsMade = true;
    for (Entry& entry : m_current.entries) {
        entry.accounts.clear();
        for (const QString& n : std::as_const(entry.numbers))
            entry.accounts.append(backend()->canonical(n));
    }
}

void XS_LocalContactSearchIndex::noteTemporaryAdded(const QString& owner, quint64 contactsBefore)
{
    const XS_LocalWorld& world = backend()->world();
    const quint64 now = world.changeStamp(QStringLiteral("contacts"));
    // The stamp moves only where it equals the one from just before the write; a source that had
    // already missed another change stays out of date. The build under way is treated alike, so
    // the rows it has read are kept. The write has usually armed the timer by then, and the next
    // slice finds a current index and stops.
    for (Source* source : {&m_current.source, &m_build.content.source})
        if (source->world == &world && source->owner == owner && source->contacts == contactsBefore)
            source->contacts = now;
}

// Called inside the world's writes: only notes that a build is due.
void XS_LocalContactSearchIndex::worldChanged(const QString& table)
{
    if (!table.isEmpty() && table != QLatin1String("contacts") && table != QLatin1String("contact_groups"))
        return;
    // A QTimer may only be started from its own thread, so a write made on another one queues the
    // call.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &XS_LocalContactSearchIndex::startSoon, Qt::QueuedConnection);
        return;
    }
    startSoon();
}

void XS_LocalContactSearchIndex::startSoon()
{
    // Set before any row is read, so that isBuilding() also covers a build that is only due.
    // Starting a running timer begins its 20 ms anew, which is how a burst of writes keeps pushing
    // the build back.
    m_building = true;
    // A burst of writes (an import's, a sync's) is followed by one build once it pauses, not by
    // one begun and thrown away after each write.
    m_slice.start(20);
}

void XS_LocalContactSearchIndex::nextSlice()
{
    if (!m_dropping.isEmpty()) {
        // Old entries go from the end, 5000 a turn: 12000 shrink to 7000, 2000 and 0. The list's
        // own buffer is released only after that.
        m_dropping.resize(qMax<qsizetype>(0, m_dropping.size() - 5000));
        if (m_dropping.isEmpty())
            m_dropping.squeeze();
    }
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty() || isCurrent(owner)) {
        if (owner.isEmpty())
            startBuild(owner);   // signed out: nobody's contacts are kept
        m_build = Build();
        m_building = false;
    } else {
        // A build whose source changed between two slices starts over, since its rows may come
        // from before and after the write.
        if (!m_build.started || !(m_build.content.source == sourceNow(owner)))
            startBuild(owner);
        if (read(false))
            finish();
    }
    // A delay of 0 returns to the event loop between slices; the timer rests once nothing is left
    // to read or to drop.
    if (m_building || !m_dropping.isEmpty())
        m_slice.start(0);
}

void XS_LocalContactSearchIndex::make(const QString& owner)
{
    if (isCurrent(owner))
        return;
    // Rows that earlier slices read from the same source are kept, and only the rest is read here.
    if (!m_build.started || !(m_build.content.source == sourceNow(owner)))
        startBuild(owner);
    read(true);
    finish();
}

void XS_LocalContactSearchIndex::startBuild(const QString& owner)
{
    m_build = Build();
    // The stamps are taken before the first row is read. A write during the build then makes them
    // differ from sourceNow(), and the build is not mistaken for a current one.
    m_build.content.source = sourceNow(owner);
    // The index read before is of no use any more (a search now finishes this build): its
    // entries are given back over the next slices.
    m_dropping.append(std::move(m_current.entries));
    m_current = Content();
    // make() can get here while the timer is stopped, and the old entries would then wait for the
    // next change to be freed.
    if (!m_dropping.isEmpty() && !m_slice.isActive())
        m_slice.start(0);
}

void XS_LocalContactSearchIndex::finish()
{
    m_build.content.valid = true;
    m_build.content.digits.squeeze();
    // Taken before the move below empties the build; read() reserves this many entries next time.
    m_lastSize = m_build.content.entries.size();
    m_current = std::move(m_build.content);
    m_build = Build();
    m_building = false;
}

// Columns 0 to 10 of every read (entryColumns()): id, name, account and the eight numbers.
XS_LocalContactSearchIndex::Entry XS_LocalContactSearchIndex::entryOf(const QSqlQuery& q, QString& digits)
{
    Entry entry;
    entry.id = q.value(0).toLongLong();
    entry.name = q.value(1).toString();
    entry.account = q.value(2).toString();
    // The string may already hold the digits of other entries, so the start of this one is
    // remembered.
    const qsizetype digitsFrom = digits.size();
    for (int i = 3; i <= 10; ++i) {
        QString n = q.value(i).toString();
        if (n.isEmpty())
            continue;
        // Must come before the move in the next step, which leaves n without its text.
        XS_LocalNumbers::appendSearchDigits(digits, n, digitsFrom);
        entry.numbers.append(std::move(n));
    }
    XS_LocalNumbers::appendSearchDigits(digits, entry.account, digitsFrom);
    return entry;
}

void XS_LocalContactSearchIndex::appendRow(const QSqlQuery& q)
{
    Content& c = m_build.content;
    c.entries.append(entryOf(q, c.digits));
    // Written after the entry's digits are appended; entries and digitsEnds must stay equally long
    // for digitsOf() to work.
    c.digitsEnds.append(c.digits.size());
}

void XS_LocalContactSearchIndex::noteEdited(const QString& owner, quint64 contactsBefore, qint64 id)
{
    // Rebuilds the source as it was just before the edit: everything of now except the contacts
    // stamp. The entry is later replaced at its old place, so this suits edits that leave group
    // and position alone.
    Source before = sourceNow(owner);
    before.contacts = contactsBefore;
    if (!m_current.valid || !(m_current.source == before))
        return;   // not current before the edit: read again anyway
    const qsizetype i = std::find_if(m_current.entries.cbegin(), m_current.entries.cend(), [id](const Entry& e) { return e.id == id; })
                        - m_current.entries.cbegin();
    if (i == m_current.entries.size())
        return;
    QString digits;
    std::optional<Entry> entry;
    backend()->world().forEach(QStringLiteral("SELECT %1 FROM contacts WHERE owner = :o AND id = :id AND temporary = 0").arg(entryColumns()),
                               {{QStringLiteral("o"), owner}, {QStringLiteral("id"), id}},
                               [&](const QSqlQuery& q) { entry = entryOf(q, digits); });
    // Without a row the old stamp stays, and the next make() reads everything again.
    if (!entry)
        return;
    if (m_current.accountsMade)
        for (const QString& n : std::as_const(entry->numbers))
            entry->accounts.append(backend()->canonical(n));
    m_current.entries[i] = std::move(*entry);
    const qsizetype from = i == 0 ? 0 : m_current.digitsEnds.at(i - 1);
    // Signed on purpose: 7 digits replaced by 9 give 2, 9 replaced by 7 give -2. Entry i's end and
    // all later ends shift by it, while earlier ones stay. Both old ends must be read before the
    // loop changes them.
    const qsizetype delta = digits.size() - (m_current.digitsEnds.at(i) - from);
    m_current.digits.replace(from, m_current.digitsEnds.at(i) - from, digits);
    for (qsizetype j = i; j < m_current.digitsEnds.size(); ++j)
        m_current.digitsEnds[j] += delta;
    m_current.source.contacts = backend()->world().changeStamp(QStringLiteral("contacts"));
}

bool XS_LocalContactSearchIndex::read(bool whole)
{
    XS_LocalWorld& world = backend()->world();
    Content& c = m_build.content;
    if (!m_build.started) {
        m_build.started = true;
        // The groups in the list's order; where two share a place their contacts are mixed by
        // their own places, which only a read of all of them in one order gives.
        QList<qint64> positions;
        world.forEach(QStringLiteral("SELECT name, position FROM contact_groups WHERE owner = :o ORDER BY position, name"),
                      {{QStringLiteral("o"), c.source.owner}}, [&](const QSqlQuery& q) {
                          m_build.groups.append(q.value(0).toString());
                          positions.append(q.value(1).toLongLong());
                      });
        // The positions arrive sorted, so equal ones are neighbours: 0, 1, 1, 2 is caught here.
        if (std::adjacent_find(positions.cbegin(), positions.cend()) != positions.cend()) {
            readAllInOnePass();
            return true;
        }
        // About as many as last time: the lists are not copied again and again as they grow.
        c.entries.reserve(m_lastSize);
        c.digitsEnds.reserve(m_lastSize);
        m_build.afterPosition = std::numeric_limits<qint64>::min();
        m_build.afterId = std::numeric_limits<qint64>::min();
    }
    QElapsedTimer clock;
    clock.start();
    while (m_build.group < m_build.groups.size()) {
        // Each query resumes after the last (position, id) pair. The id settles ties: after (4,
        // 90) comes (4, 91), so contacts sharing a position are neither skipped nor read twice
        // when a batch ends between them.
        int rows = 0;
        // In the group's order, from the row after the last one read (contacts_owner serves it).
        world.forEach(QStringLiteral("SELECT %1, position FROM contacts "
                                     "WHERE owner = :o AND groupName = :g AND temporary = 0 AND (position, id) > (:p, :i) "
                                     "ORDER BY position, id LIMIT :n")
                          .arg(entryColumns()),
                      {{QStringLiteral("o"), c.source.owner},
                       {QStringLiteral("g"), m_build.groups.at(m_build.group)},
                       {QStringLiteral("p"), m_build.afterPosition},
                       {QStringLiteral("i"), m_build.afterId},
                       {QStringLiteral("n"), m_sliceRows}},
                      [&](const QSqlQuery& q) {
                          appendRow(q);
                          // Reads the id back from the entry appendRow() has just added, so the
                          // order of these two matters.
                          m_build.afterId = m_build.content.entries.constLast().id;
                          m_build.afterPosition = q.value(11).toLongLong();
                          ++rows;
                      });
        // A short batch means the group is exhausted. A group of exactly 400 with batches of 200
        // takes a third, empty query before the next group begins.
        if (rows < m_sliceRows) {
            ++m_build.group;
            m_build.afterPosition = std::numeric_limits<qint64>::min();
            m_build.afterId = std::numeric_limits<qint64>::min();
        }
        // Checked only after a query, so every slice makes progress. The row limit holds for each
        // query, and several small groups can fit into one slice.
        if (!whole && clock.elapsed() >= m_sliceMs)
            break;
    }
    // Also true at once for an owner without groups, which gives a valid, empty index.
    return m_build.group >= m_build.groups.size();
}

void XS_LocalContactSearchIndex::readAllInOnePass()
{
    Content& c = m_build.content;
    backend()->world().forEach(
        QStringLiteral("SELECT %1 FROM contacts c "
                       "JOIN contact_groups g ON g.owner = c.owner AND g.name = c.groupName "
                       "WHERE c.owner = :o AND c.temporary = 0 ORDER BY g.position, c.position, c.id")
            .arg(entryColumns(QStringLiteral("c"))),
        {{QStringLiteral("o"), c.source.owner}}, [this](const QSqlQuery& q) { appendRow(q); });
    // Marks every group as read, since this pass ignores the slice limits and leaves nothing to
    // resume.
    m_build.group = m_build.groups.size();
}
