// The tray icon on a desktop with a tray, on a real X server: another client of the display owns
// the tray's selection, as a panel does, and the icon's tool tip is read as its window draws it.

#include "kq_mainframe_wtranicon.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

// The shown tool tip window, or null.
QLabel* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel*>(w);
    return nullptr;
}

// The icon's own window, which the tray embeds.
QWidget* iconWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->isVisible())
            return w;
    return nullptr;
}

// How wide the text drawn in the label is: from the first to the last column of its contents
// that holds a pixel unlike the background.
int inkWidth(QLabel* label)
{
    const QImage drawn = label->grab().toImage();
    const QRect inside = label->contentsRect();
    const QRgb background = drawn.pixel(inside.topLeft());
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (qAbs(qGray(drawn.pixel(x, y)) - qGray(background)) > 48) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class TestTranIconX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
    }

    // Signed in, the tool tip names the application and the user as they are written: a name
    // that looks like markup is drawn whole, not read as markup.
    void toolTipDrawsTheNameAsWritten()
    {
        // Another client of the display is the tray while the test runs: it owns the tray's
        // selection and shows, in a window of its own at the screen's top left corner, the icon
        // that asks to be docked.
        xcb_connection_t* tray = xcb_connect(nullptr, nullptr);
        QVERIFY(tray && !xcb_connection_has_error(tray));
        const auto release = qScopeGuard([tray] { xcb_disconnect(tray); });
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(tray)).data;
        const xcb_window_t panel = xcb_generate_id(tray);
        const quint32 values[] = {screen->white_pixel, 1};
        xcb_create_window(tray, XCB_COPY_FROM_PARENT, panel, screen->root, 0, 0, 48, 48, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(tray, panel);
        xcb_set_selection_owner(tray, panel, atomOf(tray, "_NET_SYSTEM_TRAY_S0"), XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(tray, xcb_get_input_focus(tray), nullptr));
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        const xcb_atom_t opcode = atomOf(tray, "_NET_SYSTEM_TRAY_OPCODE");
        const auto dock = [tray, panel, opcode] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(tray)) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                // SYSTEM_TRAY_REQUEST_DOCK (0) with the icon's window.
                const bool request = (event->response_type & 0x7f) == int(XCB_CLIENT_MESSAGE) && message->type == opcode
                    && message->data.data32[1] == 0;
                if (request) {
                    xcb_reparent_window(tray, message->data.data32[2], panel, 0, 0);
                    xcb_map_window(tray, message->data.data32[2]);
                    xcb_flush(tray);
                }
                std::free(event);
                if (request)
                    return true;
            }
            return false;
        };

        const auto icon = std::make_unique<KQ_MainFrame_wTranIcon>();
        const QString user = QStringLiteral("<b>老</b>王 & Co");
        icon->slotShowToolTips(user);
        bool docked = false;
        QTRY_VERIFY_WITH_TIMEOUT(docked || (docked = dock()), 5000);
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = iconWindow()));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // The pointer comes to rest on the icon.
        QCursor::setPos(shown->mapToGlobal(shown->rect().center()));
        QPointer<QLabel> tip;
        QTRY_VERIFY_WITH_TIMEOUT((tip = shownTip()), 5000);
        KqTest::saveScreenshot(tip, QStringLiteral("tray-tool-tip"));
        const QString written = KQ_Model_UISetting::getInstance()->getAppName() + QLatin1Char(':') + user;
        const int needed = tip->fontMetrics().horizontalAdvance(written);
        const int drawn = inkWidth(tip);
        QVERIFY2(drawn >= needed - 4, qPrintable(QStringLiteral("\"%1\" needs %2 px, %3 drawn").arg(written).arg(needed).arg(drawn)));
    }
};

KQ_TEST_MAIN(TestTranIconX11)
#include "tst_tranicon_xcb.moc"
