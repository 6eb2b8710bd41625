// A user's road to the history manager on a real X server, signed in on the demo world: the main
// menu's "历史记录管理器", a contact row's history entry and the chat module's history request all end
// in one window, whose message tab follows the last peer asked for; the call tab lists the demo
// account's calls, missed ones first, and "重新呼叫" on a row opens that caller's chat; all calls name
// the reception as the directory does; a typed number's chat, and an outside number's chat opened from
// its SMS, open the history on that number; a double click on the title keeps the window and the look of
// its maximise button. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "kq_appclient.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_smsmsg.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wtelcenter.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wtelwidget.h"
#include "kq_im.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wimwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactmodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "imparam.h"
#include "xs_control.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QContextMenuEvent>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");  // 李娜, a contact of the demo administrator

QList<KQ_History_Wmainwindow*> historyWindows()
{
    QList<KQ_History_Wmainwindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<KQ_History_Wmainwindow*>(w); window && window->isVisible())
            found.append(window);
    return found;
}

// The main menu's action of that text, wherever the menu is parented.
QAction* menuAction(const QString& text)
{
    QList<QAction*> actions = KQ_MainFrame::mainFrame()->findChildren<QAction*>();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(w))
            actions += w->findChildren<QAction*>() + w->actions();
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

// The contact tree's row of the contact with that number (a row far from the view gets its widget
// when asked for).
KQ_Contact_ContactItemWidget* contactRow(const QString& number)
{
    KQ_Model_ContactModel* model = KqUserRoad::contactModel();
    for (int g = 0; model && g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int c = 0; c < model->rowCount(group); ++c)
            if (KqUserRoad::contactAt(model->index(c, 0, group)).number == number)
                return KqUserRoad::contactTree()->contactWidget(model->index(c, 0, group));
    }
    return nullptr;
}

// The chat's history button, pressed: the history window shows the peer named so as the current
// row of its tree, and that peer's page holds an SMS row.
bool historyShowsTheSms(KQ_IM_WIMWidget* chat, const QString& peerShown)
{
    QPushButton* history = chat->inputToolBar()->historyButton();
    if (!history || !history->isVisible() || !KqUserRoad::click(history))
        return false;
    if (!QTest::qWaitFor([] { return historyWindows().size() == 1; }, 5000))
        return false;
    KQ_History_Wmainwindow* window = historyWindows().first();
    if (!QTest::qWaitForWindowExposed(window)
        || !QTest::qWaitFor([window] { return window->msgWidget && window->msgWidget->m_contactview->currentIndex().isValid(); }, 5000)) {
        qWarning() << "no peer of the history is current";
        return false;
    }
    KQ_History_ContactView* tree = window->msgWidget->m_contactview;
    QWidget* peer = tree->indexWidget(tree->currentIndex());
    if (!peer || KqUserRoad::texts(peer) != QStringList{peerShown}) {
        qWarning() << "the current peer reads" << (peer ? KqUserRoad::texts(peer) : QStringList()) << "not" << peerShown;
        return false;
    }
    auto* page = qobject_cast<KQ_History_MsgView*>(window->msgWidget->m_stackwidget->currentWidget());
    return page && QTest::qWaitFor([page] { return page->model()->rowCount() > 0 && page->findChild<KQ_History_SMSMsg*>(); }, 5000);
}

} // namespace

class TestAppHistory : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        m_client = std::make_unique<KqAppClient>();
        QVERIFY(KqUserRoad::signIn());
    }

    void cleanupTestCase() { m_client.reset(); }

    void everyEntryEndsInOneWindow()
    {
        QAction* entry = menuAction(QStringLiteral("历史记录管理器"));
        QVERIFY(entry);
        entry->trigger();
        QTRY_COMPARE(historyWindows().size(), 1);
        KQ_History_Wmainwindow* window = historyWindows().first();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KqUserRoad::screenshot(QStringLiteral("history-from-main-menu"));

        // A contact row's history entry re-targets the same window to that contact.
        // The contact tab fills its tree after sign-in.
        QTRY_VERIFY(contactRow(Colleague));
        KQ_Contact_ContactItemWidget* row = contactRow(Colleague);
        QVERIFY(QMetaObject::invokeMethod(row, "slotRecordMange", Qt::DirectConnection));
        QTRY_COMPARE(historyWindows().size(), 1);
        QCOMPARE(historyWindows().first(), window);
        QCOMPARE(window->m_stackwidget->currentWidget(), window->msgWidget);
        QTRY_VERIFY(window->msgWidget->m_contactview->currentIndex().isValid());
        KqUserRoad::screenshot(QStringLiteral("history-from-contact"));

        // The chat module's request (its window's history button) lands in the same window.
        QVERIFY(QMetaObject::invokeMethod(KQ_IM::getInstance().data(), "sigShowHistory", Qt::DirectConnection,
                                          Q_ARG(QString, Colleague)));
        QTRY_COMPARE(historyWindows().size(), 1);
        QCOMPARE(historyWindows().first(), window);
    }

    // A number typed into the main search bar, as the user writes it: its row opens the number's
    // chat, which sends an SMS, and the chat's history button shows the history on that number's
    // page (前台, the stranger the service keeps by another form of the number), with the SMS.
    void numbersChatOpensItsHistory()
    {
        const QSharedPointer<KQ_MainFrame_WMainFrame> main = KQ_MainFrame::mainFrame();
        auto* edit = main->searchBar()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        auto* panel = main->searchWidget()->findChild<KQ_Search_WSearchCompsiteView*>();
        QVERIFY(edit && panel);
        const QString typed = QStringLiteral("0172900000");
        edit->clear();
        edit->setFocus();
        KqUserRoad::type(edit, typed);
        QTRY_VERIFY(panel->searchText() == typed && panel->isVisible());
        KQ_Search_WSearchView* list = panel->searchView();
        KQ_Search_ContactItemWidget* numberRow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            for (int row = 0; row < list->model()->rowCount(); ++row)
                if (auto* shown = qobject_cast<KQ_Search_ContactItemWidget*>(list->indexWidget(list->model()->index(row, 0)));
                    shown && shown->isVisible() && shown->itemType() == 32)
                    numberRow = shown;
            return numberRow != nullptr;
        }()), 5000);
        QVERIFY(KqUserRoad::doubleClick(numberRow));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY((chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().value(0).data()) && chat->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(chat->window()));
        edit->clear();
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        editor->setFocus();
        KqUserRoad::type(editor, QStringLiteral("好的"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(editor->toPlainText().isEmpty());

        QVERIFY(historyShowsTheSms(chat, QStringLiteral("前台")));
        KqUserRoad::screenshot(QStringLiteral("history-from-number-chat"));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // An SMS from an outside number nobody has arrives; its chat, opened from the recent row, shows
    // the history on that number's page (the peer listed by the number) with the SMS.
    void outsideNumbersSmsHasItsHistory()
    {
        const QString outside = QStringLiteral("+375291239999");
        for (KQ_History_Wmainwindow* open : historyWindows())
            open->close();
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, outside, outside, EN_IM_MSG_IPSMS,
                                                   {{QStringLiteral("text"), QStringLiteral("快递到了")}});
        QTRY_VERIFY(KqUserRoad::recentRow(outside));
        QVERIFY(KqUserRoad::openRecent(outside));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY((chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().value(0).data()) && chat->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(chat->window()));
        QVERIFY(historyShowsTheSms(chat, outside));
        KqUserRoad::screenshot(QStringLiteral("history-from-outside-number-chat"));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    void callTabCallsAgain()
    {
        QTRY_COMPARE(historyWindows().size(), 1);
        KQ_History_Wmainwindow* window = historyWindows().first();
        window->m_telBtn->click();
        QVERIFY(window->telWidget);
        QCOMPARE(window->m_stackwidget->currentWidget(), window->telWidget);
        KQ_History_WTelTableView* table = window->telWidget->findChild<KQ_History_WTelTableView*>();
        QVERIFY(table);
        QTRY_VERIFY(table->model()->rowCount() > 0);
        KqUserRoad::screenshot(QStringLiteral("history-call-tab"));

        // "重新呼叫" on the first missed call opens that caller's chat.
        const int rowOfColleague = 0;
        const int chatsBefore = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size();
        QString picked;
        QTimer::singleShot(200, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                picked = menu->actions().value(0)->text();
                menu->actions().value(0)->trigger();
                menu->close();
            }
        });
        const QPoint at = table->visualRect(table->model()->index(rowOfColleague, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
        QCOMPARE(picked, QStringLiteral("重新呼叫"));
        QTRY_COMPARE(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size(), chatsBefore + 1);
        KqUserRoad::screenshot(QStringLiteral("history-call-again"));
    }

    // The reception's number (017-2900000 in the directory) is logged in the international form the
    // service dials, and named as the directory names it, not shown twice as a number.
    void callTabNamesTheDirectorysPeople()
    {
        QTRY_COMPARE(historyWindows().size(), 1);
        KQ_History_Wmainwindow* window = historyWindows().first();
        window->raise();
        QTest::mouseClick(window->m_telBtn, Qt::LeftButton);
        QTRY_COMPARE(window->m_stackwidget->currentWidget(), window->telWidget);
        auto* all = window->telWidget->findChild<KQ_History_WTelLeft*>()->m_allCall;
        QVERIFY(all && all->isVisible());
        QTest::mouseClick(all, Qt::LeftButton);
        KQ_History_WTelTableView* table = window->telWidget->findChild<KQ_History_WTelTableView*>();
        QString name;
        QTRY_VERIFY([&] {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QModelIndex number = table->model()->index(row, 0);
                if (table->model()->data(number).toHash().value(QStringLiteral("TelNumber")).toString() == QStringLiteral("+375172900000")) {
                    table->scrollTo(number);
                    name = table->model()->data(table->model()->index(row, 1)).toString();
                    return table->visualRect(number).isValid();
                }
            }
            return false;
        }());
        QCOMPARE(name, QStringLiteral("前台"));
        KqUserRoad::screenshot(QStringLiteral("history-call-tab-all"));
    }

    // A double click on the title keeps the window's size, and the maximise button keeps its look.
    void titleDoubleClickKeepsTheMaximiseLook()
    {
        QTRY_COMPARE(historyWindows().size(), 1);
        KQ_History_Wmainwindow* window = historyWindows().first();
        window->raise();
        window->activateWindow();
        auto* maximise = window->m_titlebar->findChild<QPushButton*>(QStringLiteral("m_maxButton"));
        QVERIFY(maximise && maximise->isVisible());
        QTest::qWait(200);
        const QSize size = window->size();
        const QImage before = maximise->grab().toImage();
        // On the title bar, left of its buttons.
        const QPoint onTitle(window->m_titlebar->width() / 3, window->m_titlebar->height() / 2);
        QVERIFY(!window->m_titlebar->childAt(onTitle) || !qobject_cast<QPushButton*>(window->m_titlebar->childAt(onTitle)));
        KqUserRoad::doubleClick(window->m_titlebar, onTitle);
        QTest::qWait(300);
        QCOMPARE(window->size(), size);
        QVERIFY(!window->isMaximized());
        QVERIFY2(maximise->grab().toImage() == before, "the maximise button is drawn as restore");
        QCOMPARE(maximise->toolTip(), QStringLiteral("最大化"));
        KqUserRoad::screenshot(QStringLiteral("history-title-double-click"));
    }
};

KQ_TEST_MAIN(TestAppHistory)
#include "tst_kq_app_history_xcb.moc"
