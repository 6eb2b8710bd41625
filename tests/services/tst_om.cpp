// Operations and maintenance: the upgrade answer, a real archive of the logs, the upload result,
// and the URL configuration of the signed-in account.
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_om.h"
#include "xs_testsession.h"

#include <JlCompress.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

// Drives the upgrade check, the log archive and upload, and the URL settings through the service
// objects, with XS_LocalControl choosing the answers. Requests return before their results, which
// arrive as signals once the event loop runs, so the spies are created before the calls they
// watch. Every test begins with a newly started session, whose data directory holds the files it
// writes.
class TestOm : public QObject
{
    Q_OBJECT

private slots:
    void init() { dataDir = XsSession::start(); QVERIFY(!dataDir.isEmpty()); }

    void upgradeAnswer()
    {
        const XS_OmUpgradeSP upgrade = XS_OmFactory::getService()->getUpgrade();
        upgrade->setLanguage(QStringLiteral("en_US"));
        QSignalSpy result(upgrade.data(), &XS_OmUpgrade::sigUpgradeCheckResult);
        QSignalSpy notify(upgrade.data(), &XS_OmUpgrade::sigUpgradeNotify);
        upgrade->checkUpgrade();
        // Nothing may be emitted inside the call itself, so a caller can rely on checkUpgrade
        // returning first.
        QCOMPARE(result.size(), 0);
        QTRY_COMPARE(notify.size(), 1);
        // Waiting for the notice is enough here only because the check result is emitted no later
        // than the notice; first() needs a non-empty spy.
        QCOMPARE(result.first().first().toInt(), 0);
        XS_OmUpgradeInfo info;
        upgrade->getUpgradeInfo(info);
        QCOMPARE(info.force, 1);
        QCOMPARE(info.version, QStringLiteral("1.7.14.2"));
        QCOMPARE(info.address, QStringLiteral("https://dl.test.example/c.deb"));

        XS_LocalControl::instance()->setUpgradeAnswer(0, QString(), QString(), QString());
        // The same info object still holds the earlier address, so an empty one shows that the
        // call overwrites old values.
        upgrade->getUpgradeInfo(info);
        QVERIFY(info.address.isEmpty());   // the running version is current
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_OmUpgrade::checkUpgrade"), 2);
        upgrade->checkUpgrade();
        // The spy also holds the first check's result, hence two; the last entry carries the
        // forced code 2.
        QTRY_COMPARE(result.size(), 2);
        QCOMPARE(result.last().first().toInt(), 2);
        // Pending events run before the count, otherwise a late notice could be missed.
        XsSession::drain();
        QCOMPARE(notify.size(), 1);   // a failed check announces nothing
    }

    void logsArePackedAndUploaded()
    {
        QFile clientLog(dataDir + QStringLiteral("/appui.log"));
        QVERIFY(clientLog.open(QIODevice::WriteOnly));
        clientLog.write("client line\n");
        // Closing flushes the line to disk before the archive is made from the file.
        clientLog.close();
        const XS_OmMaintainSP maintain = XS_OmFactory::getService()->getMaintain();
        const QString archive = dataDir + QStringLiteral("/logs.zip");
        QCOMPARE(maintain->packLogs(archive), 0);
        const QStringList packed = JlCompress::getFileList(archive);
        QVERIFY2(packed.contains(QStringLiteral("appui.log")) && packed.contains(QStringLiteral("trelvane.log")), qPrintable(packed.join(',')));
        const QString out = dataDir + QStringLiteral("/unpacked");
        // JlCompress returns an empty string when extraction fails; reading the file back then
        // shows that its content survived, not just its name.
        QVERIFY(!JlCompress::extractFile(archive, QStringLiteral("appui.log"), out + QStringLiteral("/appui.log")).isEmpty());
        QFile unpacked(out + QStringLiteral("/appui.log"));
        QVERIFY(unpacked.open(QIODevice::ReadOnly));
        QCOMPARE(unpacked.readAll(), QByteArray("client line\n"));

        // A place that cannot hold a file: refused, and nothing is left behind.
        const QStringList before = QDir(dataDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // appui.log is a regular file, so no path can exist beneath it.
        QCOMPARE(maintain->packLogs(dataDir + QStringLiteral("/appui.log/logs.zip")), 1);
        QCOMPARE(maintain->packLogs(QString()), 1);
        QCOMPARE(QDir(dataDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

        QSignalSpy uploaded(maintain.data(), &XS_OmMaintain::sigUploadLogRst);
        // A missing archive is refused by the return value alone: three calls are made, but two
        // signals are expected below.
        QCOMPARE(maintain->uploadLogs(dataDir + QStringLiteral("/missing.zip")), 1);
        QCOMPARE(maintain->uploadLogs(archive), 0);
        XS_LocalControl::instance()->setUploadResult(7);
        QCOMPARE(maintain->uploadLogs(archive), 0);
        QCOMPARE(uploaded.size(), 0);
        QTRY_COMPARE(uploaded.size(), 2);
        // Each answer is decided when it is delivered: the world's choice by then is 7.
        QCOMPARE(uploaded.at(0).first().toInt(), 7);
        QCOMPARE(uploaded.at(1).first().toInt(), 7);
    }

    void urlConfiguration()
    {
        const XS_OmUrlConfigSP config = XS_OmFactory::getService()->getUrlConfig();
        QCOMPARE(config->getPortalUrl(), QStringLiteral("https://portal.test.example/"));
        QCOMPARE(config->getAuthToken(), QStringLiteral("dG9rZW4="));
        QVERIFY(config->getLoginKind().isEmpty());
        QVERIFY(XsSession::signIn(XsSession::Bob, QStringLiteral("bob-pw")));
        // The same config object is asked again after the account changes.
        QVERIFY(config->getLoginKind().isEmpty());   // only the administrator's account has a kind
        // This comes last because the getter returns a null pointer from here on.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_OmService::getUrlConfig"));
        QVERIFY(XS_OmFactory::getService()->getUrlConfig().isNull());
    }

private:
    QString dataDir;
};

KQ_TEST_MAIN(TestOm)
#include "tst_om.moc"
