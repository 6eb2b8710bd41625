// A new user's road through the headers and merged chats of the whole client on a real X
// server: the headers of a one-to-one chat (presence, signature), a multi-party chat "(n人)" and a
// fixed group; maximise and restore from the title bar; a second chat drawing the first into the
// container 160 px to its left; tabs with avatar, name, presence and an unread mark; a tab dragged
// out and a free window's avatar dropped on the tab list; the close prompt. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_im_controlstate.h"
#include "kq_im_draplistitem.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wexitprompt.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wpersoninfo.h"
#include "kq_im_wtitlebar.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const QString Second = QStringLiteral("+375291000004");
const QString Partner = QStringLiteral("+375332000101");   // 米哈伊尔·彼得罗夫, "Partner since 2019"
const QString Multi = QStringLiteral("T5001");
const QString Group = QStringLiteral("G1001");

// What was just shown settles first.
constexpr int SettleMs = 600;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

KQ_IM_WIMWidget* ask(const QString& id, int kind = EN_CHAT_KIND_SINGLE)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->id = id;
    param->chatKind = kind;
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
    return registry()->getImWidget(kind, id);
}

// The chat with someone reached by number only.
void askNumber(const QString& number)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->number = number;
    param->chatKind = EN_CHAT_KIND_SINGLE;
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}

void closeAllChats()
{
    QVERIFY(KqUserRoad::closeChatWindows());
}

} // namespace

class TestAppChatMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // One header at a time (merging off): a colleague with presence and signature, a multi-party
    // chat with its member count, a fixed group.
    void headers()
    {
        KQ_Model_UISetting::getInstance()->setMergeImWidget(false);
        KQ_IM_WIMWidget* person = ask(Colleague);
        QVERIFY(person && QTest::qWaitForWindowExposed(person));
        KQ_IM_WPersonInfo* header = person->titleBar()->personInfo();
        QVERIFY(!header->statusIcon()->isHidden());
        KqUserRoad::screenshot(QStringLiteral("chat-header-person"), SettleMs);
        person->close();

        // A partner's short signature is drawn whole in the header, which has room for it.
        KQ_IM_WIMWidget* partner = ask(Partner);
        QVERIFY(partner && QTest::qWaitForWindowExposed(partner));
        QLabel* signature = partner->titleBar()->personInfo()->signatureLabel();
        QTRY_COMPARE(signature->text(), QStringLiteral("Partner since 2019"));
        QVERIFY(signature->isVisible());
        QVERIFY(signature->fontMetrics().horizontalAdvance(signature->text()) <= signature->contentsRect().width());
        partner->close();

        KQ_IM_WIMWidget* multi = ask(Multi, EN_CHAT_KIND_MULTI);
        QVERIFY(multi && QTest::qWaitForWindowExposed(multi));
        QVERIFY(multi->titleBar()->personInfo()->nameLabel()->text().endsWith(QStringLiteral("人)")));
        KqUserRoad::screenshot(QStringLiteral("chat-header-multiparty"), SettleMs);
        multi->close();

        KQ_IM_WIMWidget* group = ask(Group, EN_CHAT_KIND_GROUP);
        QVERIFY(group && QTest::qWaitForWindowExposed(group));
        QCOMPARE(group->titleBar()->personInfo()->nameLabel()->text(), QStringLiteral("研发交流群"));
        KqUserRoad::screenshot(QStringLiteral("chat-header-group"), SettleMs);

        // Maximise and restore from the title bar.
        const QRect before = group->geometry();
        QTest::mouseClick(group->titleBar()->maxButton(), Qt::LeftButton);
        QTRY_COMPARE(group->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        KqUserRoad::screenshot(QStringLiteral("chat-maximised"), SettleMs);
        QTest::mouseClick(group->titleBar()->maxButton(), Qt::LeftButton);
        QTRY_COMPARE(group->geometry(), before);
        closeAllChats();
        KQ_Model_UISetting::getInstance()->setMergeImWidget(true);
    }

    // The second chat draws the first into the container 160 px to its left; tabs show avatar,
    // name, presence and, for a chat that is not shown, the unread mark.
    void mergingAndTabs()
    {
        KQ_IM_WIMWidget* first = ask(Colleague);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        const QPoint at = first->pos();
        ask(Second);
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QVERIFY(container);
        QTRY_VERIFY(container->isVisible());
        QCOMPARE(container->pos(), QPoint(at.x() - 160 <= 0 ? 10 : at.x() - 160, at.y()));
        ask(Group, EN_CHAT_KIND_GROUP);
        QCOMPARE(container->chatCount(), 3);
        XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, 0, {{"text", QStringLiteral("看一下合并的窗口")}});
        KQ_IM_DrapListItem* tab = container->chatList()->entry(0);
        QTRY_VERIFY(tab->unreadMark()->isVisible());
        QVERIFY(tab->statusLabel()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-container-tabs"), SettleMs);
    }

    // A tab dragged out becomes a free window; its header avatar dropped on the list merges it
    // again; the close prompt asks what to close.
    void dragOutDropInAndClose()
    {
        KQ_IM_WIMContainer* container = registry()->imContainer();
        KQ_IM_DrapListWidget* list = container->chatList();
        KQ_IM_WIMWidget* second = qobject_cast<KQ_IM_WIMWidget*>(container->pages()->widget(1));
        QVERIFY(second);
        list->beginDrag(1);
        list->finishDrag(Qt::IgnoreAction, QPoint(900, 300));
        QTRY_VERIFY(!second->getControlState()->merged);
        QCOMPARE(second->pos(), QPoint(860, 230));
        QCOMPARE(container->chatCount(), 2);
        KqUserRoad::screenshot(QStringLiteral("chat-tab-dragged-out"), SettleMs);

        QMimeData* data = new QMimeData;
        data->setData(QStringLiteral("KQ_IM_DRAG_MARK"), KQ_IM_WPersonInfo::dragPayload(second->widgetKey()));
        QDragEnterEvent enter(QPoint(20, 20), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDropEvent drop(QPoint(20, 20), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &drop);
        delete data;
        QVERIFY(second->getControlState()->merged);
        QCOMPARE(container->chatCount(), 3);
        KqUserRoad::screenshot(QStringLiteral("chat-avatar-dropped"), SettleMs);

        bool prompted = false;
        QTimer::singleShot(800, [&] {
            auto* prompt = qobject_cast<KQ_Im_WExitPrompt*>(QApplication::activeModalWidget());
            prompted = prompt != nullptr;
            KqUserRoad::screenshot(QStringLiteral("chat-merged-close-prompt"), SettleMs);
            if (prompt)
                prompt->cancelButton()->click();
        });
        QTest::mouseClick(second->titleBar()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(prompted);
        QCOMPARE(container->chatCount(), 3);
        closeAllChats();
    }

    // Maximised from a merged chat's title bar and restored: without a compositor the container's
    // shadow margins are cut out of the window again, so what lies behind shows through them
    // instead of a black frame.
    void restoredContainerShowsWhatIsBehindItsMargins()
    {
        const QColor behind(0xF0, 0xC0, 0x30);
        const std::unique_ptr<QWidget> backdrop = KqUserRoad::backdrop(behind);
        backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));

        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QTRY_COMPARE(registry()->imWidgets().size(), 1);
        // 王强, by the remark name the user gave him.
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("小王")));
        QTRY_COMPARE(registry()->imWidgets().size(), 2);
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QTRY_VERIFY(container->isVisible());
        // The clicks on the recent rows raised the main window: the backdrop goes back over it.
        backdrop->raise();
        container->raise();
        const QRect normal = container->geometry();
        auto* merged = qobject_cast<KQ_IM_WIMWidget*>(container->pages()->currentWidget());
        QVERIFY(merged);
        QTest::mouseClick(merged->titleBar()->maxButton(), Qt::LeftButton);
        QTRY_COMPARE(container->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QTest::mouseClick(merged->titleBar()->maxButton(), Qt::LeftButton);
        QTRY_COMPARE(container->geometry(), normal);
        QTest::qWait(300);

        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // Inside each of the four 20 px margins, away from the corners.
        const QPoint inMargins[] = {{normal.left() + 10, normal.center().y()}, {normal.right() - 10, normal.center().y()},
                                    {normal.center().x(), normal.top() + 10}, {normal.center().x(), normal.bottom() - 10}};
        for (const QPoint& at : inMargins)
            QVERIFY2(screen.pixelColor(at) == behind, qPrintable(QStringLiteral("(%1, %2) is %3").arg(at.x()).arg(at.y()).arg(screen.pixelColor(at).name())));
        // The chat itself is drawn.
        QVERIFY(screen.pixelColor(normal.center()) != behind);
        KqUserRoad::screenshot(QStringLiteral("chat-container-restored"), SettleMs);
        closeAllChats();
    }

    // The tabs of people reached by number only (司机老王, 前台) carry the names their chats'
    // headers show, not their numbers.
    void tabsNamePeopleReachedByNumber()
    {
        closeAllChats();
        askNumber(QStringLiteral("+375297770001"));
        askNumber(QStringLiteral("017-2900000"));
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QTRY_VERIFY(container->isVisible() && container->chatCount() == 2);
        QStringList tabs;
        for (int i = 0; i < 2; ++i)
            tabs << container->chatList()->entry(i)->nameLabel()->text();
        KqUserRoad::screenshot(QStringLiteral("chat-container-number-tabs"), SettleMs);
        QCOMPARE(tabs, (QStringList{QStringLiteral("司机老王"), QStringLiteral("前台")}));
        closeAllChats();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppChatMerge)
#include "tst_kq_app_chatmerge_xcb.moc"
