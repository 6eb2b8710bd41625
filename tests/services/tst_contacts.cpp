// Personal contacts: the user's groups and contacts, additions and removals with the server's
// verdicts, group changes, lookups and number helpers, remote changes, sync, and what survives a
// restart.
#include "kq_fulldisk.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_localpersonnumbers.h"
#include "xs_localworld.h"
#include "xs_login.h"
#include "xs_presence.h"
#include "xs_testsession.h"
#include "xs_testworld.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <future>

namespace {

// Runs the contact service against the local backend, with the test class signing Alice in before
// its tests. A test gets the service through the helper here, changes contacts and groups through
// it or by SQL on the world, and compares the lookups with what it expects. Server verdicts are
// set beforehand on the local control object and arrive as signals, so spies are made before the
// call, and draining or a waiting comparison comes before their counts are read. The tests lean on
// the starting list: Friends holds Bob alone, Work is empty, and Carol is known to the directory
// but is no contact.
XS_ContactServiceSP contacts()
{
    return XS_ContactFactory::getService();
}

// The result code is dropped, as the callers pass accounts the world knows. For a person who is no
// contact yet the record comes back with ZELQ_INVALID_ID. Callers keep it in a variable of their
// own, since addContact writes the new id into the record it is given.
XS_ContactData personData(const char* account)
{
    XS_ContactData data;
    contacts()->getContactInfo(QString::fromLatin1(account), data);
    return data;
}

} // namespace

// QtTest calls init before each test function and again before each row of a _data function, so a
// row doesn't build on the changes of the row before it. Tests that sign out or restart do their
// own sign-in afterwards.
class TestContacts : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes QtTest skip the test function itself, so the tests may take a
    // signed-in Alice for granted.
    void init()
    {
        QVERIFY(!XsSession::start().isEmpty());
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
    }

    void lookups()
    {
        // The inner parentheses are needed: the preprocessor would take the comma between the
        // braces as one more macro argument. The comparison covers the order too, with Friends
        // before Work.
        QCOMPARE(contacts()->getGroupNames(), (QStringList{QStringLiteral("Friends"), QStringLiteral("Work")}));
        QVERIFY(contacts()->getGroup(QStringLiteral("Family")).isNull());
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        QCOMPARE(contacts()->getGroup(QStringLiteral("Friends")), friends);   // one object per group
        // Bob's id is not written down in the test but taken from the one member of Friends. The
        // size is checked first because first() on an empty list is not allowed.
        const QList<ZELQ_ULONG> ids = friends->getMemberIds();
        QCOMPARE(ids.size(), 1);
        const ZELQ_ULONG bob = ids.first();
        QVERIFY(bob != 0 && bob != ZELQ_INVALID_ID);
        QCOMPARE(friends->getContact(bob)->getData().name, QStringLiteral("Bob"));
        QVERIFY(contacts()->getGroup(QStringLiteral("Work"))->getContact(bob).isNull());   // the membership test
        QCOMPARE(contacts()->getContact(bob)->getGroupName(), QStringLiteral("Friends"));
        QCOMPARE(contacts()->getGroupNameByAccount(QStringLiteral("sip:+375290000002@test.example")), QStringLiteral("Friends"));
        // Three spellings of one telephone: with the country code, without it (290000002 becomes
        // +375290000002), and the short form behind a tel: scheme. They lead to the contact whose
        // account is a sip: address with the same number.
        for (const char* form : {"+375290000002", "290000002", "tel:290000002"})
            QCOMPARE(contacts()->findContactId(QLatin1String(form)), bob);
        // Carol is in the directory, but this lookup answers for the user's contacts, so she has
        // no id here. getContactInfo further down does find her.
        QCOMPARE(contacts()->findContactId(QString::fromLatin1(XsSession::Carol)), ZELQ_INVALID_ID);
        QVERIFY(contacts()->getContact(4242).isNull());
        // The search text is lower case and the name is "Bob": the match does not depend on case
        // and takes a part of the name.
        QCOMPARE(contacts()->searchLocal(QStringLiteral("bo")), QList<ZELQ_ULONG>{bob});

        // The record: a contact has its id, a directory person -1 and a later answer under the
        // caller's key, an unknown person nothing.
        XS_ContactData data;
        QCOMPARE(contacts()->getContactInfo(QStringLiteral("290000002"), data), 0);
        QCOMPARE(data.id, bob);
        // The spy stands before the lookup of Carol because the call answers twice: at once
        // through the record, then by this signal from the event loop. The signal carries the key
        // as the caller spelled it, so a view can match it to what it asked for.
        QSignalSpy late(contacts().data(), &XS_ContactService::sigContactInfoGetRst);
        QCOMPARE(contacts()->getContactInfo(QStringLiteral("sip:+375290000003@test.example"), data), 0);
        QCOMPARE(data.id, ZELQ_INVALID_ID);
        QCOMPARE(data.name, QStringLiteral("Carol"));
        QTRY_COMPARE(late.size(), 1);
        QCOMPARE(late.first().first().toString(), QStringLiteral("sip:+375290000003@test.example"));
        QCOMPARE(late.first().last().value<XS_ContactData>().name, QStringLiteral("Carol"));
        // A person is answered late once until the people change: a view that looks the name
        // up at every paint is not answered (and repainted) forever.
        late.clear();
        // The same key three times in a row. The record is still filled at each call; what must
        // not come again is the signal, which the drain would have delivered.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(contacts()->getContactInfo(QStringLiteral("sip:+375290000003@test.example"), data), 0);
        QCOMPARE(data.name, QStringLiteral("Carol"));
        XsSession::drain();
        QCOMPARE(late.size(), 0);
        // The name is changed by SQL behind the service's back. The next lookup has to notice that
        // the people changed and send one more late answer, now with the new name.
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE people SET name = 'Caroline' WHERE account LIKE '%290000003%'")));
        QCOMPARE(contacts()->getContactInfo(QStringLiteral("sip:+375290000003@test.example"), data), 0);
        QTRY_COMPARE(late.size(), 1);
        QCOMPARE(late.first().last().value<XS_ContactData>().name, QStringLiteral("Caroline"));
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE people SET name = 'Carol' WHERE account LIKE '%290000003%'")));
        // The record still holds Carol's details from the lookups before. The empty name
        // afterwards shows that an unknown number also clears the record and doesn't leave the
        // previous person in it.
        QCOMPARE(contacts()->getContactInfo(QStringLiteral("+375299999999"), data), 1);
        QVERIFY(data.name.isEmpty());
        QCOMPARE(contacts()->getMyContactData(data), 0);
        QCOMPARE(data.jobNumber, QStringLiteral("E1"));
    }

    // The convertResult column is 0 when the input can be read as a number and 1 when it cannot.
    // In these rows kind is 1 for a person with an account, 2 for a person with a number alone, 3
    // for someone of another enterprise and 0 for an input nobody is found for.
    void numberHelpers_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("convertResult");
        QTest::addColumn<QString>("serviceNumber");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("kind");
        QTest::newRow("contact") << "290000002" << 0 << "+375290000002" << "Bob" << 1;
        QTest::newRow("directory person") << "sip:+375290000003@test.example" << 0 << "+375290000003" << "Carol" << 1;
        // Worked through: the separator of 017-1000000 goes, the leading 0 gives way to the
        // country code +375, and the result is +375171000000. A short form without a leading 0, as
        // in the first row, gets the country code put in front.
        QTest::newRow("number-only person") << "017-1000000" << 0 << "+375171000000" << "Front desk" << 2;
        QTest::newRow("other enterprise") << "+375330000001" << 0 << "+375330000001" << "Pat Partner" << 3;
        // Being a number and being known are separate questions: this one converts, but has no
        // name to show, so the display is its converted form behind tel:. The row after it is no
        // number and passes through unchanged.
        QTest::newRow("unknown number") << "29 999-99-99" << 0 << "+375299999999" << "tel:+375299999999" << 0;
        QTest::newRow("a name") << "Nobody" << 1 << "Nobody" << "Nobody" << 0;
    }

    // The output string is compared whatever the result code, so a failed conversion must hand the
    // input back and not leave the string empty. toServiceNum gives the same text without the
    // code, which keeps the two conversions in step.
    void numberHelpers()
    {
        QFETCH(QString, input);
        QFETCH(int, convertResult);
        QFETCH(QString, serviceNumber);
        QFETCH(QString, display);
        QFETCH(int, kind);
        QString out;
        QCOMPARE(contacts()->convertServiceNum(input, out), convertResult);
        QCOMPARE(out, serviceNumber);
        QCOMPARE(contacts()->toServiceNum(input), serviceNumber);
        QCOMPARE(contacts()->formatNumber(input, input), display);
        QCOMPARE(contacts()->getNumberKind(input), kind);
        // Which icon an input gets is left open. What is held is the range 0 to 2 and that the
        // same input gives the same icon at the next call, so a person's picture doesn't change
        // between two paints.
        const int icon = contacts()->getIconIndex(input);
        QVERIFY(icon >= 0 && icon <= 2);
        QCOMPARE(contacts()->getIconIndex(input), icon);
    }

    void directoryNumbersFollowChanges()
    {
        // A number-only person is found by any form of any of its numbers, the first in directory
        // order when two share one; people written to the world later are found as well.
        QCOMPARE(contacts()->formatNumber(QStringLiteral("0171000000"), QString()), QStringLiteral("Front desk"));
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const QString insert = QStringLiteral("INSERT INTO people(deptId, name, mobileNumber, otherNumber, position) VALUES ('D1', :n, :m, :o, :p)");
        // Night desk shares 017-1000000 with Front desk but has a high position, so it comes later
        // in directory order. Its mobile number is its own, which lets the test find it without
        // the shared one.
        QVERIFY(world.exec(insert, {{"n", "Night desk"}, {"m", "+375297770001"}, {"o", "017-1000000"}, {"p", 100000}}));
        // Position -1 puts this person before Front desk, so the shared number now leads to Early
        // desk, although its row was written last.
        QVERIFY(world.exec(insert, {{"n", "Early desk"}, {"m", "+375297770002"}, {"o", "017-1000000"}, {"p", -1}}));
        QCOMPARE(contacts()->formatNumber(QStringLiteral("29 777-00-01"), QString()), QStringLiteral("Night desk"));
        QCOMPARE(contacts()->formatNumber(QStringLiteral("tel:017-1000000"), QString()), QStringLiteral("Early desk"));
        QCOMPARE(contacts()->getNumberKind(QStringLiteral("297770001")), 2);
        QVERIFY(world.exec(QStringLiteral("DELETE FROM people WHERE name = 'Early desk'")));
        // With Early desk deleted, Front desk and Night desk are left on the shared number, and
        // the lower position wins again.
        QCOMPARE(contacts()->formatNumber(QStringLiteral("0171000000"), QString()), QStringLiteral("Front desk"));
        // The number lived with the deleted person alone. The lookup doesn't remember the name and
        // falls back to the tel: form of an unknown number.
        QCOMPARE(contacts()->formatNumber(QStringLiteral("297770002"), QString()), QStringLiteral("tel:+375297770002"));
        // The short form follows the country code.
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+7"));
        // Under +7 the short form 297770001 is read as a number of that country and no longer
        // meets the stored +375297770001. The full form carries its own country code and is still
        // found.
        QCOMPARE(contacts()->getNumberKind(QStringLiteral("297770001")), 0);
        QCOMPARE(contacts()->getNumberKind(QStringLiteral("+375297770001")), 2);
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+375"));
    }

    // Works on the number table directly, below the contact service, because the timing between
    // prepare, a change of the world and find is what matters here. In each step find must give
    // the answer of the world as it is at that moment, whether or not it could use the reading
    // made ahead.
    void directoryNumbersReadAhead()
    {
        // The people's numbers are read on a thread of their own (at sign-in, before the first
        // lookup); a lookup takes that reading only for the world and the rules it was made for.
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        XS_LocalPersonNumbers& table = XS_LocalPersonNumbers::instance();
        const QString domain = XS_LocalBackend::instance()->domain();
        const QString cc = QStringLiteral("+375");
        // The expected id comes from the world by name, so it does not depend on the number table
        // that is being tested.
        const auto idOf = [&](const char* name) {
            return world.scalar(QStringLiteral("SELECT personId FROM people WHERE name = :n"), {{"n", QString::fromUtf8(name)}}).toLongLong();
        };
        // The key is built with the same country code and domain that are passed to find. A key
        // made under other rules would be compared with numbers converted differently.
        const auto find = [&](const char* number, const QString& code) {
            return table.find(world, code, domain, XS_LocalPersonNumbers::keyOf(QString::fromLatin1(number), code, domain));
        };
        table.prepare(world, cc, domain);
        QCOMPARE(find("017-1000000", cc), idOf("Front desk"));
        // An unknown number gives -1. The cast is needed because QCOMPARE wants both sides to have
        // the same type.
        QCOMPARE(find("017-9999999", cc), qint64(-1));

        // A change while the reading is under way or before it is taken: the lookup reads again.
        const QString insert = QStringLiteral("INSERT INTO people(deptId, name, otherNumber, position) VALUES ('D1', :n, :o, :p)");
        QVERIFY(world.exec(insert, {{"n", "Side desk"}, {"o", "017-2000000"}, {"p", 100001}}));
        table.prepare(world, cc, domain);
        // The update comes right after prepare, so the reading may hold the old number, the new
        // one or be unfinished. The two lookups that follow accept none of these by chance: the
        // new number must be found and the old one must be gone.
        QVERIFY(world.exec(QStringLiteral("UPDATE people SET otherNumber = '017-3000000' WHERE name = 'Side desk'")));
        QCOMPARE(find("017-3000000", cc), idOf("Side desk"));
        QCOMPARE(find("017-2000000", cc), qint64(-1));

        // Read ahead under other rules: of no use under these, and the other way round.
        table.prepare(world, QStringLiteral("+7"), domain);
        // The stored 017-3000000 becomes +375173000000 under +375 but something else under +7. So
        // the full number is found here, though the last reading was made for +7, and is not found
        // in the next line, where the code is +7.
        QCOMPARE(find("+375173000000", cc), idOf("Side desk"));
        QCOMPARE(find("+375173000000", QStringLiteral("+7")), qint64(-1));
        // The local spelling is found under +7 as well, because the stored number and the searched
        // one are then converted by the same rules.
        QCOMPARE(find("017-3000000", QStringLiteral("+7")), idOf("Side desk"));
        QVERIFY(world.exec(QStringLiteral("DELETE FROM people WHERE name = 'Side desk'")));
        QCOMPARE(find("017-3000000", cc), qint64(-1));

        // A reading that waits for another one first (at sign-in, the keyword index's).
        QVERIFY(world.exec(insert, {{"n", "Back desk"}, {"o", "017-4000000"}, {"p", 100002}}));
        // The promise stands in for the work the reading has to wait for. prepare gets its future,
        // and nothing is read on the other thread before set_value is called here.
        std::promise<void> keywords;
        table.prepare(world, cc, domain, keywords.get_future().share());
        keywords.set_value();
        QCOMPARE(find("017-4000000", cc), idOf("Back desk"));
        // A lookup while such a reading still waits reads the numbers itself, at once.
        QVERIFY(world.exec(QStringLiteral("UPDATE people SET otherNumber = '017-5000000' WHERE name = 'Back desk'")));
        std::promise<void> late;
        table.prepare(world, cc, domain, late.get_future().share());
        // The promise is still open at this point and is fulfilled by this same thread one line
        // later. If find waited for the pending reading, the test would hang here, so an answer at
        // all shows that find reads by itself.
        QCOMPARE(find("017-5000000", cc), idOf("Back desk"));
        // Lets the waiting reading go on after the lookup has already read the numbers. The next
        // check shows that its late end brings back nothing old: 017-4000000 was replaced before
        // and stays unknown.
        late.set_value();
        QCOMPARE(find("017-4000000", cc), qint64(-1));
        QVERIFY(world.exec(QStringLiteral("DELETE FROM people WHERE name = 'Back desk'")));
    }

    void temporaryContacts()
    {
        // A typed number met once is known by any form of any of its numbers, is added once, and
        // is forgotten with its row; it is no contact for the local search.
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        // The rows are counted in the world itself. The service's answers could not tell one row
        // from two equal ones.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM contacts WHERE temporary = 1 AND owner = :o");
        const QVariantMap me{{"o", QString::fromLatin1(XsSession::Alice)}};
        XS_ContactData typed;
        typed.name = QStringLiteral("Courier");
        typed.number = QStringLiteral("+375295550001");
        typed.mobileNumber = QStringLiteral("+375445550002");
        const QList<ZELQ_ULONG> friends = contacts()->searchLocal(QStringLiteral("290000002"));
        QCOMPARE(friends.size(), 1);
        contacts()->addTempContact(typed);
        // The same record a second time. It must be recognised by its numbers, as it carries no id
        // or account to compare.
        contacts()->addTempContact(typed);
        QCOMPARE(world.scalar(count, me).toInt(), 1);
        // The local search looks in the contact list alone, also when it ran before the number was met.
        QCOMPARE(contacts()->searchLocal(QStringLiteral("290000002")), friends);
        QVERIFY(contacts()->searchLocal(QStringLiteral("Courier")).isEmpty());
        // The first two forms are the number, short with separators and behind tel:. The third is
        // the short form of the mobile number, so the second number of the record is searched as
        // well.
        for (const char* form : {"29 555-00-01", "tel:+375295550001", "445550002"}) {
            XS_ContactData out;
            QCOMPARE(contacts()->getContactInfo(QLatin1String(form), out), 0);
            QCOMPARE(out.name, QStringLiteral("Courier"));
            // The lookup succeeds with a name but without an id, as it does for a directory
            // person. Callers therefore can't take result 0 as proof that someone is a contact.
            QCOMPARE(out.id, ZELQ_INVALID_ID);
        }
        // This record has no name, and its main number is the courier's mobile number. It still
        // counts as the same person, so the number of rows stays at 1.
        XS_ContactData again;
        again.number = QStringLiteral("445550002");
        contacts()->addTempContact(again);
        QCOMPARE(world.scalar(count, me).toInt(), 1);
        QVERIFY(world.exec(QStringLiteral("DELETE FROM contacts WHERE temporary = 1")));
        XS_ContactData out;
        QCOMPARE(contacts()->getContactInfo(QStringLiteral("295550001"), out), 1);
        // With the row deleted by SQL, the same record that was recognised before must now be
        // stored. The count goes from 0 back to 1, which would fail if the service still
        // remembered the number.
        contacts()->addTempContact(again);
        QCOMPARE(world.scalar(count, me).toInt(), 1);
    }

    // A contact's number stored as people write it is found by every form of that telephone, and
    // by a part of it as written; another telephone is not found.
    void searchByEveryFormOfANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("as stored") << QStringLiteral("017-2900000") << true;
        QTest::newRow("without separators") << QStringLiteral("0172900000") << true;
        // The stored 017-2900000 converts to +375172900000: the separator goes and the leading 0
        // is replaced by the country code. The typed text is converted the same way before the two
        // are compared as telephones.
        QTest::newRow("international") << QStringLiteral("+375172900000") << true;
        QTest::newRow("international, spaced") << QStringLiteral("+375 17 290-00-00") << true;
        QTest::newRow("a part as stored") << QStringLiteral("2900000") << true;
        QTest::newRow("another telephone") << QStringLiteral("0172900001") << false;
        // Apart from the country code, +370 and not +375, the digits are those of the stored
        // number. A match on the last digits alone would wrongly find it.
        QTest::newRow("another country") << QStringLiteral("+370172900000") << false;
    }

    // Each row adds Reception anew. Since addContact refuses a number that exists, the check of
    // the id also shows that the contact of the row before is gone. The contact has a company
    // number and no main number, so the search must look at that field too.
    void searchByEveryFormOfANumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        XS_ContactData reception;
        reception.name = QStringLiteral("Reception");
        reception.companyNumber = QStringLiteral("017-2900000");
        const ZELQ_ULONG id = contacts()->getGroup(QStringLiteral("Work"))->addContact(reception);
        QVERIFY(id != ZELQ_INVALID_ID);
        // Asks whether the contact is among the results, not whether it is the one result: the
        // part 2900000 also occurs in Bob's number 290000002.
        QCOMPARE(contacts()->searchLocal(typed).contains(id), found);
    }

    // The result column is the server's own verdict, error stands for a failure on the way, and
    // subscription is the answer of the presence service that follows a successful addition. A
    // refused subscription does not undo the contact.
    void addContactVerdicts_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("subscription");
        QTest::newRow("added and subscribed") << 0 << 0 << 0;
        QTest::newRow("subscription refused") << 0 << 0 << 1;
        QTest::newRow("refused by the server") << 6 << 0 << 0;
        QTest::newRow("lost on the way") << 0 << 5 << 0;
    }

    void addContactVerdicts()
    {
        QFETCH(int, result);
        QFETCH(int, error);
        QFETCH(int, subscription);
        XS_LocalControl* control = XS_LocalControl::instance();
        // Where both codes are 0, no outcome is set for addContact and the addition takes its
        // normal course.
        if (result || error)
            control->setNextResult(QStringLiteral("XS_ContactGroup::addContact"), result, error);
        control->setNextResult(QStringLiteral("XS_PresenceService::sigPresAddRst"), subscription);
        const XS_ContactGroupSP work = contacts()->getGroup(QStringLiteral("Work"));
        QSignalSpy ok(work.data(), &XS_ContactGroup::sigContactAddSuccessed);
        QSignalSpy failed(work.data(), &XS_ContactGroup::sigContactAddFailed);
        // The outcomes come from different objects: success and refusal are signalled by the
        // group, a lost request by the service, and the subscription by the presence service.
        // Spies on all of them let the test also see signals that should not come.
        QSignalSpy anomaly(contacts().data(), &XS_ContactService::sigContactAddAnomaly);
        QSignalSpy presence(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresAddRst);

        XS_ContactData carol = personData(XsSession::Carol);
        const ZELQ_ULONG id = work->addContact(carol);
        QVERIFY(id != ZELQ_INVALID_ID && id != 0);
        QCOMPARE(carol.id, id);
        QVERIFY(work->getContact(id));   // there at once
        XS_ContactData again = personData(XsSession::Carol);
        // The first addition has no verdict yet, but its number already counts as taken. A second
        // record with the same account is turned away at once and gets no id.
        QCOMPARE(work->addContact(again), ZELQ_INVALID_ID);   // the number exists already
        // Nothing may be signalled while addContact is still running or before the event loop
        // turns. A caller can therefore store the returned id before its handlers are called with
        // it.
        QCOMPARE(ok.size() + failed.size() + anomaly.size() + presence.size(), 0);
        XsSession::drain();

        const QString account = QString::fromLatin1(XsSession::Carol);
        if (result) {
            QCOMPARE(failed.size(), 1);
            // The signal brings the account, the id that addContact had returned and the server's
            // code, here 6. A lost request in the branch below is reported with the account and
            // the id, but without a code.
            QCOMPARE(failed.first(), (QList<QVariant>{account, QVariant::fromValue(id), QVariant::fromValue(ZELQ_ULONG(result))}));
        } else if (error) {
            QCOMPARE(anomaly.size(), 1);
            QCOMPARE(anomaly.first(), (QList<QVariant>{account, QVariant::fromValue(id)}));
        } else {
            QCOMPARE(ok.size(), 1);
            QCOMPARE(ok.first().first().value<ZELQ_ULONG>(), id);
            QCOMPARE(presence.size(), 1);
            // In the second row the code is 1, a refused subscription, and the contact is still
            // kept as the checks below show.
            QCOMPARE(presence.first(), (QList<QVariant>{account, QVariant::fromValue(ZELQ_ULONG(subscription))}));
        }
        // A contact that was refused or lost is taken back: the id handed out earlier is no longer
        // a member of Work and the account finds nothing.
        const bool kept = result == 0 && error == 0;
        QCOMPARE(ok.size(), kept ? 1 : 0);
        QCOMPARE(contacts()->findContactId(account), kept ? id : ZELQ_INVALID_ID);
        QCOMPARE(work->getMemberIds(), kept ? QList<ZELQ_ULONG>{id} : QList<ZELQ_ULONG>{});
    }

    // A removal takes effect at once and is undone if the server refuses it. The test runs a
    // refused removal first and then an accepted one on the same contact, so the second also shows
    // that the contact was put back properly.
    void removeContactVerdicts()
    {
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        const ZELQ_ULONG bob = friends->getMemberIds().first();
        // An id that is no member gives 0 and removes nothing; the calls below that are taken up
        // give 1.
        QCOMPARE(friends->removeContact(4242), 0);

        // Refused by the server: the contact is back before the client hears of it.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactGroup::removeContact"), 7);
        QSignalSpy failed(friends.data(), &XS_ContactGroup::sigContactDelFailed);
        bool memberAtSignal = false;
        // The membership is read inside the handler, at the moment the signal comes. A check after
        // the wait could not tell whether the contact was put back before or after the signal.
        connect(friends.data(), &XS_ContactGroup::sigContactDelFailed, this, [&] { memberAtSignal = !friends->getContact(bob).isNull(); });
        QCOMPARE(friends->removeContact(bob), 1);
        QVERIFY(friends->getContact(bob).isNull());
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first(), (QList<QVariant>{QString::fromLatin1(XsSession::Bob), QVariant::fromValue(bob), QVariant::fromValue(ZELQ_ULONG(7))}));
        QVERIFY(memberAtSignal);

        // No outcome is set this time, so the removal stands. The spy is not cleared in between:
        // its size must still be 1, the refusal from before.
        QCOMPARE(friends->removeContact(bob), 1);
        XsSession::drain();
        QCOMPARE(failed.size(), 1);
        QVERIFY(friends->getMemberIds().isEmpty());
        QCOMPARE(contacts()->findContactId(QString::fromLatin1(XsSession::Bob)), ZELQ_INVALID_ID);
    }

    void lookupsFollowChanges()
    {
        // The lookups are served from what the service keeps of the contacts: every change of the
        // contacts, the number rules or the user shows in the next answer.
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        const ZELQ_ULONG bob = friends->getMemberIds().first();
        const QString bobAccount = QString::fromLatin1(XsSession::Bob);
        QCOMPARE(contacts()->getGroupNameByAccount(bobAccount), QStringLiteral("Friends"));

        // Moved, and its group renamed.
        QCOMPARE(contacts()->moveContact(bob, QStringLiteral("Friends"), QStringLiteral("Work")), 0);
        QCOMPARE(contacts()->getGroupNameByAccount(bobAccount), QStringLiteral("Work"));
        // The rename touches the group and not the contact, yet the lookup by Bob's account must
        // give the new name at once.
        QCOMPARE(contacts()->getGroup(QStringLiteral("Work"))->rename(QStringLiteral("Office")), 1);
        QCOMPARE(contacts()->getGroupNameByAccount(bobAccount), QStringLiteral("Office"));
        QCOMPARE(contacts()->getContact(bob)->getGroupName(), QStringLiteral("Office"));

        // A number-only contact: found by any form of its number, then under its new number only.
        const XS_ContactGroupSP office = contacts()->getGroup(QStringLiteral("Office"));
        XS_ContactData plumber;
        plumber.name = QStringLiteral("Plumber");
        plumber.number = QStringLiteral("+375296660002");
        const ZELQ_ULONG id = office->addContact(plumber);
        QCOMPARE(contacts()->findContactId(QStringLiteral("29 666-00-02")), id);
        QCOMPARE(contacts()->findContactIdByNumber(QStringLiteral("296660002")), id);
        // getData is copied into a record of the test's own. Editing it changes nothing until
        // modify is called with it.
        XS_ContactData edit = contacts()->getContact(id)->getData();
        edit.number = QStringLiteral("+375296660003");
        edit.name = QStringLiteral("Plumber Two");
        QCOMPARE(contacts()->getContact(id)->modify(edit), 0);
        // After the edit the old number must find nothing in both lookups. An index that added the
        // new number without dropping the old one would fail here.
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660002")), ZELQ_INVALID_ID);
        QCOMPARE(contacts()->findContactIdByNumber(QStringLiteral("296660002")), ZELQ_INVALID_ID);
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660003")), id);
        QCOMPARE(contacts()->getContact(id)->getData().name, QStringLiteral("Plumber Two"));

        // The short form follows the country code.
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+7"));
        // With +7 set, 296660003 no longer stands for +375296660003. What is kept under converted
        // numbers has to be built again when the code changes, and once more when it is set back.
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660003")), ZELQ_INVALID_ID);
        QCOMPARE(contacts()->findContactId(QStringLiteral("+375296660003")), id);
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+375"));
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660003")), id);

        // Written to the world directly (a restore), and removed.
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE contacts SET name = 'Robert' WHERE id = :id"),
                                                         {{QStringLiteral("id"), qint64(bob)}}));
        QCOMPARE(contacts()->getContact(bob)->getData().name, QStringLiteral("Robert"));
        // Bob was moved to Work, which is now called Office, so he is removed through that group.
        // The lookups after this line run before the drain and must already miss him.
        QCOMPARE(office->removeContact(bob), 1);
        QCOMPARE(contacts()->findContactId(bobAccount), ZELQ_INVALID_ID);
        QCOMPARE(contacts()->getGroupNameByAccount(bobAccount), QString());
        QVERIFY(contacts()->getContact(bob).isNull());
        XsSession::drain();

        // Another user has contacts of their own.
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        QVERIFY(XsSession::signIn(XsSession::Bob, QStringLiteral("bob-pw")));
        // The plumber stays in Alice's list. For Bob neither the number nor the id may lead to it,
        // so what was kept for Alice must not answer for the next user.
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660003")), ZELQ_INVALID_ID);
        QVERIFY(contacts()->getContact(id).isNull());
    }

    // A contact's edit, move or removal is taken into the kept lookups in place (at 50,000
    // contacts reading them all again held the client a third of a second): after each, every
    // lookup answers as lookups read afresh do. The contacts share numbers, so that the next
    // contact of a number is found when the first leaves it.
    void lookupsAfterAChangeEqualFreshOnes_data()
    {
        // Each row names one change, and the test body maps the text to its branch. The person
        // removed in the last row is reached by the closing else, which has no text of its own to
        // compare.
        QTest::addColumn<QString>("change");
        QTest::newRow("number changed") << QStringLiteral("number");
        QTest::newRow("shared number dropped") << QStringLiteral("shared");
        QTest::newRow("number made an account's") << QStringLiteral("account");
        QTest::newRow("edited on another device") << QStringLiteral("remote");
        QTest::newRow("moved") << QStringLiteral("moved");
        QTest::newRow("removed") << QStringLiteral("removed");
        QTest::newRow("removed on another device") << QStringLiteral("remoteRemoved");
        QTest::newRow("person of the service removed") << QStringLiteral("bobRemoved");
    }

    // Writes the answers of several lookups for a fixed set of keys into strings, once after the
    // change was taken in place and once after a full new reading, and compares the two lists. No
    // expected values are written down: the new reading is the measure.
    void lookupsAfterAChangeEqualFreshOnes()
    {
        QFETCH(QString, change);
        const XS_ContactGroupSP work = contacts()->getGroup(QStringLiteral("Work"));
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        const ZELQ_ULONG bob = friends->getMemberIds().first();
        const auto add = [&](const char* name, const char* number, const char* mobile) {
            XS_ContactData data;
            data.name = QString::fromLatin1(name);
            data.number = QString::fromLatin1(number);
            data.mobileNumber = QString::fromLatin1(mobile);
            return work->addContact(data);
        };
        // Three contacts overlap on purpose. First has numbers ending in 1 and 2, Second 3 and 2,
        // Third 4 and 1. When First gives up the 1, Third has to be found there, and when it gives
        // up the 2, Second has to.
        const ZELQ_ULONG first = add("First", "+375296660001", "+375296660002");
        const ZELQ_ULONG second = add("Second", "29 666-00-03", "296660002");   // shares First's mobile
        add("Third", "+375296660004", "+375296660001");                         // First's number as its mobile
        // A temporary row belongs to the mix, as getContactInfo knows such people too and a change
        // of a contact must not lose them.
        XS_ContactData typed;
        typed.number = QStringLiteral("+375296660005");
        contacts()->addTempContact(typed);
        XsSession::drain();

        // The keys cover the three contacts, the temporary number ending in 5, and the number
        // ending in 6, which is free until the first change gives it to First. Bob is asked for by
        // account and by short number, and Carol by account.
        const QStringList keys{QStringLiteral("+375296660001"), QStringLiteral("296660002"), QStringLiteral("29 666-00-03"),
                               QStringLiteral("296660004"),    QStringLiteral("296660005"), QStringLiteral("296660006"),
                               QString::fromLatin1(XsSession::Bob), QString::fromLatin1(XsSession::Carol), QStringLiteral("290000002")};
        const QString owner = QString::fromLatin1(XsSession::Alice);
        const auto answers = [&] {
            QStringList out;
            for (const QString& key : keys) {
                XS_ContactData info;
                const int found = contacts()->getContactInfo(key, info);
                // Everything the lookups say about a key goes into one line, so a failed
                // comparison shows which key and which lookup differ. The last arg call takes both
                // strings together, so the name is not itself searched for place markers.
                out.append(QStringLiteral("%1: %2 %3 %4 %5 %6 %7 [%8]")
                               .arg(key)
                               .arg(contacts()->findContactId(key))
                               .arg(contacts()->findContactIdByNumber(key))
                               .arg(XS_LocalContactService::findContact(owner, key, first))
                               .arg(XS_LocalContactService::findContact(owner, key, second))
                               .arg(found)
                               .arg(info.name, contacts()->getGroupNameByAccount(key)));
            }
            return out;
        };
        answers();   // the lookups read once, as before any change

        XS_ContactData edit = contacts()->getContact(first)->getData();
        if (change == QLatin1String("number")) {
            // First leaves the number ending in 1, which Third has as its mobile number, and takes
            // the free one ending in 6.
            edit.number = QStringLiteral("+375296660006");
            QCOMPARE(contacts()->getContact(first)->modify(edit), 0);
        } else if (change == QLatin1String("shared")) {
            // First drops the mobile number it shares with Second. The key must now lead to Second
            // and not to nothing.
            edit.mobileNumber.clear();
            QCOMPARE(contacts()->getContact(first)->modify(edit), 0);
        } else if (change == QLatin1String("account")) {
            // A contact known by a plain number gets Carol's account as its number. It has to be
            // found by her account afterwards and no longer by the number ending in 1.
            edit.number = QString::fromLatin1(XsSession::Carol);
            QCOMPARE(contacts()->getContact(first)->modify(edit), 0);
        } else if (change == QLatin1String("remote")) {
            // Bob's new mobile number is Second's main number, written differently. The change
            // comes in as an event, the way another device would report it, and not through
            // modify.
            XS_ContactData bobs = contacts()->getContact(bob)->getData();
            bobs.mobileNumber = QStringLiteral("+375296660003");
            XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactInfoChanged"), {QVariant::fromValue(bob), QVariant::fromValue(bobs)});
        } else if (change == QLatin1String("moved")) {
            QCOMPARE(contacts()->moveContact(first, QStringLiteral("Work"), QStringLiteral("Friends")), 0);
        } else if (change == QLatin1String("removed")) {
            QCOMPARE(work->removeContact(first), 1);
        } else if (change == QLatin1String("remoteRemoved")) {
            XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactDel"), {QStringLiteral("Work"), QVariant::fromValue(second)});
        } else {
            QCOMPARE(friends->removeContact(bob), 1);
        }
        // The remote changes arrive as events and the local ones wait for their verdicts. Without
        // the drain, the answers could be taken before the change is in.
        XsSession::drain();
        const QStringList kept = answers();

        // Read afresh: the number rules changed and back.
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+7"));
        // The answers under +7 are not looked at, but asking is necessary: it makes the lookups
        // read everything under the other rules. Setting the code back then forces another
        // complete reading and cannot fall back on what was kept before.
        answers();
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+375"));
        QCOMPARE(kept, answers());
    }

    // The disk full as a contact is added: refused, not found afterwards by its number either;
    // with room again it is added.
    void addContactOnAFullDiskIsRefused()
    {
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        QVERIFY(friends);
        // Kept as a number, because getMemberIds is asked again after the failed addition and must
        // give the same size.
        const int before = friends->getMemberIds().size();
        XS_ContactData plumber;
        plumber.name = QStringLiteral("Plumber");
        plumber.number = QStringLiteral("+375296660002");
        {
            // The disk counts as full while this object lives. The braces end it before the second
            // attempt, so the order of the blocks decides which addition has room.
            KqFullDisk full;
            QVERIFY(full.isSet());
            QCOMPARE(friends->addContact(plumber), ZELQ_INVALID_ID);
        }
        XsSession::drain();
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660002")), ZELQ_INVALID_ID);
        QCOMPARE(friends->getMemberIds().size(), before);
        // The same record again. If the failed attempt had left its number behind, this would be
        // refused as an existing contact.
        const ZELQ_ULONG id = friends->addContact(plumber);
        QVERIFY(id != ZELQ_INVALID_ID);
        QCOMPARE(contacts()->findContactId(QStringLiteral("296660002")), id);
    }

    // The queries repeat after each kind of change with the search's kept data already built, so
    // an answer left from before would show. Results are compared as ordered lists, and the order
    // is that of the groups and of the members in them.
    void localSearchFollowsChanges()
    {
        // The local search keeps what it looks in between keystrokes: every change of the
        // contacts, their groups, the number rules or the user shows in the next answer, in the
        // order of the contact list.
        const auto search = [](const char* text) { return contacts()->searchLocal(QString::fromUtf8(text)); };
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        const XS_ContactGroupSP work = contacts()->getGroup(QStringLiteral("Work"));
        const ZELQ_ULONG bob = friends->getMemberIds().first();
        QCOMPARE(search("bo"), QList<ZELQ_ULONG>{bob});

        XS_ContactData bonnie;
        bonnie.name = QStringLiteral("Bonnie");
        // Written with a leading 0 and a dash. Under +375 it is the telephone +375296660002, which
        // is what the search with the spaced international form relies on.
        bonnie.number = QStringLiteral("029-6660002");
        const ZELQ_ULONG bon = work->addContact(bonnie);
        QVERIFY(bon != ZELQ_INVALID_ID);
        // Friends comes before Work, so Bob stands before Bonnie. After his move he is the last
        // member of Work, and the same search gives the two in reverse order.
        QCOMPARE(search("bo"), (QList<ZELQ_ULONG>{bob, bon}));
        QCOMPARE(search("+375 29 666-00-02"), QList<ZELQ_ULONG>{bon});

        // Moved behind Bonnie; then renamed in the world directly (a restore).
        QCOMPARE(contacts()->moveContact(bob, QStringLiteral("Friends"), QStringLiteral("Work")), 0);
        QCOMPARE(search("bo"), (QList<ZELQ_ULONG>{bon, bob}));
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE contacts SET name = 'Robert' WHERE id = :id"),
                                                         {{QStringLiteral("id"), qint64(bob)}}));
        QCOMPARE(search("robert"), QList<ZELQ_ULONG>{bob});

        // Modified, then under other number rules.
        XS_ContactData edit = contacts()->getContact(bon)->getData();
        edit.name = QStringLiteral("Bonita");
        QCOMPARE(contacts()->getContact(bon)->modify(edit), 0);
        QCOMPARE(search("bonita"), QList<ZELQ_ULONG>{bon});
        // The old name must find nothing once the new one is stored; finding the new name alone
        // would not prove that the old text is gone.
        QCOMPARE(search("bonnie"), QList<ZELQ_ULONG>{});
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+7"));
        // Under +7 the stored 029-6660002 is a number of another country than the one typed. Back
        // under +375 both are the same telephone again.
        QCOMPARE(search("+375 29 666-00-02"), QList<ZELQ_ULONG>{});
        XS_LoginFactory::getService()->setCountryCode(QStringLiteral("+375"));
        QCOMPARE(search("+375 29 666-00-02"), QList<ZELQ_ULONG>{bon});

        // Removed; and another user's list.
        QCOMPARE(work->removeContact(bon), 1);
        QCOMPARE(search("bonita"), QList<ZELQ_ULONG>{});
        XsSession::drain();
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        QVERIFY(XsSession::signIn(XsSession::Bob, QStringLiteral("bob-pw")));
        // The contact named Robert still exists in Alice's list, so an empty answer for Bob shows
        // that the search is bound to the signed-in user.
        QCOMPARE(search("robert"), QList<ZELQ_ULONG>{});
    }

    void groupChanges()
    {
        QCOMPARE(contacts()->addGroup(QStringLiteral("Family")), 1);
        // A name that is taken gives 0 and adds no second group. New groups go to the end of the
        // list, as the next line checks.
        QCOMPARE(contacts()->addGroup(QStringLiteral("Family")), 0);
        QCOMPARE(contacts()->getGroupNames().last(), QStringLiteral("Family"));

        // Created at once, then undone by the server.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactService::addGroup"), 1, 12);
        QSignalSpy addFailed(contacts().data(), &XS_ContactService::sigContactGroupAddFailed);
        QCOMPARE(contacts()->addGroup(QStringLiteral("Doomed")), 1);
        // Checked before the event loop turns: until the server's verdict arrives the group exists
        // for the client.
        QVERIFY(contacts()->getGroupNames().contains(QStringLiteral("Doomed")));
        QTRY_COMPARE(addFailed.size(), 1);
        // The signal hands on the group's name and the second code, 12. The 1 set as the result
        // does not appear in it.
        QCOMPARE(addFailed.first(), (QList<QVariant>{QStringLiteral("Doomed"), QVariant::fromValue(ZELQ_ULONG(12))}));
        QVERIFY(!contacts()->getGroupNames().contains(QStringLiteral("Doomed")));

        // A group asked for without a name gets the default name and is announced.
        QSignalSpy added(contacts().data(), &XS_ContactService::sigContactGroupAdd);
        QCOMPARE(contacts()->addGroup(QString()), 1);
        QTRY_COMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), QStringLiteral("新的分组"));

        // Rename keeps the object; a move answers 0; deleting a group deletes its contacts.
        const XS_ContactGroupSP friends = contacts()->getGroup(QStringLiteral("Friends"));
        const ZELQ_ULONG bob = friends->getMemberIds().first();
        // Work exists already, so the rename answers 0 and the group keeps its name. The next line
        // tries a free name and gets 1.
        QCOMPARE(friends->rename(QStringLiteral("Work")), 0);
        QCOMPARE(friends->rename(QStringLiteral("Pals")), 1);
        QCOMPARE(friends->getName(), QStringLiteral("Pals"));
        // The group object is the same one under the new name, so callers who hold it need not ask
        // for it again.
        QCOMPARE(contacts()->getGroup(QStringLiteral("Pals")), friends);
        // Friends is no longer a group's name after the rename, and the move is refused with 1.
        // For a move 0 is the good answer, unlike for addGroup, rename and deleteGroup.
        QCOMPARE(contacts()->moveContact(bob, QStringLiteral("Friends"), QStringLiteral("Family")), 1);
        QCOMPARE(contacts()->moveContact(bob, QStringLiteral("Pals"), QStringLiteral("Family")), 0);
        QCOMPARE(contacts()->getContact(bob)->getGroupName(), QStringLiteral("Family"));
        QCOMPARE(contacts()->deleteGroup(QStringLiteral("Family")), 1);
        QCOMPARE(contacts()->deleteGroup(QStringLiteral("Family")), 0);
        // Bob had been moved into Family and goes with it. A contact is in one group at a time, so
        // none is left for him elsewhere.
        QVERIFY(contacts()->getContact(bob).isNull());
        // The renamed group keeps its first place, and the group with the default name stands last
        // because it was added last.
        QCOMPARE(contacts()->getGroupNames(), (QStringList{QStringLiteral("Pals"), QStringLiteral("Work"), QStringLiteral("新的分组")}));
        XsSession::drain();
    }

    void modifyContact()
    {
        const XS_ContactGroupSP work = contacts()->getGroup(QStringLiteral("Work"));
        XS_ContactData mine;
        mine.name = QStringLiteral("Old Chen");
        mine.number = QStringLiteral("+375296660001");
        const ZELQ_ULONG chen = work->addContact(mine);
        XS_ContactData other;
        other.name = QStringLiteral("Plumber");
        other.number = QStringLiteral("+375296660002");
        const ZELQ_ULONG plumber = work->addContact(other);
        // Lets the verdicts of the two additions arrive first, so the spies made below see the
        // signals of the edits alone.
        XsSession::drain();

        const XS_ContactSP contact = contacts()->getContact(plumber);
        QSignalSpy objectChanged(contact.data(), &XS_Contact::sigContactInfoChanged);
        QSignalSpy serviceChanged(contacts().data(), &XS_ContactService::sigContactInfoChanged);
        XS_ContactData edit = contact->getData();
        edit.number = QStringLiteral("29 666-00-01");   // Old Chen's number in another form
        // Result 2 means that the number belongs to another contact. The comparison works on the
        // converted numbers: 29 666-00-01 and +375296660001 are one telephone.
        QCOMPARE(contact->modify(edit), 2);
        edit.number = QStringLiteral("+375296660003");
        edit.email = QStringLiteral("fix@example.com");
        // The same record with a free number is accepted with 0. That one service signal arrives
        // in total shows that the refused edit announced nothing.
        QCOMPARE(contact->modify(edit), 0);
        QCOMPARE(objectChanged.size(), 0);
        QTRY_COMPARE(serviceChanged.size(), 1);
        QCOMPARE(serviceChanged.first().first().value<ZELQ_ULONG>(), plumber);
        // The object's spy is not waited for by itself. The contact's own signal must have come by
        // the time the service's is seen, because first() needs an entry to return.
        QCOMPARE(objectChanged.first().first().value<XS_ContactData>().email, QStringLiteral("fix@example.com"));
        QCOMPARE(contacts()->findContactIdByNumber(QStringLiteral("296660003")), plumber);
        // Old Chen still owns the number the refused edit asked for.
        QCOMPARE(contacts()->findContactIdByNumber(QStringLiteral("296660001")), chen);
    }

    void remoteEventsAndSync()
    {
        QSignalSpy request(contacts().data(), &XS_ContactService::sigContactRecvAddReq);
        QSignalSpy watch(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresAddReq);
        // The event names the caller by a short number. The service turns it into the full account
        // before it passes the request on, which the comparison with Carol's account shows.
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactRecvAddReq"), {QStringLiteral("290000003")});
        // Waiting for the presence signal is enough for both: the contact request must have been
        // signalled by then, as the next line reads its count without waiting.
        QTRY_COMPARE(watch.size(), 1);
        QCOMPARE(request.size(), 1);
        QCOMPARE(request.first().first().toString(), QString::fromLatin1(XsSession::Carol));

        // Another device adds a contact: service and group object both hear it.
        const XS_ContactGroupSP work = contacts()->getGroup(QStringLiteral("Work"));
        QSignalSpy serviceAdd(contacts().data(), &XS_ContactService::sigContactAdd);
        QSignalSpy groupAdd(work.data(), &XS_ContactGroup::sigContactAdd);
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactAdd"), {QStringLiteral("Work"), QString::fromLatin1(XsSession::Carol)});
        QTRY_COMPARE(groupAdd.size(), 1);
        QCOMPARE(serviceAdd.first().first().toString(), QStringLiteral("Work"));
        // The id the group announced must be that of its one member, so a handler can look the
        // contact up with it straight away.
        QCOMPARE(work->getMemberIds(), QList<ZELQ_ULONG>{groupAdd.first().first().value<ZELQ_ULONG>()});

        QSignalSpy progress(contacts().data(), &XS_ContactService::sigSyncContactProgress);
        QSignalSpy completed(contacts().data(), &XS_ContactService::sigSyncContactCompleted);
        QSignalSpy restored(contacts().data(), &XS_ContactService::sigRestoreContactSuccess);
        QCOMPARE(contacts()->startSync(1), 0);
        // startSync has merely been accepted here; the progress begins when the event loop runs. A
        // view can connect or show its progress bar after the call.
        QCOMPARE(progress.size(), 0);
        // The wait is for the restore signal because it comes after the progress and the
        // completion. By then progress has been reported four times, the last at 100.
        QTRY_COMPARE(restored.size(), 1);
        QCOMPARE(progress.size(), 4);
        QCOMPARE(progress.last().last().value<ZELQ_ULONG>(), 100u);
        QCOMPARE(completed.first(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(1)), QVariant::fromValue(ZELQ_BOOL(1)), QVariant::fromValue(ZELQ_ULONG(0))}));
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactService::startSync"), 0, 9);
        QCOMPARE(contacts()->startSync(3), 0);
        QTRY_COMPARE(completed.size(), 2);
        // A failed run still ends with a completed signal. Its values are the type asked for, a
        // false success flag and the error code 9.
        QCOMPARE(completed.last(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(3)), QVariant::fromValue(ZELQ_BOOL(0)), QVariant::fromValue(ZELQ_ULONG(9))}));
        // Type 2 is turned away by the return value itself, while a failure of types 1 and 3 is
        // reported by signal.
        QCOMPARE(contacts()->startSync(2), 1);
    }

    void backupAndRestoreReplaceTheList()
    {
        // The server's copy is the world file's list at first; a backup replaces it with the
        // user's, a restore replaces the user's list with it and reports what left the list.
        const QString dataDir = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir);
        const ZELQ_ULONG bob = contacts()->getGroup(QStringLiteral("Friends"))->getMemberIds().first();
        QCOMPARE(contacts()->addGroup(QStringLiteral("Family")), 1);
        XS_ContactData carolData = personData(XsSession::Carol);
        const ZELQ_ULONG carol = contacts()->getGroup(QStringLiteral("Family"))->addContact(carolData);
        XsSession::drain();
        QSignalSpy completed(contacts().data(), &XS_ContactService::sigSyncContactCompleted);
        // Type 3 is the backup, type 1 further down the restore. The completion has to be awaited
        // before the list is changed again, or the changes might end up in the server's copy.
        QCOMPARE(contacts()->startSync(3), 0);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.last().at(1).value<ZELQ_BOOL>(), ZELQ_TRUE);

        // Changes after the backup: Family gone (with Carol), a new group, Dave in Work, Bob renamed.
        QCOMPARE(contacts()->deleteGroup(QStringLiteral("Family")), 1);
        QCOMPARE(contacts()->addGroup(QStringLiteral("Later")), 1);
        XS_ContactData daveData = personData(XsSession::Dave);
        // The id is kept because Dave is gone by the time his removal is reported, and the handler
        // can then recognise him by the id alone.
        const ZELQ_ULONG dave = contacts()->getGroup(QStringLiteral("Work"))->addContact(daveData);
        XS_ContactData renamed = contacts()->getContact(bob)->getData();
        renamed.name = QStringLiteral("Bobby");
        QCOMPARE(contacts()->getContact(bob)->modify(renamed), 0);
        XsSession::drain();

        // One list for several signals. Separate spies would give the counts but not the order
        // between different signals, and the order is what is checked below.
        QStringList events;
        const XS_ContactServiceSP service = contacts();
        connect(service.data(), &XS_ContactService::sigContactDel, this,
                [&](const QString& group, ZELQ_ULONG id) { events.append(QStringLiteral("del %1 %2").arg(group).arg(id == dave ? "Dave" : "?")); });
        connect(service.data(), &XS_ContactService::sigContactGroupDel, this, [&](const QString& name) { events.append("group del " + name); });
        connect(service.data(), &XS_ContactService::sigContactInfoChanged, this,
                [&](ZELQ_ULONG id) { events.append(id == bob ? QStringLiteral("changed Bob") : QStringLiteral("changed ?")); });
        connect(service.data(), &XS_ContactService::sigSyncContactCompleted, this,
                [&](ZELQ_ULONG type, ZELQ_BOOL ok, ZELQ_ULONG error) { events.append(QStringLiteral("completed %1 %2 %3").arg(type).arg(ok).arg(error)); });
        connect(service.data(), &XS_ContactService::sigRestoreContactSuccess, this, [&] { events.append("restored"); });
        QCOMPARE(contacts()->startSync(1), 0);
        QTRY_VERIFY(events.contains("restored"));
        // Removals come first, then the changed contact, then the completion and at last the
        // restore signal, so a handler of the last one sees the finished list. Family and Carol
        // come back too, but no handler for additions is connected here, so they leave no entry.
        QCOMPARE(events, (QStringList{"del Work Dave", "group del Later", "changed Bob", "completed 1 1 0", "restored"}));
        const auto listed = [] {
            QStringList out;
            // Groups without contacts add nothing to this list. That is why the group names are
            // compared separately: Work is empty after the restore and would not be missed.
            for (const QString& group : contacts()->getGroupNames())
                for (const ZELQ_ULONG id : contacts()->getGroup(group)->getMemberIds())
                    out.append(group + QLatin1Char(':') + contacts()->getContact(id)->getData().name + QLatin1Char(':') + QString::number(id));
            return out;
        };
        // The ids are part of the expectation. Carol was deleted with her group, and the restore
        // must bring her back under the id she had.
        const QStringList expected{QStringLiteral("Friends:Bob:%1").arg(bob), QStringLiteral("Family:Carol:%1").arg(carol)};
        QCOMPARE(listed(), expected);
        QCOMPARE(contacts()->getGroupNames(), (QStringList{"Friends", "Work", "Family"}));

        // A failed restore changes nothing.
        QCOMPARE(contacts()->addGroup(QStringLiteral("Kept")), 1);
        XsSession::drain();
        events.clear();
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactService::startSync"), 0, 9);
        QCOMPARE(contacts()->startSync(1), 0);
        // A failed restore is reported by the completion alone: no removal, no change and no
        // restore signal. The flag is 0 and the code is the 9 set above.
        QTRY_COMPARE(events, QStringList{"completed 1 0 9"});
        QVERIFY(contacts()->getGroupNames().contains(QStringLiteral("Kept")));

        // Both the list and the server's copy survive a restart.
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        XS_LocalBackend::instance()->closeWorld();
        // The base is started again on the same data folder, whose path was read while the first
        // world was open. What is found afterwards can only come from disk.
        QCOMPARE(XsTest::startBase(dataDir), 0);
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        QCOMPARE(listed(), expected);
        QSignalSpy again(contacts().data(), &XS_ContactService::sigRestoreContactSuccess);
        QCOMPARE(contacts()->startSync(1), 0);
        QTRY_COMPARE(again.size(), 1);
        // The empty group Kept existed before the restart and is not in the server's copy. That it
        // disappears shows that the copy was read again from disk and replaced the list.
        QCOMPARE(contacts()->getGroupNames(), (QStringList{"Friends", "Work", "Family"}));
        QCOMPARE(listed(), expected);
    }

    void restoreWithoutACopyFails()
    {
        // A user the world file gave no list has no copy on the server: nothing to restore.
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        // Carol starts without a list, so her group Mine is the one thing a wrong restore could
        // take away.
        QVERIFY(XsSession::signIn(XsSession::Carol, QStringLiteral("carol-pw")));
        QCOMPARE(contacts()->addGroup(QStringLiteral("Mine")), 1);
        XsSession::drain();
        QSignalSpy completed(contacts().data(), &XS_ContactService::sigSyncContactCompleted);
        QSignalSpy restored(contacts().data(), &XS_ContactService::sigRestoreContactSuccess);
        QCOMPARE(contacts()->startSync(1), 0);
        QTRY_COMPARE(completed.size(), 1);
        // The values are type 1, no success and error 2. The restore was accepted with 0 first, so
        // the missing copy is learned from this signal and not from the return value.
        QCOMPARE(completed.first(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(1)), QVariant::fromValue(ZELQ_BOOL(0)), QVariant::fromValue(ZELQ_ULONG(2))}));
        QCOMPARE(restored.size(), 0);
        QCOMPARE(contacts()->getGroupNames(), QStringList{QStringLiteral("Mine")});
    }

    // An import's batches: each stored whole with the import's progress, judged against the
    // contacts and the entries before it; a refused batch stores nothing; an import dropped
    // before its end is told once at the next sign-in, a finished one never.
    void importBatches()
    {
        // The number goes in as it is, so an entry can carry a telephone, an account or nothing in
        // either field.
        const auto entry = [](const char* group, const char* name, const QString& mobile, const QString& serviceNumber = QString()) {
            XS_ContactImportEntry e;
            e.groupName = QString::fromUtf8(group);
            e.data.name = QString::fromUtf8(name);
            e.data.mobileNumber = mobile;
            e.data.serviceNumber = serviceNumber;
            return e;
        };
        const QString bob = QString::fromLatin1(XsSession::Bob);
        // The 9 is the number of entries announced for the whole import: seven in the first batch
        // and two in the second.
        XS_ContactImportSP import = contacts()->createImport(QStringLiteral("people.csv"), 9);
        QVERIFY(import);
        QList<XS_ContactImportEntry> batch{
            entry("Imported", "Ann", QStringLiteral("+375297000001")),
            entry("Imported", "Ann again", QStringLiteral("29 700-00-01")),   // the entry before it, in another form
            entry("Friends", "Bob's mobile", bob),                            // a number of a contact
            entry("Imported", "", QStringLiteral("+375297000002")),           // no name
            entry(" ", "No group", QStringLiteral("+375297000003")),
            entry("Friends", "Bob by account", QString(), bob),               // a second contact of an account
            entry("Work", "Carol", QString(), QString::fromLatin1(XsSession::Carol)),
        };
        QStringList newGroups;
        // True means the batch was stored, not that each entry was added. The verdicts and new ids
        // are written into the entries, which is why the batch is no constant.
        QVERIFY(import->addBatch(batch, newGroups));
        // The blank group name creates no group, and the groups that existed are not reported as
        // new.
        QCOMPARE(newGroups, QStringList{QStringLiteral("Imported")});
        QList<int> results;
        for (const XS_ContactImportEntry& e : std::as_const(batch))
            results << e.result;
        using E = XS_ContactImportEntry;
        // In order: Ann is added, her number in another form exists, Bob's number exists, the
        // missing name and the blank group are refused, a second contact for Bob's account is
        // refused, and Carol is added. A taken number thus gives Exists, a taken account Refused.
        QCOMPARE(results, (QList<int>{E::Added, E::Exists, E::Exists, E::Refused, E::Refused, E::Refused, E::Added}));
        QCOMPARE(contacts()->getGroupNames(), (QStringList{QStringLiteral("Friends"), QStringLiteral("Work"), QStringLiteral("Imported")}));
        QCOMPARE(contacts()->getGroup(QStringLiteral("Imported"))->getMemberIds(), QList<ZELQ_ULONG>{batch.at(0).id});
        QCOMPARE(contacts()->findContactIdByNumber(QStringLiteral("297000001")), batch.at(0).id);
        QCOMPARE(contacts()->getContact(batch.at(6).id)->getAccount(), QString::fromLatin1(XsSession::Carol));
        QCOMPARE(contacts()->findContactId(QString::fromLatin1(XsSession::Carol)), batch.at(6).id);

        // The next batch sees the first's contacts; a refused one stores nothing, its group neither.
        QList<XS_ContactImportEntry> next{entry("Imported", "Ann once more", QStringLiteral("297000001")),
                                          entry("Later", "Dan", QStringLiteral("+375297000004"))};
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactImport::addBatch"), 1);
        QVERIFY(!import->addBatch(next, newGroups));
        // After a refused batch the entries count as undecided, so the caller can pass the same
        // list again, as the test does two lines below.
        QCOMPARE(next.at(1).result, int(E::Pending));
        QVERIFY(contacts()->getGroup(QStringLiteral("Later")).isNull());
        QVERIFY(import->addBatch(next, newGroups));
        QCOMPARE(next.at(0).result, int(E::Exists));
        // Dan and his group are stored at the second attempt. Had the refused one left anything
        // behind, he would be Exists here.
        QCOMPARE(next.at(1).result, int(E::Added));

        // While it runs it is no import cut short; dropped before its end, it is told once.
        QCOMPARE(contacts()->takeUnfinishedImports().size(), 0);
        import.reset();
        const QList<XS_ContactImportState> told = contacts()->takeUnfinishedImports();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().source, QStringLiteral("people.csv"));
        // Both batches count as done, 7 + 2 = 9, and the refused attempt does not. Added are Ann,
        // Carol and Dan. Though 9 of 9 are done, the import is told, because finish was not called
        // before it was dropped.
        QCOMPARE((QList<int>{told.first().total, told.first().done, told.first().added}), (QList<int>{9, 9, 3}));
        QCOMPARE(contacts()->takeUnfinishedImports().size(), 0);
        XS_ContactImportSP finished = contacts()->createImport(QStringLiteral("more.csv"), 1);
        QList<XS_ContactImportEntry> one{entry("Imported", "Eve", QStringLiteral("+375297000005"))};
        QVERIFY(finished->addBatch(one, newGroups));
        finished->finish();
        // After finish the object takes no more batches and answers false.
        QVERIFY(!finished->addBatch(one, newGroups));
        finished.reset();
        QCOMPARE(contacts()->takeUnfinishedImports().size(), 0);
    }

    // What the next start makes of an import's row: one cut short (dropped before its end) is told
    // once, also when a full disk keeps its row at that sign-in, and so is a row of an earlier
    // version or of an import whose mark could not be made (the account's folder a file); one
    // that finished is never told, also when a full disk kept its row through the sign-out and the
    // exit, and such a row goes at the next import of the same run. No mark is left behind.
    void importsLeftBehind_data()
    {
        // The road is more than a label: the test picks its branches by how the text begins and
        // ends. A changed wording can send a row down another branch.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("told");
        const QStringList people{QStringLiteral("people.csv")};
        QTest::newRow("cut short") << "cut short" << people;
        QTest::newRow("finished on a full disk") << "finished on a full disk" << QStringList();
        QTest::newRow("finished on a full disk, then another cut short")
            << "finished on a full disk, another" << QStringList{QStringLiteral("other.csv")};
        QTest::newRow("cut short, told on a full disk") << "cut short, told on a full disk" << people;
        QTest::newRow("cut short, its mark not made") << "no mark, cut short" << people;
        QTest::newRow("finished, its mark not made") << "no mark, finished" << QStringList();
        QTest::newRow("of an earlier version") << "earlier version" << QStringList{QStringLiteral("old.csv")};
    }

    // Brings an import to one of several ends, closes the world, signs in again on the same folder
    // and looks at what is told. An import leaves two traces, a row in the world and a mark file
    // in the account's folder, and both must be gone at the end.
    void importsLeftBehind()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, told);
        const QString dataDir = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir);
        const QString accountFolder = dataDir + QStringLiteral("/Userconf/") + QLatin1String(XsSession::Alice);
        // Counts the table directly, for all owners, as the service's answer cannot show a row it
        // keeps silent about.
        const auto rows = [] { return XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT COUNT(*) FROM contact_imports")).toInt(); };
        const auto marks = [&] { return QDir(accountFolder + QStringLiteral("/imports")).entryList(QDir::Files).size(); };
        // Signs out and closes; opening again is left to the other lambda. A row can so close
        // while the disk is full and start with room.
        const auto restart = [&] {
            XS_LoginFactory::getService()->logout();
            XsSession::drain();
            XS_LocalBackend::instance()->closeWorld();
        };
        const auto startAgain = [&] {
            // A failed check inside a lambda leaves the lambda and not the test. QtTest still
            // records the failure, and the comparisons that follow run on.
            QCOMPARE(XsTest::startBase(dataDir), 0);
            QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        };
        const auto sources = [](const QList<XS_ContactImportState>& states) {
            QStringList out;
            for (const XS_ContactImportState& state : states)
                out << state.source;
            return out;
        };
        QStringList newGroups;
        QList<XS_ContactImportEntry> batch(1);
        batch[0].groupName = QStringLiteral("Imported");
        batch[0].data.name = QStringLiteral("Ann");
        batch[0].data.mobileNumber = QStringLiteral("+375297000001");

        if (road.startsWith(QLatin1String("no mark"))) {
            QVERIFY(QDir().mkpath(dataDir + QStringLiteral("/Userconf")));
            // A plain file takes the place of the account's folder, so no folder for marks can be
            // made below it. It has to be there before createImport, which would otherwise make
            // its mark.
            QFile blocker(accountFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        if (road == QLatin1String("earlier version")) {
            // A row with no mark beside it, stopped at 4 of 10 entries. It is written by SQL
            // because an import of today's service would make a mark as well.
            QVERIFY(XS_LocalBackend::instance()->world().exec(
                QStringLiteral("INSERT INTO contact_imports(owner, importId, source, total, done, added) VALUES (:o, 7, 'old.csv', 10, 4, 4)"),
                {{QStringLiteral("o"), QString::fromLatin1(XsSession::Alice)}}));
            restart();
        } else {
            XS_ContactImportSP import = contacts()->createImport(QStringLiteral("people.csv"), 2);
            QVERIFY(import);
            QCOMPARE(marks(), road.startsWith(QLatin1String("no mark")) ? 0 : 1);
            QVERIFY(import->addBatch(batch, newGroups));
            if (road.startsWith(QLatin1String("finished on a full disk"))) {
                // The full disk covers the last batch, finish and, for one row, the sign-out and
                // the closing as well, since restart is called inside this block.
                KqFullDisk full;
                QVERIFY(full.isSet());
                // A new number, so the batch has something to write. With the old one it could
                // come back as already existing without needing room.
                batch[0].data.mobileNumber = QStringLiteral("+375297000002");
                QVERIFY(!import->addBatch(batch, newGroups));
                import->finish();
                // finish had no room to delete the row, so it stays. That it means a finished
                // import must then be read from somewhere else than the row.
                QCOMPARE(rows(), 1);
                if (!road.endsWith(QLatin1String("another")))
                    restart();
            } else if (road.endsWith(QLatin1String("finished"))) {
                import->finish();
            }
            import.reset();
            if (road.endsWith(QLatin1String("another"))) {
                // With room again: the next import drops the row the full disk kept.
                import = contacts()->createImport(QStringLiteral("other.csv"), 2);
                QVERIFY(import);
                // Still one row, but another one: the kept row was dropped and that of other.csv
                // was added. A count of 2 would mean that the old one stayed.
                QCOMPARE(rows(), 1);
                import.reset();
                restart();
            } else if (XS_LocalBackend::instance()->isReady()) {
                restart();
            }
        }

        startAgain();
        if (road.endsWith(QLatin1String("told on a full disk"))) {
            {
                // The disk is full again as the unfinished import is told, so its row cannot be
                // deleted at that moment. The user is told all the same, and the world is closed
                // with the disk still full.
                KqFullDisk full;
                QVERIFY(full.isSet());
                QCOMPARE(sources(contacts()->takeUnfinishedImports()), told);
                restart();
            }
            startAgain();
            // From here on nothing may be told: the import was reported at the sign-in before,
            // although its row outlived it.
            told.clear();
        }
        QCOMPARE(sources(contacts()->takeUnfinishedImports()), told);
        QCOMPARE(contacts()->takeUnfinishedImports().size(), 0);
        // Whatever the road was, the last sign-in had room on the disk and must leave neither a
        // row nor a mark.
        QCOMPARE(rows(), 0);
        QCOMPARE(marks(), 0);
        // What the batches stored is there whatever the import's end.
        if (road != QLatin1String("earlier version"))
            QVERIFY(contacts()->findContactIdByNumber(QStringLiteral("+375297000001")) != ZELQ_INVALID_ID);
    }

    void changesSurviveARestart()
    {
        // Replaces the session init made by one started from a world file, before the restart is
        // tried on its data folder. Alice has to sign in again for the same reason.
        QVERIFY(!(XsSession::start(XsTest::writeTempFile(QStringLiteral("world.json"), XsSession::worldJson()))).isEmpty());
        const QString dataDir = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir);
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        QCOMPARE(contacts()->addGroup(QStringLiteral("Family")), 1);
        XS_ContactData carol = personData(XsSession::Carol);
        const ZELQ_ULONG id = contacts()->getGroup(QStringLiteral("Family"))->addContact(carol);
        // The verdicts of the two additions must be in before the sign-out, so that the restart is
        // tried on a settled list.
        XsSession::drain();
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        XS_LocalBackend::instance()->closeWorld();

        QCOMPARE(XsTest::startBase(dataDir), 0);
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        QCOMPARE(contacts()->getGroupNames(), (QStringList{QStringLiteral("Friends"), QStringLiteral("Work"), QStringLiteral("Family")}));
        // The contact must come back under the id it had, not merely with the same name.
        QCOMPARE(contacts()->getGroup(QStringLiteral("Family"))->getMemberIds(), QList<ZELQ_ULONG>{id});
        QCOMPARE(contacts()->getContact(id)->getData().name, QStringLiteral("Carol"));
    }
};

// The test class is declared in a source file, so what moc makes of it has to be included at the
// end, after the class is known.
KQ_TEST_MAIN(TestContacts)
#include "tst_contacts.moc"
