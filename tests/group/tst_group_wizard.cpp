// The group creation wizard against the local backend: the name's characters and length, the
// 85-character cut at the cursor, Tab, the member list (own row first, picked people once), the
// checks before sending, the close question, and the answers to a sent or refused request.
#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_group.h"
#include "kq_group_groupmemberitemwidget.h"
#include "kq_group_groupmemberlistview.h"
#include "kq_group_waddnewgroupwidget.h"
#include "kq_groupfixture.h"
#include "kq_model_groupmembermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>

using namespace KqGroupFixture;

namespace {

// Gives the accounts in the order the model hands them out, so comparing with a list checks order
// and duplicates as well as membership.
QStringList memberAccounts(KQ_Group_WAddNewGroupWidget& wizard)
{
    QStringList out;
    wizard.memberView()->memberModel()->memberAccounts(out);
    return out;
}

// Searches the taken log for the first create request and returns its arguments. With no such
// request the list is empty, and value(n) on it then gives an invalid QVariant, so a comparison
// fails instead of crashing.
QVariantList createCall()
{
    for (const auto& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == QStringLiteral("XS_GroupService::createGroup"))
            return entry.args;
    return {};
}

} // namespace

// Tests in which the wizard closes itself create it on the heap with WA_DeleteOnClose and watch it
// through a QPointer. The others keep it on the stack, where that attribute would lead to a second
// deletion.
class TestGroupWizard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so each one begins with the standard world
    // started anew. If it fails, the test function is not run.
    void init()
    {
        QVERIFY(start(standardWorld()));
    }

    void nameRefusesCharactersAndLength()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        // Seven keys are typed one at a time: [ ; and " are dropped singly while the four letters
        // around them stay.
        QTest::keyClicks(wizard.nameEdit(), QStringLiteral("a[b;c\"d"));
        QCOMPARE(wizard.nameEdit()->text(), QStringLiteral("abcd"));
        wizard.nameEdit()->clear();
        QTest::keyClicks(wizard.nameEdit(), QString(31, QLatin1Char('x')));
        QCOMPARE(wizard.nameEdit()->text().size(), 30);
        // Pasted: control characters and bidirectional controls go, a refused character still
        // refuses the paste.
        wizard.nameEdit()->clear();
        QApplication::clipboard()->setText(QStringLiteral("研发\u202E组\a\x1B"));
        QTest::keyClick(wizard.nameEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(wizard.nameEdit()->text(), QStringLiteral("研发组"));
        // The field is not cleared first: the unchanged old name shows that < and > turned away
        // the whole paste, its harmless b included.
        QApplication::clipboard()->setText(QStringLiteral("\u202E<b>"));
        QTest::keyClick(wizard.nameEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(wizard.nameEdit()->text(), QStringLiteral("研发组"));
    }

    void groupActionsLookInactiveBeforeTheGroupExists()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // The darkest ink of a picture seen on the window's white.
        const auto darkest = [](const QImage& picture) {
            QImage image(picture.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            // The temporary painter ends with this statement, so the drawing is finished before
            // the pixels are read. Transparent parts of the picture leave the white below them.
            QPainter(&image).drawImage(0, 0, picture);
            // Grey runs from 0 (black) to 255 (white), so a blank or empty picture gives 255.
            int dark = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark = qMin(dark, qGray(image.pixel(x, y)));
            return dark;
        };
        // If this icon failed to load, the result would be 255 and the limit below 295, which no
        // button can exceed, so the test would fail rather than pass unnoticed.
        const int activeInk = darkest(QImage(QStringLiteral(":/image/global/global-rightkey-chat.png")));
        for (const char* name : {"m_btnImTalk", "m_btnAudioCall", "m_btnVideoCall", "m_btnDataShare", "m_btnSendEmail", "m_btnMore"}) {
            auto* button = wizard.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QVERIFY2(!button->isEnabled(), name);
            // The pointer is put on the button before the picture is taken, so that a hover look
            // cannot hide behind the greyed one.
            QTest::mouseMove(button);
            const QImage drawn = button->grab().toImage();
            // Something is drawn, and greyed: lighter than the active icon's ink.
            QVERIFY2(darkest(drawn) < 250, name);
            // With an active ink of 100, for instance, the button's darkest pixel must lie from
            // 141 to 249 to pass both checks.
            QVERIFY2(darkest(drawn) > activeInk + 40, qPrintable(QStringLiteral("%1: ink %2, active %3").arg(QLatin1String(name)).arg(darkest(drawn)).arg(activeInk)));
        }
    }

    void pasteIntoAFullSummaryKeepsWhatFits()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        QTextEdit* summary = wizard.summaryEdit();
        const QString base(80, QLatin1Char('a'));
        summary->setPlainText(base);
        QTextCursor cursor = summary->textCursor();
        cursor.setPosition(40);
        summary->setTextCursor(cursor);
        // 80 characters leave room for 5 of these 10. The surplus must come out of the inserted
        // text, just before the cursor, and not from the end of the old text.
        summary->insertPlainText(QStringLiteral("0123456789"));
        QCOMPARE(summary->toPlainText(), base.left(40) + QStringLiteral("01234") + base.mid(40));
        // The cursor stands behind the part that was kept: 40 + 5 = 45.
        QCOMPARE(summary->textCursor().position(), 45);
        // A text set with the cursor at 0 is cut from the end, never before the start.
        wizard.announcementEdit()->setPlainText(QString(90, QLatin1Char('b')));
        // Five characters are over the limit here, and counting five back from a cursor at 0 would
        // give a negative position.
        QCOMPARE(wizard.announcementEdit()->toPlainText().size(), 85);
    }

    void tabDoesNothing()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        // The list's type is spelled out because the editors are of different classes, from which
        // a plain braced list could not deduce one.
        for (QWidget* editor : std::initializer_list<QWidget*>{wizard.nameEdit(), wizard.summaryEdit(), wizard.announcementEdit()}) {
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_Tab);
        }
        // A QTextEdit by default inserts a tab character on Tab, so empty texts show that the key
        // was swallowed.
        QVERIFY(wizard.nameEdit()->text().isEmpty());
        QVERIFY(wizard.summaryEdit()->toPlainText().isEmpty());
        QVERIFY(wizard.announcementEdit()->toPlainText().isEmpty());
    }

    void ownRowFirstAndPickedPeopleOnce()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        KQ_Group_GroupMemberListView* view = wizard.memberView();
        QCOMPARE(memberAccounts(wizard), QStringList{Me});
        auto* own = qobject_cast<KQ_Group_GroupMemberItemWidget*>(view->indexWidget(view->model()->index(0, 0)));
        QVERIFY(own && own->isAdminRow());
        QVERIFY(!own->adminPicture()->isHidden());
        // The enter event is made by hand and sent straight to a row, so hovering does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(own, &enter);
        QVERIFY(own->cancelButton()->isHidden());

        wizard.slotOpenEtpContact();
        pick(wizard.picker(), {Eve, Bob});
        wizard.slotOpenEtpContact();
        pick(wizard.picker(), {Eve});
        // Eve was picked in both rounds but keeps her one row, and the order of the first pick
        // stands.
        QCOMPARE(memberAccounts(wizard), (QStringList{Me, Eve, Bob}));
        auto* eve = qobject_cast<KQ_Group_GroupMemberItemWidget*>(view->indexWidget(view->model()->index(1, 0)));
        QVERIFY(eve && !eve->isAdminRow());
        QCoreApplication::sendEvent(eve, &enter);
        QVERIFY(!eve->cancelButton()->isHidden());
        // The eve pointer must not be used after this click, since a view deletes a row's index
        // widget when the row is removed.
        eve->cancelButton()->click();
        QTRY_COMPARE(memberAccounts(wizard), (QStringList{Me, Bob}));
    }

    void emptyNameIsRefused()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        // Set directly rather than typed: a name made of nothing but a line break has to count as
        // empty.
        wizard.nameEdit()->setText(QStringLiteral("\n"));
        DialogAnswers answers;
        // Takes out what was logged so far, so that createCall() looks at this click's requests.
        XS_LocalControl::instance()->takeLog();
        wizard.slotCreateBtnClick();
        QCOMPARE(answers.texts, QStringList{"请输入群组名称"});
        QVERIFY(createCall().isEmpty());
        QVERIFY(wizard.isEnabled());
    }

    void closeAsksOnlyWithContent()
    {
        {
            QPointer<KQ_Group_WAddNewGroupWidget> wizard = new KQ_Group_WAddNewGroupWidget;
            wizard->setAttribute(Qt::WA_DeleteOnClose);
            wizard->show();
            // Lives in the inner block, so it is gone before the second half sets up its own
            // answers.
            DialogAnswers answers;
            wizard->slotClose();
            QCOMPARE(answers.count, 0);
            // WA_DeleteOnClose deletes through the event loop, so the pointer becomes null a
            // little after the close and has to be waited for.
            QTRY_VERIFY(!wizard);
        }
        QPointer<KQ_Group_WAddNewGroupWidget> wizard = new KQ_Group_WAddNewGroupWidget;
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->show();
        wizard->announcementEdit()->setPlainText(QStringLiteral("notes"));
        // Answer 0 declines the question and leaves the window open; answer 1, set further down,
        // confirms it.
        DialogAnswers answers(0);
        wizard->slotClose();
        QCOMPARE(answers.texts, QStringList{"确认关闭？"});
        QVERIFY(wizard && wizard->isVisible());
        answers.setAnswer(1);
        wizard->slotClose();
        QTRY_VERIFY(!wizard);
    }

    void createSendsAndWaits()
    {
        QPointer<KQ_Group_WAddNewGroupWidget> wizard = new KQ_Group_WAddNewGroupWidget;
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->show();
        wizard->nameEdit()->setText(QStringLiteral("Lunch"));
        wizard->summaryEdit()->setPlainText(QStringLiteral("line\nbreak"));
        wizard->policyRadio(2)->setChecked(true);
        wizard->slotOpenEtpContact();
        pick(wizard->picker(), {Eve, Fay});
        XS_LocalControl::instance()->takeLog();
        // Must come before the click: with the answer held back, the waiting state can be checked
        // below.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_GroupService::createGroup"));
        wizard->slotCreateBtnClick();
        const QVariantList call = createCall();
        QCOMPARE(call.value(0).toString(), QStringLiteral("Lunch"));
        // The line break typed into the summary is taken out before sending, joining the two
        // words.
        QCOMPARE(call.value(1).toString(), QStringLiteral("linebreak"));
        QCOMPARE(call.value(3).toInt(), 2);
        QCOMPARE(call.value(4).toStringList(), (QStringList{Me, Eve, Fay}));
        QVERIFY(!wizard->isEnabled());
        QVERIFY(wizard->waitLabel()->isVisible());
        // A failure answer gives the wizard back with the input.
        QMetaObject::invokeMethod(KQ_Group::getInstance().data(), "slotCreateGroupRst", Q_ARG(QString, "X"), Q_ARG(ZELQ_INT, 5));
        // No waiting is needed, as invokeMethod calls a slot directly when its object lives in the
        // calling thread.
        QVERIFY(wizard->isEnabled());
        QVERIFY(!wizard->waitLabel()->isVisible());
        QCOMPARE(wizard->nameEdit()->text(), QStringLiteral("Lunch"));
        // The real answer closes it, and the group is the user's.
        wizard->slotCreateBtnClick();
        XS_LocalControl::instance()->releaseAll();
        QTRY_VERIFY(!wizard);
    }

    void refusedRequestKeepsTheInput()
    {
        KQ_Group_WAddNewGroupWidget wizard;
        wizard.show();
        wizard.nameEdit()->setText(QStringLiteral("Lunch"));
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, true);
        DialogAnswers answers;
        wizard.slotCreateBtnClick();
        // Restored before the checks, because a failed check returns from the function at once and
        // would leave the service null.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, false);
        QCOMPARE(answers.texts, QStringList{"网络异常，创建群组失败，请稍后再试！"});
        QVERIFY(wizard.isVisible() && wizard.isEnabled());
        QCOMPARE(wizard.nameEdit()->text(), QStringLiteral("Lunch"));
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
KQ_TEST_MAIN(TestGroupWizard)
#include "tst_group_wizard.moc"
