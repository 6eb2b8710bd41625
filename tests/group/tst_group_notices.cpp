// The group notices: the self-closing box (its timer, hover, elided texts, the contact name put
// in place of an awaited account), the accept/reject pop-up's answers, and the OK/Cancel
// question's results.
#include "kq_common_serviceaccess.h"
#include "kq_group_wprompt.h"
#include "kq_group_wpromptbox.h"
#include "kq_group_wpromptdoublekey.h"
#include "kq_groupfixture.h"
#include "kq_testenv.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace KqGroupFixture;

// Drives live notice widgets with synthetic events, button clicks and signals emitted on the
// contact service, then checks what they show, emit or return. The fixture's world is started once
// and shared by the tests, while each test builds its own widget. Buttons and labels are reached
// by object name, so renaming one in a form breaks the lookup here and not the compilation. The
// confirmation test is table-driven: its data method names the input and the expected result of
// exec().
class TestGroupNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(start(standardWorld()));
    }

    void boxClosesFiveSecondsAfterShowingOrLeaving()
    {
        KQ_Group_WPromptBox box;
        box.show();
        // Showing the box must start the timer by itself. An enter event then stops it, and a
        // leave event starts it again.
        QCOMPARE(box.closeTimer()->interval(), 5000);
        QVERIFY(box.closeTimer()->isActive());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&box, &enter);
        QVERIFY(!box.closeTimer()->isActive());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&box, &leave);
        QVERIFY(box.closeTimer()->isActive());
        // More than 4000 of the 5000 ms left shows that leaving starts a full new interval and
        // does not resume the old remainder.
        QCOMPARE(box.closeTimer()->remainingTime() > 4000, true);
        QSignalSpy timedOut(box.closeTimer(), &QTimer::timeout);
        // The wait has to be longer than the 5000 ms interval, or the spy would give up before the
        // timeout.
        QVERIFY(timedOut.wait(6000));
        QVERIFY(!box.isVisible());
    }

    void longNamesElidedWithTheFullToolTip()
    {
        KQ_Group_WPromptBox box;
        const QString longName = QString(60, QChar(0x7FA4));
        box.setGroupName(longName);
        // U+2026 is the ellipsis. The shown text must end with it and be shorter than the 60
        // characters given, while the tool tip keeps the whole name.
        QVERIFY(box.groupNameText().endsWith(QChar(0x2026)));
        QVERIFY(box.groupNameText().size() < longName.size());
        QCOMPARE(KqTest::shownToolTip(box.findChild<QLabel*>("m_labelGroupName")), longName);
        box.setGroupName(QStringLiteral("Team"));
        QCOMPARE(box.groupNameText(), QStringLiteral("Team"));
        // Group names are plain text.
        QCOMPARE(box.findChild<QLabel*>("m_labelGroupName")->textFormat(), Qt::PlainText);
    }

    void contactNameReplacesTheAwaitedAccount()
    {
        const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
        QVERIFY(contacts);
        KQ_Group_WPromptBox box;
        box.setAccount(Dan);
        box.setMessage(Dan + QStringLiteral("已经退出群组"));
        XS_ContactData other;
        other.name = QStringLiteral("Somebody");
        // An answer for another account must leave the message alone; only the answer for the
        // account set on the box swaps the name in.
        emit contacts->sigContactInfoGetRst(Eve, other);
        QCOMPARE(box.messageToolTip(), Dan + QStringLiteral("已经退出群组"));
        XS_ContactData dan;
        dan.name = QStringLiteral("Dan");
        emit contacts->sigContactInfoGetRst(Dan, dan);
        QCOMPARE(box.messageToolTip(), QStringLiteral("Dan已经退出群组"));
    }

    void acceptRejectAnswers()
    {
        auto* notice = new KQ_Group_WPromptDoubleKey(nullptr);
        // Without this the first close would delete the notice, and the later show() calls would
        // use a dangling pointer. The test therefore deletes it itself at the end.
        notice->setAttribute(Qt::WA_DeleteOnClose, false);
        notice->setGroupId("G1");
        notice->setAccount(Fay);
        notice->show();
        QSignalSpy accepted(notice, &KQ_Group_WPromptDoubleKey::sigAccept);
        QSignalSpy cancelled(notice, &KQ_Group_WPromptDoubleKey::sigCancel);
        QTest::keyClick(notice, Qt::Key_Return);
        // Return must count as neither answer, so a stray key press cannot accept or reject.
        QVERIFY(accepted.isEmpty() && cancelled.isEmpty());
        notice->show();
        notice->findChild<QPushButton*>("m_btnClose")->click();
        QCOMPARE(cancelled.size(), 1);
        // The signal carries the group id first, then the account.
        QCOMPARE(cancelled.first(), (QVariantList{"G1", Fay}));
        notice->show();
        notice->findChild<QPushButton*>("m_btnAccept")->click();
        QCOMPARE(accepted.size(), 1);
        delete notice;
    }

    void confirmationResults_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("OK") << "m_btnOk" << 1;
        QTest::newRow("Cancel") << "m_btnCancel" << 0;
        QTest::newRow("close") << "m_btnClose" << 0;
    }

    void confirmationResults()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        KQ_Group_WPrompt prompt;
        prompt.setText(QStringLiteral("确定退出群组<b>x</b>?"));
        QCOMPARE(prompt.findChild<QLabel*>("m_labelMsg")->textFormat(), Qt::PlainText);
        // exec() blocks, so the input is queued beforehand; the zero timer fires once the prompt's
        // own event loop runs.
        QTimer::singleShot(0, &prompt, [&] {
            if (how == QLatin1String("enter"))
                QTest::keyClick(&prompt, Qt::Key_Return);
            else
                prompt.findChild<QPushButton*>(how)->click();
        });
        QCOMPARE(prompt.exec(), result);
    }
};

KQ_TEST_MAIN(TestGroupNotices)
#include "tst_group_notices.moc"
