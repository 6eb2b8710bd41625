#include "xs_localdirectoryindex.h"

#include "xs_localnumbers.h"
#include "xs_localworld.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <future>

namespace {

// Ends each text of a person in the index: a keyword without it cannot match across two texts.
constexpr char16_t kSeparator = u'\0';

// Kept answers: the picker and the search bar may page through different keywords in turn.
constexpr int kKeptAnswers = 4;

// The texts of a person a keyword is looked for in; the telephone numbers (and the account) also
// by their digits, for a keyword written as a number (the staff number is no telephone).
struct SearchedField
{
    const char* name;
    bool telephone;
};
const SearchedField kFields[] = {{"account", true},       {"name", false},         {"secondName", false},   {"number", true},
                                 {"serviceNumber", true}, {"jobNumber", false},    {"mobileNumber", true},  {"companyNumber", true},
                                 {"homeNumber", true},    {"otherNumber", true},   {"faxNumber", true},     {"email", false},
                                 {"extraNumber1", true},  {"extraNumber2", true},  {"department", false}};

// Simple case folding per code point, as the case-insensitive comparison of QString does it.
void appendFolded(QString& out, const QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text.at(i + 1).unicode());
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            out.append(QChar(QChar::highSurrogate(f)));
            out.append(QChar(QChar::lowSurrogate(f)));
        } else {
            out.append(QChar(char16_t(f)));
        }
    }
}

QString folded(const QString& text)
{
    QString out;
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

// Keywords the folded index answers exactly as the comparison of each text would: no separator,
// nothing outside the basic plane (whose halves the comparison folds one by one).
bool indexable(const QString& keyword)
{
    for (const QChar c : keyword)
        if (c.unicode() == kSeparator || c.isSurrogate())
            return false;
    return true;
}

} // namespace

struct XS_LocalDirectoryIndex::Pending
{
    std::future<Built> result;
    std::shared_future<void> done;
};

XS_LocalDirectoryIndex& XS_LocalDirectoryIndex::instance()
{
    static XS_LocalDirectoryIndex index;
    return index;
}

XS_LocalDirectoryIndex::~XS_LocalDirectoryIndex()
{
    finishPreparing();
}

bool XS_LocalDirectoryIndex::current(const XS_LocalWorld& world) const
{
    return m_index.ok && m_index.world == &world && m_index.peopleStamp == world.changeStamp(QStringLiteral("people"))
        && m_index.departmentsStamp == world.changeStamp(QStringLiteral("departments"));
}

void XS_LocalDirectoryIndex::prepare(XS_LocalWorld& world)
{
    if (m_pending) {
        // One reading at a time; a finished one is taken or dropped first.
        if (m_pending->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        takePrepared(world);
    }
    if (current(world) || !world.isOpen() || !world.commitDeferred())
        return;
    Built stamps;
    stamps.world = &world;
    stamps.peopleStamp = world.changeStamp(QStringLiteral("people"));
    stamps.departmentsStamp = world.changeStamp(QStringLiteral("departments"));
    const QString path = world.path();
    m_pending = std::make_unique<Pending>();
    auto done = std::make_shared<std::promise<void>>();
    m_pending->done = done->get_future().share();
    m_pending->result = std::async(std::launch::async, [path, stamps, done]() mutable {
        static std::atomic<int> readings{0};
        const QString name = QStringLiteral("kq_directoryindex_%1").arg(++readings);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open())
                read(db, stamps);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        done->set_value();
        return stamps;
    });
}

std::shared_future<void> XS_LocalDirectoryIndex::readingUnderWay() const
{
    return m_pending ? m_pending->done : std::shared_future<void>();
}

void XS_LocalDirectoryIndex::finishPreparing()
{
    if (m_pending && m_pending->result.valid())
        m_pending->result.wait();
}

void XS_LocalDirectoryIndex::takePrepared(XS_LocalWorld& world)
{
    if (!m_pending)
        return;
    Built built = m_pending->result.get();
    m_pending.reset();
    // A reading that began before the latest change is of no use.
    if (built.ok && built.world == &world && built.peopleStamp == world.changeStamp(QStringLiteral("people"))
        && built.departmentsStamp == world.changeStamp(QStringLiteral("departments"))) {
        m_index = std::move(built);
        m_answers.clear();
    }
}

QList<qint64> XS_LocalDirectoryIndex::matches(XS_LocalWorld& world, const QString& keyword)
{
    if (!indexable(keyword))
        return scan(world, keyword);
    takePrepared(world);
    if (!current(world))
        rebuild(world);
    for (qsizetype i = 0; i < m_answers.size(); ++i) {
        if (m_answers.at(i).first == keyword) {
            m_answers.move(i, m_answers.size() - 1);
            return m_answers.constLast().second;
        }
    }
    const QList<qint64> found = find(keyword);
    if (m_answers.size() >= kKeptAnswers)
        m_answers.removeFirst();
    m_answers.append({keyword, found});
    return found;
}

QList<qint64> XS_LocalDirectoryIndex::inDepartment(XS_LocalWorld& world, const QString& departmentId)
{
    takePrepared(world);
    if (!current(world))
        rebuild(world);
    QList<qint64> out;
    const int root = int(m_index.departmentIds.indexOf(departmentId));
    if (root < 0)
        return out;
    // A department is under the root when the root is on its way up; a chain that loops stops
    // after as many steps as there are departments.
    const qsizetype departments = m_index.departmentIds.size();
    QList<bool> under(departments, false);
    for (qsizetype d = 0; d < departments; ++d) {
        int at = int(d);
        for (qsizetype depth = 0; at >= 0 && depth <= departments; ++depth) {
            if (at == root) {
                under[d] = true;
                break;
            }
            at = m_index.departmentParents.at(at);
        }
    }
    for (const Person& p : m_index.people)
        if (p.department >= 0 && under.at(p.department))
            out.append(p.personId);
    return out;
}

void XS_LocalDirectoryIndex::rebuild(XS_LocalWorld& world)
{
    Built built;
    built.world = &world;
    built.peopleStamp = world.changeStamp(QStringLiteral("people"));
    built.departmentsStamp = world.changeStamp(QStringLiteral("departments"));
    read(world.database(), built);
    // A failed reading leaves an empty index that is read again at the next keyword.
    m_index = std::move(built);
    m_answers.clear();
}

void XS_LocalDirectoryIndex::read(const QSqlDatabase& db, Built& out)
{
    out.people.clear();
    out.departmentIds.clear();
    out.departmentNames.clear();
    out.departmentParents.clear();

    QSqlQuery q(db);
    q.setForwardOnly(true);
    QHash<QString, int> departmentIndex;
    QStringList parentIds;
    if (!q.exec(QStringLiteral("SELECT id, parentId, name FROM departments")))
        return;
    while (q.next()) {
        departmentIndex.insert(q.value(0).toString(), int(out.departmentNames.size()));
        out.departmentIds.append(q.value(0).toString());
        parentIds.append(q.value(1).toString());
        out.departmentNames.append(folded(q.value(2).toString()));
    }
    for (const QString& parent : std::as_const(parentIds))
        out.departmentParents.append(departmentIndex.value(parent, -1));

    QString columns = QStringLiteral("personId, deptId");
    for (const SearchedField& f : kFields)
        columns += QStringLiteral(", ") + QLatin1String(f.name);
    const int fieldCount = int(std::size(kFields));
    QString digits;
    if (!q.exec(QStringLiteral("SELECT %1 FROM people ORDER BY position, personId").arg(columns)))
        return;
    while (q.next()) {
        Person p;
        p.personId = q.value(0).toLongLong();
        p.department = departmentIndex.value(q.value(1).toString(), -1);
        QStringList seen;
        digits.truncate(0);   // its room is kept for the next person
        for (int i = 0; i < fieldCount; ++i) {
            const QString text = q.value(2 + i).toString();
            if (kFields[i].telephone)
                XS_LocalNumbers::appendSearchDigits(digits, text);
            // A text the person has twice (the account again as a number) is searched once.
            if (text.isEmpty() || seen.contains(text))
                continue;
            seen.append(text);
            appendFolded(p.folded, text);
            p.folded.append(QChar(kSeparator));
        }
        p.digitsFrom = int(p.folded.size());
        p.folded.append(digits);
        p.folded.squeeze();
        out.people.append(std::move(p));
    }
    out.people.squeeze();
    out.ok = true;
}

QList<qint64> XS_LocalDirectoryIndex::find(const QString& keyword) const
{
    QList<qint64> out;
    if (keyword.isEmpty()) {
        out.reserve(m_index.people.size());
        for (const Person& p : m_index.people)
            out.append(p.personId);
        return out;
    }
    const QString needle = folded(keyword);
    const QString wantedDigits = XS_LocalNumbers::searchDigits(keyword);
    // A department hits when its name or one above it holds the keyword; a chain that loops stops
    // after as many steps as there are departments.
    const qsizetype departments = m_index.departmentNames.size();
    QList<bool> departmentHit(departments, false);
    for (qsizetype d = 0; d < departments; ++d) {
        int at = int(d);
        for (qsizetype depth = 0; at >= 0 && depth <= departments; ++depth) {
            if (m_index.departmentNames.at(at).contains(needle)) {
                departmentHit[d] = true;
                break;
            }
            at = m_index.departmentParents.at(at);
        }
    }
    for (const Person& p : m_index.people) {
        const QStringView texts = QStringView(p.folded).left(p.digitsFrom);
        if ((p.department >= 0 && departmentHit.at(p.department)) || texts.contains(needle)
            || (!wantedDigits.isEmpty() && QStringView(p.folded).mid(p.digitsFrom).contains(wantedDigits)))
            out.append(p.personId);
    }
    return out;
}

QList<qint64> XS_LocalDirectoryIndex::scan(XS_LocalWorld& world, const QString& keyword)
{
    QHash<QString, QVariantMap> departments;
    for (const QVariantMap& d : world.select(QStringLiteral("SELECT id, parentId, name FROM departments")))
        departments.insert(d.value(QStringLiteral("id")).toString(), d);
    const QString wantedDigits = XS_LocalNumbers::searchDigits(keyword);
    QList<qint64> out;
    for (const QVariantMap& row : world.select(QStringLiteral("SELECT * FROM people ORDER BY position, personId"))) {
        bool hit = keyword.isEmpty();
        for (const SearchedField& f : kFields) {
            if (hit)
                break;
            const QString text = row.value(QLatin1String(f.name)).toString();
            hit = text.contains(keyword, Qt::CaseInsensitive);
            if (!hit && !wantedDigits.isEmpty() && f.telephone) {
                QString digits;
                XS_LocalNumbers::appendSearchDigits(digits, text);
                hit = digits.contains(wantedDigits);
            }
        }
        // A click on a department searches its name: its people and those of the departments below.
        QString dept = row.value(QStringLiteral("deptId")).toString();
        for (int depth = 0; !hit && !dept.isEmpty() && depth <= departments.size(); ++depth) {
            const QVariantMap d = departments.value(dept);
            hit = d.value(QStringLiteral("name")).toString().contains(keyword, Qt::CaseInsensitive);
            dept = d.value(QStringLiteral("parentId")).toString();
        }
        if (hit)
            out.append(row.value(QStringLiteral("personId")).toLongLong());
    }
    return out;
}
