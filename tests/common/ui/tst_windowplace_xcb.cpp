// Under a reparenting window manager (openbox, when installed): a frameless window of the bases
// placed before it is first shown must be where Qt thinks it is, or a menu opened under one of its
// buttons opens elsewhere. Without a window manager the two always agree.

#include "kq_common_qssdialog.h"
#include "kq_common_qsswindow.h"
#include "kq_testenv.h"
#include "kq_windowmanager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// A connection of the test's own, so that waiting on the X server reads no event of Qt's.
class XcbProbe
{
public:
    XcbProbe()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XcbProbe() { xcb_disconnect(m_c); }

    bool usable() const { return m_root != XCB_WINDOW_NONE; }

    xcb_window_t parentOf(xcb_window_t window) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        return parent;
    }

    xcb_window_t root() const { return m_root; }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// A frame the way the client builds its login window or a dialog: a layout of content, placed
// but never resized before show(), so that Qt sizes it only after its X window exists. With
// madeFirst its X window exists before it is placed (a window shown before, or whose native
// window something asked for): the move then reaches the X server before the window is mapped,
// and Qt can read the report of it while the window manager holds the window unplaced.
template <typename Base>
std::unique_ptr<Base> placedFrame(QPushButton** button, bool madeFirst)
{
    auto frame = std::make_unique<Base>();
    auto* layout = new QVBoxLayout(frame.get());
    frame->setMarginWidth(10);
    *button = new QPushButton(QStringLiteral("Menu"), frame.get());
    (*button)->setMinimumSize(120, 30);
    layout->addWidget(*button);
    layout->addStretch();
    frame->setMinimumSize(300, 200);
    if (madeFirst)
        frame->winId();
    frame->move(100, 100);
    return frame;
}

} // namespace

class TestWindowPlaceX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (!KqWindowManager::installed())
            QSKIP("openbox is not installed");
        QVERIFY(m_probe.usable());
        const QString why = m_wm.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void cleanupTestCase()
    {
        // The other tests of the display run without a window manager.
        m_wm.stop();
    }

    void menuOpensUnderItsButton_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("madeFirst");
        QTest::newRow("window") << false << false;
        QTest::newRow("dialog") << true << false;
        QTest::newRow("window made before it is placed") << false << true;
        QTest::newRow("dialog made before it is placed") << true << true;
    }

    void menuOpensUnderItsButton()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, madeFirst);
        xcb_connection_t* qtConnection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        QPushButton* button = nullptr;
        std::unique_ptr<QWidget> frame;
        xcb_window_t id = XCB_WINDOW_NONE;
        // The fault needs Qt to read its window's events after the window manager has taken the
        // window into its frame and before it has placed the frame, as happens when the program is
        // busy building its windows. That moment is held here: the server is grabbed through Qt's
        // own connection as soon as the window is reparented, so that the manager waits while Qt
        // goes on. A window placed before the grab is tried again.
        for (int attempt = 0; attempt < 50 && id == XCB_WINDOW_NONE; ++attempt) {
            if (dialog)
                frame = placedFrame<KQ_Common_QssDialog>(&button, madeFirst);
            else
                frame = placedFrame<KQ_Common_QssWindow>(&button, madeFirst);
            frame->show();
            const auto shown = xcb_window_t(frame->winId());
            xcb_flush(qtConnection);
            QElapsedTimer waited;
            waited.start();
            while (m_probe.parentOf(shown) == m_probe.root() && waited.elapsed() < 10000) {
            }
            xcb_grab_server(qtConnection);
            xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
                qtConnection, xcb_translate_coordinates(qtConnection, shown, m_probe.root(), 0, 0), nullptr);
            const bool unplaced = reply && QPoint(reply->dst_x, reply->dst_y) != QPoint(100, 100);
            std::free(reply);
            if (unplaced) {
                QTest::qWait(200);
                id = shown;
            }
            xcb_ungrab_server(qtConnection);
            xcb_flush(qtConnection);
        }
        if (id == XCB_WINDOW_NONE)
            QSKIP("the window manager always placed the window before it could be held");
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_COMPARE(m_wm.placeOnScreen(id), QPoint(100, 100));

        // The window stays where the window manager put it; Qt must come to know that place.
        QTRY_COMPARE(frame->mapToGlobal(QPoint(0, 0)), m_wm.placeOnScreen(id));
        QCOMPARE(frame->geometry().topLeft(), m_wm.placeOnScreen(id));

        QMenu menu;
        menu.addAction(QStringLiteral("Settings"));
        menu.addAction(QStringLiteral("Sign out"));
        menu.popup(button->mapToGlobal(button->rect().bottomLeft() + QPoint(0, 1)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint underButton = m_wm.placeOnScreen(id) + button->mapTo(frame.get(), button->rect().bottomLeft() + QPoint(0, 1));
        QTRY_COMPARE(m_wm.placeOnScreen(xcb_window_t(menu.winId())), underButton);
        menu.close();
    }

private:
    XcbProbe m_probe;
    KqWindowManager m_wm;
};

KQ_TEST_MAIN(TestWindowPlaceX11)
#include "tst_windowplace_xcb.moc"
