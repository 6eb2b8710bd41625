// The chat-window registry, the message-view factory and the chat window against the local
// backend: one window per chat key, placement, the close-prompt ranking, the message model per chat
// kind, row widgets, the layout the control state drives, window modes, requests applied to an open
// window and the volume reaching every window's call.

#include "kq_chatworld.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_listmodel.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_imviewfctory.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_makeimwidgetkey.h"
#include "kq_im_modalseam.h"
#include "kq_im_textmsg.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfontwidget.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wsmsmodewidget.h"
#include "kq_im_wtipview.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wtoolbar.h"
#include "kq_im_wvideocontrolview.h"
#include "kq_model_callstate.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_uisetting.h"
#include "kq_platform_compositor.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QLoggingCategory>
#include <QScreen>
#include <QSignalSpy>
#include <QTextEdit>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

KQ_IM_WIMWidget* open(const QString& id, int kind = EN_CHAT_KIND_SINGLE, const QString& number = QString(),
                      int mode = EN_WINDOW_MODE_IM)
{
    return openChat(id, kind, number, mode);
}

QString inject(int chatKind, const QString& chat, const QString& sender, int type = EN_IM_MSG_TEXT,
               const QVariantMap& payload = {{"text", "hello"}})
{
    const QString id = XS_LocalControl::instance()->injectMessage(chatKind, chat, sender, type, payload);
    drain();
    return id;
}

QListView* listOf(KQ_IM_WIMWidget* window)
{
    return window->messageView() ? window->messageView()->findChild<QListView*>(QStringLiteral("KQ_Im_View")) : nullptr;
}

QRect screen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// An audio call from the window to its peer, placed as a request of the IM controller would.
void placeAudioCall(KQ_IM_WIMWidget* window, const QString& peer)
{
    IMParam p;
    p.id = peer;
    p.number = peer;
    p.mediaRequest = EN_MEDIA_MODE_AUDIO;
    p.callOrigin = EN_CALL_ORIGIN_OUTGOING;
    window->slotChangeParam(&p);
    drain();
}

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TestImWindow : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    int m_nextPeer = 0;

    // A peer no test has talked to yet.
    QString nextPeer() { return extra(m_nextPeer++); }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_dir = start(world(40));
        QVERIFY(!m_dir.isEmpty());
    }

    void init()
    {
        closeWindows();
        operations(QString());
    }

    void cleanup()
    {
        XS_LocalControl::instance()->reset();
        KQ_Platform_Compositor::setAnswer(-1);
        closeWindows();
    }

    void windowKeys_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("imMissing");
        QTest::addColumn<QString>("key");
        QTest::newRow("account") << 0 << bob << QString() << false << bob;
        QTest::newRow("the account as a bare number") << 0 << QStringLiteral("290000002") << QString() << false << bob;
        QTest::newRow("empty id") << 0 << QString() << QStringLiteral("80171234567") << false << QStringLiteral("Stranger-+37580171234567");
        QTest::newRow("empty id, national number") << 0 << QString() << QStringLiteral("017-2900000") << false << QStringLiteral("Stranger-+375172900000");
        QTest::newRow("empty id, national number unseparated") << 0 << QString() << QStringLiteral("0172900000") << false << QStringLiteral("Stranger-+375172900000");
        QTest::newRow("empty id, international number") << 0 << QString() << QStringLiteral("+375 17 2900000") << false << QStringLiteral("Stranger-+375172900000");
        QTest::newRow("empty id, short number") << 0 << QString() << QStringLiteral("9999") << false << QStringLiteral("Stranger-9999");
        // A number that is nobody's account, given as the id: the number's one chat all the same.
        QTest::newRow("a number as the id") << 0 << QStringLiteral("017-2900000") << QString() << false << QStringLiteral("Stranger-+375172900000");
        QTest::newRow("a number as the id, with the number dialled") << 0 << QStringLiteral("+375172900000") << QStringLiteral("0172900000") << false
                                                                 << QStringLiteral("Stranger-+375172900000");
        QTest::newRow("empty id of a group kind") << 2 << QString() << QStringLiteral("5") << false << QStringLiteral("Stranger-5");
        QTest::newRow("multi-party: the id itself") << 1 << QStringLiteral("anything") << QString() << false << QStringLiteral("anything");
        QTest::newRow("fixed group") << 2 << QString::fromLatin1(GroupId) << QString() << false << QString::fromLatin1(GroupId);
        QTest::newRow("unknown kind") << 5 << bob << QStringLiteral("1") << false << QStringLiteral("Stranger-1");
        QTest::newRow("no IM service") << 0 << bob << QStringLiteral("1") << true << QStringLiteral("Stranger-1");
    }

    void windowKeys()
    {
        QFETCH(int, kind);
        QFETCH(QString, id);
        QFETCH(QString, number);
        QFETCH(bool, imMissing);
        QFETCH(QString, key);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Im, imMissing);
        QCOMPARE(makeImWidgetKey(kind, id, number), key);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Im, false);
    }

    // One window per chat: asked again (also by another form of the account) it comes forward.
    void oneWindowPerChat()
    {
        KQ_IM_WIMWidget* first = open(bob);
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(KQ_IM_WIMWidget::DefaultWidth, KQ_IM_WIMWidget::DefaultHeight));
        QCOMPARE(first->pos(), QPoint((screen().width() - 439) / 2, (screen().height() - 590) / 2));
        first->move(10, 10);
        QCOMPARE(open(QStringLiteral("290000002")), first);
        QCOMPARE(windows().size(), 1);
        QCOMPARE(first->pos(), QPoint(10, 10));
        first->hide();
        QCOMPARE(open(bob), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->pos(), QPoint((screen().width() - 439) / 2, (screen().height() - 590) / 2));
        QCOMPARE(registry()->getImWidget(EN_CHAT_KIND_SINGLE, bob), first);
        QVERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, carol));
    }

    // Without the container a new window cascades by (20, 50) from the newest, or sits at (20, 20)
    // when it would leave the screen; a closed window leaves the registry.
    void cascade()
    {
        KQ_IM_WIMWidget* first = open(bob);
        const QPoint origin = first->pos();
        KQ_IM_WIMWidget* second = open(carol);
        QCOMPARE(second->pos(), origin + QPoint(20, 50));
        second->move(screen().width() - 450, screen().height() - 600);
        KQ_IM_WIMWidget* third = open(dave);
        QCOMPARE(third->pos(), QPoint(20, 20));
        QCOMPARE(windows(), (QList<KQ_IM_WIMWidget*>{first, second, third}));
        second->close();
        drain();
        QCOMPARE(windows(), (QList<KQ_IM_WIMWidget*>{first, third}));
        QVERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, carol));
    }

    // The merge button of the only window switches merging for the next ones and moves nothing.
    void mergeButtonOfTheOnlyWindow()
    {
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setMergeImWidget(true);
        KQ_IM_WIMWidget* window = open(bob);
        const QPoint at = window->pos();
        window->slotMergeImWidget();
        QVERIFY(!setting->getMergeImWidget());
        window->slotMergeImWidget();
        QVERIFY(setting->getMergeImWidget());
        QCOMPARE(window->pos(), at);
    }

    // A call outranks a file transfer, which outranks unsent text, whatever the windows' order.
    void closeTypeRanking_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing") << QList<int>{-1, -1} << -1;
        QTest::newRow("text") << QList<int>{-1, 8} << 8;
        QTest::newRow("text then transfer") << QList<int>{8, 7} << 7;
        QTest::newRow("transfer then text") << QList<int>{7, 8} << 7;
        QTest::newRow("transfer then call") << QList<int>{7, 6, 8} << 6;
        QTest::newRow("call first") << QList<int>{6, 7, 8} << 6;
        QTest::newRow("text, call, transfer") << QList<int>{8, 6, 7} << 6;
    }

    void closeTypeRanking()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, expected);
        // Fresh peers for each row: a withheld transfer stays on its way.
        const QStringList peers{nextPeer(), nextPeer(), nextPeer()};
        const QString file = KqTest::tempRoot() + QStringLiteral("/send.txt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
        f.close();
        // A sent file stays on its way while its answer is withheld.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_ImUnifiedChat::sendFile"));
        for (int i = 0; i < types.size(); ++i) {
            KQ_IM_WIMWidget* window = open(peers.at(i));
            if (types.at(i) == 6)
                window->getControlState()->mediaMode = 1;
            else if (types.at(i) == 7)
                QVERIFY(XS_ImFactory::getService()->createSingleChat(peers.at(i))->sendFile(file, file));
            else if (types.at(i) == 8)
                window->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
            QCOMPARE(window->closePromptType(), types.at(i));
        }
        QCOMPARE(registry()->slotGetImWidgetCloseType(), expected);
        for (KQ_IM_WIMWidget* window : windows())
            window->getControlState()->mediaMode = 0;
    }

    // Confirming the prompt clears the text; declining keeps text and window.
    void confirmClose()
    {
        KQ_IM_WIMWidget* window = open(bob);
        window->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
        {
            ModalWatcher watcher;
            QVERIFY(!window->confirmClose());
            QCOMPARE(watcher.texts.count(QStringLiteral("您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？")), 1);
        }
        QVERIFY(window->inputWidget()->hasText());
        {
            ModalWatcher watcher;
            watcher.acceptDialogs = true;
            QVERIFY(window->confirmClose());
        }
        QVERIFY(!window->inputWidget()->hasText());
        // Nothing left to lose: no prompt.
        ModalWatcher watcher;
        QVERIFY(window->confirmClose());
        QVERIFY(watcher.texts.isEmpty());
    }

    // Chat kinds 1 and 2 read their messages through model types 2 and 1.
    void modelPerChatKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chat");
        QTest::newRow("multi-party") << int(EN_CHAT_KIND_MULTI) << QString::fromLatin1(MultiId);
        QTest::newRow("fixed group") << int(EN_CHAT_KIND_GROUP) << QString::fromLatin1(GroupId);
        QTest::newRow("one-to-one") << int(EN_CHAT_KIND_SINGLE) << carol;
    }

    void modelPerChatKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, chat);
        inject(kind, chat, carol, EN_IM_MSG_TEXT, {{"text", "in the chat"}});
        KQ_IM_WIMWidget* window = open(chat, kind);
        QListView* list = listOf(window);
        QVERIFY(list);
        QVERIFY(qobject_cast<KQ_Model_ImMessageModel*>(list->model()));
        QVERIFY(list->model()->rowCount() >= 1);
        const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
        auto* row = qobject_cast<KQ_IM_TextMsg*>(list->indexWidget(last));
        QVERIFY(row);
        // Two windows never share a view or a model.
        KQ_IM_WIMWidget* other = open(dave);
        QVERIFY(listOf(other)->model() != list->model());
    }

    // A one-to-one window for a number without an account shows the number's chat.
    void modelOfANumber()
    {
        inject(0, QString::fromLatin1(Plumber), QString::fromLatin1(Plumber), EN_IM_MSG_IPSMS, {{"text", "sms"}});
        KQ_IM_WIMWidget* window = open(QString(), EN_CHAT_KIND_SINGLE, QString::fromLatin1(Plumber), EN_WINDOW_MODE_SMS);
        QCOMPARE(listOf(window)->model()->rowCount(), 1);
    }

    // Every row widget made is announced once; a system-message row gets none.
    void rowWidgets()
    {
        const QString peer = nextPeer();
        inject(0, peer, peer);
        inject(0, peer, peer, EN_IM_MSG_LOCATION, {{"text", "here?1,2?"}});
        inject(0, peer, peer);
        const QSharedPointer<KQ_IM_ImViewFctory> factory = KQ_IM_ImViewFctory::getInstance();
        KQ_IM_WIMWidget* window = open(carol);
        QSignalSpy announced(window->getControlState().data(), &KQ_IM_ControlState::sigNewMsgArrived);
        KQ_Model_ImMessageModel chat(peer, EN_CHAT_TYPE_SINGLE);
        chat.init();
        QCOMPARE(chat.rowCount(), 3);
        for (int row = 0; row < chat.rowCount(); ++row) {
            std::unique_ptr<QWidget> widget(factory->createItemWidget(chat.index(row, 0), 300, window));
            QVERIFY(widget);
        }
        QCOMPARE(announced.size(), 3);

        XS_LocalControl::instance()->injectMessage(3, QString(), QString(), EN_IM_MSG_SYSTEM, {{"text", "notice"}, {"systemType", 0}});
        drain();
        KQ_Model_ImMessageModel system(QString(), EN_CHAT_TYPE_SYSTEM);
        system.init();
        QVERIFY(system.rowCount() >= 1);
        QCOMPARE(KQ_Common_AbstractItemModel::itemDataOf(system.index(0, 0))->type(), int(ITEM_TYPE_IM_SYS_MSG));
        QVERIFY(!factory->createItemWidget(system.index(0, 0), 300, window));
        // Not a chat window: no state, no model.
        QVERIFY(!factory->createModel(static_cast<QWidget*>(nullptr)));
    }

    // The visible parts follow the control state.
    void refreshLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("lastMedia");
        QTest::addColumn<bool>("panels");      // face, font, SMS banner and strangers tip flags
        // attendees, audio, video, chat part, extra button, signature edit
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("IM") << 0 << 1 << 0 << 0 << false << QList<bool>{false, false, false, true, true, false};
        QTest::newRow("SMS with panels") << 0 << 2 << 0 << 0 << true << QList<bool>{false, false, false, true, true, true};
        QTest::newRow("call only, audio") << 0 << 0 << 1 << 0 << false << QList<bool>{false, true, false, false, false, false};
        QTest::newRow("video") << 0 << 1 << 2 << 0 << false << QList<bool>{false, false, true, true, false, false};
        QTest::newRow("ended audio keeps its panel") << 0 << 1 << 0 << 1 << false << QList<bool>{false, true, false, true, false, false};
        QTest::newRow("multi-party") << 1 << 1 << 0 << 0 << false << QList<bool>{true, false, false, true, true, false};
    }

    void refreshLayout()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, media);
        QFETCH(int, lastMedia);
        QFETCH(bool, panels);
        QFETCH(QList<bool>, shown);
        KQ_IM_WIMWidget* window = open(kind == 1 ? QString::fromLatin1(MultiId) : bob, kind);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        state->windowMode = mode;
        state->mediaMode = media;
        state->lastMediaMode = lastMedia;
        state->facePanelShown = state->fontPanelShown = state->smsPanelShown = state->strangerTipShown = panels;
        window->refreshLayout();
        QCOMPARE(window->attendeeView()->isVisibleTo(window), shown.at(0));
        QCOMPARE(window->audioControlView()->isVisibleTo(window), shown.at(1));
        QCOMPARE(window->videoControlView()->isVisibleTo(window), shown.at(2));
        QCOMPARE(window->messageView()->isVisibleTo(window), shown.at(3));
        QCOMPARE(window->inputWidget()->isVisibleTo(window), shown.at(3));
        QCOMPARE(window->inputToolBar()->isVisibleTo(window), shown.at(3));
        // The invite button of a multi-party chat is not the layout's business.
        if (kind == 0)
            QCOMPARE(!window->toolBar()->addButton()->isHidden(), shown.at(4));
        QCOMPARE(window->inputToolBar()->signatureEditMode(), shown.at(5));
        QCOMPARE(window->faceExpress()->isVisibleTo(window), panels);
        QCOMPARE(window->fontWidget()->isVisibleTo(window), panels);
        QCOMPARE(window->smsModeWidget()->isVisibleTo(window), panels);
        QCOMPARE(window->strangerTipView()->isVisibleTo(window), panels);
        state->mediaMode = 0;
    }

    // A call-only window shrinks to its panels, grows again once in IM mode and keeps the user's size
    // afterwards; a maximised window is never fitted.
    void fitStep()
    {
        KQ_IM_WIMWidget* window = open(bob);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        state->mediaMode = 1;
        window->setWindowMode(EN_WINDOW_MODE_CALL);
        const int callOnly = window->height();
        QVERIFY(callOnly < KQ_IM_WIMWidget::DefaultHeight);
        window->setWindowMode(EN_WINDOW_MODE_IM);
        QVERIFY(window->height() > callOnly);
        window->resize(500, 700);
        window->refreshLayout();
        QCOMPARE(window->size(), QSize(500, 700));
        window->setWindowMode(EN_WINDOW_MODE_CALL);
        QCOMPARE(window->height(), callOnly);

        window->titleBar()->setMaxState(false);
        window->resize(600, 600);
        window->slotUpdateLayout();
        QCOMPARE(window->size(), QSize(600, 600));
        window->titleBar()->setMaxState(true);
        state->mediaMode = 0;
    }

    // SMS mode is for one-to-one chats: -30 px for the banner on the way in, +30 on the way out, and
    // the message view keeps its height over repeated switches.
    void smsMode()
    {
        KQ_IM_WIMWidget* group = open(QString::fromLatin1(GroupId), EN_CHAT_KIND_GROUP);
        QSignalSpy groupResize(group->getControlState().data(), &KQ_IM_ControlState::sigResizeView);
        group->setWindowMode(EN_WINDOW_MODE_SMS);
        QCOMPARE(group->getControlState()->windowMode, 1);
        QVERIFY(groupResize.isEmpty());

        KQ_IM_WIMWidget* window = open(bob);
        window->show();
        window->layout()->activate();
        const int height = window->messageView()->height();
        QSignalSpy resize(window->getControlState().data(), &KQ_IM_ControlState::sigResizeView);
        for (int i = 0; i < 3; ++i) {
            window->setWindowMode(EN_WINDOW_MODE_SMS);
            QVERIFY(window->getControlState()->smsPanelShown);
            QVERIFY(window->smsModeWidget()->isVisible());
            window->layout()->activate();
            window->setWindowMode(EN_WINDOW_MODE_IM);
            QVERIFY(!window->getControlState()->smsPanelShown);
            window->layout()->activate();
        }
        QCOMPARE(resize.size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(resize.at(i).at(0).toInt(), i % 2 == 0 ? -30 : 30);
        QCOMPARE(window->messageView()->height(), height);

        // From call only too, and SMS asked again changes nothing.
        window->getControlState()->mediaMode = 1;
        window->setWindowMode(EN_WINDOW_MODE_CALL);
        resize.clear();
        window->setWindowMode(EN_WINDOW_MODE_SMS);
        window->setWindowMode(EN_WINDOW_MODE_SMS);
        QCOMPARE(resize.size(), 1);
        QCOMPARE(resize.first().at(0).toInt(), -30);
        window->getControlState()->mediaMode = 0;
    }

    // Asked to send a file, an account's chat opens the file dialog; a number's chat takes no file,
    // so it opens no dialog whose choice would go nowhere.
    void sendFileRequest_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("account") << QString() << true;
        QTest::newRow("number") << QString::fromLatin1(Plumber) << false;
    }

    void sendFileRequest()
    {
        QFETCH(QString, number);
        QFETCH(bool, dialog);
        int asked = 0;
        KQ_IM_ModalSeam::setFileChooser([&](const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        });
        IMParam p;
        p.id = number.isEmpty() ? bob : QString();
        p.number = number;
        p.windowMode = number.isEmpty() ? EN_WINDOW_MODE_IM : EN_WINDOW_MODE_SMS;
        p.openSendFile = true;
        KQ_IM_WIMWidget* window = registry()->showImWidget(&p);
        QVERIFY(window);
        window->slotChangeParam(&p);
        KQ_IM_ModalSeam::setFileChooser({});
        QCOMPARE(asked, dialog ? 1 : 0);
    }

    // An attached call applies nothing but the call.
    void attachCallAppliesOnlyTheCall()
    {
        KQ_IM_WIMWidget* window = open(bob);
        IMParam p;
        p.attachCall = true;
        p.windowMode = EN_WINDOW_MODE_SMS;
        p.openSendFile = true;
        p.mediaRequest = EN_MEDIA_MODE_AUDIO;
        p.callOrigin = EN_CALL_ORIGIN_INCOMING;
        p.callId = 77;
        p.id = bob;
        p.number = QStringLiteral("555");
        window->slotChangeParam(&p);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QCOMPARE(state->windowMode, 1);
        QCOMPARE(state->mediaMode, 1);
        QCOMPARE(state->callId, ZELQ_ULONG(77));
        QCOMPARE(state->number, QStringLiteral("555"));
        QVERIFY(operations(QStringLiteral("XS_CallService::makeAudioCall")).isEmpty());
        state->mediaMode = 0;
    }

    // Video asked for during the audio call upgrades that call; audio during it changes nothing;
    // a merged call-only window lands in IM mode.
    void requestsDuringACall()
    {
        KQ_IM_WIMWidget* window = open(bob);
        placeAudioCall(window, bob);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QCOMPARE(state->mediaMode, 1);
        QCOMPARE(operations(QStringLiteral("XS_CallService::makeAudioCall")).size(), 1);
        placeAudioCall(window, bob);
        IMParam video;
        video.id = bob;
        video.mediaRequest = EN_MEDIA_MODE_VIDEO;
        window->slotChangeParam(&video);
        drain();
        QCOMPARE(operations(QStringLiteral("XS_CallCall::addVideo")).size(), 1);
        QVERIFY(operations(QStringLiteral("XS_CallService::makeAudioCall")).isEmpty());
        QVERIFY(operations(QStringLiteral("XS_CallService::makeVideoCall")).isEmpty());

        state->merged = true;
        state->windowMode = EN_WINDOW_MODE_CALL;
        IMParam none;
        none.id = bob;
        none.windowMode = 0;
        window->slotChangeParam(&none);
        QCOMPARE(state->windowMode, 1);
        state->merged = false;
    }

    // A call that cannot start leaves the window without one, and the user is told.
    void failedCallResets()
    {
        KQ_IM_WIMWidget* window = open(bob);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Call);
        {
            ModalWatcher watcher;
            placeAudioCall(window, bob);
            QCOMPARE(watcher.texts.count(QStringLiteral("无法呼叫该号码！")), 1);
        }
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Call, false);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QCOMPARE(state->mediaMode, 0);
        QCOMPARE(state->callId, ZELQ_INVALID_ID);
        QVERIFY(!window->audioControlView()->isVisibleTo(window));
    }

    // A stored speaker volume reaches the call of every open window; a window without a call is left alone.
    void savedVolumeReachesEveryCall()
    {
        KQ_IM_WIMWidget* first = open(bob);
        KQ_IM_WIMWidget* second = open(carol);
        open(dave);
        placeAudioCall(first, bob);
        // A second call is placed only while the first, taken, is held.
        XS_LocalControl::instance()->peerAnswer(first->getControlState()->callId, 0);
        drain();
        KQ_Model_CallState::getInstance()->holdCall();
        drain();
        placeAudioCall(second, carol);
        QVERIFY(second->getControlState()->callId != ZELQ_INVALID_ID);
        operations(QString());
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setVolume(VOLUME_SPEAKER, setting->getVolume(VOLUME_SPEAKER) == 33 ? 34 : 33);
        QList<ZELQ_ULONG> calls;
        for (const QVariantList& args : operations(QStringLiteral("XS_CallCall::setSpeakerVolume")))
            calls << args.value(0).toUInt();
        std::sort(calls.begin(), calls.end());
        QList<ZELQ_ULONG> expected{first->getControlState()->callId, second->getControlState()->callId};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(calls, expected);
        QVERIFY(operations(QStringLiteral("XS_CallCall::setMicVolume")).isEmpty());
    }

    // Maximising a merged window only asks; restoring a window never maximised does nothing.
    void maximiseAndRestore()
    {
        // No compositor: free windows cut their shadow margins off with a mask.
        KQ_Platform_Compositor::setAnswer(0);
        KQ_IM_WIMWidget* window = open(bob);
        const QRect before = window->geometry();
        window->slotShowNormal();
        QCOMPARE(window->geometry(), before);
        window->slotShowMax();
        QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(window->titleBar()->isMaximised());
        // Maximised without margins, nothing of the normal window's cut remains.
        QCOMPARE(window->mask(), QRegion());
        window->slotShowNormal();
        QCOMPARE(window->geometry(), before);
        QVERIFY(!window->titleBar()->isMaximised());

        window->getControlState()->merged = true;
        QSignalSpy max(window, &KQ_IM_WIMWidget::sigImMax);
        window->slotShowMax();
        QCOMPARE(max.size(), 1);
        QCOMPARE(window->geometry(), before);
        window->getControlState()->merged = false;
    }

    // The title stays empty; a free window moves itself, a merged one asks its container.
    void titleAndMoving()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(MultiId), EN_CHAT_KIND_MULTI);
        QVERIFY(window->windowTitle().isEmpty());
        QVERIFY(!window->windowIcon().isNull());
        window->slotChangeWindowTitleName();
        QVERIFY(window->windowTitle().isEmpty());
        const QPoint at = window->pos();
        window->slotMove(QPoint(5, 7));
        QCOMPARE(window->pos(), at + QPoint(5, 7));
        window->getControlState()->merged = true;
        QSignalSpy moved(window, &KQ_IM_WIMWidget::sigImContainerMove);
        window->slotMove(QPoint(5, 7));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(window->pos(), at + QPoint(5, 7));
        window->getControlState()->merged = false;
    }

    // Ctrl+D opens the bug-report page of the customisation file; other keys do not.
    void bugReportKey()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        KQ_IM_WIMWidget* window = open(bob);
        QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_D);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(KQ_Model_UISetting::getInstance()->getBugReportUrl())}));
        QVERIFY(catcher.urls.first().scheme() == QLatin1String("https"));
    }

    // A group window closes when its own group is dismissed, never for another or an empty id.
    void groupDismissed()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(GroupId), EN_CHAT_KIND_GROUP);
        window->slotGroupDismissed(QString(), QString(), QString());
        window->slotGroupDismissed(QStringLiteral("G2"), QString(), QString());
        drain();
        QCOMPARE(windows().size(), 1);
        window->slotMemberRemoved(QString::fromLatin1(GroupId), QString(), QString());
        drain();
        QVERIFY(windows().isEmpty());
    }
};

KQ_TEST_MAIN(TestImWindow)
#include "tst_imwindow.moc"
