#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class XS_LocalWorld;

// The directory people as the keyword search sees them, read from the world once and read again
// only after its people or departments changed: per person, in directory order (position, then
// personId), the case-folded texts a keyword can match. A keyword's matches are kept, so that the
// pages of one keyword cost a slice each and count the same total.
//
// A person matches when the keyword (case ignored) is part of the account, the name, any number,
// the staff number, the e-mail, the department text, or the name of the person's department or of
// any department above it. An empty keyword matches everybody.
class XS_LocalDirectoryIndex
{
public:
    // The one of the process's world.
    static XS_LocalDirectoryIndex& instance();

    // The personIds of the people matching keyword, in directory order.
    QList<qint64> matches(XS_LocalWorld& world, const QString& keyword);

    // The same answer found by reading every person from the world: for keywords the index cannot
    // take, and as the reference the index must agree with.
    static QList<qint64> scan(XS_LocalWorld& world, const QString& keyword);

private:
    struct Person
    {
        qint64 personId = 0;
        int department = -1;   // index into m_departmentParents, -1 when unknown
        QString folded;        // the person's texts, case-folded, each followed by kSeparator
    };

    void rebuild(XS_LocalWorld& world);
    QList<qint64> find(const QString& keyword) const;

    const XS_LocalWorld* m_world = nullptr;
    quint64 m_peopleStamp = 0;
    quint64 m_departmentsStamp = 0;
    bool m_built = false;
    QList<Person> m_people;
    QStringList m_departmentNames;    // case-folded
    QList<int> m_departmentParents;   // index, -1 at the top or when unknown
    // The last keywords' answers, newest last.
    QList<QPair<QString, QList<qint64>>> m_answers;
};
