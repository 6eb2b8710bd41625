// The client's executable docked at the screen's top edge and quit there, without a window
// manager (under openbox: tst_executable_windowplace_xcb): the user drags the main window by its
// title as high as it goes, the pointer leaves the window and it slides up, the pointer touches
// the top edge and it slides down, and 主菜单 → 退出 ends the client. The next start shows the
// window just below the screen's top edge at its own size, and so after another docked quit.

#include "kq_outsideclient.h"
#include "kq_testenv.h"

#include <QRect>
#include <QSize>

#include <optional>

class TestExecutableDocking : public QObject
{
    Q_OBJECT

private slots:
    void dockedQuitsKeepTheWindowsSize()
    {
        KqOutsideClient client;
        const QString why = client.unusable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        client.startAndSignIn();
        if (QTest::currentTestFailed())
            return;
        const std::optional<KqOutsideClient::Shown> first = client.waitForMainWindow([](const QRect&) { return true; });
        QVERIFY(first);
        const QRect own = first->rect;

        // Each docked quit cost the window 35 pixels of its height.
        for (int quit = 0; quit < 2; ++quit) {
            client.dockMainWindow(own.left(), quit == 0);
            if (QTest::currentTestFailed())
                return;
            client.quitFromMainMenu();
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(client.storedFrameRect(), QRect(QPoint(own.left(), 15), own.size()));
            client.startAndSignIn();
            if (QTest::currentTestFailed())
                return;
            const std::optional<KqOutsideClient::Shown> back = client.waitForMainWindow([](const QRect&) { return true; });
            QVERIFY(back);
            QCOMPARE(back->rect, QRect(QPoint(own.left(), 15), own.size()));
            QTRY_COMPARE_WITH_TIMEOUT(client.drawn(*back), std::optional<QRect>(back->rect), 10000);
        }
    }
};

KQ_TEST_MAIN(TestExecutableDocking)

#include "tst_executable_docking_xcb.moc"
