// The incoming-call dialog: who calls, its layouts, the waiting-call choice and how it closes.
#include "kq_callworld.h"

#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_wincomearrived.h"
#include "kq_model_callstate.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KqCallWorld;

// Runs the incoming-call dialog against the local call control, which plays the remote side. A
// test raises a call with incomingCall(), drains the pending events, opens a dialog on the call's
// id, then acts through keys, clicks, slots or the peer and checks labels, signals and whether the
// dialog is gone. The waiting-call tests first set up a connected call, since the dialog has to
// find it when it opens. Dialogs delete themselves on closing, so they are tracked through
// QPointer and cleanup() deletes just those still open.
class TstIncomeArrived : public QObject
{
    Q_OBJECT

    QList<QPointer<KQ_IM_WIncomeArrived>> m_dialogs;
    // Filled only by currentCallWithCarol(); it stays null in tests without a current call, where
    // the reset() in cleanup() does nothing.
    std::unique_ptr<KQ_IM_WIMWidget> m_window;

    // The returned pointer is good only until the dialog closes and its deletion is processed.
    // Tests that check it after that hold it in a QPointer instead.
    KQ_IM_WIncomeArrived* dialogFor(ZELQ_ULONG callId)
    {
        auto* dialog = new KQ_IM_WIncomeArrived(callId);
        // Closing then also destroys the dialog, which is what lets a test prove that it closed by
        // finding its QPointer null. Qt defers this deletion, so the events have to be drained
        // before that check.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        m_dialogs << dialog;
        return dialog;
    }

    // isVisibleTo(d) asks whether the control would show if the dialog did, so the answer doesn't
    // depend on the dialog's own state on screen. A name with no matching child gives false, the
    // same as a hidden control.
    static bool shown(KQ_IM_WIncomeArrived* d, const char* name)
    {
        QWidget* w = d->findChild<QWidget*>(QLatin1String(name));
        return w && w->isVisibleTo(d);
    }

    // The label must exist under this name, as the result of the lookup is used directly.
    static QString text(KQ_IM_WIncomeArrived* d, const char* name) { return d->findChild<QLabel*>(QLatin1String(name))->text(); }

    // A connected voice call with Carol, current in the call-state model.
    void currentCallWithCarol()
    {
        m_window = std::make_unique<KQ_IM_WIMWidget>();
        auto* control = new KQ_IM_CallControl(m_window.get());
        // Taken by reference, so that the callId read after startCall() is the one of the call
        // just started.
        KQ_IM_ControlState& st = *m_window->getControlState();
        st.number = st.id = QString::fromLatin1(Carol);
        st.mediaMode = 1;
        st.callOrigin = 1;
        QCOMPARE(control->startCall(), 0);
        XS_LocalControl::instance()->peerAnswer(st.callId, 0);
        // The peer's answer has to be delivered before a test raises the second call; otherwise
        // that call would not meet a connected one.
        drain();
    }

private slots:
    // Runs before every test function and every data row; if start() fails, that test or row is
    // not run.
    void init() { QVERIFY(start()); }

    void cleanup()
    {
        // Dialogs that closed by themselves have left a null QPointer here, and deleting null does
        // nothing. This also covers a test that stopped early at a failed check.
        for (const QPointer<KQ_IM_WIncomeArrived>& d : std::as_const(m_dialogs))
            delete d.data();
        m_dialogs.clear();
        // The window goes after the dialogs, so no dialog outlives it, and the final drain keeps
        // leftover events out of the next test.
        m_window.reset();
        drain();
    }

    void normalisedNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("looked");
        // Only an address with "@" and no scheme gains the "sip:" prefix; the other rows come back
        // unchanged, including a plain number.
        QTest::newRow("address") << QStringLiteral("x@y") << QStringLiteral("sip:x@y");
        QTest::newRow("with scheme") << QStringLiteral("sip:x@y") << QStringLiteral("sip:x@y");
        QTest::newRow("tel") << QStringLiteral("tel:+375290000002") << QStringLiteral("tel:+375290000002");
        QTest::newRow("plain") << QStringLiteral("+375290000002") << QStringLiteral("+375290000002");
    }

    void normalisedNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, looked);
        QCOMPARE(KQ_IM_WIncomeArrived::normalisedNumber(number), looked);
    }

    // Sizes and controls of each layout.
    void layouts_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("meeting");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // These groups are combined into the visible and hidden lists of the rows. A control in
        // neither list goes unchecked: the "waiting" row, for example, says nothing about
        // m_btnAccept.
        const QStringList conference{"m_btnMeetingvideo", "m_btnMeetingaudio", "m_btnMeetingRefuse"};
        const QStringList answer{"m_btnAccept", "m_btnRefuse"};
        const QStringList radios{"m_radioKeeping", "m_radioHangUp"};
        QTest::newRow("voice") << QString::fromLatin1(Bob) << false << false << false << QSize(300, 100) << answer
                               << (radios + conference + QStringList{"m_btnLineUp", "m_labelIconVideo"});
        QTest::newRow("video") << QString::fromLatin1(Bob) << true << false << false << QSize(300, 240) << (answer + QStringList{"m_btnLineUp", "m_labelIconVideo"})
                               << (radios + conference);
        QTest::newRow("conference voice") << QString::fromLatin1(Dave) << false << true << false << QSize(300, 100) << answer
                                          << (radios + conference + QStringList{"m_labelUserStatus", "m_labelIconVideo"});
        // With video, a conference swaps the accept and refuse pair for its own three buttons; a
        // voice conference keeps the pair.
        QTest::newRow("conference video") << QString::fromLatin1(Dave) << true << true << false << QSize(300, 240) << (conference + QStringList{"m_labelIconVideo"})
                                          << (radios + answer + QStringList{"m_labelUserStatus"});
        QTest::newRow("waiting") << QString::fromLatin1(Bob) << false << false << true << QSize(300, 210) << (radios + QStringList{"m_btnLineUp"}) << conference;
        // A waiting conference offers hanging up but not holding, and is lower than the ordinary
        // waiting layout, 175 against 210.
        QTest::newRow("waiting conference") << QString::fromLatin1(Dave) << false << true << true << QSize(300, 175) << QStringList{"m_radioHangUp"}
                                            << QStringList{"m_radioKeeping"};
    }

    void layouts()
    {
        QFETCH(QString, peer);
        QFETCH(bool, video);
        QFETCH(bool, meeting);
        QFETCH(bool, waiting);
        QFETCH(QSize, size);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        // The current call must stand before the new one arrives and the dialog is built, or
        // isWaitingCall() would have no call to go by.
        if (waiting)
            currentCallWithCarol();
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(peer, video, meeting, false, meeting ? QStringLiteral("Budget") : QString());
        drain();
        KQ_IM_WIncomeArrived* d = dialogFor(call);
        // 300 px wide and the layout's height, never less than that of the layout's rows (which
        // would squeeze the caller's name away) nor than the layout's own height.
        d->ensurePolished();
        QCOMPARE(d->width(), size.width());
        // With a layout height of 100, a size hint of 120 makes 120 the expected height, while a
        // hint of 90 leaves it at 100.
        QCOMPARE(d->height(), qMax(size.height(), d->layout()->sizeHint().height()));
        QCOMPARE(d->isWaitingCall(), waiting);
        for (const QString& name : visible)
            QVERIFY2(shown(d, name.toLatin1().constData()), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!shown(d, name.toLatin1().constData()), qPrintable(name));
        if (waiting) {
            // Hang-up is preselected, also where holding is offered.
            QVERIFY(d->findChild<QRadioButton*>(QStringLiteral("m_radioHangUp"))->isChecked());
            // Read for the waiting conference too, so m_radioKeeping must exist as a child even
            // where it is hidden.
            QVERIFY(!d->findChild<QRadioButton*>(QStringLiteral("m_radioKeeping"))->isChecked());
        }
    }

    // Who calls: the contact's name and department; a non-contact hides the presence mark; a
    // late contact answer replaces name and department.
    void caller()
    {
        const ZELQ_ULONG fromBob = XS_LocalControl::instance()->incomingCall(Bob);
        const ZELQ_ULONG fromDave = XS_LocalControl::instance()->incomingCall(Dave);
        drain();
        KQ_IM_WIncomeArrived* bob = dialogFor(fromBob);
        QCOMPARE(text(bob, "m_labelUserName"), QStringLiteral("Bob"));
        QVERIFY(shown(bob, "m_labelUserStatus"));
        // Plain text keeps a name such as "Robert <b>" literal; as rich text the label would
        // swallow the tag.
        QCOMPARE(bob->findChild<QLabel*>(QStringLiteral("m_labelUserName"))->textFormat(), Qt::PlainText);
        KQ_IM_WIncomeArrived* dave = dialogFor(fromDave);
        QVERIFY(!shown(dave, "m_labelUserStatus"));

        XS_ContactData late;
        late.name = QStringLiteral("Robert <b>");
        late.department = QStringLiteral("Ops");
        // An answer for another number must leave the dialog as it is.
        bob->slotContactInfoGetRst(QStringLiteral("someone else"), late);
        QCOMPARE(text(bob, "m_labelUserName"), QStringLiteral("Bob"));
        // Uses the number the dialog itself holds, since that is what the answer is matched
        // against.
        bob->slotContactInfoGetRst(bob->contact().number, late);
        QCOMPARE(text(bob, "m_labelUserName"), QStringLiteral("Robert <b>"));
        QCOMPARE(text(bob, "m_labelDepartMent"), QStringLiteral("Ops"));
    }

    // A conference's name: the chat named after the marker in the subject, else the subject.
    void conferenceName_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chat marker") << QString(QStringLiteral("Weekend call0fxx1grr2") + MultiId) << QStringLiteral("会议名：Weekend");
        QTest::newRow("plain subject") << QStringLiteral("Budget <i>") << QStringLiteral("会议名：Budget <i>");
    }

    void conferenceName()
    {
        QFETCH(QString, subject);
        QFETCH(QString, shown);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Dave, false, true, false, subject);
        drain();
        // Called for its effect on the record alone, before the dialog exists, so that the count
        // below covers only the dialog's own move.
        operations(QStringLiteral("XS_CallCall::moveToMeeting"));
        KQ_IM_WIncomeArrived* d = dialogFor(call);
        QCOMPARE(text(d, "m_labelUserName"), shown);
        QVERIFY(text(d, "m_labelDepartMent").startsWith(QStringLiteral("创建者：")));
        const QList<QVariantList> moved = operations(QStringLiteral("XS_CallCall::moveToMeeting"));
        // Nobody has accepted yet: opening the dialog is enough to move the call to a meeting, and
        // it must do so exactly once.
        QCOMPARE(moved.size(), 1);
        // The move carries the bare name, without the label's prefix, so for the second row its
        // argument is "Budget <i>".
        QCOMPARE(QStringLiteral("会议名：") + moved.first().at(1).toString(), shown);
    }

    // Esc does nothing, Return answers; refusing carries an empty text; the call's end closes it.
    void keysAndClosing()
    {
        // Each way of closing uses up a dialog, so each gets a call of its own.
        const ZELQ_ULONG first = XS_LocalControl::instance()->incomingCall(Bob);
        const ZELQ_ULONG second = XS_LocalControl::instance()->incomingCall(Dave);
        const ZELQ_ULONG third = XS_LocalControl::instance()->incomingCall(Carol);
        drain();
        KQ_IM_WIncomeArrived* d = dialogFor(first);
        QSignalSpy accepted(d, &KQ_IM_WIncomeArrived::sigAcceptCall);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QTest::keyClick(d, Qt::Key_Return);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().at(0).value<ZELQ_ULONG>(), first);
        drain();
        // The tracked QPointer is checked because d itself dangles once the deletion has run.
        QVERIFY(!m_dialogs.first());

        KQ_IM_WIncomeArrived* r = dialogFor(second);
        QSignalSpy rejected(r, &KQ_IM_WIncomeArrived::sigRejectCall);
        // The close button counts as refusing: it must emit sigRejectCall, whose second argument
        // is the text.
        QTest::mouseClick(r->findChild<QPushButton*>(QStringLiteral("m_btnClose")), Qt::LeftButton);
        QCOMPARE(rejected.size(), 1);
        QVERIFY(rejected.first().at(1).toString().isEmpty());

        QPointer<KQ_IM_WIncomeArrived> e = dialogFor(third);
        XS_LocalControl::instance()->peerHangup(third, 0);
        drain();
        QVERIFY(!e);
    }

    // With holding chosen the answer waits for the model's held report, and stays open while the
    // current call still talks.
    void holdChosenWaitsForModel()
    {
        currentCallWithCarol();
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Bob);
        drain();
        QPointer<KQ_IM_WIncomeArrived> d = dialogFor(call);
        QSignalSpy accepted(d.data(), &KQ_IM_WIncomeArrived::sigAcceptCall);
        // Hang-up is preselected, so holding has to be chosen explicitly.
        d->findChild<QRadioButton*>(QStringLiteral("m_radioKeeping"))->setChecked(true);
        // Holds back the hold operation, so the current call keeps talking until releaseAll() and
        // the state in between can be checked.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_CallCall::hold"));
        d->slotAcceptButtonClicked();
        QVERIFY(accepted.isEmpty());
        QVERIFY(d->isVisible());
        // A held report alone, here with an empty call, must not trigger the answer while the hold
        // is still withheld.
        d->slotCallHeld(KQ_CallInfoSP());
        QVERIFY(accepted.isEmpty());
        QVERIFY(d->isVisible());
        XS_LocalControl::instance()->releaseAll();
        drain();
        // The spy is a separate object, so its records can be read although the dialog is already
        // gone.
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!d);
    }

    // With hang-up chosen the answer follows the end of the current call.
    void hangUpChosenWaitsForEnd()
    {
        currentCallWithCarol();
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Bob);
        drain();
        QPointer<KQ_IM_WIncomeArrived> d = dialogFor(call);
        QSignalSpy accepted(d.data(), &KQ_IM_WIncomeArrived::sigAcceptCall);
        // Clears out earlier hangup records, so that the single one counted below comes from the
        // accept slot.
        operations(QStringLiteral("XS_CallCall::hangup"));
        d->slotAcceptButtonClicked();
        QVERIFY(accepted.isEmpty());
        // The hang-up is issued inside the slot, before any events run; the answer follows only
        // after drain() has delivered the end of Carol's call.
        QCOMPARE(operations(QStringLiteral("XS_CallCall::hangup")).size(), 1);
        drain();
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!d);
    }
};

KQ_QTEST_MAIN(TstIncomeArrived)
#include "tst_incomearrived.moc"
