// The control object's general hooks: chosen results, the operation log, reset, and the delays
// and withholds it sets on the backend's delivery.
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_om.h"

#include <QObject>

// Feeds the one shared control object through its setters, then reads the effect back as returned
// results, log entries or the order in which posted callbacks run. Each test takes the same
// instance, so init() resets it first; otherwise a chosen result or a withheld operation would
// carry over into the next test.
class TestControl : public QObject
{
    Q_OBJECT

private slots:
    void init() { XS_LocalControl::instance()->reset(); }

    void chosenResults()
    {
        XS_LocalControl* c = XS_LocalControl::instance();
        const QString op = QStringLiteral("XS_GroupService::createGroup");
        QVERIFY(!c->takeResult(op));
        // Starts at -1 so that the 0 checked below proves resultOr writes the error even when it
        // only hands back the fallback 42.
        int error = -1;
        QCOMPARE(c->resultOr(op, 42, &error), 42);
        QCOMPARE(error, 0);

        c->setResult(op, 9);   // every answer from now on
        c->setNextResult(op, 7, 2);
        // The first one-shot carries error 2, the second none, so error must go back to 0 with the
        // 8 and not keep the 2. After both are used up, the standing 9 answers twice, which shows
        // it is not consumed.
        c->setNextResult(op, 8);
        QCOMPARE(c->resultOr(op, 0, &error), 7);   // one-shots first, in order
        QCOMPARE(error, 2);
        QCOMPARE(c->resultOr(op, 0, &error), 8);
        QCOMPARE(error, 0);
        QCOMPARE(c->resultOr(op, 0), 9);
        QCOMPARE(c->resultOr(op, 0), 9);
        QVERIFY(!c->takeResult(QStringLiteral("XS_Group::requestJoin")));   // per operation

        c->clearResult(op);
        QVERIFY(!c->takeResult(op));
    }

    void logKeepsOrderAndHidesPasswords()
    {
        XS_LocalControl* c = XS_LocalControl::instance();
        QCOMPARE(XS_LoginFactory::initial(), 0);
        const XS_LoginServiceSP login = XS_LoginFactory::getService();
        // Empties the log so that the count of 3 below covers just the three calls that follow.
        c->takeLog();
        login->setCountryCode(QStringLiteral("+375"));
        login->login(QStringLiteral("291000001"), QStringLiteral("s3cret-pw"), 1, false, QString());
        login->modifyPassword(QStringLiteral("s3cret-pw"), QStringLiteral("n3w-pw"));
        const QList<XS_LocalControl::LogEntry> log = c->takeLog();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0).op, QStringLiteral("XS_LoginService::setCountryCode"));
        // The account stays readable while the password is masked. The empty last argument prints
        // as nothing, hence the ", )" at the end.
        QCOMPARE(log.at(1).toString(), QStringLiteral("XS_LoginService::login(291000001, <hidden>, 1, false, )"));
        QCOMPARE(log.at(2).toString(), QStringLiteral("XS_LoginService::modifyPassword(<hidden>, <hidden>)"));
        QVERIFY(c->takeLog().isEmpty());
    }

    void controlDrivesTheBackendDelivery()
    {
        XS_LocalControl* c = XS_LocalControl::instance();
        XS_LocalBackend* backend = XS_LocalBackend::instance();
        QString got;
        c->withhold(QStringLiteral("XS_Group::leave"));
        c->setDelay(QStringLiteral("XS_OmUpgrade::checkUpgrade"), 30);
        backend->post(QStringLiteral("XS_OmUpgrade::checkUpgrade"), nullptr, [&] { got += QLatin1Char('u'); });
        backend->post(QStringLiteral("XS_Group::leave"), nullptr, [&] { got += QLatin1Char('l'); });
        backend->post(QStringLiteral("XS_LoginService::login"), nullptr, [&] { got += QLatin1Char('i'); });
        // Even the post with neither delay nor withhold is still pending, so post() does not run a
        // callback inside the call. Posted as u, l, i, they arrive as i, then u after its delay,
        // then l once released.
        QCOMPARE(c->pending(), 3);
        QCOMPARE(c->pending(QStringLiteral("XS_Group::leave")), 1);
        QTRY_COMPARE(got, QStringLiteral("iu"));
        c->release(QStringLiteral("XS_Group::leave"));
        QTRY_COMPARE(got, QStringLiteral("iul"));
    }

    void resetPutsEverythingBack()
    {
        XS_LocalControl* c = XS_LocalControl::instance();
        // The service must be running, or the getService() check after the reset could not tell a
        // lifted null switch from a factory never started.
        QCOMPARE(XS_OmFactory::initial(), 0);
        c->setInitialFails(XS_LocalControl::Login, 5);
        c->setServiceNull(XS_LocalControl::Om);
        c->setGetterNull(QStringLiteral("XS_OmService::getUpgrade"));
        c->setResult(QStringLiteral("op"), 1);
        c->setNextResult(QStringLiteral("op"), 2);
        c->setDelay(QStringLiteral("op"), 500);
        c->withhold(QStringLiteral("held"));
        bool ran = false;
        XS_LocalBackend::instance()->post(QStringLiteral("held"), nullptr, [&] { ran = true; });
        c->setClock(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        c->record(QStringLiteral("something"));

        c->reset();
        QCOMPARE(c->takeInitialFail(XS_LocalControl::Login), 0);
        QVERIFY(XS_OmFactory::getService());
        QVERIFY(!c->isGetterNull(QStringLiteral("XS_OmService::getUpgrade")));
        QVERIFY(!c->takeResult(QStringLiteral("op")));
        QCOMPARE(XS_LocalBackend::instance()->scheduler().delay(QStringLiteral("op")), 0);
        QCOMPARE(c->pending(), 0);
        QVERIFY(XS_LocalBackend::instance()->now().date().year() > 2001);
        QVERIFY(c->takeLog().isEmpty());
        // Runs the event loop for a moment, so a held callback that survived the reset would get
        // its chance to set ran.
        QTest::qWait(10);
        QVERIFY(!ran);
    }
};

KQ_TEST_MAIN(TestControl)
#include "tst_control.moc"
