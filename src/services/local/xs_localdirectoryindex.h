#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>

class QSqlDatabase;
class XS_LocalWorld;

// The directory people as the keyword search sees them, read from the world once and read again
// only after its people or departments changed: per person, in directory order (position, then
// personId), the case-folded texts a keyword can match. A keyword's matches are kept, so that the
// pages of one keyword cost a slice each and count the same total.
//
// A person matches when the keyword (case ignored) is part of the account, the name, any number,
// the staff number, the e-mail, the department text, or the name of the person's department or of
// any department above it; a keyword written as a number also when its digits are part of the
// digits of the account or of a telephone number ("25 100-00-40" for "+375 (25) 100-00-40"). An
// empty keyword matches everybody.
//
// prepare() reads the index on a thread of its own (a read-only connection of its own to the
// world file), so that the first keyword after sign-in does not wait for 100,000 people to be
// read; matches() takes that reading when the world has not changed since it began, and reads
// again itself otherwise.
class XS_LocalDirectoryIndex
{
public:
    // The one of the process's world.
    static XS_LocalDirectoryIndex& instance();
    ~XS_LocalDirectoryIndex();

    // Starts reading the world's people and departments in the background, unless the index is
    // current or a reading is under way. Commits the world's deferred writes first, so that the
    // file holds what the world's change stamps say. Call outside a transaction.
    void prepare(XS_LocalWorld& world);
    // Waits for a reading under way (before the world is closed).
    void finishPreparing();
    // Ready when the reading under way has ended; not valid when none is under way. Other
    // readings that should not slow this one down wait for it.
    std::shared_future<void> readingUnderWay() const;

    // The personIds of the people matching keyword, in directory order.
    QList<qint64> matches(XS_LocalWorld& world, const QString& keyword);

    // The personIds of the people of the department of that id and of the departments below it,
    // in directory order; none for an unknown id.
    QList<qint64> inDepartment(XS_LocalWorld& world, const QString& departmentId);

    // The same answer found by reading every person from the world: for keywords the index cannot
    // take, and as the reference the index must agree with.
    static QList<qint64> scan(XS_LocalWorld& world, const QString& keyword);

private:
    struct Person
    {
        qint64 personId = 0;
        int department = -1;   // index into m_departmentParents, -1 when unknown
        int digitsFrom = 0;    // where the digits of the telephone numbers begin in folded
        // The person's texts, case-folded, each followed by kSeparator; from digitsFrom on, the
        // digits of the account and the telephone numbers (XS_LocalNumbers::appendSearchDigits),
        // kept in the same string to spare each person an allocation of its own.
        QString folded;
    };

    // What one reading of the world gives, with the world's stamps when the reading began.
    struct Built
    {
        const XS_LocalWorld* world = nullptr;
        quint64 peopleStamp = 0;
        quint64 departmentsStamp = 0;
        bool ok = false;
        QList<Person> people;
        QStringList departmentIds;
        QStringList departmentNames;    // case-folded
        QList<int> departmentParents;   // index, -1 at the top or when unknown
    };
    struct Pending;

    static void read(const QSqlDatabase& db, Built& out);
    bool current(const XS_LocalWorld& world) const;
    void takePrepared(XS_LocalWorld& world);
    void rebuild(XS_LocalWorld& world);
    QList<qint64> find(const QString& keyword) const;

    Built m_index;
    std::unique_ptr<Pending> m_pending;
    // The last keywords' answers, newest last.
    QList<QPair<QString, QList<qint64>>> m_answers;
};
