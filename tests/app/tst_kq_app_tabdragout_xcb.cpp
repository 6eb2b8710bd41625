// A tab of the merged chats dragged out with the mouse as a user drags it, on a real X server,
// without a window manager and under openbox: pressed on the tab, moved slowly across the screen
// and let go over the desktop; the chat comes out as a window of its own where the pointer was let
// go, less (40, 70), both where the client has it and where the X server shows it.

#include "kq_appclient.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kq_windowmanager.h"

#include <QProcess>
#include <QStackedWidget>
#include <QStandardPaths>

#include <memory>

namespace {

// xdotool's arguments for a press at from, a slow move to to and a release there.
QStringList slowDrag(QPoint from, QPoint to)
{
    const auto at = [](QPoint p) { return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}; };
    QStringList args = at(from);
    args << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mousedown") << QStringLiteral("1");
    const int steps = 30;
    for (int i = 1; i <= steps; ++i)
        args << QStringLiteral("sleep") << QStringLiteral("0.05") << at(from + (to - from) * i / steps);
    args << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
    return args;
}

} // namespace

class TestAppTabDragOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to move the pointer on the display");
        QVERIFY2(!m_wm.runs(), "the display already has a window manager");
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        // The display's other tests run without a window manager.
        m_wm.stop();
    }

    // The chats closed one by one, as the user closes them: the container stays for the next row.
    void cleanup()
    {
        if (KQ_IM_WIMContainer* container = KQ_IM_IMWidgetMgr::getInstance()->imContainer())
            container->slotSplitImWidgetAll();
        for (const QSharedPointer<KQ_IM_WIMWidget>& w : KQ_IM_IMWidgetMgr::getInstance()->imWidgets())
            w->close();
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().isEmpty());
    }

    void landsWhereLetGo_data()
    {
        QTest::addColumn<bool>("openbox");
        QTest::newRow("no window manager") << false;
        QTest::newRow("openbox") << true;
    }

    void landsWhereLetGo()
    {
        QFETCH(bool, openbox);
        if (openbox) {
            if (!KqWindowManager::installed())
                QSKIP("openbox is not installed");
            const QString why = m_wm.start();
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // The manager takes the windows already shown into its frames.
            QTest::qWait(1500);
        }
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("小王")));
        KQ_IM_WIMContainer* container = KQ_IM_IMWidgetMgr::getInstance()->imContainer();
        QTRY_VERIFY(container && container->isVisible() && container->chatCount() == 2);
        QVERIFY(QTest::qWaitForWindowExposed(container));
        container->raise();
        container->activateWindow();
        QTest::qWait(300);
        KQ_IM_DrapListWidget* list = container->chatList();
        auto* second = qobject_cast<KQ_IM_WIMWidget*>(container->pages()->widget(1));
        QVERIFY(second);
        const QPoint from = list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center());
        const QPoint to(1010, 608);

        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), slowDrag(from, to));
        QVERIFY(xdotool.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 20000);
        QTRY_VERIFY(second->isWindow() && second->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(second));
        KqUserRoad::screenshot(QStringLiteral("chat-tab-dragged-out-%1").arg(openbox ? QStringLiteral("openbox") : QStringLiteral("bare")));

        const QPoint expected = to - QPoint(40, 70);
        QCOMPARE(second->pos(), expected);
        QTRY_COMPARE(m_wm.placeOnScreen(xcb_window_t(second->winId())), expected);
    }

private:
    KqWindowManager m_wm;
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppTabDragOut)
#include "tst_kq_app_tabdragout_xcb.moc"
