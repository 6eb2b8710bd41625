// On a real X server, through the whole client: after sign-in the stored hot key (Ctrl+Shift+X)
// is grabbed, and pressing it on the display brings the hidden main window back to the front. A
// combination typed into the general page's hot-key field fires when its keys are pressed on the
// main keyboard ("-", "+", "*", "/" and ","), and a combination another program holds leaves the
// previous hot key working, from the field and from "恢复默认" alike.

#include "kq_appclient.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_setting_getinputkey.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

bool pressOnDisplay(const QString& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// Another program on the same display that holds a key combination for itself.
class OtherProgram
{
public:
    OtherProgram()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~OtherProgram() { xcb_disconnect(m_connection); }

    bool hold(xcb_keysym_t keysym, quint16 mask)
    {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, 1, m_root, mask, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return code != 0 && !error;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};

} // namespace

class TestHotKeyRaisesTheClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to type on the display");
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_client = std::make_unique<KqAppClient>();
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        QTRY_VERIFY_WITH_TIMEOUT(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(), 10000);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void hotKeyBringsTheMainWindowBack()
    {
        QVERIFY(firesOnDisplay(QStringLiteral("ctrl+shift+x")));
    }

    void mainKeyboardKeyFires_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pressed");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("minus") << int(Qt::Key_Minus) << ctrl << "Ctrl+-" << "ctrl+minus";
        QTest::newRow("plus, a shifted key here") << int(Qt::Key_Plus) << ctrlShift << "Ctrl+Shift++" << "ctrl+plus";
        QTest::newRow("asterisk, a shifted key here") << int(Qt::Key_Asterisk) << ctrlShift << "Ctrl+Shift+*" << "ctrl+asterisk";
        QTest::newRow("slash") << int(Qt::Key_Slash) << ctrl << "Ctrl+/" << "ctrl+slash";
        QTest::newRow("comma") << int(Qt::Key_Comma) << ctrl << "Ctrl+," << "ctrl+comma";
        QTest::newRow("equal") << int(Qt::Key_Equal) << ctrl << "Ctrl+=" << "ctrl+equal";
    }

    // Typed into the field as the user presses the keys, kept when the field is left, and fired
    // by the same keys of the main keyboard.
    void mainKeyboardKeyFires()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(QString, pressed);
        QVERIFY(typeCombination(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        QCOMPARE(m_edit->text(), shown);
        QCOMPARE(KQ_Model_UISetting::getInstance()->getHotKey(), shown);
        QVERIFY(firesOnDisplay(pressed));
    }

    void aHeldCombinationLeavesThePreviousKeyWorking()
    {
        QVERIFY(typeCombination(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getHotKey(), QStringLiteral("Ctrl+Alt+J"));

        // Typed into the field: the field shows the key in use again, and that key still works.
        OtherProgram other;
        QVERIFY(other.hold(XK_k, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        QVERIFY(typeCombination(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier));
        QCOMPARE(m_edit->text(), QStringLiteral("Ctrl+Alt+J"));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getHotKey(), QStringLiteral("Ctrl+Alt+J"));
        QVERIFY(firesOnDisplay(QStringLiteral("ctrl+alt+j")));

        // "恢复默认" while another program holds the default.
        QVERIFY(other.hold(XK_x, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
        QVERIFY(KqUserRoad::click(m_window->findChild<QPushButton*>(QStringLiteral("m_restoreToDefault"))));
        QCOMPARE(m_edit->text(), QStringLiteral("Ctrl+Alt+J"));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getHotKey(), QStringLiteral("Ctrl+Alt+J"));
        QVERIFY(firesOnDisplay(QStringLiteral("ctrl+alt+j")));
    }

private:
    // The main window hidden, the keys pressed on the display: the window comes back.
    bool firesOnDisplay(const QString& keys)
    {
        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        window->hide();
        if (!QTest::qWaitFor([&] { return !window->isVisible(); }, 2000) || !pressOnDisplay(keys))
            return false;
        // Brought to the front: shown and active (the user's next click goes to another window).
        if (!QTest::qWaitFor([&] { return window->isVisible() && window->isActiveWindow(); }, 5000))
            return false;
        // The key's release still reaches the display's focus.
        QTest::qWait(200);
        return true;
    }

    // In the general page: a click into the hot-key field, the keys, and a click elsewhere on the
    // page (the reply list), which ends the editing.
    bool typeCombination(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        if (!m_window || !m_window->isVisible()) {
            m_window = KqUserRoad::openSettings("m_btnBasic");
            if (!m_window)
                return false;
            m_edit = m_window->findChild<KQ_Setting_getInputKey*>(QStringLiteral("m_hotkeyEdit"));
        }
        // Scrolled to, as the user does on a small window.
        if (auto* area = qobject_cast<QScrollArea*>(m_window->page(1)->parentWidget()->parentWidget()))
            area->ensureWidgetVisible(m_edit);
        if (!KqUserRoad::click(m_edit))
            return false;
        QTest::keyClick(m_edit, key, modifiers);
        return KqUserRoad::click(m_window->page(1)->findChild<QListWidget*>()) && !m_edit->hasFocus();
    }

    std::unique_ptr<KqAppClient> m_client;
    QPointer<KQ_Setting_WMainWidget> m_window;
    QPointer<KQ_Setting_getInputKey> m_edit;
};

KQ_TEST_MAIN(TestHotKeyRaisesTheClient)

#include "tst_kq_app_hotkey_xcb.moc"
