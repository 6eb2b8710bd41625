// The attendee panel of multi-party and fixed group chats: its list and height, the chairman
// report, removing and leaving, the picker filter, the fold bar; the member rows with their
// speaking indicator, names, presence and actions; the member menus.
#include "kq_callworld.h"
#include "kq_testenv.h"

#include "imparam.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_menu.h"
#include "kq_im_attendeebottomitem.h"
#include "kq_im_attendeefixgroupmenu.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_attendeemenu.h"
#include "kq_im_attendeeview.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_wattendeepartspeak.h"
#include "kq_im_wattendeeview.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_imgroupchatmemberitemdata.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KqCallWorld;

namespace {

// The texts of a menu's visible entries, submenus as "name >".
QStringList entries(QMenu* menu)
{
    // Separators and hidden entries are skipped, so the result can be compared with what a user
    // would see, in menu order. A plain QAction has no fullText() and falls back to text().
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        auto* common = qobject_cast<KQ_Common_Action*>(a);
        const QString text = common ? common->fullText() : a->text();
        out << (a->menu() ? text + QStringLiteral(" >") : text);
    }
    return out;
}

// Delivers the event directly and synchronously, so its effect can be checked on the next line. A
// release reports no held buttons, because Qt leaves the released button out of buttons().
void send(QWidget* w, QEvent::Type type, QPoint pos)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Stands for the IM controller that opens chats.
class FakeIm : public QObject
{
    Q_OBJECT
public:
    // The requests in order of arrival. The shared pointers keep the parameters alive for the
    // checks after the caller has let go of them.
    QList<QSharedPointer<IMParam>> shown;
public slots:
    void slotShowIM(QSharedPointer<IMParam> param) { shown << param; }
};

} // namespace

// QtTest runs init() and cleanup() around each test function, and around each row of a data-driven
// one. Every run therefore has its own backend world, window and watcher, while the panel exists
// only after openPanel(). Helpers that change the backend end with drain(), so their effects have
// landed when they return.
class TstAttendee : public QObject
{
    Q_OBJECT

    std::unique_ptr<KQ_IM_WIMWidget> m_window;
    // A plain pointer that cleanup() resets along with the window. startGroupCall() takes null to
    // mean that no panel is open yet.
    KQ_IM_WAttendeeView* m_panel = nullptr;
    std::unique_ptr<KqModalWatcher> m_modal;

    KQ_IM_ControlState& state() { return *m_window->getControlState(); }

    // The chat kind and id go into the state before create(), which builds the panel from that
    // state. The final drain lets queued answers reach the rows before the test looks at them.
    void openPanel(int chatKind, const char* chatId)
    {
        state().chatKind = chatKind;
        state().id = QString::fromLatin1(chatId);
        m_panel = KQ_IM_WAttendeeView::create(m_window->getControlState(), m_window.get());
        m_window->resize(300, 300);
        m_window->show();
        drain();
    }

    KQ_IM_AttendeeView* list() const { return m_panel->listView(); }

    // The chat's group call placed from the window (the user chairs its conference), its
    // controller's signals reaching the panel as in the chat window.
    void startGroupCall(int chatKind, const char* chatId)
    {
        // The state is put back to an idle outgoing call without a call id, so startCall() begins
        // from the same point whatever the test did before.
        KQ_IM_ControlState& s = state();
        s.chatKind = chatKind;
        s.id = QString::fromLatin1(chatId);
        s.windowMode = EN_WINDOW_MODE_IM;
        s.mediaMode = 1;
        s.callOrigin = EN_CALL_ORIGIN_OUTGOING;
        s.callId = ZELQ_INVALID_ID;
        s.callState = EN_CALL_STATE_IDLE;
        auto* control = new KQ_IM_CallControl(m_window.get());
        // Without a panel there is nothing to connect: chairmanReport() places the call first and
        // opens the panel afterwards.
        if (m_panel) {
            // Queued, so the panel hears of the call only after startCall() has returned, during
            // the drain below.
            connect(control, &KQ_IM_CallControl::sigCalling, m_panel, &KQ_IM_WAttendeeView::sigCalling, Qt::QueuedConnection);
            connect(control, &KQ_IM_CallControl::sigCallConnect, m_panel, &KQ_IM_WAttendeeView::sigCallConnect,
                    Qt::QueuedConnection);
            connect(control, &KQ_IM_CallControl::sigCallTermed, m_panel, &KQ_IM_WAttendeeView::sigCallTermed,
                    Qt::QueuedConnection);
        }
        QCOMPARE(control->startCall(), 0);
        drain();
    }

    // Raises the chat's own event in the backend, so the new state takes the whole way to the row
    // instead of being set on it. In these tests 0 is a member outside the call, 1 one in it and 2
    // one being called.
    void partState(const char* chatId, const char* account, int value)
    {
        XS_LocalControl::instance()->chatEvent(QString::fromLatin1(chatId), QStringLiteral("sigPartStateChanged"),
                                               {QString::fromLatin1(account), value});
        drain();
    }

    // Finds the row widget through the model's row number, so it stays right when rows above are
    // removed. Null means that the account has no row, which the removal tests use as their check.
    KQ_IM_AttendeeItem* row(const QString& account) const
    {
        const int r = list()->memberModel()->rowOfAccount(account);
        return r < 0 ? nullptr : qobject_cast<KQ_IM_AttendeeItem*>(list()->indexWidget(list()->model()->index(r, 0)));
    }

private slots:
    // The services have to be up before the window and its widgets use them. A new watcher starts
    // without the message texts of earlier tests.
    void init()
    {
        QVERIFY(start());
        m_window = std::make_unique<KQ_IM_WIMWidget>();
        m_modal = std::make_unique<KqModalWatcher>();
    }

    // The window goes before the pointer to its panel is cleared, and the drain completes deferred
    // deletions while this test's services still run. Some tests call cleanup() and init() in the
    // middle to continue in a second, untouched world.
    void cleanup()
    {
        m_modal.reset();
        m_window.reset();
        m_panel = nullptr;
        drain();
    }

    // One row per member, 24 px each up to five, 144 px from six on; removing the sixth gives
    // 120 px. A refused removal says so and keeps the row; an accepted one takes it at once.
    void listHeightAndRemoval()
    {
        openPanel(EN_CHAT_KIND_MULTI, SixId);
        QCOMPARE(list()->model()->rowCount(), 6);
        QCOMPARE(list()->height(), 144);
        QVERIFY(row(QString::fromLatin1(Erin)));
        // Outside the chair's conference nothing is removed.
        list()->slotDelMember(QString::fromLatin1(Erin));
        QCOMPARE(KqCallWorld::counts({"XS_ImUnifiedChat::removeMember"}), QList<int>{0});
        // Placing the call makes the user chairman of the chat's conference, which is what the
        // list asks for before it removes anyone.
        startGroupCall(EN_CHAT_KIND_MULTI, SixId);
        QVERIFY(list()->slotIsChairMan());

        // The refusal is meant for one call only: the same request further down is accepted
        // without resetting anything.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ImUnifiedChat::removeMember"), 1);
        list()->slotDelMember(QString::fromLatin1(Erin));
        // The message box may open from a later event, so the check keeps the event loop running
        // until the watcher has seen the text.
        QTRY_VERIFY(m_modal->texts.contains(QStringLiteral("删除联系人失败。")));
        drain();
        QCOMPARE(list()->model()->rowCount(), 6);

        list()->slotDelMember(QString::fromLatin1(Erin));
        // Checked before any drain: the row goes with the accepted request and does not wait for
        // the backend's event. The count after the drain shows that this event neither takes a
        // second row nor brings Erin back.
        QCOMPARE(list()->model()->rowCount(), 5);
        QCOMPARE(list()->height(), 120);
        QVERIFY(!row(QString::fromLatin1(Erin)));
        drain();
        QCOMPARE(list()->model()->rowCount(), 5);
        // The lower end of the height rule: no rows take no space at all, and one row takes
        // exactly its 24 px.
        QCOMPARE(KQ_IM_AttendeeView::heightForRows(0), 0);
        QCOMPARE(KQ_IM_AttendeeView::heightForRows(1), 24);
    }

    // A multi-party chat's window hears once whether the user chairs; a fixed group's never.
    void chairmanReport_data()
    {
        // Kind 1 is a multi-party chat and kind 2 a fixed group. The expected list holds every
        // report in order, so {true} also means that no second report followed, and an empty list
        // that none came.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("inCall");
        QTest::addColumn<QList<bool>>("reports");
        QTest::newRow("chairing the chat's conference") << 1 << QString::fromLatin1(MultiId) << true << QList<bool>{true};
        QTest::newRow("no conference") << 1 << QString::fromLatin1(MultiId) << false << QList<bool>{false};
        QTest::newRow("fixed group in a call") << 2 << QString::fromLatin1(GroupId) << true << QList<bool>{};
    }

    void chairmanReport()
    {
        QFETCH(int, kind);
        QFETCH(QString, chat);
        QFETCH(bool, inCall);
        QFETCH(QList<bool>, reports);
        // The call comes before the panel, so the panel finds the conference already there when it
        // is built. The Latin-1 temporaries live until the end of each call, and both helpers copy
        // the text within it.
        if (inCall)
            startGroupCall(kind, chat.toLatin1().constData());
        openPanel(kind, chat.toLatin1().constData());
        QCOMPARE(m_window->chairmanReports, reports);
    }

    // The picker's entries: with no member rows all stay; otherwise unticked entries and members
    // go, the rest keep their order.
    void setMembersFilter()
    {
        // Builds one picker entry from the two fields this test varies: the number and the tick.
        const auto entry = [](const char* number, bool ticked) {
            KQ_Model_EtpContactData d;
            d.chosenNumber = QString::fromLatin1(number);
            d.checked = ticked;
            return d;
        };
        // Against the members Me, Bob and Carol, Bob goes as a member and Erin as unticked, which
        // leaves Dave and Finn in that order.
        const QList<KQ_Model_EtpContactData> picked{entry(Dave, true), entry(Bob, true), entry(Erin, false),
                                                    entry(Finn, true)};
        // The backend knows no chat of this id, so the list stays empty. All four entries then
        // survive, even the unticked Erin.
        openPanel(EN_CHAT_KIND_MULTI, "NoSuchChat");
        QCOMPARE(list()->model()->rowCount(), 0);
        QList<KQ_Model_EtpContactData> unchanged = picked;
        m_panel->setMembers(unchanged);
        QCOMPARE(unchanged.size(), 4);

        cleanup();
        init();
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        // setMembers() edits the list it is given, so each case works on its own copy of picked.
        QList<KQ_Model_EtpContactData> filtered = picked;
        m_panel->setMembers(filtered);
        QCOMPARE(filtered.size(), 2);
        QCOMPARE(filtered.at(0).chosenNumber, QString::fromLatin1(Dave));
        QCOMPARE(filtered.at(1).chosenNumber, QString::fromLatin1(Finn));
    }

    // Leaving closes the window only when the chat says the user has left.
    void leaving()
    {
        openPanel(EN_CHAT_KIND_GROUP, GroupId);
        // In the fixed group the window gets no exit request, even after everything queued has
        // run.
        list()->slotExitMutliIM();
        drain();
        QCOMPARE(m_window->exitRequests, 0);
        cleanup();
        init();
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        // Emitted from the user's own row, so this also checks the connection from the row through
        // the list to the chat and back to the window.
        emit row(QString::fromLatin1(Me))->sigExitMutliIM();
        drain();
        QCOMPARE(m_window->exitRequests, 1);
    }

    // A double click on the fold bar's background folds and unfolds (press, then double click).
    void foldBar()
    {
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        KQ_IM_AttendeeBottomItem* bar = m_panel->bottomBar();
        // The point has to lie on the bar itself; over a child widget it would not be the
        // background that is tested.
        const QPoint background(2, 2);
        QVERIFY(!bar->childAt(background));
        // The first press already folds the list. Qt then sends a double click in place of a
        // second press, so a bar that reacted to presses alone would stay folded at the end of
        // this sequence.
        send(bar, QEvent::MouseButtonPress, background);
        QVERIFY(list()->isHidden());
        send(bar, QEvent::MouseButtonRelease, background);
        send(bar, QEvent::MouseButtonDblClick, background);
        send(bar, QEvent::MouseButtonRelease, background);
        QVERIFY(!list()->isHidden());
        // The button switches the same fold state as the background: the list was open, so one
        // click hides it.
        bar->button()->click();
        QVERIFY(list()->isHidden());
    }

    // The states are 0 not in call, 1 being called, 2 silent, 3 speaking, 4 muted and 5 no call.
    // Calling starts from 0 or 5 but not from 2, and connecting moves on from 1 only. Ordinary
    // speaking needs 2, while forced speaking also works from 1. Muted outranks both, so 4 is left
    // by unmuting and not by a voice. The last column names the child widget that must be showing.
    void indicator_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");
        QTest::newRow("calling from not in call") << 0 << "calling" << 1 << "m_calling";
        QTest::newRow("calling from no call") << 5 << "calling" << 1 << "m_calling";
        QTest::newRow("calling while silent") << 2 << "calling" << 2 << "m_unSpeakBtn";
        QTest::newRow("connected from calling") << 1 << "connected" << 2 << "m_unSpeakBtn";
        QTest::newRow("connected from not in call") << 0 << "connected" << 0 << "m_callBtn";
        QTest::newRow("speaking while silent") << 2 << "speaking" << 3 << "m_speaking";
        QTest::newRow("silent while speaking") << 3 << "silent" << 2 << "m_unSpeakBtn";
        QTest::newRow("speaking while muted") << 4 << "speaking" << 4 << "m_muteBtn";
        QTest::newRow("forced speaking while muted") << 4 << "forced" << 4 << "m_muteBtn";
        QTest::newRow("speaking while called") << 1 << "speaking" << 1 << "m_calling";
        QTest::newRow("speaking not in call") << 0 << "speaking" << 0 << "m_callBtn";
        QTest::newRow("forced speaking while called") << 1 << "forced" << 3 << "m_speaking";
        QTest::newRow("muted") << 2 << "muted" << 4 << "m_muteBtn";
        QTest::newRow("unmuted") << 4 << "unmuted" << 2 << "m_unSpeakBtn";
        QTest::newRow("not in call") << 3 << "notInCall" << 0 << "m_callBtn";
    }

    void indicator()
    {
        QFETCH(int, from);
        QFETCH(QString, operation);
        QFETCH(int, to);
        QFETCH(QString, shown);
        // A new indicator starts in state 5, so the default branch below has nothing to do for
        // that case.
        KQ_IM_WAttendeePartSpeak speak;
        // Into the starting state through the operations themselves.
        switch (from) {
        case 0: speak.setNotInCall(); break;
        case 1: speak.setCalling(); break;
        // Unmuting serves as the way into silent: setMuted(false) gives 2 even on a new indicator.
        case 2: speak.setMuted(false); break;
        case 3: speak.setSpeaking(true, true); break;
        case 4: speak.setMuted(true); break;
        default: break;
        }
        // Confirms the starting state first, so a failure in the preparation is not taken for a
        // wrong transition.
        QCOMPARE(speak.speakState(), from);
        // The second argument of setSpeaking() is the force flag. From state 1, (true, false)
        // leaves 1 as it is, while (true, true) goes to 3.
        if (operation == "calling") speak.setCalling();
        else if (operation == "connected") speak.setConnected();
        else if (operation == "speaking") speak.setSpeaking(true, false);
        else if (operation == "silent") speak.setSpeaking(false, false);
        else if (operation == "forced") speak.setSpeaking(true, true);
        else if (operation == "muted") speak.setMuted(true);
        else if (operation == "unmuted") speak.setMuted(false);
        else if (operation == "notInCall") speak.setNotInCall();
        QCOMPARE(speak.speakState(), to);
        QCOMPARE(speak.shownChild(), shown);
    }

    // For the chairman the buttons work and a speaker's animation turns into its mute button under
    // the pointer; otherwise they stay disabled.
    void indicatorButtonsAndHover()
    {
        // The indicator is a child of this host, which deletes it at the end of the test. The host
        // has to be shown and the child placed inside it, or the cursor position below could not
        // be mapped onto the widget.
        QWidget host;
        auto* speak = new KQ_IM_WAttendeePartSpeak(&host);
        host.resize(200, 40);
        speak->setGeometry(100, 10, 60, 20);
        host.show();
        speak->setSpeaking(true, true);
        QVERIFY(!speak->findChild<QPushButton*>("m_speakingBtn")->isEnabled());
        speak->setOperable(true);
        // The real cursor is moved as well, so a widget that asks for the pointer's position gets
        // an answer matching the event. Where the platform ignores setPos() the test is skipped
        // from here on, including the button checks further down.
        QCursor::setPos(speak->mapToGlobal(QPoint(5, 5)));
        if (!speak->rect().contains(speak->mapFromGlobal(QCursor::pos())))
            QSKIP("this platform does not move the cursor");
        // Sent by hand so that the hover does not depend on the window system delivering it. The
        // positions are given relative to the widget, the window and the screen.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), speak->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(speak, &enter);
        QCOMPARE(speak->shownChild(), QStringLiteral("m_speakingBtn"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(speak, &leave);
        QCOMPARE(speak->shownChild(), QStringLiteral("m_speaking"));

        // The spies start after the hover part and count only the button actions. slotMute() takes
        // 3 to 4 and reports true, the mute button takes 4 back to 2 and reports false, and the
        // call button takes 0 to 1 with one recall. That makes two mute signals and one recall.
        QSignalSpy mute(speak, &KQ_IM_WAttendeePartSpeak::sigMute);
        QSignalSpy recall(speak, &KQ_IM_WAttendeePartSpeak::sigReCall);
        speak->slotMute();
        QCOMPARE(speak->speakState(), 4);
        speak->findChild<QPushButton*>("m_muteBtn")->click();
        QCOMPARE(speak->speakState(), 2);
        speak->setNotInCall();
        // The click moves the indicator to being called by itself; no backend answer is involved
        // here.
        speak->findChild<QPushButton*>("m_callBtn")->click();
        QCOMPARE(speak->speakState(), 1);
        QCOMPARE(mute.size(), 2);
        QCOMPARE(mute.at(0).first().toBool(), true);
        QCOMPARE(mute.at(1).first().toBool(), false);
        QCOMPARE(recall.size(), 1);
    }

    // The chat's call drives every row: ringing on all, the own row connects, the others follow
    // their member's state; speaking counts only in the call and not while muted; the end hides
    // the indicator and marks the member's state unknown.
    void rowsFollowTheCall()
    {
        // The panel is opened before the call, so that startGroupCall() finds it and connects the
        // controller's signals to it.
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        KQ_IM_AttendeeItem* own = row(QString::fromLatin1(Me));
        KQ_IM_AttendeeItem* bob = row(QString::fromLatin1(Bob));
        QVERIFY(own && bob);
        QVERIFY(bob->speakIndicator()->isHidden());
        // An unknown state outside a call changes nothing.
        bob->slotPartStateChanged(QString::fromLatin1(Bob), 0x7fffffff);
        QVERIFY(bob->speakIndicator()->isHidden());

        startGroupCall(EN_CHAT_KIND_MULTI, MultiId);
        QVERIFY(!bob->speakIndicator()->isHidden());
        QCOMPARE(bob->speakIndicator()->shownChild(), QStringLiteral("m_calling"));
        QVERIFY(!own->speakIndicator()->isHidden());

        // Each state is put straight on Bob's row. During the call an unknown state shows the call
        // button, whereas before the call the same value changed nothing. The closing 1 shows that
        // a member can come back after it.
        const QList<QPair<int, QString>> steps{{1, "m_unSpeakBtn"}, {0, "m_callBtn"}, {2, "m_calling"}, {0x7fffffff, "m_callBtn"},
                                               {1, "m_unSpeakBtn"}};
        for (const auto& step : steps) {
            bob->slotPartStateChanged(QString::fromLatin1(Bob), step.first);
            QCOMPARE(bob->speakIndicator()->shownChild(), step.second);
        }
        // A member's state change tells every row that the user chairs now.
        QVERIFY(bob->speakIndicator()->isOperable());
        // Carol's states come through the backend instead, which is the way they reach all the
        // rows.
        partState(MultiId, Carol, 2);
        KQ_IM_AttendeeItem* carol = row(QString::fromLatin1(Carol));
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_calling"));
        // A voice from a member still being called does not change the picture, but the row has to
        // remember it: the state 1 that follows shows her speaking without a further speaking
        // event.
        XS_LocalControl::instance()->chatEvent(QString::fromLatin1(MultiId), QStringLiteral("sigPartSpeaking"),
                                               {QString::fromLatin1(Carol), 1});
        drain();
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_calling"));
        // Joining while speaking shows the speaker at once.
        partState(MultiId, Carol, 1);
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_speaking"));

        // The chairman mutes Carol: the member reports state 1 muted.
        carol->speakIndicator()->slotMute();
        drain();
        // The member's state is 1 as before, and the row must combine it with the mute. Judged by
        // the state alone, the silent button would come back.
        partState(MultiId, Carol, 1);
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_muteBtn"));
        XS_LocalControl::instance()->chatEvent(QString::fromLatin1(MultiId), QStringLiteral("sigPartSpeaking"),
                                               {QString::fromLatin1(Carol), 1});
        drain();
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_muteBtn"));
        // Lifting the mute leaves Carol silent, although the last speaking event reported a voice;
        // it takes a new event to show her speaking.
        emit m_panel->sigConfUnmuteRst(0, 0);
        drain();
        QCOMPARE(carol->speakIndicator()->shownChild(), QStringLiteral("m_unSpeakBtn"));

        // Emitted on the panel itself, so this checks how the rows react to the end without the
        // controller hanging up.
        emit m_panel->sigCallTermed();
        drain();
        QVERIFY(bob->speakIndicator()->isHidden());
        QCOMPARE(bob->speakIndicator()->speakState(), 5);
        // The member's data is read from the model, not from the row widget, because the state
        // must be unknown there too: a row built later starts from this data.
        const QModelIndex index = list()->model()->index(list()->memberModel()->rowOfAccount(QString::fromLatin1(Bob)), 0);
        auto data = qSharedPointerObjectCast<KQ_Model_ImGroupChatMemberItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
        QCOMPARE(data->callId(), 0x7fffffff);
    }

    // The name is the remark name, else the service's form of number and name, else the account;
    // the presence mark shows online, busy, away, else offline, and offline while disconnected.
    void nameAndPresence()
    {
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        KQ_IM_AttendeeItem* bob = row(QString::fromLatin1(Bob));
        auto* name = bob->findChild<QLabel*>("m_name");
        auto* mark = bob->findChild<QLabel*>("m_statDisLab");
        // Only part of the text is checked, because the service's form also holds the number.
        QVERIFY(name->text().contains(QStringLiteral("Bob")));
        // A record without number and name leaves the account.
        bob->slotContactInfoGetRst(QString::fromLatin1(Bob), XS_ContactData());
        QCOMPARE(name->text(), QString::fromLatin1(Bob));
        XS_PresData data;
        // The name contains markup on purpose: the label must show the characters as they are,
        // which the plain text format guarantees.
        data.remarkName = QStringLiteral("Bobby <b>");
        // Status 8 stands for any value outside the named ones and must fall back to offline. The
        // look is read from the dynamic property STATUS.
        for (const auto& [status, look] : QList<QPair<int, QString>>{{0, "online"}, {1, "busy"}, {2, "away"}, {3, "offline"}, {8, "offline"}}) {
            data.status = status;
            bob->slotPresInfoChanged(data);
            QCOMPARE(mark->property("STATUS").toString(), look);
        }
        QCOMPARE(name->text(), QStringLiteral("Bobby <b>"));
        QCOMPARE(name->textFormat(), Qt::PlainText);

        XS_LocalControl::instance()->connectionLost();
        drain();
        QCOMPARE(mark->property("STATUS").toString(), QStringLiteral("offline"));
        // A presence report that says online must not bring the mark back while the connection is
        // down.
        data.status = 0;
        bob->slotPresInfoChanged(data);
        QCOMPARE(mark->property("STATUS").toString(), QStringLiteral("offline"));
        XS_LocalControl::instance()->connectionBack();
        drain();
    }

    // The fixed group's administrator is marked, and on the own row that gives the right to
    // remove; in a multi-party chat the chairman is marked.
    void marks()
    {
        openPanel(EN_CHAT_KIND_GROUP, GroupId);
        // The mark is the checked state of m_admin, which each row has whether marked or not.
        QVERIFY(row(QString::fromLatin1(Me))->findChild<QPushButton*>("m_admin")->isChecked());
        QVERIFY(!row(QString::fromLatin1(Bob))->findChild<QPushButton*>("m_admin")->isChecked());
        drain();
        QVERIFY(list()->slotGetCanDelContact());

        cleanup();
        init();
        // T2 is chaired by Bob, so the mark sits on his row and the user's own row gives the list
        // no right to remove.
        openPanel(EN_CHAT_KIND_MULTI, BobsId);
        QVERIFY(row(QString::fromLatin1(Bob))->findChild<QPushButton*>("m_admin")->isChecked());
        QVERIFY(!row(QString::fromLatin1(Me))->findChild<QPushButton*>("m_admin")->isChecked());
        drain();
        QVERIFY(!list()->slotGetCanDelContact());
    }

    // A double click asks for a one-to-one chat, also on the own row; call again re-invites, or
    // adds the member to the conference of a multi-party chat.
    void doubleClickAndCallAgain()
    {
        // start() closes all registered instances, so a test that expects chat requests has to
        // register its own receiver after init().
        auto* im = new FakeIm;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), im));
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        KQ_IM_AttendeeItem* own = row(QString::fromLatin1(Me));
        QTest::mouseDClick(own, Qt::LeftButton);
        // No drain is needed before this check: the request is made while the double click is
        // being handled.
        QCOMPARE(im->shown.size(), 1);
        QCOMPARE(im->shown.first()->chatKind, int(EN_CHAT_KIND_SINGLE));
        QCOMPARE(im->shown.first()->windowMode, int(EN_WINDOW_MODE_IM));
        QCOMPARE(im->shown.first()->id, QString::fromLatin1(Me));

        // Without the chair's conference call again does nothing.
        KQ_IM_AttendeeItem* carol = row(QString::fromLatin1(Carol));
        // Empties the log, so that the next read counts only what the call-again request causes.
        KqCallWorld::counts({});
        carol->slotReCall();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument.
        QCOMPARE(KqCallWorld::counts({"XS_ImChatMember::recall", "XS_ImUnifiedChat::addConfMembers"}), (QList<int>{0, 0}));
        startGroupCall(EN_CHAT_KIND_MULTI, MultiId);
        // Being called: no re-invitation, the member is added to the conference again.
        partState(MultiId, Carol, 2);
        // Cleared after the state change, so that operations logged while placing the call do not
        // count.
        KqCallWorld::counts({});
        carol->slotReCall();
        QCOMPARE(KqCallWorld::counts({"XS_ImChatMember::recall", "XS_ImUnifiedChat::addConfMembers"}), (QList<int>{0, 1}));
        // With state 0 the button sends the re-invitation instead, and the member is not added a
        // second time.
        partState(MultiId, Carol, 0);
        carol->speakIndicator()->findChild<QPushButton*>("m_callBtn")->click();
        QCOMPARE(KqCallWorld::counts({"XS_ImChatMember::recall", "XS_ImUnifiedChat::addConfMembers"}), (QList<int>{1, 0}));
    }

    // "发送短信" opens the SMS window for the member's number; removing a member goes out only
    // while the user chairs the chat's conference, whatever asked for it.
    void smsAndRemovalRight()
    {
        // Registered before the panel opens, so the receiver is in place when the row asks for the
        // SMS window.
        auto* im = new FakeIm;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), im));
        openPanel(EN_CHAT_KIND_MULTI, MultiId);
        KQ_IM_AttendeeItem* carol = row(QString::fromLatin1(Carol));
        carol->slotSendSms();
        QCOMPARE(im->shown.size(), 1);
        QCOMPARE(im->shown.first()->windowMode, int(EN_WINDOW_MODE_SMS));
        QCOMPARE(im->shown.first()->number, QString::fromLatin1(Carol));

        KqCallWorld::counts({});
        // Two ways to ask for the same removal: the row's own slot, and the signal to the list
        // with the account given directly. Outside the conference neither may reach the backend,
        // and the drain makes sure that a queued request would have been counted.
        carol->slotDelContact();
        emit carol->sigDelMember(QString::fromLatin1(Carol));
        drain();
        QCOMPARE(KqCallWorld::counts({"XS_ImUnifiedChat::removeMember"}), QList<int>{0});
        QVERIFY(row(QString::fromLatin1(Carol)));
        startGroupCall(EN_CHAT_KIND_MULTI, MultiId);
        KqCallWorld::counts({});
        // The same slot now sends exactly one request, and Carol's row disappears.
        carol->slotDelContact();
        drain();
        QCOMPARE(KqCallWorld::counts({"XS_ImUnifiedChat::removeMember"}), QList<int>{1});
        QVERIFY(!row(QString::fromLatin1(Carol)));
    }

    // The status decides the entries: 0 and 1 offer a chat, 2 and 3 an SMS, and 4 both. Only 0
    // offers to add the contact. The right to remove appends one entry at the end, whatever the
    // status. The lists are compared in order, so moving an entry fails a row too.
    void multiPartyMenu_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("0 stranger") << 0 << false << QStringList{"发起即时消息", "加为联系人 >", "查看个人详情"};
        QTest::newRow("0 stranger, chairman") << 0 << true << QStringList{"发起即时消息", "加为联系人 >", "查看个人详情", "移除群成员"};
        QTest::newRow("1 contact") << 1 << false << QStringList{"发起即时消息", "查看个人详情"};
        QTest::newRow("2 number") << 2 << true << QStringList{"发送短信", "查看个人详情", "移除群成员"};
        QTest::newRow("3 number") << 3 << false << QStringList{"发送短信", "查看个人详情"};
        QTest::newRow("4 unknown") << 4 << false << QStringList{"发起即时消息", "发送短信", "查看个人详情"};
    }

    void multiPartyMenu()
    {
        QFETCH(int, status);
        QFETCH(bool, right);
        QFETCH(QStringList, shown);
        // The groups are added with Zeta before Alpha, so the order of creation and alphabetical
        // order differ and a menu that used the wrong one would show it.
        XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        contacts->addGroup(QStringLiteral("Zeta"));
        contacts->addGroup(QStringLiteral("Alpha"));
        drain();
        KQ_IM_AttendeeMenu menu(status, right);
        QCOMPARE(entries(&menu), shown);
        if (status == 0) {
            // The groups in the contact list's order, as every 加为联系人 menu lists them.
            QCOMPARE(entries(menu.addContactMenu()), contactGroupNamesInListOrder());
            // Triggering a group's entry must report that group's name. The last one is taken, so
            // a menu that always sent its first group would fail.
            QSignalSpy add(&menu, &KQ_IM_AttendeeMenu::sigAddContact);
            menu.addContactMenu()->actions().last()->trigger();
            QCOMPARE(add.takeFirst().first().toString(), contactGroupNamesInListOrder().last());
        }
    }

    // Hanging up needs both the right and a running call: status 3 with both has the entry, while
    // status 0 lacks the right and status 4 lacks the call. Adding the contact is offered for 0, 3
    // and 4. Unlike in the multi-party menu, status 2 leads to a chat and not to an SMS.
    void fixedGroupMenu_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("inCall");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1 contact") << 1 << true << true << QStringList{"发起即时消息", "查看个人详情", "挂断"};
        QTest::newRow("2 number") << 2 << true << false << QStringList{"发起即时消息", "查看个人详情"};
        QTest::newRow("0 stranger, in call, no right") << 0 << false << true << QStringList{"发起即时消息", "加为联系人 >", "查看个人详情"};
        QTest::newRow("3, right, in call") << 3 << true << true << QStringList{"发起即时消息", "加为联系人 >", "查看个人详情", "挂断"};
        QTest::newRow("4, right, not in call") << 4 << true << false << QStringList{"发起即时消息", "加为联系人 >", "查看个人详情"};
    }

    void fixedGroupMenu()
    {
        QFETCH(int, status);
        QFETCH(bool, right);
        QFETCH(bool, inCall);
        QFETCH(QStringList, shown);
        XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        contacts->addGroup(QStringLiteral("Zeta"));
        contacts->addGroup(QStringLiteral("Alpha"));
        drain();
        KQ_IM_AttendeeFixGroupMenu menu(status, right, inCall);
        QCOMPARE(entries(&menu), shown);
        // Making a member administrator is not offered in any row, even where the user has the
        // right.
        QVERIFY(!entries(&menu).contains(QStringLiteral("设置为群管理员")));
        // Null for the statuses without this submenu, which then have nothing more to check.
        if (KQ_Common_Menu* groups = menu.addContactMenu()) {
            // This menu sorts the groups by name, so Alpha stands before Zeta although it was
            // added later, and the entry for a new group always comes last. The multi-party menu
            // keeps the contact list's order instead.
            QStringList sorted = contacts->getGroupNames();
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(entries(groups), sorted + QStringList{QStringLiteral("添加至新建分组")});
            QSignalSpy add(&menu, &KQ_IM_AttendeeFixGroupMenu::sigAddToContact);
            // The last entry is triggered first: it reports an empty group name, which tells the
            // receiver that a new group is wanted. The first entry then reports the first name in
            // sorted order.
            groups->actions().last()->trigger();
            groups->actions().first()->trigger();
            QCOMPARE(add.size(), 2);
            QCOMPARE(add.at(0).first().toString(), QString());
            QCOMPARE(add.at(1).first().toString(), sorted.first());
        }
    }

    // Without the contact service neither menu offers groups: an empty submenu in a multi-party
    // chat, no submenu in a fixed group.
    void menusWithoutContacts()
    {
        // The service is missing only while the two menus are built, because that is when they
        // read the groups. It is put back before the checks, since a failing check leaves the
        // function at once and would otherwise keep it missing.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact, true);
        KQ_IM_AttendeeMenu multi(0, false);
        KQ_IM_AttendeeFixGroupMenu fixed(0, false, false);
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact, false);
        // Status 0 would normally fill this submenu. It still exists but is empty, while the fixed
        // group's menu leaves the whole entry out.
        QVERIFY(multi.addContactMenu());
        QVERIFY(multi.addContactMenu()->actions().isEmpty());
        QCOMPARE(entries(&fixed), (QStringList{"发起即时消息", "查看个人详情"}));
    }
};

// The moc output is included after this because FakeIm and TstAttendee declare Q_OBJECT in a
// source file, where their meta-object code has to be compiled along with them.
KQ_TEST_MAIN(TstAttendee)
#include "tst_attendee.moc"
