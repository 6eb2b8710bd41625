// The web windows from the web-engine plug-in, loaded by the web controller with the first page:
// a page shown under its title, the client's headers on the pages of the given host and only the
// language header after a link to another host, an existing window retitled and reloaded in
// place, script dialogs answered without asking and new windows opened in the same view, and a
// closed window leaving the controller's list with its cookies deleted.

#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_rangeserver.h"
#include "kq_testenv.h"
#include "kq_web.h"
#include "kq_web_windowfactory.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

// Under AddressSanitizer only: the web engine's own teardown of a page (QWebEnginePagePrivate,
// then WebContentsAdapter, all inside libQt6WebEngineCore) frees an object of 88 bytes through a
// type of 24 with a sized delete. The allocation and the free are both in the library, with
// nothing of ours on either stack, and the sized delete is harmless outside the sanitizer: the
// check is off for this test's process only, every other report stays on.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

namespace {

KqRangeServer::Route page(const QByteArray& html, const QList<QByteArray>& cookies = {})
{
    KqRangeServer::Route route;
    route.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + html + "</body></html>";
    route.contentType = "text/html; charset=utf-8";
    route.setCookies = cookies;
    return route;
}

QWebEngineView* viewOf(QWidget* window)
{
    return window ? window->findChild<QWebEngineView*>(QStringLiteral("m_webView")) : nullptr;
}

} // namespace

class TestWebWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(),
                                               KqLocalSession::Services::Base)
                     .isEmpty());
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("authToken"), QStringLiteral("dG9rZW4=")));
        KQ_Model_UISetting::getInstance()->slotSetLanguage(QStringLiteral("zh_CN"));
        QVERIFY(m_server.listen());
        m_server.setRoute("/desk", page("<h1>业务自助台</h1><p>套餐、账单与号码管理。</p><a id=\"away\" href=\"" + m_server.url("/other", QStringLiteral("localhost")).toLatin1()
                                        + "\">其他服务</a>"));
        m_server.setRoute("/other", page("<h1>other</h1>"));
        m_server.setRoute("/second", page("<h1>second</h1>"));
        m_server.setRoute("/scripts", page("<script>document.title = [confirm('sure?'), prompt('name', 'dflt'),"
                                           " (alert('hi'), 'alerted')].join('|');</script>"));
        m_server.setRoute("/opener", page("<script>setTimeout(function () { window.open('/second'); }, 10);</script>"));
        m_server.setRoute("/cookies", page("<p>cookie</p>", {"sid=1; Path=/"}));
        m_server.setRoute("/keep", page("<p>keep</p>", {"keep=2; Path=/"}));
        m_web = KQ_Web::getInstance();
        // The client's application-wide sheet styles the windows' title bars.
        QFile titleBar(QStringLiteral(":/qss/kq_common_wtitlebar.qss"));
        QVERIFY(titleBar.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(titleBar.readAll()));
    }

    void cleanupTestCase()
    {
        m_web.reset();
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KqLocalSession::stop();
    }

    void pageOpensWithTheClientsHeaders()
    {
        QWidget* window = m_web->slotOpenUrl(m_server.url("/desk"), QStringLiteral("业务自助台"), true, nullptr);
        QVERIFY(window);
        QSignalSpy loaded(viewOf(window), &QWebEngineView::loadFinished);
        QVERIFY(window->inherits("KQ_Web_WWebWidget"));
        // The engine's shared OpenGL context comes with the plug-in, the application made none.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QOpenGLContext probe;
        if (probe.create())
            QVERIFY(QOpenGLContext::globalShareContext());
        QCOMPARE(m_web->webWindows(), QList<QWidget*>{window});
        QCOMPARE(window->windowTitle(), QStringLiteral("业务自助台"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("m_titleLabel"))->property("text").toString(), QStringLiteral("业务自助台"));
        window->show();
        QWebEngineView* view = viewOf(window);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(view->url().path(), QStringLiteral("/desk"));
        QVERIFY(request("/desk"));
        KqTest::saveScreenshot(window, QStringLiteral("web-window"));
        QCOMPARE(request("/desk")->header("Accept-Language"), QByteArray("zh_CN,en,"));
        QCOMPARE(request("/desk")->header("Authorization"), QByteArray("Basic dG9rZW4="));

        // A link to another host: the language goes along, the token does not.
        view->page()->runJavaScript(QStringLiteral("document.getElementById('away').click();"));
        QTRY_VERIFY_WITH_TIMEOUT(request("/other"), 15000);
        QCOMPARE(request("/other")->header("Host"), QStringLiteral("localhost:%1").arg(m_server.port()).toLatin1());
        QCOMPARE(request("/other")->header("Accept-Language"), QByteArray("zh_CN,en,"));
        QVERIFY(!request("/other")->has("Authorization"));

        // The same window again: retitled and reloaded, the list unchanged.
        QCOMPARE(m_web->slotOpenUrl(m_server.url("/second"), QStringLiteral("第二页"), true, window), window);
        QCOMPARE(m_web->webWindows(), QList<QWidget*>{window});
        QCOMPARE(window->windowTitle(), QStringLiteral("第二页"));
        QTRY_COMPARE_WITH_TIMEOUT(view->url().path(), QStringLiteral("/second"), 15000);

        QPointer<QWidget> closing = window;
        window->close();
        QTRY_VERIFY(!closing);
        QVERIFY(m_web->webWindows().isEmpty());
    }

    void emptyAddressLoadsNothing()
    {
        m_server.requests.clear();
        QWidget* window = m_web->slotOpenUrl(QString(), QStringLiteral("empty"), false, nullptr);
        QVERIFY(window);
        window->show();
        QTest::qWait(300);
        QVERIFY(m_server.requests.isEmpty());
        QVERIFY(viewOf(window)->url().isEmpty());
        delete window;
        QVERIFY(m_web->webWindows().isEmpty());
    }

    void scriptDialogsAndNewWindowsStayInTheView()
    {
        QWidget* window = m_web->slotOpenUrl(m_server.url("/scripts"), QStringLiteral("scripts"), true, nullptr);
        window->show();
        QWebEngineView* view = viewOf(window);
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("true|dflt|alerted"), 15000);

        const int windows = QApplication::topLevelWidgets().size();
        m_web->slotOpenUrl(m_server.url("/opener"), QStringLiteral("opener"), true, window);
        QTRY_COMPARE_WITH_TIMEOUT(view->url().path(), QStringLiteral("/second"), 15000);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(m_web->webWindows().size(), 1);
        delete window;
    }

    void closedWindowsCookiesAreDeleted()
    {
        QVERIFY(m_web->windowFactory());
        // The plug-in's one root object is the factory.
        QObject* factory = QPluginLoader(QStringLiteral("calvrenna/kq_webwindows")).instance();
        QVERIFY(factory);
        QObject* profileObject = nullptr;
        QVERIFY(QMetaObject::invokeMethod(factory, "profile", Qt::DirectConnection, Q_RETURN_ARG(QObject*, profileObject)));
        auto* profile = qobject_cast<QWebEngineProfile*>(profileObject);
        QVERIFY(profile);
        QStringList cookies;
        connect(profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, this,
                [&cookies](const QNetworkCookie& c) { cookies << QString::fromLatin1(c.name()); });
        connect(profile->cookieStore(), &QWebEngineCookieStore::cookieRemoved, this,
                [&cookies](const QNetworkCookie& c) { cookies.removeAll(QString::fromLatin1(c.name())); });

        QWidget* first = m_web->slotOpenUrl(m_server.url("/cookies"), QStringLiteral("a"), true, nullptr);
        QWidget* second = m_web->slotOpenUrl(m_server.url("/keep", QStringLiteral("localhost")), QStringLiteral("b"), true, nullptr);
        first->show();
        second->show();
        QTRY_VERIFY_WITH_TIMEOUT(cookies.contains(QStringLiteral("sid")) && cookies.contains(QStringLiteral("keep")), 15000);
        QCOMPARE(m_web->webWindows().size(), 2);

        QMetaObject::invokeMethod(first->findChild<QObject*>(QStringLiteral("m_titleBar")), "sigClose");
        QTRY_COMPARE_WITH_TIMEOUT(cookies, QStringList{QStringLiteral("keep")}, 10000);
        QCOMPARE(m_web->webWindows(), QList<QWidget*>{second});
        delete second;
    }

private:
    const KqRangeServer::Request* request(const char* path) const
    {
        for (const KqRangeServer::Request& r : m_server.requests) {
            if (r.path == path && r.method == "GET")
                return &r;
        }
        return nullptr;
    }

    KqRangeServer m_server;
    QSharedPointer<KQ_Web> m_web;
};

KQ_TEST_ENTRY(argc, argv)
{
    KqTest::isolateEnvironment();
    // As in the client, no shared OpenGL context is asked for here: the plug-in makes it.
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins"));
    KqTest::registerBundles();
    KqTest::pinFont();
    TestWebWindows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_web_windows.moc"
