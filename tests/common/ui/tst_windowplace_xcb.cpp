// Under a reparenting window manager (openbox, when installed): a frameless window of the bases
// placed before it is first shown must be where Qt thinks it is, and as large, or a menu opened
// under one of its buttons, or a window centred on it, opens elsewhere. Without a window manager
// the two always agree.

#include "kq_common_qssdialog.h"
#include "kq_common_qsswindow.h"
#include "kq_common_widgetgeometry.h"
#include "kq_testenv.h"
#include "kq_windowmanager.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include <xcb/xcb.h>

namespace {

// A frame the way the client builds its login window or a dialog: a layout of content, placed
// but never resized before show(), so that Qt sizes it only after its X window exists. With
// madeFirst its X window exists before it is placed (a window shown before, or whose native
// window something asked for): the move then reaches the X server before the window is mapped,
// and Qt can read the report of it while the window manager holds the window unplaced. At the
// corner it is given its place and size at once, as the main window is given those it had,
// at the screen's top-left corner.
template <typename Base>
std::unique_ptr<Base> placedFrame(QPushButton** button, bool madeFirst, bool corner)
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
    if (corner)
        frame->setGeometry(0, 0, 320, 240);
    else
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
        QTest::addColumn<bool>("corner");
        QTest::newRow("window") << false << false << false;
        QTest::newRow("dialog") << true << false << false;
        QTest::newRow("window made before it is placed") << false << true << false;
        QTest::newRow("dialog made before it is placed") << true << true << false;
        // Where Qt, reading the report of its move while the manager holds the window, takes the
        // unplaced frame's position for the window's and is right: nothing moves the window after,
        // which would have Qt read the frame's size again.
        QTest::newRow("window made before it is placed, at the screen's corner") << false << true << true;
        QTest::newRow("dialog made before it is placed, at the screen's corner") << true << true << true;
    }

    void menuOpensUnderItsButton()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, madeFirst);
        QFETCH(bool, corner);
        const QPoint place = corner ? QPoint(0, 0) : QPoint(100, 100);
        QPushButton* button = nullptr;
        std::unique_ptr<QWidget> frame;
        xcb_window_t id = XCB_WINDOW_NONE;
        // The fault needs Qt to read its window's events after the window manager has taken the
        // window into its frame and before it has sized and placed the frame. A window whose frame
        // was sized before that moment could be held is tried again.
        for (int attempt = 0; attempt < 50 && id == XCB_WINDOW_NONE; ++attempt) {
            if (dialog)
                frame = placedFrame<KQ_Common_QssDialog>(&button, madeFirst, corner);
            else
                frame = placedFrame<KQ_Common_QssWindow>(&button, madeFirst, corner);
            frame->show();
            if (m_wm.holdInUnsizedFrame(frame.get()))
                id = xcb_window_t(frame->winId());
        }
        if (id == XCB_WINDOW_NONE)
            QSKIP("the window manager always placed the window before it could be held");
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_COMPARE(m_wm.placeOnScreen(id), place);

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

        // A window opened over it (a notice of the frame's) comes at its centre.
        QWidget centred(frame.get(), Qt::Dialog | Qt::FramelessWindowHint);
        centred.setFixedSize(120, 60);
        centreOnWindow(&centred, button);
        centred.show();
        QVERIFY(QTest::qWaitForWindowExposed(&centred));
        const QRect frameDrawn(m_wm.placeOnScreen(id), frame->size());
        QTRY_COMPARE(m_wm.placeOnScreen(xcb_window_t(centred.winId())), frameDrawn.center() - QPoint(59, 29));
    }

private:
    KqWindowManager m_wm;
};

KQ_TEST_MAIN(TestWindowPlaceX11)
#include "tst_windowplace_xcb.moc"
