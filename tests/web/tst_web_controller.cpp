// The web controller without the web engine: the user agent's locale part, the upgrade download
// it starts (relays made once however often it is asked, the user's save folder), a cancel that
// stops and discards the download, a closed window's cookies deleted from the manager's jar, a
// window that is not a web window handed back untouched, and the language following the
// settings one event-loop turn later.

#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_web.h"
#include "kq_web_manager.h"
#include "kq_web_useragent.h"
#include "kq_wed_download.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

// Each test takes the shared controller from getInstance() and works on it through its slots, its
// manager and the download it hands out. The settings language and the download opener are
// process-wide, so initTestCase sets both before a controller exists, and cleanup closes the
// instances and puts the language back after each test and data row. Transfers go to a closed
// port, so they can be started and seen to fail but bring no bytes. Several checks depend on
// whether the event loop has turned: a plain QCOMPARE sees the state inside the same turn, while
// the QTRY forms let posted work and network replies arrive.
class TestWebController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("zh_CN"));
        // Nothing listens on port 9 of the loopback: transfers fail at once.
        KQ_Wed_DownLoad::setOpener([](const QString&) { return true; });
    }

    void cleanup()
    {
        // The instances are closed before the language is put back. Without the reset,
        // languageFollowsOneTurnLater would leave en_US behind for whatever runs after it.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("zh_CN"));
    }

    void userAgentCarriesTheLanguage_data()
    {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("expected");
        // Only the locale at the end of the first parenthesis changes: "en-US" becomes "zh_CN",
        // while "(KHTML, like Gecko)" stays as it is.
        QTest::newRow("locale part") << "Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US) AppleWebKit/533.3 (KHTML, like Gecko)"
                                     << "Mozilla/5.0 (Windows; U; Windows NT 6.1; zh_CN) AppleWebKit/533.3 (KHTML, like Gecko)";
        QTest::newRow("underscore locale") << "Agent/1 (X11; Linux; ru_RU) Engine" << "Agent/1 (X11; Linux; zh_CN) Engine";
        // "Linux x86_64" has an underscore but is no locale, so an agent without a locale part
        // comes back unchanged.
        QTest::newRow("the engine's own agent") << "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) QtWebEngine/6.4.2"
                                                << "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) QtWebEngine/6.4.2";
        QTest::newRow("no parenthesis") << "curl/8.0" << "curl/8.0";
        // A last item of one letter, here "U", is not taken for a language.
        QTest::newRow("single letter") << "A (X11; U) B" << "A (X11; U) B";
    }

    void userAgentCarriesTheLanguage()
    {
        QFETCH(QString, agent);
        QFETCH(QString, expected);
        QCOMPARE(userAgentWithLanguage(agent, QStringLiteral("zh_CN")), expected);
    }

    void upgradeStartsOneDownloadWithItsRelays()
    {
        const QSharedPointer<KQ_Web> web = KQ_Web::getInstance();
        // An empty address must create no download object, which can only be seen before the first
        // real upgrade.
        web->slotUpgrade(QString());
        QVERIFY(!web->download());

        const QString address = QStringLiteral("http://127.0.0.1:9/pub/pkg.run");
        web->slotUpgrade(address);
        KQ_Wed_DownLoad* download = web->download();
        QVERIFY(download);
        QCOMPARE(download->saveDir(), KQ_Model_UISetting::getInstance()->getFileSavePath());
        QCOMPARE(download->fileName(), QStringLiteral("pkg.run"));
        QVERIFY(web->manager()->isTrustedHost(QUrl(address)));
        // The first transfer has to fail before the second request, so that slotUpgrade meets an
        // idle download. The same pointer afterwards shows that the object is used again, not
        // replaced.
        QTRY_VERIFY(!download->isRunning());
        web->slotUpgrade(address);
        QCOMPARE(web->download(), download);

        QSignalSpy progress(web.data(), &KQ_Web::sigdownloadProgress);
        QSignalSpy speed(web.data(), &KQ_Web::sigDownSpeed);
        QSignalSpy finished(web.data(), &KQ_Web::sigDownloadFinished);
        // The signals are emitted by hand after two upgrades: relays connected on each call would
        // count 2 here. No event loop runs between the emits and the counts, so the transfer
        // itself adds nothing.
        emit download->sigdownloadProgress(1, 2);
        emit download->sigDownSpeed(QStringLiteral("1.0 kB/s"));
        emit download->sigDownFinished();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(speed.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    void cancelDiscardsTheDownload()
    {
        const QSharedPointer<KQ_Web> web = KQ_Web::getInstance();
        web->slotDownloadCancel();
        web->slotUpgrade(QStringLiteral("http://127.0.0.1:9/pkg.run"));
        QPointer<KQ_Wed_DownLoad> download = web->download();
        // Still running because a refused connection is reported through the event loop, which has
        // not turned since slotUpgrade.
        QVERIFY(download && download->isRunning());
        web->slotDownloadCancel();
        // The QPointer is null as soon as the slot returns, so the download has to be deleted
        // within the call; a deleteLater would still be pending here.
        QVERIFY(!download);
        QVERIFY(!web->download());
    }

    void closedWindowsCookiesAreDeleted()
    {
        const QSharedPointer<KQ_Web> web = KQ_Web::getInstance();
        QNetworkCookieJar* jar = web->manager()->cookieJar();
        QNetworkCookie session("sid", "1");
        QNetworkCookie other("other", "2");
        // Neither cookie names a domain, so the jar files each under the host of the address it is
        // set from.
        QVERIFY(jar->setCookiesFromUrl({session}, QUrl(QStringLiteral("http://portal.example/desk"))));
        QVERIFY(jar->setCookiesFromUrl({other}, QUrl(QStringLiteral("http://elsewhere.example/"))));
        web->slotClearCookie(QStringLiteral("http://portal.example/desk"));
        QVERIFY(jar->cookiesForUrl(QUrl(QStringLiteral("http://portal.example/desk"))).isEmpty());
        QCOMPARE(jar->cookiesForUrl(QUrl(QStringLiteral("http://elsewhere.example/"))).size(), 1);
        // An empty address names no host and must delete nothing: the one cookie of the other host
        // is still there.
        web->slotClearCookie(QString());
        QCOMPARE(jar->cookiesForUrl(QUrl(QStringLiteral("http://elsewhere.example/"))).size(), 1);
    }

    void aWindowThatIsNoWebWindowIsHandedBack()
    {
        const QSharedPointer<KQ_Web> web = KQ_Web::getInstance();
        QWidget plain;
        // The flag is true, yet neither the title nor the trust may be applied: the window type
        // has to be checked before anything else is done with the arguments.
        QCOMPARE(web->slotOpenUrl(QStringLiteral("http://portal.example/"), QStringLiteral("title"), true, &plain), &plain);
        QCOMPARE(plain.windowTitle(), QString());
        QVERIFY(web->webWindows().isEmpty());
        QVERIFY(!web->manager()->isTrustedHost(QUrl(QStringLiteral("http://portal.example/"))));
    }

    void languageFollowsOneTurnLater()
    {
        const QSharedPointer<KQ_Web> web = KQ_Web::getInstance();
        KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("en_US"));
        // The controller was made under zh_CN, and its manager still has that right after the
        // switch. The QTRY below turns the event loop and lets the change through.
        QCOMPARE(web->manager()->language(), QStringLiteral("zh_CN"));
        QTRY_COMPARE(web->manager()->language(), QStringLiteral("en_US"));
        // The language header is read with last() because it follows the Authorization header
        // where there is one.
        QCOMPARE(web->manager()->requestHeaders(QUrl(QStringLiteral("http://x.example/"))).last().second, QByteArray("en_US,en,"));
    }
};

KQ_TEST_MAIN(TestWebController)

#include "tst_web_controller.moc"
