// On a real X server: a grabbed hot key reaches the client whichever window has the focus, a key
// held by another program is refused, and the idle time follows the input of the display.

#include "kq_platform_hotkey.h"
#include "kq_platform_lastinput.h"
#include "kq_platform_xcbhotkey.h"
#include "kq_platform_xsslastinput.h"
#include "kq_testenv.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

const int VK_X = 0x58;
const int VK_F8 = 0x77;
const int kCtrlShift = KQ_Platform_HotKey::ModControl | KQ_Platform_HotKey::ModShift;

// Types keys on the display as a user would (XTest through xdotool).
bool pressKeys(const QString& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

} // namespace

class TestX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to type on the display");
    }

    void grabbedHotKeyReachesTheClient()
    {
        KQ_Platform_HotKey* hotKey = KQ_Platform_HotKey::instance();
        QVERIFY(qobject_cast<KQ_Platform_XcbHotKey*>(hotKey));
        QSignalSpy spy(hotKey, &KQ_Platform_HotKey::sigHotKey);
        QVERIFY(registerGlobalHotKey(VK_X, kCtrlShift));
        // The same key twice is refused.
        QVERIFY(!registerGlobalHotKey(VK_X, kCtrlShift));

        QVERIFY(pressKeys(QStringLiteral("ctrl+shift+x")));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.takeFirst().at(0).toInt(), 0x5E);

        // Caps Lock on does not hide the hot key.
        QVERIFY(pressKeys(QStringLiteral("Caps_Lock")));
        QVERIFY(pressKeys(QStringLiteral("ctrl+shift+x")));
        const bool withCaps = spy.wait(5000);
        QVERIFY(pressKeys(QStringLiteral("Caps_Lock")));
        QVERIFY(withCaps);
        spy.clear();

        QVERIFY(unregisterGlobalHotKey(VK_X, kCtrlShift));
        QVERIFY(!unregisterGlobalHotKey(VK_X, kCtrlShift));
        QVERIFY(registerGlobalHotKey(VK_X, kCtrlShift));
        QVERIFY(unregisterGlobalHotKey(VK_X, kCtrlShift));
    }

    void keyHeldByAnotherProgramIsRefused()
    {
        // Another client of the display grabs Ctrl+F8 first.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(other && !xcb_connection_has_error(other));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, KQ_Platform_XcbHotKey::keysymForVirtualKey(VK_F8));
        QVERIFY(codes && codes[0]);
        const xcb_keycode_t code = codes[0];
        std::free(codes);
        xcb_key_symbols_free(symbols);
        xcb_generic_error_t* error = xcb_request_check(
            other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_CONTROL, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        QVERIFY(!error);

        QVERIFY(!registerGlobalHotKey(VK_F8, KQ_Platform_HotKey::ModControl));
        QVERIFY(!unregisterGlobalHotKey(VK_F8, KQ_Platform_HotKey::ModControl));
        xcb_disconnect(other);
        QVERIFY(registerGlobalHotKey(VK_F8, KQ_Platform_HotKey::ModControl));
        QVERIFY(unregisterGlobalHotKey(VK_F8, KQ_Platform_HotKey::ModControl));
    }

    void idleTimeFollowsTheDisplaysInput()
    {
        // Other tests may type on the same display at the same time: their input can only make
        // the last input later, never earlier than ours.
        KQ_Platform_LastInput* source = KQ_Platform_LastInput::instance();
        QVERIFY(dynamic_cast<KQ_Platform_XssLastInput*>(source));
        QVERIFY(getLastInputTick() != -1);
        // Past the reading's tolerance: a press within it of the input read before counts only
        // when the idle time is seen going down, which a late poll on a loaded machine misses.
        QTest::qWait(int(KQ_Platform_XssLastInput::kToleranceMs) + 200);
        const quint32 beforePress = getTickCount();
        QVERIFY(pressKeys(QStringLiteral("shift")));
        QTRY_VERIFY_WITH_TIMEOUT(qint32(quint32(getLastInputTick()) - beforePress) >= 0, 5000);
        QVERIFY(getTickCount() - quint32(getLastInputTick()) < 2000);
    }
};

KQ_TEST_MAIN(TestX11)

#include "tst_kq_platform_x11_xcb.moc"
