#include "xs_localdirectoryindex.h"

#include "xs_localworld.h"

#include <QSqlQuery>

namespace {

// Ends each text of a person in the index: a keyword without it cannot match across two texts.
constexpr char16_t kSeparator = u'\0';

// Kept answers: the picker and the search bar may page through different keywords in turn.
constexpr int kKeptAnswers = 4;

const char* const kFields[] = {"account", "name", "secondName", "number", "serviceNumber", "jobNumber", "mobileNumber", "companyNumber",
                               "homeNumber", "otherNumber", "faxNumber", "email", "extraNumber1", "extraNumber2", "department"};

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

XS_LocalDirectoryIndex& XS_LocalDirectoryIndex::instance()
{
    static XS_LocalDirectoryIndex index;
    return index;
}

QList<qint64> XS_LocalDirectoryIndex::matches(XS_LocalWorld& world, const QString& keyword)
{
    if (!indexable(keyword))
        return scan(world, keyword);
    if (!m_built || m_world != &world || m_peopleStamp != world.changeStamp(QStringLiteral("people"))
        || m_departmentsStamp != world.changeStamp(QStringLiteral("departments")))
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

void XS_LocalDirectoryIndex::rebuild(XS_LocalWorld& world)
{
    m_world = &world;
    m_peopleStamp = world.changeStamp(QStringLiteral("people"));
    m_departmentsStamp = world.changeStamp(QStringLiteral("departments"));
    m_people.clear();
    m_departmentNames.clear();
    m_departmentParents.clear();
    m_answers.clear();

    QHash<QString, int> departmentIndex;
    QStringList parentIds;
    world.forEach(QStringLiteral("SELECT id, parentId, name FROM departments"), {}, [&](const QSqlQuery& q) {
        departmentIndex.insert(q.value(0).toString(), int(m_departmentNames.size()));
        parentIds.append(q.value(1).toString());
        m_departmentNames.append(folded(q.value(2).toString()));
    });
    for (const QString& parent : std::as_const(parentIds))
        m_departmentParents.append(departmentIndex.value(parent, -1));

    QString columns = QStringLiteral("personId, deptId");
    for (const char* f : kFields)
        columns += QStringLiteral(", ") + QLatin1String(f);
    const int fieldCount = int(std::size(kFields));
    world.forEach(QStringLiteral("SELECT %1 FROM people ORDER BY position, personId").arg(columns), {}, [&](const QSqlQuery& q) {
        Person p;
        p.personId = q.value(0).toLongLong();
        p.department = departmentIndex.value(q.value(1).toString(), -1);
        QStringList seen;
        for (int i = 0; i < fieldCount; ++i) {
            const QString text = q.value(2 + i).toString();
            // A text the person has twice (the account again as a number) is searched once.
            if (text.isEmpty() || seen.contains(text))
                continue;
            seen.append(text);
            appendFolded(p.folded, text);
            p.folded.append(QChar(kSeparator));
        }
        p.folded.squeeze();
        m_people.append(std::move(p));
    });
    m_people.squeeze();
    m_built = true;
}

QList<qint64> XS_LocalDirectoryIndex::find(const QString& keyword) const
{
    QList<qint64> out;
    if (keyword.isEmpty()) {
        out.reserve(m_people.size());
        for (const Person& p : m_people)
            out.append(p.personId);
        return out;
    }
    const QString needle = folded(keyword);
    // A department hits when its name or one above it holds the keyword; a chain that loops stops
    // after as many steps as there are departments.
    const qsizetype departments = m_departmentNames.size();
    QList<bool> departmentHit(departments, false);
    for (qsizetype d = 0; d < departments; ++d) {
        int at = int(d);
        for (qsizetype depth = 0; at >= 0 && depth <= departments; ++depth) {
            if (m_departmentNames.at(at).contains(needle)) {
                departmentHit[d] = true;
                break;
            }
            at = m_departmentParents.at(at);
        }
    }
    for (const Person& p : m_people)
        if ((p.department >= 0 && departmentHit.at(p.department)) || p.folded.contains(needle))
            out.append(p.personId);
    return out;
}

QList<qint64> XS_LocalDirectoryIndex::scan(XS_LocalWorld& world, const QString& keyword)
{
    QHash<QString, QVariantMap> departments;
    for (const QVariantMap& d : world.select(QStringLiteral("SELECT id, parentId, name FROM departments")))
        departments.insert(d.value(QStringLiteral("id")).toString(), d);
    QList<qint64> out;
    for (const QVariantMap& row : world.select(QStringLiteral("SELECT * FROM people ORDER BY position, personId"))) {
        bool hit = keyword.isEmpty();
        for (const char* f : kFields) {
            if (hit)
                break;
            hit = row.value(QLatin1String(f)).toString().contains(keyword, Qt::CaseInsensitive);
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
