// The upgrade road through the whole client: with an upgrade answer set, the offer opens 5000 ms
// after sign-in, "立即更新" downloads the package from a local server with progress and speed,
// the stored package reaches the opener and the client ends; a package nothing can open leaves
// the client running and says where it is; a transfer the server cuts short says so in the
// dialog, and "重试" goes on from the bytes received; a mandatory answer logs the login out and
// ends the client when its notice is left with "退出".

#include "kq_appclient.h"
#include "kq_dialogdriver.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_rangeserver.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kq_wed_download.h"
#include "xs_control.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// 3 MiB at 256 KiB a chunk makes 12 chunks, which at 150 ms apiece spread the transfer over nearly
// two seconds, long enough for the progress texts to be seen changing.
const qint64 kSize = 3 * 1024 * 1024;
// Must differ from kSize: the opener tells the two packages apart by file size alone.
const qint64 kCutSize = 300 * 1024;

} // namespace

// The tests share one server and one opener, set up once, while each test gets a client of its
// own. An upgrade answer has to be set, and the dialog handlers registered, before the sign-in
// that brings the offer up.
class TestAppUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(m_server.listen());
        KqRangeServer::Route package;
        package.size = kSize;
        package.chunkSize = 256 * 1024;
        package.chunkDelayMs = 150;
        m_server.setRoute("/pub/Calvrenna-1.7.14.run", package);
        // The opener stands in for the desktop. It compares the stored file byte for byte with
        // what the server generates, so a broken or incomplete package cannot pass as opened.
        KQ_Wed_DownLoad::setOpener([this](const QString& path) {
            QFile file(path);
            // Any size but kCutSize is held against the full 3 MiB package, so a file left at 100
            // kB, say, ends up as "wrong".
            const qint64 size = QFileInfo(path).size() == kCutSize ? kCutSize : kSize;
            // "wrong" ends with no package name, so the endsWith checks in the tests fail on it.
            m_opened = file.open(QIODevice::ReadOnly) && file.readAll() == KqRangeServer::package(size) ? path : QStringLiteral("wrong");
            // Noted in the same list as the client's "end", which lets a test check the order of
            // the two. It is noted even when the answer below is that nothing could open the file.
            KqAppClient::events() << QStringLiteral("opened");
            // As a desktop without a program for the package's kind.
            return !m_noProgram;
        });
    }

    void cleanupTestCase()
    {
        // The opener captured this object, so it is taken back before the object goes.
        KQ_Wed_DownLoad::setOpener({});
    }

    void init()
    {
        m_client = std::make_unique<KqAppClient>();
    }

    void cleanup()
    {
        // QtTest runs cleanup after a failed test too, so neither the client nor the m_noProgram
        // flag reaches the next test.
        m_client.reset();
        m_noProgram = false;
    }

    void optionalUpgradeDownloadsOpensAndEnds()
    {
        XS_LocalControl::instance()->setUpgradeAnswer(0, QStringLiteral("V1.7.14.20-01010000"),
                                                      m_server.url("/pub/Calvrenna-1.7.14.run"), QString());
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WVersionUpdate"), [](QDialog* d) {
            KqTest::saveScreenshot(d, QStringLiteral("upgrade-offer"));
            KqDialogDriver::click(d, "m_updateBtn");
        });
        // Filled by the poll timer through a reference. The timer is a child of the dialog and
        // ends with it.
        QStringList seen;
        driver.answer(QStringLiteral("KQ_Setting_WDownloadProgress"), [&seen](QDialog* d) {
            auto* speed = d->findChild<QLabel*>(QStringLiteral("m_speedLb"));
            auto* size = d->findChild<QLabel*>(QStringLiteral("m_sizeLb"));
            // Watch the texts while the package comes in.
            auto* poll = new QTimer(d);
            // A look every 10 ms is much finer than the 150 ms between chunks. A line is kept only
            // when it differs from the last one, so the list holds the successive states and not
            // every tick.
            QObject::connect(poll, &QTimer::timeout, d, [d, speed, size, &seen] {
                const QString line = size->text() + QLatin1Char(' ') + speed->text();
                if (seen.isEmpty() || seen.last() != line)
                    seen << line;
                if (seen.size() == 3)
                    KqTest::saveScreenshot(d, QStringLiteral("upgrade-download"));
            });
            poll->start(10);
        });
        QElapsedTimer clock;
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(driver.opened.contains(QStringLiteral("KQ_Setting_WVersionUpdate")), 10000);
        // The clock starts only once signIn has returned, which may be a little after the client
        // began its 5000 ms; hence the 500 ms of slack.
        QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(KqAppClient::events(), (QStringList{QStringLiteral("opened"), QStringLiteral("end")}), 20000);
        QVERIFY(m_opened.endsWith(QStringLiteral("/Calvrenna-1.7.14.run")));
        // The whole list is compared, so an additional dialog, such as a failure notice, would
        // fail the test.
        QCOMPARE(driver.opened, (QStringList{QStringLiteral("KQ_Setting_WVersionUpdate"), QStringLiteral("KQ_Setting_WDownloadProgress")}));
        // Progress and speed reached the dialog before the package was complete.
        bool partial = false;
        // One line from the middle is enough: sizes such as "1.5MB/3.0MB" together with a speed
        // count, while "3.0MB/3.0MB" is the finished state and does not.
        for (const QString& line : std::as_const(seen))
            partial = partial || (line.contains(QStringLiteral("/3.0MB")) && !line.startsWith(QStringLiteral("3.0MB"))
                                  && line.contains(QStringLiteral("/s")));
        QVERIFY2(partial, qPrintable(seen.join(QLatin1Char('\n'))));
    }

    void packageNothingOpensKeepsTheClientAndSaysWhere()
    {
        m_noProgram = true;
        XS_LocalControl::instance()->setUpgradeAnswer(0, QStringLiteral("V1.7.14.20-01010000"),
                                                      m_server.url("/pub/Calvrenna-1.7.14.run"), QString());
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WVersionUpdate"), [](QDialog* d) { KqDialogDriver::click(d, "m_updateBtn"); });
        driver.answer(QStringLiteral("KQ_Common_TipsDialog"), [](QDialog* d) {
            QTest::qWait(100);
            KqTest::saveScreenshot(d, QStringLiteral("upgrade-not-opened"));
            // Queued, so that this handler returns before the dialog closes.
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        QTRY_VERIFY_WITH_TIMEOUT(driver.opened.contains(QStringLiteral("KQ_Common_TipsDialog")), 20000);
        QVERIFY(m_opened.endsWith(QStringLiteral("/Calvrenna-1.7.14.run")));
        // The driver's texts and opened lists run in parallel: the same index gives a dialog's
        // name and what it said.
        const QString said = driver.texts.at(driver.opened.indexOf(QStringLiteral("KQ_Common_TipsDialog")));
        QVERIFY2(said.contains(QDir::toNativeSeparators(m_opened)) && said.contains(QStringLiteral("没有程序能打开它")), qPrintable(said));
        // The client stays: it never asked to end, and its main window is still there.
        QTest::qWait(500);
        // An "end" that must not come cannot be waited for, so the list is checked after a fixed
        // pause.
        QCOMPARE(KqAppClient::events(), QStringList{QStringLiteral("opened")});
        QVERIFY(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible());
    }

    void cutTransferFailsVisiblyAndTheNextTryGoesOn()
    {
        KqRangeServer::Route cut;
        cut.size = kCutSize;
        // The cut comes at 102400 of 307200 bytes, inside the seventh 16 KiB chunk and not on a
        // chunk border.
        cut.stopAfter = 100 * 1024;
        cut.chunkSize = 16 * 1024;
        m_server.setRoute("/pub/cut/Calvrenna-1.7.15.run", cut);
        XS_LocalControl::instance()->setUpgradeAnswer(0, QStringLiteral("V1.7.15.20-01010000"),
                                                      m_server.url("/pub/cut/Calvrenna-1.7.15.run"), QString());
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WVersionUpdate"), [](QDialog* d) { KqDialogDriver::click(d, "m_updateBtn"); });
        // The server closes after 100 kB of 300 kB: the dialog says so and offers another try; once
        // the server works again, "重试" goes on. (The dialog runs its own loop: it is driven from
        // there.)
        bool failureShown = false;
        bool retried = false;
        QString speed;
        QString size;
        driver.answer(QStringLiteral("KQ_Setting_WDownloadProgress"), [&](QDialog* d) {
            auto* retry = d->findChild<QPushButton*>(QStringLiteral("m_retryBtn"));
            failureShown = retry && QTest::qWaitFor([retry] { return retry->isVisible(); }, 10000);
            // Both labels are read before the retry, which would change them, and compared after
            // the dialog has gone.
            speed = d->findChild<QLabel*>(QStringLiteral("m_speedLb"))->text();
            size = d->findChild<QLabel*>(QStringLiteral("m_sizeLb"))->text();
            if (!failureShown) {
                // Without this the dialog's own loop would go on running; closing it lets the test
                // reach the check that fails.
                QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                return;
            }
            QTest::qWait(100);
            KqTest::saveScreenshot(d, QStringLiteral("upgrade-download-failed"));
            // The route is set again without the cut, and the earlier requests are dropped so that
            // the Range checked at the end comes from the retry.
            cut.stopAfter = -1;
            m_server.setRoute("/pub/cut/Calvrenna-1.7.15.run", cut);
            m_server.requests.clear();
            retried = KqUserRoad::click(retry);
        });
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        QTRY_VERIFY_WITH_TIMEOUT(driver.opened.contains(QStringLiteral("KQ_Setting_WDownloadProgress")), 20000);
        // Also ends when the dialog has been closed without a failure shown, so that case does not
        // use up the full timeout.
        QTRY_VERIFY_WITH_TIMEOUT(failureShown || !KqUserRoad::window("KQ_Setting_WDownloadProgress"), 20000);
        QVERIFY(failureShown);
        QCOMPARE(speed, QStringLiteral("下载失败，已下载的部分会保留"));
        QCOMPARE(size, QStringLiteral("100.0kB/300.0kB"));
        QVERIFY(retried);
        QTRY_COMPARE_WITH_TIMEOUT(KqAppClient::events(), (QStringList{QStringLiteral("opened"), QStringLiteral("end")}), 10000);
        QVERIFY(m_opened.endsWith(QStringLiteral("/Calvrenna-1.7.15.run")));
        // The last GET wins. Offsets count from zero: with bytes 0 to 102399 stored, the first one
        // missing is 102400, and the open end asks for all the rest.
        QByteArray range;
        for (const KqRangeServer::Request& request : std::as_const(m_server.requests))
            if (request.method == "GET")
                range = request.header("Range");
        QCOMPARE(range, QByteArray("bytes=102400-"));
    }

    void mandatoryUpgradeLogsOutAndEnds()
    {
        XS_LocalControl::instance()->setUpgradeAnswer(1, QStringLiteral("V2.0.0.10-01010000"),
                                                      m_server.url("/pub/Calvrenna-1.7.14.run"), QString());
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WForceVersionUpdate"), [](QDialog* d) {
            KqTest::saveScreenshot(d, QStringLiteral("upgrade-mandatory"));
            KqDialogDriver::click(d, "m_exitBtn");
        });
        // Entries logged so far are taken out and discarded, so a logout found below belongs to
        // this test.
        XS_LocalControl::instance()->takeLog();
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        // "end" alone: no package was handed to the opener on the way out.
        QTRY_COMPARE_WITH_TIMEOUT(KqAppClient::events(), QStringList{QStringLiteral("end")}, 10000);
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WForceVersionUpdate")});
        QVERIFY(driver.texts.first().contains(QStringLiteral("您需要更新才能登录系统")));
        bool loggedOut = false;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
            loggedOut = loggedOut || entry.op == QLatin1String("XS_LoginService::logout");
        QVERIFY(loggedOut);
        // The client ends after the logout and does not fall back to its login window.
        QVERIFY(!KqUserRoad::window("KQ_Login_WMainFrame"));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
    KqRangeServer m_server;
    // The path last handed to the opener, or "wrong" when the file's bytes were not the expected
    // ones.
    QString m_opened;
    // When true, the opener reports that nothing could open the package.
    bool m_noProgram = false;
};

KQ_TEST_MAIN(TestAppUpgrade)

#include "tst_kq_app_upgrade.moc"
