// After start-up and a sign-in the client has loaded no web engine, Quick or Qml library: the web
// windows come in a plugin loaded with the first page, and the engine's libraries would otherwise
// cost every start several hundred milliseconds and tens of megabytes. Nor the media framework,
// which the media plug-in brings with the first look at the devices, even when devices chosen
// before are handed over at sign-in.

#include "kq_app.h"
#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_login.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace {

// The loaded libraries whose file names contain one of the given parts.
QStringList loadedLibraries(const QStringList& parts)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        for (const QString& part : parts) {
            if (path.contains(part) && !found.contains(path))
                found << path;
        }
    }
    return found;
}

QWidget* loginWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("KQ_Login_WMainFrame"))
            return widget;
    }
    return nullptr;
}

} // namespace

class TestAppLibraries : public QObject
{
    Q_OBJECT

private slots:
    void noWebEngineAfterStartAndSignIn()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        const QStringList engine = {QStringLiteral("libQt6WebEngine"), QStringLiteral("libQt6Quick"),
                                    QStringLiteral("libQt6Qml")};
        const QStringList media = {QStringLiteral("libQt6Multimedia")};
        // The media plug-in where the client finds it.
        QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins"));
        auto app = std::make_unique<KQ_App>();
        QCOMPARE(app->initServices(), 0);
        QCOMPARE(app->initModules(), 0);
        // Devices chosen in an earlier session are handed to the call service at sign-in.
        KQ_Model_UISetting::getInstance()->setMic(QStringLiteral("USB 耳机麦克风"));
        KQ_Model_UISetting::getInstance()->setSpeaker(QStringLiteral("USB 耳机"));

        QObject* controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(controller);
        QSignalSpy finished(controller, SIGNAL(sigLoginFinish(int)));
        int built = -2;
        QVERIFY(QMetaObject::invokeMethod(controller, "slotLogin", Qt::DirectConnection, Q_RETURN_ARG(int, built),
                                          Q_ARG(int, 0)));
        QCOMPARE(built, 0);
        QWidget* window = loginWindow();
        QVERIFY(window);
        QCOMPARE(loadedLibraries(engine), QStringList());

        window->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(QStringLiteral("291000001"));
        window->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(QStringLiteral("demo1234"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(loadedLibraries(engine), QStringList());
        // Nor the media framework: the devices are looked at only by the media page and video calls.
        QTest::qWait(500);
        QCOMPARE(loadedLibraries(media), QStringList());

        app->releaseModules();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        destroyServices();
    }
};

KQ_TEST_MAIN(TestAppLibraries)

#include "tst_kq_app_libraries.moc"
