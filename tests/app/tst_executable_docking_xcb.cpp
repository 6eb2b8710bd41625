// The client's executable docked at the screen's top edge and quit there, without a window
// manager (under openbox: tst_executable_windowplace_xcb): the user drags the main window by its
// title as high as it goes, the pointer leaves the window and it slides up, the pointer touches
// the top edge and it slides down, and 主菜单 → 退出 ends the client. The next start shows the
// window just below the screen's top edge at its own size, and so after another docked quit.
// Without a compositor the window's shadow is cut away: the user resizes it by the panel's own
// edge, and the next start shows it at that size.

#include "kq_outsideclient.h"
#include "kq_testenv.h"

#include <QRect>
#include <QSize>

#include <optional>

class TestExecutableDocking : public QObject
{
    Q_OBJECT

    // The client started and signed in: its main window once at rest, none when it did not come.
    static std::optional<KqOutsideClient::Shown> signedInMainWindow(KqOutsideClient& client)
    {
        client.startAndSignIn();
        if (QTest::currentTestFailed())
            return std::nullopt;
        return client.waitForMainWindow([](const QRect&) { return true; });
    }

private slots:
    void dockedQuitsKeepTheWindowsSize()
    {
        KqOutsideClient client;
        const QString why = client.unusable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const std::optional<KqOutsideClient::Shown> first = signedInMainWindow(client);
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
            const std::optional<KqOutsideClient::Shown> back = signedInMainWindow(client);
            QVERIFY(back);
            QCOMPARE(back->rect, QRect(QPoint(own.left(), 15), own.size()));
            QTRY_COMPARE_WITH_TIMEOUT(client.drawn(*back), std::optional<QRect>(back->rect), 10000);
        }
    }

    void resizedByItsEdgeAndStartedAgain()
    {
        KqOutsideClient client;
        const QString why = client.unusable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const std::optional<KqOutsideClient::Shown> first = signedInMainWindow(client);
        QVERIFY(first);
        // The panel lies 20 px inside the window (its shadow's margin, cut away here); its lower
        // right corner, over the window's bottom bar, dragged up and left. It used to do nothing:
        // the border lay in the margin, which no longer takes the mouse.
        const QRect own = first->rect;
        const QPoint corner = own.bottomRight() - QPoint(20, 20);
        KqOutsideClient::drag(corner, corner - QPoint(60, 200));
        const std::optional<KqOutsideClient::Shown> resized = client.waitForMainWindow([&own](const QRect& r) {
            return r.width() < own.width() - 50 && r.height() < own.height() - 190;
        });
        QVERIFY(resized);
        QCOMPARE(resized->rect.topLeft(), own.topLeft());
        // And its left edge outwards, the right edge staying where it is.
        const QPoint left(own.left() + 20, own.top() + 300);
        KqOutsideClient::drag(left, left - QPoint(40, 0));
        const QRect before = resized->rect;
        const std::optional<KqOutsideClient::Shown> widened = client.waitForMainWindow([&before](const QRect& r) {
            return r.left() < before.left() - 30 && r.right() == before.right() && r.top() == before.top()
                && r.height() == before.height();
        });
        QVERIFY(widened);
        const QRect wider = widened->rect;

        client.quitFromMainMenu();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(client.storedFrameRect(), wider);
        const std::optional<KqOutsideClient::Shown> back = signedInMainWindow(client);
        QVERIFY(back);
        QCOMPARE(back->rect, wider);
        QTRY_COMPARE_WITH_TIMEOUT(client.drawn(*back), std::optional<QRect>(back->rect), 10000);
    }
};

KQ_TEST_MAIN(TestExecutableDocking)

#include "tst_executable_docking_xcb.moc"
