// The client's executable under openbox, which takes the frameless windows into frames of its own
// and places them: the user signs in, opens the main menu and the dial pad from their buttons,
// docks the main window at the screen's top edge, at its left edge, quits with 主菜单 → 退出,
// starts the client again and signs in again. Each time the windows are where the client has them
// (its console's "windows"), and the menu and the pad are drawn on the screen where their buttons
// and window put them: the pad beside the window, over its right edge when the window stands at
// the screen's left edge, clear of its button. The window comes back at its own size. What is
// drawn is read from the X server.

#include "kq_outsideclient.h"
#include "kq_testenv.h"
#include "kq_windowmanager.h"

#include <QRect>

#include <optional>

namespace {

using Shown = KqOutsideClient::Shown;

const QString MainWindow = QStringLiteral("KQ_MainFrame_WMainFrame");

} // namespace

class TestExecutableWindowPlace : public QObject
{
    Q_OBJECT

private:
    KqWindowManager m_wm;
    std::optional<KqOutsideClient> m_client;

    // The main window agrees with the X server; the main menu opens just above its button, the
    // dial pad where the main window puts it, on the screen as the client means them.
    void popupsAtTheirButtons()
    {
        KqOutsideClient& client = *m_client;
        const std::optional<Shown> window = client.waitForWindow(MainWindow);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(client.drawn(*window), 10000);
        const QRect mainDrawn = *client.drawn(*window);
        QCOMPARE(window->rect.topLeft(), mainDrawn.topLeft());

        const std::optional<Shown> menuButton = client.waitForWidget(MainWindow, QStringLiteral("m_bMenuButton"));
        QVERIFY(menuButton);
        QVERIFY(client.click(*window, *menuButton));
        const std::optional<Shown> menu = client.waitForWindow(QStringLiteral("mainMenu"));
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(client.drawn(*menu), 10000);
        const QRect menuDrawn = *client.drawn(*menu);
        const QRect buttonDrawn = KqOutsideClient::drawnIn(mainDrawn, *window, *menuButton);
        QCOMPARE(menuDrawn.bottomLeft() + QPoint(0, 1), buttonDrawn.topLeft());
        KqOutsideClient::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!client.drawn(*menu), 10000);

        const std::optional<Shown> dialButton = client.waitForWidget(MainWindow, QStringLiteral("dialButton"));
        QVERIFY(dialButton);
        QVERIFY(client.click(*window, *dialButton));
        const std::optional<Shown> pad = client.waitForWindow(QStringLiteral("KQ_Mainframe_WDialWidget"));
        QVERIFY(pad);
        QTRY_VERIFY_WITH_TIMEOUT(client.drawn(*pad), 10000);
        const QRect padDrawn = *client.drawn(*pad);
        QCOMPARE(padDrawn.topLeft() - mainDrawn.topLeft(), pad->rect.topLeft() - window->rect.topLeft());
        QCOMPARE(pad->rect.topLeft(), padDrawn.topLeft());
        // Left of the window, overlapping its margin, unless the screen's left edge is too near.
        const int padX = mainDrawn.left() - padDrawn.width() < 0 ? mainDrawn.right() + 1 - 34 : mainDrawn.left() - padDrawn.width() + 34;
        QCOMPARE(padDrawn.left(), padX);
        QVERIFY(!padDrawn.contains(KqOutsideClient::drawnIn(mainDrawn, *window, *dialButton).center()));
        const std::optional<Shown> close = client.waitForWidget(pad->name, QStringLiteral("m_exitButton"));
        QVERIFY(close);
        QVERIFY(client.click(*pad, *close));
        QTRY_VERIFY_WITH_TIMEOUT(!client.drawn(*pad), 10000);
    }

    // A start of the client, the user's sign-in, and the popups looked at.
    void startSignInAndLook()
    {
        m_client->startAndSignIn();
        if (QTest::currentTestFailed())
            return;
        popupsAtTheirButtons();
    }

private slots:
    void initTestCase()
    {
        m_client.emplace();
        const QString why = m_client->unusable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        if (!KqWindowManager::installed())
            QSKIP("openbox is not installed");
        const QString noManager = m_wm.start();
        QVERIFY2(noManager.isEmpty(), qPrintable(noManager));
    }

    void cleanupTestCase()
    {
        m_client.reset();
        // The display's other tests run without a window manager.
        m_wm.stop();
    }

    void firstStart()
    {
        startSignInAndLook();
    }

    // The user docks the main window at the screen's top edge, at its left edge, lets it slide up
    // and down, and 主菜单 → 退出 ends the client, which keeps the window's place for the next
    // start: at the left edge, just below the top edge, at the window's own size. The dial pad
    // then opens over the window's right edge.
    void dockedQuitAndStartAgain()
    {
        KqOutsideClient& client = *m_client;
        const std::optional<Shown> before = client.waitForWindow(MainWindow);
        QVERIFY(before);
        client.dockMainWindow(0, true);
        if (QTest::currentTestFailed())
            return;
        client.quitFromMainMenu();
        if (QTest::currentTestFailed())
            return;
        startSignInAndLook();
        if (QTest::currentTestFailed())
            return;
        const std::optional<Shown> after = client.waitForWindow(MainWindow);
        QVERIFY(after);
        QCOMPARE(after->rect, QRect(QPoint(0, 15), before->rect.size()));
    }
};

KQ_TEST_MAIN(TestExecutableWindowPlace)

#include "tst_executable_windowplace_xcb.moc"
