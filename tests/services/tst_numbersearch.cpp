// A keyword written as a number (digits with blanks, "-", "(", ")", "." and a leading "+") finds a
// stored number by its digits, however either is grouped: in the personal contacts' search and in
// the directory's alike. Digits are never joined across words, and a keyword with letters or too
// few digits is matched only as written.
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_localbackend.h"
#include "xs_localdirectoryindex.h"
#include "xs_localworld.h"
#include "xs_testsession.h"

namespace {

const QString kPerson = QStringLiteral("史娜天");

} // namespace

class TestNumberSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(!XsSession::start().isEmpty());
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
    }

    void storedNumberFoundByItsDigits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        const QString spaced = QStringLiteral("+375 (25) 100-00-40");
        QTest::newRow("digits only") << spaced << "1000040" << true;
        QTest::newRow("grouped otherwise") << spaced << "25 100-00-40" << true;
        QTest::newRow("international, spaced otherwise") << spaced << "+375 25 1000040" << true;
        QTest::newRow("brackets and blanks") << spaced << "(25) 100 00 40" << true;
        QTest::newRow("every digit") << spaced << "375251000040" << true;
        QTest::newRow("as stored") << spaced << "+375 (25) 100-00-40" << true;
        QTest::newRow("three digits across a bracket") << spaced << "251" << true;
        QTest::newRow("dots stored") << "+375.25.100.00.40" << "25 1000040" << true;
        QTest::newRow("national form stored") << "8 (025) 100-00-40" << "025 100 00 40" << true;
        QTest::newRow("another number") << spaced << "1000041" << false;
        QTest::newRow("digits in another order") << spaced << "25 100-40-00" << false;
        QTest::newRow("a word before the digits") << spaced << "tel1000040" << false;
        QTest::newRow("a plus inside") << spaced << "25+1000040" << false;
        QTest::newRow("two digits apart") << spaced << "5 1" << false;
        // The extension is a word of its own: its digits do not run on from the number's.
        QTest::newRow("number with an extension") << "017-2900000 ext. 12" << "29 00000" << true;
        QTest::newRow("digits joined across a word") << "017-2900000 ext. 12" << "290000012" << false;
        QTest::newRow("two numbers in one field") << "017-2900000, 017-2900001" << "2900000 0172" << false;
    }

    void storedNumberFoundByItsDigits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, found);

        XS_ContactData contact;
        contact.name = kPerson;
        contact.mobileNumber = stored;
        const ZELQ_ULONG id = XS_ContactFactory::getService()->getGroup(QStringLiteral("Work"))->addContact(contact);
        QVERIFY(id != ZELQ_INVALID_ID);
        QCOMPARE(XS_ContactFactory::getService()->searchLocal(typed).contains(id), found);

        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        QVERIFY(world.exec(QStringLiteral("INSERT INTO people(deptId, name, companyNumber, position) VALUES ('D1', :n, :c, 0)"),
                           {{"n", kPerson}, {"c", stored}}));
        const qint64 person = world.scalar(QStringLiteral("SELECT personId FROM people WHERE name = :n"), {{"n", kPerson}}).toLongLong();
        const QList<qint64> inDirectory = XS_LocalDirectoryIndex::instance().matches(world, typed);
        QCOMPARE(inDirectory.contains(person), found);
        QCOMPARE(inDirectory, XS_LocalDirectoryIndex::scan(world, typed));
    }

    // A name with digits is matched as it is written: its digits are no number's.
    void nameWithDigitsMatchesAsWritten()
    {
        XS_ContactData room;
        room.name = QStringLiteral("Lab 2-1");
        room.mobileNumber = QStringLiteral("+375 (29) 555-21-21");
        const ZELQ_ULONG id = XS_ContactFactory::getService()->getGroup(QStringLiteral("Work"))->addContact(room);
        QVERIFY(id != ZELQ_INVALID_ID);
        XS_ContactData other;
        other.name = QStringLiteral("Courier");
        other.mobileNumber = QStringLiteral("+375 (29) 521-00-00");
        const ZELQ_ULONG courier = XS_ContactFactory::getService()->getGroup(QStringLiteral("Work"))->addContact(other);
        const QList<ZELQ_ULONG> found = XS_ContactFactory::getService()->searchLocal(QStringLiteral("2-1"));
        QVERIFY(found.contains(id));
        QVERIFY(!found.contains(courier));
    }
};

KQ_TEST_MAIN(TestNumberSearch)
#include "tst_numbersearch.moc"
