// The chat window's actions against the local backend: the IM and SMS buttons, video
// conferences and data sharing handed to the meeting controller, inviting members and turning a
// one-to-one chat into a multi-party chat, merged calls; then its pop-ups (emoticons, fonts, fast
// replies, dial pad, video window) and what its closing asks.

#include "imparam.h"
#include "kq_chatworld.h"
#include "kq_common_button.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_wpanel.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_modalseam.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wdialwidget.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfastreplylist.h"
#include "kq_im_wcustomaction.h"
#include "kq_im_wfontwidget.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wtoolbar.h"
#include "kq_im_wvideoview.h"
#include "kq_model_callstate.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextEdit>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString me = QString::fromLatin1(Me);
const QString multi = QString::fromLatin1(MultiId);

// Stands in for the meeting module, which the chat module reaches only by name.
class FakeMeeting : public QObject
{
    Q_OBJECT
public:
    QList<QVariantList> calls;
public slots:
    void slotScheduleConference(int type, QString id, int kind) { calls << QVariantList{QStringLiteral("schedule"), type, id, kind}; }
    void slotSingleModeToDataConference(QString id) { calls << QVariantList{QStringLiteral("single"), id}; }
};

// The world of the chat tests and a multi-party chat "T35" of 35 members.
QByteArray actionsWorld()
{
    QJsonObject root = QJsonDocument::fromJson(world(45)).object();
    QJsonArray chats = root.value("chats").toArray();
    QJsonArray members{me};
    for (int n = 0; members.size() < 35; ++n)
        members.append(extra(n));
    chats.append(QJsonObject{{"owner", Me}, {"chatId", "T35"}, {"subject", "Big"}, {"members", members}});
    root.insert("chats", chats);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Directory picks of these accounts, each by its primary number.
QList<KQ_Model_EtpContactData> picks(const QStringList& accounts)
{
    QList<KQ_Model_EtpContactData> out;
    for (const QString& account : accounts) {
        KQ_Model_EtpContactData entry;
        entry.contactData.number = account;
        entry.contactData.name = account;
        entry.chosenNumber = account;
        entry.checked = true;
        out << entry;
    }
    return out;
}

void placeAudioCall(KQ_IM_WIMWidget* window, const QString& peer, bool answered = false)
{
    IMParam p;
    p.id = peer;
    p.number = peer;
    p.mediaRequest = EN_MEDIA_MODE_AUDIO;
    p.callOrigin = EN_CALL_ORIGIN_OUTGOING;
    window->slotChangeParam(&p);
    drain();
    if (answered) {
        XS_LocalControl::instance()->peerAnswer(window->getControlState()->callId, 0);
        drain();
    }
}

QPoint bottomLeft(const QWidget* w)
{
    return QPoint(w->x(), w->y() + w->height());
}

} // namespace

class TestChatActions : public QObject
{
    Q_OBJECT

private:
    FakeMeeting* m_meeting = nullptr;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(!start(actionsWorld()).isEmpty());
        m_meeting = new FakeMeeting;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Meeting"), kqSharedObject<QObject>(m_meeting)));
    }

    void init()
    {
        m_meeting->calls.clear();
        operations(QString());
    }

    void cleanup()
    {
        KQ_IM_ModalSeam::setContactPicker({});
        KQ_IM_ModalSeam::setDialogRunner({});
        XS_LocalControl::instance()->reset();
        // Real calls are hung up; states set by hand are only cleared.
        for (KQ_IM_WIMWidget* window : windows()) {
            if (window->getControlState()->callId != ZELQ_INVALID_ID)
                window->callControl()->slotTermCall();
            window->getControlState()->mediaMode = 0;
        }
        drain();
        closeWindows();
    }

    // The IM and SMS buttons pressed in their own mode take a free window back to call only (and
    // out of maximised); a merged window stays in IM mode.
    void modeButtons()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QSignalSpy resized(state.data(), &KQ_IM_ControlState::sigResizeView);
        window->slotShowMax();
        window->slotDoAction(0);
        QCOMPARE(state->windowMode, 0);
        QVERIFY(!window->titleBar()->isMaximised());
        QVERIFY(!window->toolBar()->talkButton()->isChecked());
        window->slotDoAction(0);
        QCOMPARE(state->windowMode, 1);
        QVERIFY(window->toolBar()->talkButton()->isChecked());

        window->slotDoAction(5);
        QCOMPARE(state->windowMode, 2);
        QVERIFY(state->smsPanelShown);
        window->slotDoAction(5);
        QCOMPARE(state->windowMode, 0);
        QVERIFY(!state->smsPanelShown);
        // The banner took its 30 px and gave them back.
        QCOMPARE(resized.size(), 2);
        QCOMPARE(resized.at(0).at(0).toInt(), -30);
        QCOMPARE(resized.at(1).at(0).toInt(), 30);

        window->slotDoAction(0);
        window->setMerged(true);
        window->slotDoAction(0);
        QCOMPARE(state->windowMode, 1);
        window->setMerged(false);
    }

    // Video in a multi-party chat is a video conference: asked for queued, then the window goes
    // unasked; during its own audio call, or when the call-state model refuses, nothing goes.
    void videoConference()
    {
        KQ_IM_WIMWidget* window = openChat(multi, EN_CHAT_KIND_MULTI);
        window->getControlState()->mediaMode = 1;
        window->slotDoAction(3);
        drain();
        QVERIFY(m_meeting->calls.isEmpty());
        QCOMPARE(windows().size(), 1);

        window->getControlState()->mediaMode = 0;
        window->getControlState()->secondCallId = 9;
        window->getControlState()->multiCall = true;
        window->slotDoAction(3);
        drain();
        QVERIFY(m_meeting->calls.isEmpty());
        window->getControlState()->secondCallId = ZELQ_INVALID_ID;
        window->getControlState()->multiCall = false;

        // A call elsewhere: the refusal's tip, and the window stays.
        KQ_IM_WIMWidget* other = openChat(bob);
        placeAudioCall(other, bob, true);
        QSignalSpy refused(KQ_Model_CallState::getInstance().data(), &KQ_Model_CallState::sigShowDlgInfo);
        window->slotDoAction(3);
        drain();
        QCOMPARE(refused.size(), 1);
        QVERIFY(m_meeting->calls.isEmpty());
        QCOMPARE(windows().size(), 2);
        // Its call goes with it.
        other->close();
        drain();

        window->slotDoAction(3);
        QVERIFY(m_meeting->calls.isEmpty()); // queued
        drain();
        QCOMPARE(m_meeting->calls, (QList<QVariantList>{{QStringLiteral("schedule"), 2, multi, 1}}));
        QVERIFY(windows().isEmpty());
    }

    // Data sharing: a data conference with the peer, the window kept; during the window's audio
    // call the two-party call starts its escalation (held first).
    void dataSharing()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        window->slotDoAction(4);
        drain();
        QCOMPARE(m_meeting->calls, (QList<QVariantList>{{QStringLiteral("single"), bob}}));
        QCOMPARE(windows().size(), 1);

        m_meeting->calls.clear();
        placeAudioCall(window, bob, true);
        operations(QString());
        window->slotDoAction(4);
        drain();
        QVERIFY(m_meeting->calls.isEmpty());
        QCOMPARE(operations(QStringLiteral("XS_CallCall::hold")).size(), 1);

        KQ_IM_WIMWidget* group = openChat(multi, EN_CHAT_KIND_MULTI);
        group->slotDoAction(4);
        drain();
        QCOMPARE(m_meeting->calls, (QList<QVariantList>{{QStringLiteral("schedule"), 4, multi, 1}}));
    }

    void memberLimit_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("refused");
        QTest::newRow("35 + 6 > 40") << 6 << true;
        QTest::newRow("35 + 5 passes") << 5 << false;
    }

    void memberLimit()
    {
        QFETCH(int, picked);
        QFETCH(bool, refused);
        KQ_IM_WIMWidget* window = openChat(QStringLiteral("T35"), EN_CHAT_KIND_MULTI);
        QStringList accounts;
        for (int n = 0; n < picked; ++n)
            accounts << extra(40 + n);
        KQ_IM_ModalSeam::setContactPicker([&] { return picks(accounts); });
        operations(QString());
        ModalWatcher watcher;
        window->slotDoAction(8);
        drain();
        QCOMPARE(watcher.texts.contains(QStringLiteral("人数超过上限，无法再添加成员")), refused);
        const QList<QVariantList> added = operations(QStringLiteral("XS_ImUnifiedChat::addMembers"));
        QCOMPARE(added.size(), refused ? 0 : 1);
        if (!refused)
            QCOMPARE(added.at(0).at(1).toStringList(), accounts);
    }

    // Picks that are only the user and the peer end the conversion before any dialog.
    void conversionWithoutOthers()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        KQ_IM_ModalSeam::setContactPicker([&] { return picks({me, bob}); });
        int dialogs = 0;
        KQ_IM_ModalSeam::setDialogRunner([&](QDialog*) {
            ++dialogs;
            return 0;
        });
        window->slotDoAction(8);
        drain();
        QCOMPARE(dialogs, 0);
        QCOMPARE(window->getControlState()->chatKind, 0);
        QVERIFY(operations(QStringLiteral("XS_ImUnifiedChat::addMembers")).isEmpty());
    }

    // A one-to-one chat turned multi-party: kind 1 under the new id, the subject asked for, its
    // messages cleared and a new attendee panel just above the message view.
    void conversion()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QSignalSpy cleared(state.data(), &KQ_IM_ControlState::sigRemoveAllMsg);
        const QPointer<KQ_IM_WAttendeeView> oldPanel = window->attendeeView();
        KQ_IM_ModalSeam::setContactPicker([&] { return picks({me, bob, carol}); });
        KQ_IM_ModalSeam::setDialogRunner([](QDialog* dialog) {
            if (QLineEdit* edit = dialog->findChild<QLineEdit*>())
                edit->setText(QStringLiteral("Lunch"));
            QMetaObject::invokeMethod(dialog, "slotOk");
            return dialog->result();
        });
        operations(QString());
        window->slotDoAction(8);
        drain();
        QCOMPARE(state->chatKind, 1);
        QVERIFY(!state->id.isEmpty() && state->id != bob);
        QCOMPARE(cleared.size(), 1);
        QVERIFY(oldPanel.isNull());
        QVERIFY(window->attendeeView());
        QVERIFY(window->attendeeView()->isVisibleTo(window));
        QLayout* column = window->layout();
        QCOMPARE(column->indexOf(window->attendeeView()) + 1, column->indexOf(window->messageView()));
        // The tool bar of a multi-party chat.
        QVERIFY(window->toolBar()->phoneTypeButton()->isHidden());
        QVERIFY(window->toolBar()->fileButton()->isHidden());
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->getUnifiedChat(state->id);
        QVERIFY(chat);
        QCOMPARE(chat->getName(), QStringLiteral("Lunch"));
        QVERIFY(chat->getMembers().contains(carol));
    }

    // A merged call reaches every chat window; 0xFFFFFFFF ends it in every window.
    void mergedCalls()
    {
        const QList<KQ_IM_WIMWidget*> open{openChat(bob), openChat(carol)};
        emit KQ_Model_CallState::getInstance()->sigMultiCallChanged(42);
        for (KQ_IM_WIMWidget* window : open) {
            const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
            QCOMPARE(state->secondCallId, ZELQ_ULONG(42));
            QVERIFY(state->multiCall);
            QCOMPARE(state->mediaMode, 1);
            QCOMPARE(state->callState, int(EN_CALL_STATE_CONNECTED));
            QVERIFY(window->audioControlView()->isVisibleTo(window));
        }
        // While the merged call runs, video does nothing.
        open.first()->slotDoAction(3);
        QCOMPARE(open.first()->getControlState()->mediaMode, 1);
        emit KQ_Model_CallState::getInstance()->sigMultiCallChanged(ZELQ_INVALID_ID);
        for (KQ_IM_WIMWidget* window : open) {
            const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
            QCOMPARE(state->secondCallId, ZELQ_INVALID_ID);
            QVERIFY(!state->multiCall);
            QCOMPARE(state->mediaMode, 0);
            QCOMPARE(state->callId, ZELQ_INVALID_ID);
            QVERIFY(!window->audioControlView()->isVisibleTo(window));
        }
    }

    // History of a one-to-one chat is asked for by the peer's id.
    void history()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        QSignalSpy asked(window, &KQ_IM_WIMWidget::sigShowHistory);
        window->slotDoAction(14);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), bob);
    }

    // ---- Pop-ups ----

    // The picker opens with its bottom-left corner on the input tool bar; a pick lands in the editor.
    void emoticonPicker()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        window->slotDoAction(12);
        KQ_IM_WFaceExpress* picker = window->faceExpress();
        QVERIFY(picker->isVisible());
        QVERIFY(picker->isWindow());
        QCOMPARE(bottomLeft(picker), window->mapToGlobal(window->inputToolBar()->pos()));
        picker->selectFace(0, 1);
        QVERIFY(!picker->isVisible());
        QVERIFY(!window->getControlState()->facePanelShown);
        QVERIFY(window->inputWidget()->editor()->toHtml().contains(picker->facePath(1)));
        QVERIFY(window->inputWidget()->hasText());
        // The font panel closes the picker.
        window->slotDoAction(12);
        window->slotDoAction(11);
        QVERIFY(window->fontWidget()->isVisible());
        QVERIFY(!picker->isVisible());
        window->slotDoAction(11);
        QVERIFY(!window->fontWidget()->isVisible());
    }

    // The emoticon button pressed while the picker is open closes the picker and does not open it
    // again: the picker's hiding leaves the button checked while the pointer is over it, and the
    // click then unchecks it without asking for the picker.
    void emoticonButtonWhileOpen()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        window->show();
        QPushButton* button = window->inputToolBar()->expressionButton();
        QSignalSpy asked(window->inputToolBar(), &KQ_IM_WInputToolBar::sigDoAction);
        button->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY(window->faceExpress()->isVisible());
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        // The press outside the pop-up closes it first.
        window->faceExpress()->hide();
        button->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY(!window->faceExpress()->isVisible());
        QVERIFY(!window->getControlState()->facePanelShown);
        // The next press opens it again.
        QCursor::setPos(QPoint(0, 0));
        button->click();
        QCOMPARE(asked.size(), 2);
    }

    // Opening the fast replies twice leaves one list, its bottom-left corner on the anchor; a
    // reply pressed there is sent at once.
    void fastReplies()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        const auto lists = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<KQ_IM_WFastReplyList*>(w) != nullptr;
            return n;
        };
        const int before = lists();
        window->slotDoAction(13, QPoint(300, 500));
        QPointer<KQ_IM_WFastReplyList> first = window->fastReplyList();
        window->slotDoAction(13, QPoint(320, 520));
        QVERIFY(first.isNull());
        QCOMPARE(lists(), before);
        KQ_IM_WFastReplyList* list = window->fastReplyList();
        QVERIFY(list->isVisible());
        QCOMPARE(bottomLeft(list), QPoint(320, 520));
        operations(QString());
        emit list->presetRows().at(0)->sigItemPressed(QStringLiteral("嗯，好的"));
        drain();
        QVERIFY(!list->isVisible());
        QCOMPARE(operations(QStringLiteral("XS_ImUnifiedChat::sendText")).size(), 1);
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        const QStringList ids = chat->getMsgs(QString(), 1);
        QVERIFY(!ids.isEmpty());
        const auto text = qSharedPointerObjectCast<XS_ImText>(chat->getMsg(ids.last()));
        QVERIFY(text);
        QCOMPARE(text->getTextInfo().text, QStringLiteral("嗯，好的"));
    }

    void videoPlacement_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << 0 << 200 << false << "right";
        QTest::newRow("room on the left") << -1 << 200 << false << "left";
        QTest::newRow("merged: 150 px more to the left") << -1 << 200 << true << "left";
        QTest::newRow("no room: centred") << -2 << 0 << false << "centre";
    }

    void videoPlacement()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(bool, merged);
        QFETCH(QString, side);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        KQ_IM_WIMWidget* window = openChat(bob);
        KQ_IM_WVideoView* video = window->videoView();
        video->hide();
        video->resize(screen.width() / 4, screen.height() / 4);
        const QSize v = video->size();
        if (width == 0)
            width = screen.width() - 2 * (v.width() / 2);
        window->resize(width, 300);
        if (x == -1)
            x = screen.width() - width;
        else if (x == -2)
            x = v.width() / 2;
        window->move(x, 40);
        window->getControlState()->merged = merged;
        window->slotSetVideoPopuPos();
        const int m = merged ? 0 : 20;
        const QPoint topRight = window->mapToGlobal(QPoint(window->width(), 0));
        const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
        QPoint expected;
        if (side == QLatin1String("right"))
            expected = QPoint(topRight.x() - m, topRight.y() + m);
        else if (side == QLatin1String("left"))
            expected = QPoint(topLeft.x() - v.width() - (merged ? 150 : 0), topLeft.y() + m);
        else
            expected = QPoint(screen.width() / 2 - v.width() / 2, screen.height() / 2 - v.height() / 2);
        QCOMPARE(video->pos(), expected);
        window->getControlState()->merged = false;
    }

    // The dial pad of a call-only window is its own window 30 px above the chat's bottom edge and
    // follows the chat; in IM mode it docks under the call panel's dial button, inside the window.
    void dialPad()
    {
        KQ_IM_WIMWidget* window = openChat(bob, EN_CHAT_KIND_SINGLE, QString(), 0);
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        state->mediaMode = 1;
        window->refreshLayout();
        window->move(100, 80);
        window->slotSetDialVisble();
        KQ_IM_WDialWidget* pad = window->dialWidget();
        QVERIFY(pad->isVisible());
        QVERIFY(pad->isWindow());
        const int x = window->audioControlView()->dialPadX() + 11;
        QCOMPARE(pad->pos(), QPoint(100 + x, 80 + window->height() - 30));
        window->move(130, 120);
        QCOMPARE(pad->pos(), QPoint(130 + x, 120 + window->height() - 30));

        window->slotDoAction(0);
        QCOMPARE(state->windowMode, 1);
        QVERIFY(pad->isVisible());
        QCOMPARE(pad->parentWidget(), window);
        const QWidget* panel = window->audioControlView();
        // Never in the window's shadow margin (the dial button of this call-less panel is at 0).
        QCOMPARE(pad->pos(), QPoint(qMax(x, window->layout()->contentsMargins().left()), panel->y() + panel->height() - 10));
        window->slotSetDialVisble();
        QVERIFY(!pad->isVisible());
    }

    // ---- Closing ----

    // One window with a running transfer and unsent text asks about the transfer.
    void transferBeatsText()
    {
        const QString peer = extra(44);
        KQ_IM_WIMWidget* window = openChat(peer);
        const QString file = KqTest::tempRoot() + QStringLiteral("/big.txt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
        f.close();
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_ImUnifiedChat::sendFile"));
        QVERIFY(XS_ImFactory::getService()->createSingleChat(peer)->sendFile(file, file));
        window->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
        QCOMPARE(window->closePromptType(), 7);
    }

    // With a call and text: declining keeps both, confirming clears the text and hangs up.
    void closeDuringACall()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        placeAudioCall(window, bob, true);
        window->inputWidget()->editor()->setPlainText(QStringLiteral("draft"));
        operations(QString());
        {
            ModalWatcher watcher;
            window->slotCloseImWidget();
            drain();
        }
        QCOMPARE(windows().size(), 1);
        QCOMPARE(window->getControlState()->mediaMode, 1);
        QVERIFY(window->inputWidget()->hasText());
        QVERIFY(operations(QStringLiteral("XS_CallCall::hangup")).isEmpty());
        {
            ModalWatcher watcher;
            watcher.acceptDialogs = true;
            QVERIFY(window->confirmClose());
            drain();
        }
        QVERIFY(!window->inputWidget()->hasText());
        QCOMPARE(window->getControlState()->mediaMode, 0);
        QCOMPARE(operations(QStringLiteral("XS_CallCall::hangup")).size(), 1);
    }
};

KQ_TEST_MAIN(TestChatActions)
#include "tst_chatactions.moc"
