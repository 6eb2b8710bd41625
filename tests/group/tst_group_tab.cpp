// The groups tab against the local backend: the page, the owned-group limit of the new-group
// button, one wizard and a fresh search dialog at a time, the list menu, the rows' counts and
// menus with their questions, and the hover card's placement and lifetime.
#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_common_mvdfactory.h"
#include "kq_group.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_groupviewfactory.h"
#include "kq_group_waddnewgroupwidget.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wgroupcompsiteview.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_group_wsearchgroupwidget.h"
#include "kq_group_wtopbar.h"
#include "kq_groupfixture.h"
#include "kq_model_groupmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace KqGroupFixture;

namespace {

// The groups tab's list over a fresh model.
struct GroupList
{
    // The view gets its model before init() is called, and is sized and shown afterwards, so tests
    // work on a list that is laid out with its row widgets in place.
    GroupList()
    {
        view.setModel(&model);
        model.init();
        view.resize(300, 600);
        view.show();
    }
    // Finds the row's widget by the group id it carries, not by position, so tests do not depend
    // on the sort order. It returns null when no row shows the group.
    KQ_Group_GroupItemWidget* row(const QString& groupId)
    {
        for (int r = 0; r < model.rowCount(); ++r) {
            auto* widget = qobject_cast<KQ_Group_GroupItemWidget*>(view.indexWidget(model.index(r, 0)));
            if (widget && widget->groupInfo().groupId == groupId)
                return widget;
        }
        return nullptr;
    }
    // Declared before the view, so it is destroyed after it: the view never outlives the model it
    // shows.
    KQ_Model_GroupModel model;
    KQ_Group_WGroupView view;
};

// Builds groups owned by Me with Bob as the other member. For i = 0 that is id O0, number 90 and
// name "Own 0".
QJsonArray ownedGroups(int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(KqContactWorld::chatGroup(QStringLiteral("O%1").arg(i), QStringLiteral("9%1").arg(i), QStringLiteral("Own %1").arg(i), Me, 1,
                                             QJsonArray{Bob}));
    return out;
}

// Taking the log empties it even when the operation is found early, so one call cannot be followed
// by another about the same stretch of log.
bool logged(const QString& op)
{
    for (const auto& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == op)
            return true;
    return false;
}

// Closes the wizards, search dialogs and detail windows that a test left open, then runs the
// pending events so the effects of closing settle before the next test. The hover card is not
// among them; tests that show it hide it themselves.
void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<KQ_Group_WAddNewGroupWidget*>(w) || qobject_cast<KQ_Group_WSearchGroupWidget*>(w)
            || qobject_cast<KQ_Group_WGroupDetailWidget*>(w))
            w->close();
    QCoreApplication::processEvents();
}

} // namespace

class TestGroupTab : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the world starts, so the tab comes up without the meeting service. The
        // control is one shared instance, which is why cleanup() has to put the service back.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Meeting, true);
        QVERIFY(start(standardWorld()));
    }

    void cleanup()
    {
        closeAll();
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Meeting, false);
    }

    void pageFromTheRegisteredFactory()
    {
        // The result is dropped on purpose. The call comes first because the factory below is
        // looked up by name and not reached through the group object.
        KQ_Group::getInstance();
        auto* factory = qobject_cast<KQ_Common_MVDFactory*>(KQ_Common_MVDFactory::findObject(QStringLiteral("groupViewFactory")).data());
        QVERIFY(factory);
        QWidget* page = factory->createCompsiteView(nullptr);
        QVERIFY(qobject_cast<KQ_Group_WGroupCompsiteView*>(page));
        // A second call must hand back the same page, not build another.
        QCOMPARE(factory->createCompsiteView(nullptr), page);
        auto* view = page->findChild<KQ_Group_WGroupView*>(QStringLiteral("KQ_Group_View"));
        QVERIFY(view);
        // Me's groups: G1 (owned) and G2 (joined), each with its row widget.
        QCOMPARE(view->model()->rowCount(), 2);
        for (int r = 0; r < 2; ++r)
            QVERIFY(qobject_cast<KQ_Group_GroupItemWidget*>(view->indexWidget(view->model()->index(r, 0))));
        QCOMPARE(page->findChild<QLabel*>("m_textLabel")->text(), QStringLiteral("群组"));
    }

    void ownedGroupLimit_data()
    {
        QTest::addColumn<int>("extraOwned");
        QTest::addColumn<bool>("refused");
        // G1 is owned already, G2 only joined.
        QTest::newRow("10 owned") << 9 << true;
        // Eight extra and G1 make nine owned. G2 brings the list to ten groups, but a group that
        // is only joined must not count towards the limit.
        QTest::newRow("9 owned and joined ones") << 8 << false;
    }

    void ownedGroupLimit()
    {
        QFETCH(int, extraOwned);
        QFETCH(bool, refused);
        // Starts the world again in place of the one from init(), now with the extra owned groups.
        QVERIFY(start(standardWorld(ownedGroups(extraOwned))));
        KQ_Group_WTopBar bar;
        // Has to exist before the click, so that a refusal message is answered and its text
        // recorded instead of waiting for a user.
        DialogAnswers answers;
        bar.slotBtnAddNewGroup();
        QCOMPARE(answers.texts.contains(QStringLiteral("您已创建10个群组，无法再创建")), refused);
        QCOMPARE(bar.addNewGroupWidget() != nullptr, !refused);
    }

    void oneWizardAndFreshSearchDialogs()
    {
        KQ_Group_WTopBar bar;
        bar.slotBtnAddNewGroup();
        // The guarded pointer turns null when the wizard is deleted, which is how the test sees
        // below that closing destroys it.
        QPointer<KQ_Group_WAddNewGroupWidget> wizard = bar.addNewGroupWidget();
        QVERIFY(wizard && wizard->isVisible());
        wizard->showMinimized();
        bar.slotClickViewMenu(KQ_Group_GroupRightMenu::NewGroup);
        // Asking again while a wizard exists must restore the minimized one: same pointer, no
        // longer minimized.
        QCOMPARE(bar.addNewGroupWidget(), wizard.data());
        QVERIFY(!wizard->isMinimized());
        wizard->close();
        // The deletion need not happen inside close(), so the check is retried while events run.
        // Only then is the bar's own pointer expected to be empty, and a new wizard possible.
        QTRY_VERIFY(!wizard);
        QVERIFY(!bar.addNewGroupWidget());
        bar.slotBtnAddNewGroup();
        QVERIFY(bar.addNewGroupWidget());

        bar.slotBtnSearchGroup();
        QPointer<KQ_Group_WSearchGroupWidget> first = bar.searchGroupWidget();
        // The typed text marks the first dialog, so the empty edit below proves that the second
        // one is new.
        first->searchEdit()->setText(QStringLiteral("Team"));
        bar.slotClickViewMenu(KQ_Group_GroupRightMenu::SearchGroups);
        // Unlike the wizard, the old search dialog must be gone as soon as the call returns; this
        // check does not wait.
        QVERIFY(!first);
        QVERIFY(bar.searchGroupWidget() && bar.searchGroupWidget()->searchEdit()->text().isEmpty());
    }

    void listMenuOnTheEmptyArea()
    {
        KQ_Group_WGroupCompsiteView page;
        auto* view = new KQ_Group_WGroupView(nullptr);
        page.setView(view);
        MenuAnswers menus(QStringLiteral("查找群组"));
        // The test gives the view no model, so there is no row under this point and the list's own
        // menu opens.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 500), QPoint(10, 500));
        QCoreApplication::sendEvent(view->viewport(), &event);
        QCOMPARE(menus.entries, (QStringList{"新建群组", "查找群组"}));
        // Choosing the entry in the list's menu must reach the page's top bar, which owns the
        // search dialog.
        QVERIFY(page.topBar()->searchGroupWidget());
    }

    void rowCounts()
    {
        // G5: Me and nine others joined (Bob, Carol, Dan online; the rest offline), Fay invited.
        QJsonArray people, presence, members{Me};
        // These six have status 4, offline. They raise the total but not the online count.
        for (int i = 0; i < 6; ++i) {
            const QString account = QStringLiteral("+37529200000%1").arg(i);
            people.append(KqContactWorld::person(account, QStringLiteral("P%1").arg(i)));
            presence.append(QJsonObject{{"account", account}, {"status", 4}});
            members.append(account);
        }
        for (const QString& account : {Bob, Carol, Dan})
            presence.append(QJsonObject{{"account", account}, {"status", 0}}), members.append(account);
        // Fay is online but only invited, so she must appear in neither number. Were she counted,
        // the row would read 5/11.
        members.append(QJsonObject{{"account", Fay}, {"joinState", 1}});
        presence.append(QJsonObject{{"account", Fay}, {"status", 0}});
        const QJsonArray groups{KqContactWorld::chatGroup("G5", "105", "G", Me, 1, members)};
        QJsonArray everyone{KqContactWorld::person(Bob, "Bob"), KqContactWorld::person(Carol, "Carol"), KqContactWorld::person(Dan, "Dan"),
                            KqContactWorld::person(Fay, "Fay")};
        for (const QJsonValue& p : people)
            everyone.append(p);
        QVERIFY(start(KqContactWorld::world(everyone, {}, presence, groups)));
        GroupList list;
        KQ_Group_GroupItemWidget* row = list.row("G5");
        QVERIFY(row);
        // Online are Me, Bob, Carol and Dan, which makes 4; with the six offline members the total
        // is 10.
        QCOMPARE(row->nameToolTip(), QStringLiteral("G (4/10)"));
        XS_LocalControl::instance()->setPresence(Carol, 4);
        // A presence change reaches the row through the event loop, hence the retry. Only the
        // first number moves, because Carol stays a member.
        QTRY_COMPARE(row->nameToolTip(), QStringLiteral("G (3/10)"));
        XS_LocalControl::instance()->setPresence(Carol, 0);
        QTRY_COMPARE(row->nameToolTip(), QStringLiteral("G (4/10)"));
    }

    void rowMenus_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QStringList>("entries");
        // The part common to owners and members, in menu order. A lone dash stands for a
        // separator, a trailing > for a submenu and a leading > for an entry inside it.
        const QStringList head{"发送即时消息", "发起多人语音", "发起数据共享", "发送邮件", "-", "群消息设置>", ">接收并提示", ">接收不提示", "-", "历史记录"};
        // Without the meeting service's video types the video entry is hidden.
        QTest::newRow("owner") << "G1" << head + QStringList{"管理群组", "-", "解散群组"};
        QTest::newRow("member") << "G2" << head + QStringList{"查看群组详情", "-", "退出群组"};
    }

    void rowMenus()
    {
        QFETCH(QString, groupId);
        QFETCH(QStringList, entries);
        GroupList list;
        KQ_Group_GroupItemWidget* row = list.row(groupId);
        QVERIFY(row);
        MenuAnswers menus;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 20), QPoint(100, 20));
        QCoreApplication::sendEvent(row, &event);
        QCOMPARE(menus.entries, entries);
        // A rebuilt menu replaces the previous one.
        row->refreshItem();
        // Only direct children are searched, so submenus cannot disturb the count. A single match
        // right after the refresh shows that the old menu does not linger.
        QCOMPARE(row->findChildren<QMenu*>(QStringLiteral("m_mainMenu"), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void leaveAndDismissAsk_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("op");
        QTest::newRow("leave") << "G2" << "退出群组" << "确定退出群组Open?" << "XS_Group::leave";
        // G1's name contains angle brackets, which must come through the question unchanged and
        // not be taken for markup.
        QTest::newRow("dismiss") << "G1" << "解散群组" << "确定解散群组<Team>?" << "XS_Group::dismiss";
    }

    void leaveAndDismissAsk()
    {
        QFETCH(QString, groupId);
        QFETCH(QString, entry);
        QFETCH(QString, question);
        QFETCH(QString, op);
        GroupList list;
        KQ_Group_GroupItemWidget* row = list.row(groupId);
        MenuAnswers menus(entry);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 20), QPoint(100, 20));
        {
            // The inner scope ends this helper before the one that answers yes is created, so that
            // only one answers at a time.
            DialogAnswers no(0);
            XS_LocalControl::instance()->takeLog();
            QCoreApplication::sendEvent(row, &event);
            QCOMPARE(no.texts, QStringList{question});
            // This check also empties the log, so the one after the yes answer sees only the
            // second round.
            QVERIFY(!logged(op));
        }
        DialogAnswers yes(1);
        QCoreApplication::sendEvent(row, &event);
        QVERIFY(logged(op));
    }

    void cardPlacement_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("yFromBottom");
        QTest::addColumn<bool>("storedRect");
        QTest::addColumn<int>("expectedX");   // -1: x minus the card's width
        QTest::addColumn<bool>("flushBottom");
        // Border 5, main window 320 wide: x + 320 - 20 + 4.
        QTest::newRow("left of x") << 900 << 400 << true << -1 << false;
        // Here 100 + 304 puts the card at 404, just right of the window. At 900 the card goes to
        // the left of x instead.
        QTest::newRow("right of the window") << 100 << 400 << true << 100 + 304 << false;
        // Without a stored rectangle the window's width cannot be used, and the card is expected
        // 300 pixels right of x: 100 + 300 = 400.
        QTest::newRow("no stored rectangle") << 100 << 400 << false << 400 << false;
        QTest::newRow("passes the bottom") << 900 << 50 << true << -1 << true;
    }

    void cardPlacement()
    {
        QFETCH(int, x);
        QFETCH(int, yFromBottom);
        QFETCH(bool, storedRect);
        QFETCH(int, expectedX);
        QFETCH(bool, flushBottom);
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setBorderWidth(5, 5);
        // Written for each data row, since the settings object is shared and could still hold the
        // previous row's rectangle. An empty QRect stands for nothing stored.
        setting->setMainFrameRect(storedRect ? QRect(0, 0, 320, 600) : QRect());
        const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance();
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge
        // that y plus height can be compared with. For a screen from 0 with height 1000, bottom()
        // is 999 and the edge 1000.
        const int bottom = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
        const QSize size = card->size();
        XS_GroupInfo info;
        info.groupId = "G1";
        info.name = "Team";
        card->slotShowGroupCard(info, x, bottom - yFromBottom, size);
        // The card is moved up only when it would pass the bottom edge; otherwise it sits one
        // border, 5 pixels, below the y it was given.
        QVERIFY(card->isVisible());
        QCOMPARE(card->x(), expectedX < 0 ? x - size.width() : expectedX);
        if (flushBottom)
            QCOMPARE(card->y() + size.height(), bottom);
        else
            QCOMPARE(card->y(), bottom - yFromBottom + 5);
        card->hide();
    }

    void cardLifetime()
    {
        const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance();
        XS_GroupInfo info = KQ_Group::getInstance()->getGroupInfo("G1");
        card->slotShowGroupCard(info, 900, 100, card->size());
        // The pointer on the card keeps it; a second after it leaves, it goes.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(card.data(), &enter);
        card->slotHideGroupCard();
        // A hide request while the pointer is on the card must not start the timer; the leave
        // event does that.
        QVERIFY(!card->hideTimer()->isActive());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card.data(), &leave);
        QCOMPARE(card->hideTimer()->interval(), 1000);
        QVERIFY(card->hideTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 3000);

        // The picture opens the details and hides the card.
        card->slotShowGroupCard(info, 900, 100, card->size());
        QTest::mouseClick(card->findChild<QLabel*>("m_titlePicLab"), Qt::LeftButton);
        QVERIFY(!card->isVisible());
        // Expecting exactly one window relies on cleanup() having closed the detail windows of
        // earlier tests.
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 1);
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().first()->groupInfo().groupId, QStringLiteral("G1"));
    }

    void avatarOpensDetailsAndShowsTheCard()
    {
        GroupList list;
        KQ_Group_GroupItemWidget* row = list.row("G2");
        const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance();
        card->hide();
        // Emitting the button's signal stands in for a real hover. The card may come up after a
        // delay, so its visibility is retried for up to two seconds.
        emit row->avatarButton()->sigEnterEvent();
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), 2000);
        QCOMPARE(card->groupInfo().groupId, QStringLiteral("G2"));
        // The press alone, with no release, must open the details.
        QTest::mousePress(row->avatarButton(), Qt::LeftButton);
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 1);
        card->hide();
    }
};

KQ_TEST_MAIN(TestGroupTab)
#include "tst_group_tab.moc"
