// The shipped demo world's directory as the picker sees it: every person with an account can be
// picked by a number that is a service number (the account), people reached only by number have
// none.
#include "kq_common_functions.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QDir>
#include <QFile>

// Starts the local backend on the demo world once, then walks its people table and holds each row
// against its account column. The world file has to be set before the service is initialised, and
// the second test reads through the backend that this start leaves running. Each row becomes a
// contact first, and the number picked from that contact is what gets compared.
class TestDemoDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString worldFile = XS_LocalBackend::appDir() + QStringLiteral("/world/world.json");
        QVERIFY2(QFile::exists(worldFile), qPrintable(worldFile));
        // The data directory and log go under the test's temporary root, while the world file is
        // read from the application directory.
        const QString dir = KqTest::tempRoot() + QStringLiteral("/demo-data");
        QVERIFY(QDir().mkpath(dir));
        XS_BaseInitData init;
        init.dataDir = dir;
        init.logFilePath = dir + QStringLiteral("/trelvane.log");
        init.version = QStringLiteral("V1.7.13.33-01010000");
        init.mode = 1;
        XS_LocalControl::instance()->setWorldFile(worldFile);
        QCOMPARE(XS_BaseService::initial(init), 0);
    }

    void peopleWithAnAccountHaveABundleNumber()
    {
        int withAccount = 0;
        int numberOnly = 0;
        const QList<QVariantMap> people = XS_LocalBackend::instance()->world().select(QStringLiteral("SELECT * FROM people"));
        for (const QVariantMap& row : people) {
            const XS_ContactData person = XS_LocalWorld::contactFromRow(row);
            const QString account = row.value(QStringLiteral("account")).toString();
            const QString number = firstBundleNumber(person);
            if (account.isEmpty()) {
                ++numberOnly;
                QVERIFY2(number.isEmpty(), qPrintable(person.name));
            } else {
                ++withAccount;
                QVERIFY2(!number.isEmpty(), qPrintable(person.name));
                // A non-empty number is not enough: it must resolve to this row's own account, so
                // another person's number fails too.
                QCOMPARE(XS_LocalBackend::instance()->canonical(number), account);
            }
        }
        // With no rows the loop would check nothing and pass, so both kinds of people must have
        // been met; 41 accounts are enough, 40 are not.
        QVERIFY(withAccount > 40);
        QVERIFY(numberOnly > 0);
    }
};

KQ_TEST_MAIN(TestDemoDirectory)
#include "tst_demodirectory.moc"
