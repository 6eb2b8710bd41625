#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimer>

class QSqlQuery;
class XS_LocalWorld;

// What the local search looks in: the signed-in user's non-temporary contacts in the order of the
// contact list (by group, then by place in the group), each with its numbers, name and account,
// and the digits of its numbers, which a keyword written as a number is matched against. Kept
// while the contacts, their groups, the owner and the number rules stay the same, so that a
// keystroke matches in memory instead of reading every contact again.
// Made ahead of the first search: after sign-in and after every change of the contacts or groups
// it is read again in slices between turns of the event loop, none of which holds the client long
// (a front desk's tens of thousands of contacts took a whole pass of several hundred ms at the
// first key typed into a search). A search that comes before that is done reads what is left at once.
class XS_LocalContactSearchIndex : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        qint64 id = 0;
        QStringList numbers;    // the non-empty ones of its eight numbers, by which it can be reached
        QString name;
        QString account;
        QStringList accounts;   // the numbers in account form, made when a whole number is first searched
    };

    explicit XS_LocalContactSearchIndex(QObject* parent = nullptr);
    ~XS_LocalContactSearchIndex() override;

    // Makes the index that of owner's contacts as they are now: the slices not read yet are read
    // at once (all of them when a change came since). Call on the GUI thread.
    void make(const QString& owner);
    // Whether the index is that of owner's contacts as they are now.
    bool isCurrent(const QString& owner) const;
    // The rows one slice reads at most, and the time after which a slice stops reading
    // (for the tests; 200 and 8 ms by default).
    void setSlice(int rows, int milliseconds);
    // Whether a build in slices is under way or due.
    bool isBuilding() const;
    // The contacts the build under way has read so far.
    qsizetype rowsRead() const { return m_build.content.entries.size(); }

    const QList<Entry>& entries() const { return m_current.entries; }
    // The digits of entry i's numbers (XS_LocalNumbers::appendSearchDigits).
    QStringView digitsOf(qsizetype i) const;
    // Fills each entry's accounts, once.
    void makeAccounts();
    // A temporary contact was stored while the index was current at contactsBefore: it lists no
    // temporary contact, so it stays as it is.
    void noteTemporaryAdded(const QString& owner, quint64 contactsBefore);
    // Contact id's name or numbers were just changed by an edit while the index was current at
    // contactsBefore: its entry is read again alone (a front desk that edits a contact then
    // searches at once would otherwise wait for every contact to be read again).
    void noteEdited(const QString& owner, quint64 contactsBefore, qint64 id);

private:
    // What the index was read from.
    struct Source
    {
        const XS_LocalWorld* world = nullptr;
        quint64 contacts = 0;
        quint64 groups = 0;
        QString owner;
        QString rules;   // country code and domain

        bool operator==(const Source&) const = default;
    };
    struct Content
    {
        Source source;
        QList<Entry> entries;
        // The digits of each entry's numbers and account, one entry after the other: entry i's
        // run from digitsEnds[i - 1] (0 for the first) to digitsEnds[i]. One string for all spares
        // each contact an allocation of its own, which made every keystroke's pass slower.
        QString digits;
        QList<qsizetype> digitsEnds;
        bool accountsMade = false;
        bool valid = false;
    };
    // A build under way: the groups in order, the one being read and the last row read of it.
    struct Build
    {
        Content content;
        bool started = false;
        QStringList groups;
        qsizetype group = 0;
        qint64 afterPosition = 0;
        qint64 afterId = 0;
    };

    static Source sourceNow(const QString& owner);
    void worldChanged(const QString& table);
    void startSoon();
    void nextSlice();
    void startBuild(const QString& owner);
    // Reads on; true when the build is done. Stops after the slice's rows or time unless whole.
    bool read(bool whole);
    void readAllInOnePass();
    void appendRow(const QSqlQuery& q);
    // The entry of a row of id, name, account and the eight numbers; its digits appended to digits.
    static Entry entryOf(const QSqlQuery& q, QString& digits);
    void finish();

    Content m_current;
    Build m_build;
    bool m_building = false;
    QTimer m_slice;
    int m_sliceRows = 200;
    int m_sliceMs = 8;
    // The entries of an index out of date, given back a slice at a time (freeing a front desk's
    // tens of thousands at once held the client some tens of ms).
    QList<Entry> m_dropping;
    qsizetype m_lastSize = 0;
};
Q_DECLARE_TYPEINFO(XS_LocalContactSearchIndex::Entry, Q_RELOCATABLE_TYPE);
