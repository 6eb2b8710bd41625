// The IM controller against the local backend: the unread list and the tray's blinking, what each
// arrival raises (toasts, file notices, the sound), the automatic reply, opening chats by account,
// number and new multi-party chat, and the routing of incoming calls.

#include "kq_chatworld.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_model_callstate.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_login.h"

#include <QTimer>
#include <QLoggingCategory>
#include <QSignalSpy>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);

QSharedPointer<KQ_IM> im()
{
    return KQ_IM::getInstance();
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QSharedPointer<KQ_Model_UISetting> setting()
{
    return KQ_Model_UISetting::getInstance();
}

QString inject(int chatKind, const QString& chat, const QString& sender, int type = EN_IM_MSG_TEXT,
               const QVariantMap& payload = {{"text", "hello"}})
{
    const QString id = XS_LocalControl::instance()->injectMessage(chatKind, chat, sender, type, payload);
    drain();
    return id;
}

QList<UnreadEntry> entries()
{
    return im()->unreadEntries();
}

UnreadEntry entry(const QString& id, int kind)
{
    return UnreadEntry{id, kind};
}

QSharedPointer<IMParam> param(const QString& id, const QString& number = QString(), int media = EN_MEDIA_MODE_NONE)
{
    QSharedPointer<IMParam> p(new IMParam);
    p->id = id;
    p->number = number;
    p->mediaRequest = media;
    return p;
}

KQ_IM_WIMWidget* windowOf(int kind, const QString& id)
{
    return registry()->getImWidget(kind, id);
}

bool lastFlicker(const QSignalSpy& spy, bool on)
{
    return !spy.isEmpty() && spy.last().at(0).toBool() == on;
}

// The number of sendText operations logged for the chat.
int repliesTo(const QString& chatId)
{
    int n = 0;
    for (const QVariantList& args : operations(QStringLiteral("XS_ImUnifiedChat::sendText")))
        n += args.value(0).toString() == chatId ? 1 : 0;
    return n;
}

} // namespace

class TestImController : public QObject
{
    Q_OBJECT

private:
    QString m_dir;

    void awayWithReply(const QString& text)
    {
        setting()->setAutoReplyStatus(true);
        setting()->setAutoReplyText(text, KQ_STATUS_AWAY);
        setOwnStatus(KQ_STATUS_AWAY);
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_dir = start(world(41));
        QVERIFY(!m_dir.isEmpty());
    }

    void init()
    {
        closeWindows();
        im()->slotAllUnreadMsgsCleared();
        setting()->slotsetNewMsgPrompt(true);
        setting()->slotsetNewMsgVoice(false);
        setting()->setAutoReplyStatus(false);
        setOwnStatus(KQ_STATUS_ONLINE);
        operations(QString());
    }

    void cleanup()
    {
        XS_LocalControl::instance()->reset();
        closeWindows();
    }

    // One entry per {id, kind}, oldest first; the tray click opens the oldest chat and each next
    // click the next one; the list's end stops the blinking.
    void unreadListAndTrayClicks()
    {
        QSignalSpy flicker(im().data(), &KQ_IM::sigFlicker);
        inject(0, bob, bob);
        inject(0, bob, bob);
        im()->slotGroupMsgArrived(EN_CHAT_KIND_MULTI, bob, QStringLiteral("m-1"));
        inject(0, carol, carol);
        QCOMPARE(entries(), (QList<UnreadEntry>{entry(bob, 0), entry(bob, 1), entry(carol, 0)}));
        QVERIFY(lastFlicker(flicker, true));

        // The oldest is opened; opening it drops the other entry of that id too.
        im()->slotClickLogo();
        QVERIFY(windowOf(0, bob));
        QCOMPARE(entries(), (QList<UnreadEntry>{entry(carol, 0)}));
        QVERIFY(lastFlicker(flicker, true));

        im()->slotClickLogo();
        QVERIFY(windowOf(0, carol));
        QVERIFY(entries().isEmpty());
        QVERIFY(lastFlicker(flicker, false));

        // An empty list: only the blinking stops.
        flicker.clear();
        im()->slotClickLogo();
        QCOMPARE(windows().size(), 2);
        QCOMPARE(flicker.size(), 1);
        QVERIFY(lastFlicker(flicker, false));
    }

    // Every slot that ends with an empty list says so, whether or not it removed anything.
    void emptyListStopsBlinking()
    {
        QSignalSpy flicker(im().data(), &KQ_IM::sigFlicker);
        im()->slotShowIM(param(dave));
        QVERIFY(lastFlicker(flicker, false));

        // A peer without unread messages leaves the list.
        im()->slotGroupMsgArrived(EN_CHAT_KIND_MULTI, QStringLiteral("x"), QStringLiteral("m-1"));
        im()->slotMsgArrived(dave, QStringLiteral("unknown"));
        QCOMPARE(entries().size(), 1);
        flicker.clear();
        im()->slotRemovUnReadMsg(QStringLiteral("x"));
        QVERIFY(entries().isEmpty());
        QVERIFY(lastFlicker(flicker, false));

        inject(0, carol, carol);
        flicker.clear();
        XS_LocalControl::instance()->markAllRead();
        drain();
        QVERIFY(entries().isEmpty());
        QVERIFY(lastFlicker(flicker, false));
    }

    // An unread file that waits keeps its peer's entry; once it is taken the entry goes.
    void handledFileLeavesTheList()
    {
        const QString file = inject(0, carol, carol, EN_IM_MSG_FILE, {{"fileName", "a.txt"}, {"data", QByteArray("abc")}});
        QCOMPARE(entries(), (QList<UnreadEntry>{entry(carol, 0)}));
        im()->slotRemovUnReadMsg(carol);
        QCOMPARE(entries().size(), 1);
        XS_ImFileSP offered = qSharedPointerObjectCast<XS_ImFile>(XS_ImFactory::getService()->createSingleChat(carol)->getMsg(file));
        QVERIFY(offered);
        offered->reject();
        drain();
        im()->slotRemovUnReadMsg(carol);
        QVERIFY(entries().isEmpty());
    }

    // An open window gets only the automatic reply: no toast, no entry, no blinking.
    void openWindowGetsOnlyTheReply()
    {
        awayWithReply(QStringLiteral("back soon"));
        im()->slotShowIM(param(bob));
        operations(QString());
        QSignalSpy flicker(im().data(), &KQ_IM::sigFlicker);
        inject(0, bob, bob);
        QCOMPARE(repliesTo(bob), 1);
        QVERIFY(entries().isEmpty());
        QVERIFY(flicker.isEmpty());
        QVERIFY(!registry()->getWidget(QStringLiteral("TextArrivedNotify-") + bob));
    }

    // Once per peer while away; a peer is answered again after the user came back and left again.
    void replyOncePerAwayPeriod()
    {
        awayWithReply(QStringLiteral("back soon"));
        inject(0, bob, bob);
        inject(0, bob, bob);
        inject(0, carol, carol);
        QCOMPARE(repliesTo(bob), 1);
        operations(QString());
        inject(0, carol, carol);
        QCOMPARE(repliesTo(carol), 0);

        setOwnStatus(KQ_STATUS_ONLINE);
        setOwnStatus(KQ_STATUS_AWAY);
        operations(QString());
        inject(0, bob, bob);
        QCOMPARE(repliesTo(bob), 1);
    }

    void noReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("chatKind");
        QTest::newRow("busy") << int(KQ_STATUS_BUSY) << QStringLiteral("later") << true << 0;
        QTest::newRow("online") << int(KQ_STATUS_ONLINE) << QStringLiteral("later") << true << 0;
        QTest::newRow("empty text while away") << int(KQ_STATUS_AWAY) << QString() << true << 0;
        QTest::newRow("switched off") << int(KQ_STATUS_AWAY) << QStringLiteral("later") << false << 0;
        QTest::newRow("fixed group message") << int(KQ_STATUS_AWAY) << QStringLiteral("later") << true << 2;
        QTest::newRow("multi-party message") << int(KQ_STATUS_AWAY) << QStringLiteral("later") << true << 1;
    }

    void noReply()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, on);
        QFETCH(int, chatKind);
        setting()->setAutoReplyStatus(on);
        setting()->setAutoReplyText(text, KQ_STATUS_AWAY);
        setOwnStatus(status);
        operations(QString());
        const QString chat = chatKind == 0 ? bob : QString::fromLatin1(chatKind == 1 ? MultiId : GroupId);
        inject(chatKind, chat, bob);
        QVERIFY(operations(QStringLiteral("XS_ImUnifiedChat::sendText")).isEmpty());
        // The arrival itself is still announced.
        QCOMPARE(entries().size(), 1);
    }

    // Texts refill one toast per peer; every file gets a notice of its own.
    void toastsAndFileNotices()
    {
        const int before = KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount();
        inject(0, bob, bob, EN_IM_MSG_TEXT, {{"text", "first"}});
        const QString second = inject(0, bob, bob, EN_IM_MSG_TEXT, {{"text", "second"}});
        const auto toast = qSharedPointerObjectCast<KQ_IM_WTextArrivedNotify>(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + bob));
        QVERIFY(toast);
        QCOMPARE(toast->msgId(), second);
        QCOMPARE(toast->bodyText(), QStringLiteral("second"));
        QCOMPARE(toast->closeTimer()->interval(), 5000);

        const QString a = inject(0, carol, carol, EN_IM_MSG_FILE, {{"fileName", "a.txt"}, {"data", QByteArray("a")}});
        const QString b = inject(0, carol, carol, EN_IM_MSG_FILE, {{"fileName", "b.txt"}, {"data", QByteArray("b")}});
        QVERIFY(registry()->getWidget(QStringLiteral("FileArrivedNotify-") + carol + a));
        QVERIFY(registry()->getWidget(QStringLiteral("FileArrivedNotify-") + carol + b));
        QCOMPARE(KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), before + 3);

        // A group chat's toast, refilled the same way.
        inject(2, QString::fromLatin1(GroupId), bob);
        inject(2, QString::fromLatin1(GroupId), bob);
        QVERIFY(registry()->getWidget(QStringLiteral("GroupArrivedNotify-") + QString::fromLatin1(GroupId)));
        QCOMPARE(KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), before + 4);
        QCOMPARE(entries(), (QList<UnreadEntry>{entry(bob, 0), entry(carol, 0), entry(QString::fromLatin1(GroupId), 2)}));
    }

    void noPromptStillCounts()
    {
        setting()->slotsetNewMsgPrompt(false);
        QSignalSpy flicker(im().data(), &KQ_IM::sigFlicker);
        inject(0, bob, bob);
        QVERIFY(!registry()->getWidget(QStringLiteral("TextArrivedNotify-") + bob));
        QCOMPARE(entries().size(), 1);
        QVERIFY(lastFlicker(flicker, true));
    }

    // With the sound on a location plays nothing (it says so in the log) but still counts.
    void locationWithSoundOn()
    {
        setting()->slotsetNewMsgVoice(true);
        const QString line = QStringLiteral("msgtype is EN_ZELQ_DB_MSG_TYPE_LOCATION");
        const int before = serviceLog(m_dir).count(line);
        QSignalSpy flicker(im().data(), &KQ_IM::sigFlicker);
        inject(0, bob, bob, EN_IM_MSG_LOCATION, {{"text", "Minsk?53.9,27.5?"}});
        QCOMPARE(serviceLog(m_dir).count(line), before + 1);
        QCOMPARE(entries(), (QList<UnreadEntry>{entry(bob, 0)}));
        QVERIFY(lastFlicker(flicker, true));
        // No toast for a location.
        QVERIFY(!registry()->getWidget(QStringLiteral("TextArrivedNotify-") + bob));
        inject(0, carol, carol);
        QCOMPARE(serviceLog(m_dir).count(line), before + 1);
    }

    // Offline: a call request shows the text once and opens the chat without the call.
    void offlineCallOpensChatOnly()
    {
        const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
        global->slotUserStatusChanged(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING, 0);
        QVERIFY(global->isDisconnected());
        {
            ModalWatcher watcher;
            im()->slotShowIM(param(bob, QString(), EN_MEDIA_MODE_VIDEO));
            QCOMPARE(watcher.texts.count(QStringLiteral("您当前处于离线状态，无法发起呼叫")), 1);
        }
        global->slotUserStatusChanged(EN_LOGIN_STATE_RECONNECTING, EN_LOGIN_STATE_LOGGED_IN, 0);
        KQ_IM_WIMWidget* window = windowOf(0, bob);
        QVERIFY(window);
        QCOMPARE(window->getControlState()->mediaMode, 0);
        QVERIFY(operations(QStringLiteral("XS_CallService::makeVideoCall")).isEmpty());
    }

    // A number that is an account opens the chat in IM mode under that account; any other number
    // opens SMS mode with the number shown, also when it comes as the id (a recent row's, a toast's
    // asking for IM): the chat of a number has no id.
    void openByNumber_data()
    {
        QTest::addColumn<QString>("givenId");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("shown");
        const QString plumber = QString::fromLatin1(Plumber);
        QTest::newRow("service account") << QString() << bob << 1 << bob << bob;
        QTest::newRow("plain number") << QString() << plumber << 2 << QString() << plumber;
        QTest::newRow("plain number as the id") << plumber << QString() << 2 << QString() << plumber;
    }

    void openByNumber()
    {
        QFETCH(QString, givenId);
        QFETCH(QString, number);
        QFETCH(int, mode);
        QFETCH(QString, id);
        QFETCH(QString, shown);
        im()->slotShowIM(param(givenId, number));
        QCOMPARE(windows().size(), 1);
        const QSharedPointer<KQ_IM_ControlState> state = windows().first()->getControlState();
        QCOMPARE(state->windowMode, mode);
        QCOMPARE(state->id, id);
        QCOMPARE(state->displayNumber, shown);
    }

    // A new multi-party chat needs 2 to 40 members; video hands it to the conference scheduling.
    void newMultiPartyChat_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("media");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1 member") << 1 << 0 << QStringLiteral("所选人总数不得小于2") << false;
        QTest::newRow("41 members") << 41 << 0 << QStringLiteral("所选人总数不得大于40") << false;
        QTest::newRow("2 members") << 2 << 0 << QString() << true;
        QTest::newRow("40 members") << 40 << 0 << QString() << true;
        QTest::newRow("video") << 2 << int(EN_MEDIA_MODE_VIDEO) << QString() << false;
    }

    void newMultiPartyChat()
    {
        QFETCH(int, members);
        QFETCH(int, media);
        QFETCH(QString, tip);
        QFETCH(bool, opens);
        QSignalSpy tips(KQ_Model_CallState::getInstance().data(), &KQ_Model_CallState::sigShowDlgInfo);
        QSignalSpy scheduled(im().data(), &KQ_IM::sigScheduleConference);
        QSharedPointer<IMParam> p = param(QString(), QString(), media);
        p->chatKind = EN_CHAT_KIND_MULTI;
        IMMultiParamSP multi(new IMMultiParam);
        multi->subject = QStringLiteral("Trip");
        for (int n = 0; n < members; ++n)
            multi->members << extra(n);
        im()->slotShowIM(p, multi);
        drain();
        QCOMPARE(tips.isEmpty() ? QString() : tips.first().at(0).toString(), tip);
        QCOMPARE(windows().size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(windows().first()->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
            QCOMPARE(windows().first()->getControlState()->id, p->id);
        }
        if (media == EN_MEDIA_MODE_VIDEO) {
            QCOMPARE(scheduled.size(), 1);
            QCOMPARE(scheduled.first().at(0).toInt(), 2);
            QVERIFY(!scheduled.first().at(1).toString().isEmpty());
            QCOMPARE(scheduled.first().at(2).toBool(), true);
        } else {
            QVERIFY(scheduled.isEmpty());
        }
        // Nothing made for a refused size.
        QCOMPARE(operations(QStringLiteral("XS_ImService::createTempGroup")).size(), tip.isEmpty() ? 1 : 0);
    }

    // An accepted incoming call opens the caller's chat in the call layout.
    void acceptedCallOpensCallLayout()
    {
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(bob);
        drain();
        const auto dialog = qSharedPointerObjectCast<KQ_IM_WIncomeArrived>(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)));
        QVERIFY(dialog);
        dialog->slotAcceptButtonClicked();
        drain();
        KQ_IM_WIMWidget* window = windowOf(0, bob);
        QVERIFY(window);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QCOMPARE(state->mediaMode, 1);
        QCOMPARE(state->callOrigin, 2);
        QCOMPARE(state->callId, call);
        QVERIFY(window->audioControlView()->isVisibleTo(window));
        QCOMPARE(operations(QStringLiteral("XS_CallCall::answer")).size(), 1);
        // Hung up by the peer: the panel goes.
        XS_LocalControl::instance()->peerHangup(call, 0);
        drain();
        QCOMPARE(state->mediaMode, 0);
        QVERIFY(!window->audioControlView()->isVisibleTo(window));
    }

    // With two calls held, or during a video call, an arriving call is refused at once, without a dialog.
    void callRefused_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("check");
        QTest::newRow("video call") << true << 5;
        QTest::newRow("two calls held") << false << 2;
    }

    void callRefused()
    {
        QFETCH(bool, video);
        QFETCH(int, check);
        const XS_CallServiceSP service = XS_CallFactory::getService();
        const KQ_Model_CallStateSP callState = KQ_Model_CallState::getInstance();
        QList<XS_CallCallSP> calls;
        if (video) {
            calls << service->makeVideoCall(dave, 0, 0, dave, 0);
            drain();
            XS_LocalControl::instance()->peerAnswer(calls.last()->getCallId(), 1);
            drain();
        } else {
            for (const QString& peer : {dave, QString::fromLatin1(Zed)}) {
                calls << service->makeAudioCall(peer, peer);
                drain();
                XS_LocalControl::instance()->peerAnswer(calls.last()->getCallId(), 0);
                drain();
                callState->holdCall();
                drain();
            }
        }
        QCOMPARE(callState->checkCanMakeCall(false), check);
        operations(QString());
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(carol);
        drain();
        QVERIFY(!registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)));
        const QList<QVariantList> hangups = operations(QStringLiteral("XS_CallCall::hangup"));
        QCOMPARE(hangups.size(), 1);
        QCOMPARE(hangups.first().value(0).toUInt(), call);
        for (const XS_CallCallSP& running : calls)
            running->hangup();
        drain();
    }

    // Refusing a conference call goes to the conference module; any other call is hung up.
    void rejectCall_data()
    {
        QTest::addColumn<bool>("conference");
        QTest::newRow("conference call") << true;
        QTest::newRow("plain call") << false;
    }

    void rejectCall()
    {
        QFETCH(bool, conference);
        QSignalSpy toConference(im().data(), &KQ_IM::sigRejectConferenceCall);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(carol, false, conference);
        drain();
        operations(QString());
        im()->slotRejectCall(call, QString());
        drain();
        QCOMPARE(toConference.size(), conference ? 1 : 0);
        QCOMPARE(operations(QStringLiteral("XS_CallCall::hangup")).size(), conference ? 0 : 1);
        if (conference)
            XS_LocalControl::instance()->peerHangup(call, 0);
        drain();
    }

    // A peer's escalation without a group id is the conference module's; with one the IM service
    // does not know, nothing opens.
    void twoToThreeArrivals()
    {
        QSignalSpy toConference(im().data(), &KQ_IM::sigFromCallTwoToThree);
        im()->slotTwoToThreeArrived(QString(), 7);
        QCOMPARE(toConference.size(), 1);
        QCOMPARE(toConference.first().at(0).toUInt(), 7u);
        im()->slotTwoToThreeArrived(QStringLiteral("no-such-group"), 7);
        QVERIFY(windows().isEmpty());
    }
};

KQ_TEST_MAIN(TestImController)
#include "tst_imcontroller.moc"
