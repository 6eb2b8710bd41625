// What the local search looks in is read ahead of the first search, in slices between turns of
// the event loop, after sign-in and after every change of the contacts or their groups: whatever
// the change and whenever it comes (before, between or after the slices), the next search finds
// what a reading of every contact at that moment finds, in the contact list's order.
#include <QSqlQuery>
#include <QTest>

#include <functional>

#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_localbackend.h"
#include "xs_localcontactsearchindex.h"
#include "xs_localcontactservice.h"
#include "xs_localsession.h"
#include "xs_localworld.h"
#include "xs_testsession.h"

namespace {

using Change = std::function<void()>;

XS_ContactServiceSP service()
{
    return XS_ContactFactory::getService();
}

XS_LocalContactSearchIndex* index()
{
    return XS_LocalContactService::active()->searchIndex();
}

XS_LocalWorld& world()
{
    return XS_LocalBackend::instance()->world();
}

ZELQ_ULONG add(const QString& group, const QString& name, const QString& mobile)
{
    XS_ContactData data;
    data.name = name;
    data.mobileNumber = mobile;
    return service()->getGroup(group)->addContact(data);
}

// The ids of the user's non-temporary contacts in the contact list's order, read here at once.
QList<qint64> listOrder()
{
    QList<qint64> ids;
    world().forEach(QStringLiteral("SELECT c.id FROM contacts c JOIN contact_groups g ON g.owner = c.owner AND g.name = c.groupName "
                                   "WHERE c.owner = :o AND c.temporary = 0 ORDER BY g.position, c.position, c.id"),
                    {{QStringLiteral("o"), XS_LocalSession::account()}}, [&](const QSqlQuery& q) { ids.append(q.value(0).toLongLong()); });
    return ids;
}

// An entry as the search matches it, in one line.
QStringList linesOf(const XS_LocalContactSearchIndex& index)
{
    QStringList lines;
    for (qsizetype i = 0; i < index.entries().size(); ++i) {
        const XS_LocalContactSearchIndex::Entry& e = index.entries().at(i);
        lines << QStringLiteral("%1|%2|%3|%4|%5").arg(e.id).arg(e.name, e.account, e.numbers.join(QLatin1Char(',')), index.digitsOf(i).toString());
    }
    return lines;
}

// What a new index read in one go now holds.
QStringList readNow()
{
    XS_LocalContactSearchIndex fresh;
    fresh.make(XS_LocalSession::account());
    return linesOf(fresh);
}

} // namespace

class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(!XsSession::start().isEmpty());
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        // Enough contacts in both groups for a build of many slices of two rows.
        for (int i = 0; i < 12; ++i)
            QVERIFY(add(i % 2 ? QStringLiteral("Work") : QStringLiteral("Friends"), QStringLiteral("Ann %1").arg(i),
                        QStringLiteral("+375 (29) 555-01-%1").arg(i, 2, 10, QLatin1Char('0')))
                    != ZELQ_INVALID_ID);
        index()->setSlice(2, 0);
    }

    // Signed in, the index is read with no search typed, by the event loop's turns alone.
    void readAheadAfterSignIn()
    {
        QTRY_VERIFY(index()->isCurrent(XS_LocalSession::account()));
        QVERIFY(!index()->isBuilding());
        QCOMPARE(linesOf(*index()), readNow());
        QList<qint64> ids;
        for (const XS_LocalContactSearchIndex::Entry& e : index()->entries())
            ids << e.id;
        QCOMPARE(ids, listOrder());
    }

    void editTakenInAtOnce_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("searched");
        QTest::newRow("name") << "Work" << "Zed Desk" << "+375 (29) 555-01-01" << "Zed";
        QTest::newRow("number, longer digits") << "Work" << "Ann 1" << "+375 (29) 777-88-99 ext. 12" << "777 88 99";
        QTest::newRow("number, shorter digits") << "Work" << "Ann 1" << "12" << "Ann 1";
        QTest::newRow("number emptied") << "Work" << "Ann 1" << "" << "Ann 1";
        QTest::newRow("a contact with an account") << "Friends" << "Bobby" << "+375 29 444-00-00" << "444";
    }

    // A contact's edit, saved while the index is current, is in it at once: no reading of every
    // contact follows, and the next search finds what such a reading would.
    void editTakenInAtOnce()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, searched);
        const QString me = XS_LocalSession::account();
        QTRY_VERIFY(index()->isCurrent(me) && !index()->isBuilding());
        service()->searchLocal(QStringLiteral("+375295550101"));   // the numbers' accounts made, as a whole number's search does
        const ZELQ_ULONG id = service()->getGroup(group)->getMemberIds().constFirst();
        const XS_ContactSP contact = service()->getContact(id);
        XS_ContactData data = contact->getData();
        data.name = name;
        data.mobileNumber = mobile;
        QCOMPARE(contact->modify(data), 0);
        QVERIFY(index()->isCurrent(me));
        QVERIFY(service()->searchLocal(searched).contains(id));
        QCOMPARE(linesOf(*index()), readNow());
        // The numbers in account form, which a whole number's search had made, are the edit's.
        for (const XS_LocalContactSearchIndex::Entry& e : index()->entries())
            if (e.id == qint64(id)) {
                QStringList accounts;
                for (const QString& n : e.numbers)
                    accounts << XS_LocalBackend::instance()->canonical(n);
                QCOMPARE(e.accounts, accounts);
            }
    }

    void changeMetByNextSearch_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("when");   // rows read before the change; -1: after the whole index
        QTest::addColumn<bool>("searchAtOnce");
        const QList<std::pair<const char*, Change>> changes = {
            {"contact added", [] { add(QStringLiteral("Work"), QStringLiteral("Zed"), QStringLiteral("+375 29 555-99-99")); }},
            {"contact's name and number edited",
             [] {
                 const XS_ContactSP contact = service()->getContact(service()->getGroup(QStringLiteral("Work"))->getMemberIds().constLast());
                 XS_ContactData data = contact->getData();
                 data.name = QStringLiteral("Zed Desk");
                 data.mobileNumber = QStringLiteral("+375 29 555-88-88");
                 QCOMPARE(contact->modify(data), 0);
             }},
            {"contact removed",
             [] {
                 const XS_ContactGroupSP work = service()->getGroup(QStringLiteral("Work"));
                 QCOMPARE(work->removeContact(work->getMemberIds().constFirst()), 1);
             }},
            {"contact moved to another group",
             [] {
                 const ZELQ_ULONG id = service()->getGroup(QStringLiteral("Friends"))->getMemberIds().constFirst();
                 QCOMPARE(service()->moveContact(id, QStringLiteral("Friends"), QStringLiteral("Work")), 0);
             }},
            {"group added with a contact",
             [] {
                 QCOMPARE(service()->addGroup(QStringLiteral("Desk")), 1);
                 add(QStringLiteral("Desk"), QStringLiteral("Front Desk"), QStringLiteral("+375 29 555-77-77"));
             }},
            {"group renamed", [] { QCOMPARE(service()->getGroup(QStringLiteral("Work"))->rename(QStringLiteral("Desk")), 1); }},
            {"group deleted", [] { QCOMPARE(service()->deleteGroup(QStringLiteral("Friends")), 1); }},
            // Groups that share a place mix their contacts by the contacts' own places.
            {"two groups in one place",
             [] {
                 QVERIFY(world().exec(QStringLiteral("UPDATE contact_groups SET position = 0 WHERE owner = :o"), {{"o", XS_LocalSession::account()}}));
             }},
            {"contacts in one place of a group",
             [] {
                 QVERIFY(world().exec(QStringLiteral("UPDATE contacts SET position = 3 WHERE owner = :o"), {{"o", XS_LocalSession::account()}}));
             }},
            {"number met in a call",
             [] {
                 XS_ContactData met;
                 met.number = QStringLiteral("+375295550199");
                 service()->addTempContact(met);
             }},
        };
        for (const auto& [name, change] : changes)
            for (const int when : {0, 4, -1})
                for (const bool atOnce : {true, false})
                    QTest::addRow("%s, %s, searched %s", name,
                                  when == 0   ? "before the index is read"
                                  : when > 0 ? "between its slices"
                                              : "after it is read",
                                  atOnce ? "at once" : "after the event loop turned")
                        << change << when << atOnce;
    }

    void changeMetByNextSearch()
    {
        QFETCH(Change, change);
        QFETCH(int, when);
        QFETCH(bool, searchAtOnce);
        const QString me = XS_LocalSession::account();
        if (when < 0) {
            QTRY_VERIFY(index()->isCurrent(me));
        } else {
            // One turn of the loop at a time: each reads one slice.
            while (index()->rowsRead() < when)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY(!index()->isCurrent(me));
        }
        change();
        if (searchAtOnce) {
            const QList<ZELQ_ULONG> found = service()->searchLocal(QStringLiteral("555"));
            QVERIFY(index()->isCurrent(me));
            QList<ZELQ_ULONG> withTheNumber;
            for (const QString& line : readNow())
                if (line.contains(QStringLiteral("555")))
                    withTheNumber << line.section(QLatin1Char('|'), 0, 0).toULongLong();
            QCOMPARE(found, withTheNumber);
        } else {
            QTRY_VERIFY(index()->isCurrent(me) && !index()->isBuilding());
        }
        QCOMPARE(linesOf(*index()), readNow());
        QList<qint64> ids;
        for (const XS_LocalContactSearchIndex::Entry& e : index()->entries())
            ids << e.id;
        QCOMPARE(ids, listOrder());
    }
};

KQ_TEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
