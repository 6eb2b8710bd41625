// Caps Lock on a real X server: the state comes from the locked modifiers of the core keyboard,
// a held key is seen as held (not yet "on"), and on X11 the default source is the XKB one.
// The test puts the display's Caps Lock back as it found it.

#include "kq_platform_capslock.h"
#include "kq_platform_xkbcapslock.h"
#include "kq_testenv.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

// X11 headers last: their macros collide with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

Display* display()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

void setLocked(bool on)
{
    XkbLockModifiers(display(), XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XSync(display(), False);
}

bool xdotool(const QString& action)
{
    return QProcess::execute(QStringLiteral("xdotool"), {action, QStringLiteral("Caps_Lock")}) == 0;
}

} // namespace

class TestXkbCapsLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        QVERIFY(KQ_Platform_XkbCapsLock::isAvailable());
        m_wasLocked = KQ_Platform_XkbCapsLock().isLocked();
    }

    void cleanupTestCase()
    {
        if (display())
            setLocked(m_wasLocked);
    }

    void lockedFollowsTheLockModifier()
    {
        KQ_Platform_XkbCapsLock capsLock;
        QVERIFY(dynamic_cast<KQ_Platform_XkbCapsLock*>(KQ_Platform_CapsLock::instance()));
        setLocked(true);
        QVERIFY(capsLock.isLocked());
        QVERIFY(!capsLock.isHeld());
        QVERIFY(isCapsLockOn());
        setLocked(false);
        QVERIFY(!capsLock.isLocked());
        QVERIFY(!isCapsLockOn());
    }

    void aHeldKeyIsNotOnYet()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to hold the key");
        KQ_Platform_XkbCapsLock capsLock;
        setLocked(false);
        QVERIFY(xdotool(QStringLiteral("keydown")));
        QTRY_VERIFY_WITH_TIMEOUT(capsLock.isHeld(), 2000);
        QVERIFY(!isCapsLockOn());
        QVERIFY(xdotool(QStringLiteral("keyup")));
        QTRY_VERIFY_WITH_TIMEOUT(!capsLock.isHeld(), 2000);
        // Pressing it switched it on: now it counts.
        QVERIFY(capsLock.isLocked());
        QVERIFY(isCapsLockOn());
    }

private:
    bool m_wasLocked = false;
};

KQ_TEST_MAIN(TestXkbCapsLock)

#include "tst_kq_platform_xkbcapslock_xcb.moc"
