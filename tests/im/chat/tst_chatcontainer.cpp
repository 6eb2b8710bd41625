// Merged chats against the local backend: the registry drawing chat windows into the one
// container, the container's close prompt, closing one or all, splitting one or all out, unread
// marks; and the container's tab list on its own (selection, removal and renumbering, names,
// drops, the result of an entry's drag).

#include "dragiteminfo.h"
#include "imparam.h"
#include "kq_chatworld.h"
#include "kq_im_controlstate.h"
#include "kq_im_draplistitem.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wexitprompt.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wpersoninfo.h"
#include "kq_im_wtitlebar.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_compositor.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_login.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

KQ_IM_WIMContainer* container()
{
    return registry()->imContainer();
}

// Answers the next merged-chat close prompt with the given steps, keeping what it preselected.
struct PromptAnswer
{
    bool shown = false;
    bool closeAllPreselected = false;
    std::function<void(KQ_Im_WExitPrompt*)> act;

    void arm()
    {
        QTimer::singleShot(20, [this] { poll(); });
    }
    void poll()
    {
        auto* prompt = qobject_cast<KQ_Im_WExitPrompt*>(QApplication::activeModalWidget());
        if (!prompt) {
            QTimer::singleShot(20, [this] { poll(); });
            return;
        }
        shown = true;
        closeAllPreselected = prompt->closeAllCheck()->isChecked();
        act(prompt);
    }
};

dragItemInfo groupEntry(int page, const QString& name)
{
    dragItemInfo info;
    info.pageIndex = page;
    info.chatKind = 2;
    info.displayName = name;
    return info;
}

QList<int> pagesOf(KQ_IM_DrapListWidget* list)
{
    QList<int> out;
    for (int row = 0; row < list->count(); ++row)
        out << list->entry(row)->info().pageIndex;
    return out;
}

QMimeData* chatDrag(const QString& payload)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("KQ_IM_DRAG_MARK"), KQ_IM_WPersonInfo::dragPayload(payload));
    return data;
}

void drop(KQ_IM_DrapListWidget* list, QMimeData* data, QPoint at)
{
    // As a real drag does: enter, then drop.
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent event(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &event);
    delete data;
}

} // namespace

class TestChatContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(!start(world(10)).isEmpty());
        QVERIFY(container());
    }

    void init()
    {
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setMergeImWidget(true);
        setting->setMergePromptShow(true);
        setting->setMergeCloseAllWidget(false);
    }

    // Every window out and closed without asking; the container stays for the next test.
    void cleanup()
    {
        XS_LocalControl::instance()->reset();
        KQ_Platform_Compositor::setAnswer(-1);
        container()->slotSplitImWidgetAll();
        for (KQ_IM_WIMWidget* window : windows()) {
            window->inputWidget()->clearText();
            window->close();
        }
        drain();
        QVERIFY(windows().isEmpty());
    }

    // The second chat draws the first into the container 160 px to its left; a third joins it.
    void secondChatMerges()
    {
        // No compositor: free windows cut their shadow margins off with a mask.
        KQ_Platform_Compositor::setAnswer(0);
        KQ_IM_WIMWidget* first = openChat(bob);
        const QPoint at = first->pos();
        QVERIFY(!first->getControlState()->merged);
        KQ_IM_WIMWidget* second = openChat(carol);
        QVERIFY(first->getControlState()->merged && second->getControlState()->merged);
        QVERIFY(container()->isVisible());
        QCOMPARE(container()->pos(), QPoint(at.x() - 160 <= 0 ? 10 : at.x() - 160, at.y()));
        QCOMPARE(container()->chatCount(), 2);
        QCOMPARE(container()->pages()->currentWidget(), second);
        QVERIFY(first->titleBar()->mergeButton()->isChecked());
        // Shown free first, the page keeps no cut of its old shadow margins.
        QCOMPARE(first->mask(), QRegion());
        openChat(dave);
        QCOMPARE(container()->chatCount(), 3);
        // Asked for again, a merged chat becomes the current page.
        openChat(bob);
        QCOMPARE(container()->pages()->currentWidget(), first);
        QCOMPARE(container()->chatList()->currentEntry()->info().pageIndex, 0);
    }

    // The prompt's first answer is "close the current one"; "close all" with OK closes every chat
    // and is remembered for the next prompt.
    void closePrompt()
    {
        openChat(bob);
        openChat(carol);
        openChat(dave);
        PromptAnswer answer;
        answer.act = [](KQ_Im_WExitPrompt* p) { p->okButton()->click(); };
        answer.arm();
        container()->slotCloseWidget();
        QVERIFY(answer.shown);
        QVERIFY(!answer.closeAllPreselected);
        drain();
        QCOMPARE(container()->chatCount(), 2);

        answer = PromptAnswer();
        answer.act = [](KQ_Im_WExitPrompt* p) {
            p->closeAllCheck()->click();
            QVERIFY(!p->closeCurrentCheck()->isChecked());
            p->okButton()->click();
        };
        answer.arm();
        container()->slotCloseWidget();
        drain();
        QVERIFY(answer.shown);
        QVERIFY(windows().isEmpty());
        QVERIFY(!container()->isVisible());
        QVERIFY(KQ_Model_UISetting::getInstance()->getMergeCloseAllWidget());

        openChat(bob);
        openChat(carol);
        answer = PromptAnswer();
        answer.act = [](KQ_Im_WExitPrompt* p) { p->cancelButton()->click(); };
        answer.arm();
        container()->slotCloseWidget();
        QVERIFY(answer.closeAllPreselected);
        QCOMPARE(container()->chatCount(), 2);
    }

    // "Do not remind me again" ticked, then Cancel: nothing closes, and the next close follows the
    // stored choice without asking.
    void notAgainThenCancel()
    {
        openChat(bob);
        openChat(carol);
        openChat(dave);
        PromptAnswer answer;
        answer.act = [](KQ_Im_WExitPrompt* p) {
            p->notPromptCheck()->click();
            p->cancelButton()->click();
        };
        answer.arm();
        container()->slotCloseWidget();
        QVERIFY(answer.shown);
        QCOMPARE(container()->chatCount(), 3);
        QVERIFY(!KQ_Model_UISetting::getInstance()->getMergePromptShow());
        ModalWatcher watcher;
        container()->slotCloseWidget();
        drain();
        QVERIFY(watcher.classes.isEmpty());
        QCOMPARE(container()->chatCount(), 2);
    }

    // Closing one of two frees the other at the container's corner plus the list's width.
    void closeOneOfTwo()
    {
        openChat(bob);
        KQ_IM_WIMWidget* other = openChat(carol);
        const QPoint corner = container()->mapToGlobal(QPoint(0, 0)) + QPoint(container()->chatList()->width(), 0);
        KQ_Model_UISetting::getInstance()->setMergePromptShow(false);
        container()->slotCloseListItem(1);
        drain();
        QCOMPARE(windows().size(), 1);
        KQ_IM_WIMWidget* left = windows().first();
        QVERIFY(left != other);
        QVERIFY(!left->getControlState()->merged);
        QVERIFY(left->isWindow() && left->isVisible());
        QCOMPARE(left->pos(), corner);
        QVERIFY(!container()->isVisible());
        QVERIFY(!left->titleBar()->mergeButton()->isChecked());
    }

    // A tab dragged out of a maximised container arrives at 440 x 587 at the drop point.
    void splitOutOfMaximised()
    {
        openChat(bob);
        openChat(carol);
        KQ_IM_WIMWidget* third = openChat(dave);
        third->titleBar()->maxButton()->click();
        QVERIFY(container()->isMaximisedByUser());
        QVERIFY(third->titleBar()->isMaximised());
        container()->slotSplitIMWidgets(2, QPoint(120, 90));
        QVERIFY(!third->getControlState()->merged);
        QCOMPARE(third->pos(), QPoint(120, 90));
        QCOMPARE(third->size(), QSize(440, 587));
        QVERIFY(!third->titleBar()->isMaximised());
        QCOMPARE(container()->chatCount(), 2);
        container()->slotNoramlWidget();
    }

    // Split all: the first window centred, each next one 20 px right and 50 px down, or at
    // (20, 20) when it would leave the desktop.
    void splitAll()
    {
        QList<KQ_IM_WIMWidget*> open;
        for (int n = 0; n < 4; ++n)
            open << openChat(extra(n));
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        container()->slotSplitImWidgetAll();
        QVERIFY(!container()->isVisible());
        QCOMPARE(container()->chatCount(), 0);
        QPoint expected((desktop.width() - open.first()->width()) / 2, (desktop.height() - open.first()->height()) / 2);
        for (KQ_IM_WIMWidget* window : open) {
            QVERIFY(!window->getControlState()->merged);
            if (window != open.first()) {
                const QPoint next = expected + QPoint(20, 50);
                expected = next.x() + window->width() <= desktop.width() && next.y() + window->height() <= desktop.height()
                               ? next
                               : QPoint(20, 20);
            }
            QCOMPARE(window->pos(), expected);
        }
    }

    // The merge button of a merged chat splits all; a message for a chat that is not the current
    // page marks its tab.
    void mergeButtonAndUnreadMark()
    {
        KQ_IM_WIMWidget* first = openChat(bob);
        openChat(carol);
        XS_LocalControl::instance()->injectMessage(0, bob, bob, EN_IM_MSG_TEXT, {{"text", "hi"}});
        drain();
        QVERIFY(container()->chatList()->entry(0)->unreadMark()->isVisibleTo(container()->chatList()->entry(0)));
        QVERIFY(!container()->chatList()->entry(1)->unreadMark()->isVisibleTo(container()->chatList()->entry(1)));
        // Selecting the tab clears its mark.
        container()->chatList()->setCurrentRow(0);
        container()->slotItemActivated(container()->chatList()->item(0));
        QCOMPARE(container()->pages()->currentWidget(), first);
        QVERIFY(!container()->chatList()->entry(0)->unreadMark()->isVisibleTo(container()->chatList()->entry(0)));

        first->titleBar()->mergeButton()->click();
        QVERIFY(!container()->isVisible());
        for (KQ_IM_WIMWidget* window : windows())
            QVERIFY(!window->getControlState()->merged);
    }

    // A fixed group that cannot be read still gets its tab, named by the group's id; a
    // multi-party chat's tab carries its subject.
    void entryNames()
    {
        openChat(QString::fromLatin1(MultiId), EN_CHAT_KIND_MULTI);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group);
        openChat(QString::fromLatin1(GroupId), EN_CHAT_KIND_GROUP);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, false);
        KQ_IM_DrapListWidget* list = container()->chatList();
        QCOMPARE(list->count(), container()->pages()->count());
        // A multi-party chat's entry carries the subject the chat was given.
        QCOMPARE(list->entry(0)->info().displayName, XS_ImFactory::getService()->getUnifiedChat(QString::fromLatin1(MultiId))->getName());
        QCOMPARE(list->entry(0)->info().displayName, QStringLiteral("Weekend"));
        QCOMPARE(list->entry(1)->info().displayName, QString::fromLatin1(GroupId));
        QCOMPARE(list->entry(1)->nameLabel()->text(), QString::fromLatin1(GroupId));
    }

    // Close all: two refusals keep those two merged; one refusal frees it and hides the container.
    void closeAllWithRefusals_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::newRow("two refuse") << 2;
        QTest::newRow("one refuses") << 1;
    }

    void closeAllWithRefusals()
    {
        QFETCH(int, refusals);
        QList<KQ_IM_WIMWidget*> open;
        for (int n = 0; n < 4; ++n)
            open << openChat(extra(n));
        for (int n = 0; n < refusals; ++n)
            open.at(n * 2)->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
        {
            ModalWatcher watcher;
            container()->slotCloseWidgets();
            drain();
            QCOMPARE(watcher.texts.size(), refusals);
        }
        QCOMPARE(windows().size(), refusals);
        if (refusals == 2) {
            QCOMPARE(container()->chatCount(), 2);
            QVERIFY(container()->isVisible());
            for (KQ_IM_WIMWidget* window : windows())
                QVERIFY(window->getControlState()->merged);
        } else {
            QVERIFY(!container()->isVisible());
            QVERIFY(!windows().first()->getControlState()->merged);
        }
    }

    // ---- The tab list ----

    void listSelectionAndRemoval()
    {
        KQ_IM_DrapListWidget list(nullptr);
        QSignalSpy current(&list, &KQ_IM_DrapListWidget::sigSetCurIMWidget);
        for (int page = 0; page < 3; ++page)
            list.insertChatItem(list.count(), groupEntry(page, QStringLiteral("Group %1").arg(page)));
        QCOMPARE(list.currentChatIndex(), 2);
        // Removing page 1 renumbers page 2, which stays selected as page 1.
        list.removeChatItem(1);
        QCOMPARE(pagesOf(&list), QList<int>({0, 1}));
        QCOMPARE(list.currentChatIndex(), 1);
        QCOMPARE(current.size(), 0);
        // Removing the selected last entry selects the new last one.
        list.removeChatItem(1);
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.at(0).at(0).toInt(), 0);
        QCOMPARE(list.currentEntry(), list.entry(0));
        QCOMPARE(list.entry(0)->property("STATUS").toString(), QStringLiteral("selected"));
        // The only one: nothing to select.
        list.removeChatItem(0);
        QCOMPARE(current.size(), 1);
        QVERIFY(!list.currentEntry());
    }

    void entryNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("8 whole") << "12345678" << "12345678";
        QTest::newRow("9 cut") << "123456789" << "12345678...";
        QTest::newRow("markup stays text") << "<b>x</b>" << "<b>x</b>";
        QTest::newRow("entities stay text") << "Q&A \"1\"" << "Q&A \"1\"";
    }

    void entryNameRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        KQ_IM_DrapListItem item(groupEntry(0, name), nullptr);
        QCOMPARE(item.nameLabel()->text(), shown);
        QCOMPARE(item.nameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(KqTest::shownToolTip(item.nameLabel()), name);
    }

    // A drop on the dragged entry's own row keeps the order; below the last row moves it to the
    // end; a release anywhere else asks for a split at the cursor less (40, 70) and removes nothing.
    void listDrags()
    {
        KQ_IM_DrapListWidget list(nullptr);
        list.resize(160, 400);
        list.show();
        for (int page = 0; page < 3; ++page)
            list.insertChatItem(list.count(), groupEntry(page, QStringLiteral("G%1").arg(page)));
        QSignalSpy current(&list, &KQ_IM_DrapListWidget::sigSetCurIMWidget);
        list.beginDrag(1);
        drop(&list, chatDrag(QStringLiteral("kq_im_draplistwidget")), list.visualItemRect(list.item(1)).center());
        list.finishDrag(Qt::MoveAction, QPoint());
        QCOMPARE(pagesOf(&list), QList<int>({0, 1, 2}));
        QCOMPARE(list.currentEntry()->info().pageIndex, 1);
        QCOMPARE(current.last().at(0).toInt(), 1);

        list.beginDrag(0);
        drop(&list, chatDrag(QStringLiteral("kq_im_draplistwidget")), QPoint(20, 390));
        list.finishDrag(Qt::MoveAction, QPoint());
        QCOMPARE(pagesOf(&list), QList<int>({1, 2, 0}));

        QSignalSpy split(&list, &KQ_IM_DrapListWidget::sigSplitIMWidgets);
        list.beginDrag(1);
        list.finishDrag(Qt::IgnoreAction, QPoint(500, 400));
        QCOMPARE(split.size(), 1);
        QCOMPARE(split.at(0).at(0).toInt(), 2);
        QCOMPARE(split.at(0).at(1).toPoint(), QPoint(460, 330));
        QCOMPARE(list.count(), 3);
        // Foreign data is refused.
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    // A row can go while its entry is still the selected one: moved to another list, or after a
    // page without an entry was selected. The list must not keep the gone entry as its selection.
    void selectedEntryGoesWithItsRow()
    {
        KQ_IM_DrapListWidget list(nullptr);
        for (int page = 0; page < 3; ++page)
            list.insertChatItem(list.count(), groupEntry(page, QStringLiteral("G%1").arg(page)));
        list.beginDrag(2);
        list.finishDrag(Qt::MoveAction, QPoint());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pagesOf(&list), QList<int>({0, 1}));
        QVERIFY(!list.currentEntry());
        list.insertChatItem(list.count(), groupEntry(2, QStringLiteral("G2")));
        QCOMPARE(list.currentEntry(), list.entry(2));

        list.setCurrentChatIndex(7);
        list.removeChatItem(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list.currentEntry());
        QCOMPARE(list.currentChatIndex(), 6);
        list.setCurrentChatIndex(0);
        QCOMPARE(list.currentEntry(), list.entry(0));
    }

    // The presence icon of a one-to-one entry: 3 and unknown values are offline, and every status
    // while the network is lost.
    void entryPresence_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("networkLost");
        QTest::addColumn<QString>("shown");
        QTest::newRow("online") << 0 << false << "online";
        QTest::newRow("busy") << 1 << false << "busy";
        QTest::newRow("away") << 2 << false << "away";
        QTest::newRow("shown offline") << 3 << false << "offline";
        QTest::newRow("unknown") << 9 << false << "offline";
        QTest::newRow("online, network lost") << 0 << true << "offline";
    }

    void entryPresence()
    {
        QFETCH(int, status);
        QFETCH(bool, networkLost);
        QFETCH(QString, shown);
        const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
        if (networkLost)
            global->slotUserStatusChanged(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING, 0);
        dragItemInfo info;
        info.chatKind = 0;
        info.displayName = QStringLiteral("80171234567");
        info.peerNumber = info.displayName;
        KQ_IM_DrapListItem item(info, nullptr);
        item.statusChanged(static_cast<ZELQ_ULONG>(status));
        if (networkLost)
            global->slotUserStatusChanged(EN_LOGIN_STATE_RECONNECTING, EN_LOGIN_STATE_LOGGED_IN, 0);
        QCOMPARE(item.statusLabel()->property("STATUS").toString(), shown);
    }

    // A multi-party entry shows the white avatar and loses its unread mark when selected, the
    // plain one again when another entry is.
    void multiPartyEntryLook()
    {
        KQ_IM_DrapListWidget list(nullptr);
        dragItemInfo multi = groupEntry(0, QStringLiteral("临时群组"));
        multi.chatKind = 1;
        list.insertChatItem(0, multi);
        list.insertChatItem(1, groupEntry(1, QStringLiteral("Team")));
        list.showUnreadItem(0);
        QVERIFY(!list.entry(0)->unreadMark()->isHidden());
        const QImage white = QPixmap(QStringLiteral(":/image/global/global-avatar-sms-32w.png"))
                                 .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
        const QImage plain = QPixmap(QStringLiteral(":/image/global/global-avatar-sms-32.png")).toImage();
        QVERIFY(!white.isNull() && white != plain);
        list.setCurrentChatIndex(0);
        QVERIFY(list.entry(0)->unreadMark()->isHidden());
        QCOMPARE(list.entry(0)->avatarLabel()->pixmap().toImage(), white);
        list.setCurrentChatIndex(1);
        QCOMPARE(list.entry(0)->avatarLabel()->pixmap().toImage(), plain);
    }

    // A right press on an entry neither selects it nor starts anything.
    void rightPress()
    {
        KQ_IM_DrapListWidget list(nullptr);
        list.resize(160, 200);
        list.show();
        list.insertChatItem(0, groupEntry(0, QStringLiteral("A")));
        list.insertChatItem(1, groupEntry(1, QStringLiteral("B")));
        QTest::mousePress(list.entry(0), Qt::RightButton, {}, QPoint(20, 10));
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(list.currentChatIndex(), 1);
        QTest::mouseRelease(list.entry(0), Qt::RightButton, {}, QPoint(20, 10));
    }

    // A free window's header avatar dropped on the tab list merges that window.
    void headerDropMerges()
    {
        KQ_Model_UISetting::getInstance()->setMergeImWidget(false);
        openChat(bob);
        openChat(carol);
        KQ_IM_WIMWidget* third = openChat(dave);
        KQ_Model_UISetting::getInstance()->setMergeImWidget(true);
        third->titleBar()->mergeButton()->click();
        QCOMPARE(container()->chatCount(), 3);
        container()->slotSplitIMWidgets(2, QPoint(50, 50));
        QVERIFY(!third->getControlState()->merged);
        drop(container()->chatList(), chatDrag(third->widgetKey()), QPoint(10, 10));
        QVERIFY(third->getControlState()->merged);
        QCOMPARE(container()->chatCount(), 3);
        drop(container()->chatList(), chatDrag(QStringLiteral("no such chat")), QPoint(10, 10));
        QCOMPARE(container()->chatCount(), 3);
    }

    // What pages ask of the container: a drag of a page moves it, a chat turned multi-party turns
    // its tab into a temporary group's, and a merged group that is dismissed closes without any
    // prompt, unsent text or not. Last: the dismissed group is gone from the world.
    void pageRequests()
    {
        KQ_IM_WIMWidget* a = openChat(bob);
        KQ_IM_WIMWidget* b = openChat(carol);
        KQ_IM_WIMWidget* g = openChat(QString::fromLatin1(GroupId), EN_CHAT_KIND_GROUP);
        QCOMPARE(container()->chatCount(), 3);
        const QPoint at = container()->pos();
        emit a->sigImContainerMove(QPoint(5, 7));
        QCOMPARE(container()->pos(), at + QPoint(5, 7));

        emit b->sigModeChange(b);
        QCOMPARE(container()->chatList()->entry(1)->info().chatKind, 1);
        QCOMPARE(container()->chatList()->entry(1)->nameLabel()->text(), QStringLiteral("临时群组"));

        g->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
        {
            ModalWatcher watcher;
            XS_LocalControl::instance()->groupEvent(QStringLiteral("sigGroupDismissed"),
                                                    {QString::fromLatin1(GroupId), QStringLiteral("Team"), QString::fromLatin1(Me)});
            drain();
            QCOMPARE(watcher.classes.size(), 0);
        }
        QCOMPARE(windows(), (QList<KQ_IM_WIMWidget*>{a, b}));
        QCOMPARE(container()->chatCount(), 2);
        QCOMPARE(pagesOf(container()->chatList()), QList<int>({0, 1}));
        QVERIFY(container()->isVisible());
    }
};

KQ_TEST_MAIN(TestChatContainer)
#include "tst_chatcontainer.moc"
