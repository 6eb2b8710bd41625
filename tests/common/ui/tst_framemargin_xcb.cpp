// On a real X server without a compositor (bare Xvfb): the compositor is told by the owner of the
// display's _NET_WM_CM_S0 selection, and a frame's translucent margin, and what its panel's
// rounded corners leave out, show the desktop below it instead of black.

#include "kq_common_qssdialog.h"
#include "kq_common_wmessagebox.h"
#include "kq_framecorners.h"
#include "kq_platform_compositor.h"
#include "kq_testenv.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdlib>

#include <xcb/xcb.h>

namespace {

const quint32 kDesktop = 0x3366aa;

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

// A desktop of one colour, to tell it from black.
void paintDesktop()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_change_window_attributes(connection, root, XCB_CW_BACK_PIXEL, &kDesktop);
    xcb_clear_area(connection, 0, root, 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

class TestFrameMarginX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
    }

    void compositorIsTheSelectionOwner()
    {
        QVERIFY(!KQ_Platform_Compositor::isRunning());
        // Another client of the display becomes its compositor, then goes.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(other && !xcb_connection_has_error(other));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
        const xcb_window_t window = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(other, window, atomOf(other, "_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        QVERIFY(KQ_Platform_Compositor::isRunning());
        xcb_disconnect(other);
        QTRY_VERIFY(!KQ_Platform_Compositor::isRunning());
    }

    void marginShowsTheDesktopBelow()
    {
        paintDesktop();
        KQ_Common_WMessageBox box;
        box.setText(QStringLiteral("您创建的群组已达到最大数量，无法再创建"));
        box.move(100, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(300);
        const QRect frame = box.frameGeometry();
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // The margin's middle on each side, 10 px in from the window's edge.
        const QList<QPoint> margin{{frame.center().x(), frame.top() + 10}, {frame.center().x(), frame.bottom() - 10},
                                   {frame.left() + 10, frame.center().y()}, {frame.right() - 10, frame.center().y()}};
        for (const QPoint& p : margin) {
            QVERIFY2((shot.pixel(p) & 0xffffff) == kDesktop,
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(p.x()).arg(p.y()).arg(shot.pixel(p) & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
        // Inside the margin the box itself shows.
        QVERIFY((shot.pixel(frame.center()) & 0xffffff) != kDesktop);
    }

    void roundedPanelShowsTheDesktopAtItsCorners_data()
    {
        QTest::addColumn<bool>("marginsAllRound");
        QTest::newRow("20 px margins") << true;
        // As the login window holds it.
        QTest::newRow("right and bottom shadow beside the panel") << false;
    }
    // A frame as the client's are: a white panel with rounded corners inside a 20 px shadow
    // margin, or with margins only left and on top and the panel leaving the room of the other
    // two. Where the panel's corners are not drawn, and beside it, the desktop shows.
    void roundedPanelShowsTheDesktopAtItsCorners()
    {
        QFETCH(bool, marginsAllRound);
        paintDesktop();
        KQ_Common_QssDialog frame;
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(20, 20, marginsAllRound ? 20 : 0, marginsAllRound ? 20 : 0);
        auto* panel = new QFrame;
        panel->setStyleSheet(QStringLiteral("QFrame { background: #FFFFFF; border-radius: 4px; }"));
        panel->setFixedSize(300, 120);
        layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
        frame.setFixedSize(340, 160);
        frame.move(100, 100);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::qWait(300);
        const QRect drawn(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        const QStringList black = KqFrameCorners::blackPixels(drawn);
        QVERIFY2(black.isEmpty(), qPrintable(black.join(QStringLiteral("\n"))));
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint beside(drawn.right() + 10, drawn.bottom() + 10);
        QCOMPARE(shot.pixel(beside) & 0xffffff, kDesktop);
        QVERIFY((shot.pixel(drawn.center()) & 0xffffff) != kDesktop);
    }
};

KQ_TEST_MAIN(TestFrameMarginX11)
#include "tst_framemargin_xcb.moc"
