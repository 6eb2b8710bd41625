// Input, group and message dialogs, and the video window's hit test.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "kq_common_lineedit.h"
#include "kq_common_qssvideowindow.h"
#include "kq_common_selectgroupdialog.h"
#include "kq_common_winputgroupname.h"
#include "kq_common_winputtextdlg.h"
#include "kq_common_wmessagebox.h"
#include "kq_testenv.h"

namespace {

// Runs the dialog and, once its loop runs, performs the action; a dialog still open after it is
// ended with -1, so that a dialog that wrongly stays open shows as -1. The timers die with the
// call, so none of them reaches a later run.
int execWith(QDialog* dialog, const std::function<void()>& action)
{
    // Both timers and the references captured below are locals of this call, which is sound
    // because exec() does not return until the dialog has ended.
    QTimer act;
    QTimer check;
    act.setSingleShot(true);
    check.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, [&] {
        action();
        // Started from inside the action's handler, so the check cannot fire until the action has
        // returned. If the action closed the dialog, exec() can return first and the timer is
        // destroyed unused.
        check.start(0);
    });
    QObject::connect(&check, &QTimer::timeout, [&] {
        // Accepting or rejecting hides the dialog, so a dialog that has already ended keeps its
        // own result and is not overwritten with -1.
        if (dialog->isVisible())
            dialog->done(-1);
    });
    // A zero timer fires only when an event loop runs, which makes the action start inside exec()
    // and not before it.
    act.start(0);
    return dialog->exec();
}

// The name must be the object name of a QPushButton somewhere below the dialog, since the search
// result is used directly. Renaming a button in a dialog therefore breaks these tests.
void click(QWidget* dialog, const char* name)
{
    dialog->findChild<QPushButton*>(QLatin1String(name))->click();
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void inputTextKeepsSlashNAndDropsLineBreaks()
    {
        KQ_Common_WInputTextDlg dialog(20, QStringLiteral("修改备注"), QString());
        auto* edit = dialog.findChild<KQ_COMMON_LineEdit*>(QStringLiteral("mainEdit"));
        QVERIFY(edit);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改备注"));
        dialog.setPlaceholderText(QStringLiteral("请输入"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("请输入"));
        // Attached before the run, because the signal is sent while the dialog is being accepted.
        QSignalSpy content(&dialog, &KQ_Common_WInputTextDlg::sigContentText);
        const int result = execWith(&dialog, [&] {
            QTest::keyClicks(edit, QStringLiteral("a/nb"));
            click(&dialog, "okButton");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(content.size(), 1);
        QCOMPARE(content.first().first().toString(), QStringLiteral("a/nb"));
        // Names may contain "/n"; only real line breaks go.
        QCOMPARE(dialog.text(), QStringLiteral("a/nb"));
        // Both line break forms vanish with nothing put in their place, so the six characters
        // become "xyz".
        dialog.setText(QStringLiteral("x\ny\r\nz"));
        QCOMPARE(dialog.text(), QStringLiteral("xyz"));

        // The limit also applies to text set by the program, not just to typing: of "abcdef" the
        // first three characters stay.
        dialog.setMaxLength(3);
        dialog.setText(QStringLiteral("abcdef"));
        QCOMPARE(dialog.text(), QStringLiteral("abc"));
        dialog.selectAll();
        QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
    }

    // Names pasted into the name dialogs (ahead of what the field holds) lose their control
    // characters and bidirectional controls, as the field shows them and as the dialog answers
    // them; right-to-left letters stay, and the cursor stays after what was pasted.
    void pastedNamesDropControls_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // The markup characters stay as ordinary text; only the override, the bell and the escape
        // are removed.
        QTest::newRow("override, bell, escape") << QStringLiteral("<b>x</b>\u202E" "ABC\a\x1B") << QStringLiteral("<b>x</b>ABC");
        QTest::newRow("isolates and marks") << QStringLiteral("a\u2066b\u2069\u200Fc\u061C") << QStringLiteral("abc");
        // Breaks and tabs are dropped and not turned into spaces, so the words run together.
        QTest::newRow("line breaks and tabs") << QStringLiteral("first\r\nsecond\tthird") << QStringLiteral("firstsecondthird");
        QTest::newRow("delete and C1 controls") << QStringLiteral("x\u0085y\u007Fz\u009B") << QStringLiteral("xyz");
        QTest::newRow("right-to-left letters") << QStringLiteral("\u05E6\u05D5\u05D5\u05EA") << QStringLiteral("\u05E6\u05D5\u05D5\u05EA");
    }

    void pastedNamesDropControls()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        KQ_Common_WInputTextDlg text(20, QStringLiteral("重命名分组"), QString());
        KQ_Common_WInputGroupName group;
        // Two separate dialog classes have to follow the same rule, so both go through the same
        // steps.
        for (QDialog* dialog : {static_cast<QDialog*>(&text), static_cast<QDialog*>(&group)}) {
            auto* edit = dialog->findChild<QLineEdit*>();
            QVERIFY(edit);
            const int result = execWith(dialog, [&] {
                // The exclamation mark stands for existing content, and home() puts the cursor
                // ahead of it. A filter that rewrote the whole field and moved the cursor to the
                // end would show in the cursor check.
                edit->setText(QStringLiteral("!"));
                edit->home(false);
                QApplication::clipboard()->setText(pasted);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                // A failed comparison here leaves only the lambda, so the button is not clicked
                // and execWith() ends the dialog with -1.
                QCOMPARE(edit->text(), kept + QStringLiteral("!"));
                // The position counts what was kept, not what was pasted: six characters with
                // three controls among them leave the cursor at 3.
                QCOMPARE(edit->cursorPosition(), int(kept.size()));
                click(dialog, dialog == &text ? "okButton" : "m_ok");
            });
            QCOMPARE(result, int(QDialog::Accepted));
        }
        // The answers are read after the dialogs have closed, which is how a caller gets them.
        QCOMPARE(text.text(), kept + QStringLiteral("!"));
        QCOMPARE(group.text(), kept + QStringLiteral("!"));
    }

    void inputTextRejects_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << QStringLiteral("cancelButton");
        QTest::newRow("title bar close") << QStringLiteral("m_closeButton");
    }

    // Both ways out give Rejected and must not send sigContentText, so a receiver of the signal
    // hears of confirmed text only.
    void inputTextRejects()
    {
        QFETCH(QString, button);
        KQ_Common_WInputTextDlg dialog(20, QStringLiteral("title"), QStringLiteral("hint"));
        QSignalSpy content(&dialog, &KQ_Common_WInputTextDlg::sigContentText);
        QCOMPARE(execWith(&dialog, [&] { click(&dialog, qPrintable(button)); }), int(QDialog::Rejected));
        QVERIFY(content.isEmpty());
    }

    void groupNameNeedsAName()
    {
        KQ_Common_WInputGroupName dialog;
        auto* edit = dialog.findChild<QLineEdit*>();
        QCOMPARE(edit->maxLength(), 64);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // The Chinese window's buttons are Chinese, both of them.
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("m_ok"))->text(), QStringLiteral("确定"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("m_cancel"))->text(), QStringLiteral("忽略"));
        // OK with an empty field keeps the dialog open.
        QCOMPARE(execWith(&dialog, [&] { click(&dialog, "m_ok"); }), -1);
        QCOMPARE(dialog.text(), QString());

        // The same object is run again after the forced end above, so an earlier result must not
        // affect a later run.
        QCOMPARE(execWith(&dialog,
                          [&] {
                              QTest::keyClicks(edit, QStringLiteral("Team 7"));
                              click(&dialog, "m_ok");
                          }),
                 int(QDialog::Accepted));
        QCOMPARE(dialog.text(), QStringLiteral("Team 7"));
    }

    void groupNameIgnoreOrCloseLeaveItEmpty_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ignore") << QStringLiteral("m_cancel");
        QTest::newRow("close") << QStringLiteral("m_close");
    }

    void groupNameIgnoreOrCloseLeaveItEmpty()
    {
        QFETCH(QString, button);
        KQ_Common_WInputGroupName dialog;
        const int result = execWith(&dialog, [&] {
            // Something is typed first, because an untouched field would be empty anyway and prove
            // nothing.
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), QStringLiteral("typed"));
            click(&dialog, qPrintable(button));
        });
        QCOMPARE(result, int(QDialog::Rejected));
        // The typed text is not returned after a rejection, so a caller can go by an empty text()
        // alone.
        QCOMPARE(dialog.text(), QString());
    }

    void selectGroup()
    {
        KQ_Common_SelectGroupDialog dialog(20, {QStringLiteral("我的好友"), QStringLiteral("同事")});
        QCOMPARE(dialog.currentText(), QStringLiteral("我的好友"));
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("m_combobox"));
        QCOMPARE(combo->maxVisibleItems(), 5);
        // Moves away from the preselected first group, so the later check cannot pass on the
        // default.
        combo->setCurrentIndex(1);
        QCOMPARE(execWith(&dialog, [&] { click(&dialog, "m_certainBtn"); }), int(QDialog::Accepted));
        QCOMPARE(dialog.currentText(), QStringLiteral("同事"));
        QCOMPARE(execWith(&dialog, [&] { click(&dialog, "m_closeButton"); }), int(QDialog::Rejected));

        // Without groups OK still accepts, unlike the group name dialog, which stays open. A
        // caller has to expect an empty name along with Accepted.
        KQ_Common_SelectGroupDialog empty(20, {});
        QCOMPARE(execWith(&empty, [&] { click(&empty, "m_certainBtn"); }), int(QDialog::Accepted));
        QCOMPARE(empty.currentText(), QString());
    }

    void messageBoxKeys()
    {
        KQ_Common_WMessageBox box;
        box.setText(QStringLiteral("请输入群组名称"));
        // An empty text is ignored and the earlier message stays.
        box.setText(QString());
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("m_labelMsg"))->text(), QStringLiteral("请输入群组名称"));
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->text(), QStringLiteral("确定"));

        // Esc does nothing; Return accepts.
        QCOMPARE(execWith(&box, [&] { QTest::keyClick(&box, Qt::Key_Escape); }), -1);
        QCOMPARE(execWith(&box, [&] { QTest::keyClick(&box, Qt::Key_Return); }), int(QDialog::Accepted));
        // Qt reports the main Return key and the keypad Enter key as different codes, so each
        // needs its own check.
        QCOMPARE(execWith(&box, [&] { QTest::keyClick(&box, Qt::Key_Enter); }), int(QDialog::Accepted));
        QCOMPARE(execWith(&box, [&] { click(&box, "m_btnOk"); }), int(QDialog::Accepted));
        // The close button closes without accepting.
        QCOMPARE(execWith(&box, [&] { click(&box, "m_btnClose"); }), int(QDialog::Rejected));
    }

    // The points are relative to the window. Result -1 is the starting value of answer, so the
    // rows marked as unhandled also show that winEvent() leaves it untouched.
    void videoHitTest_data()
    {
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("result");
        // Window 200 x 100, border 10.
        using V = KQ_Common_QssVideoWindow;
        QTest::newRow("top-left corner") << true << QPoint(5, 5) << true << int(V::HTTOPLEFT);
        // With a border of 10, y = 10 is no longer in the top band, yet the left band begins only
        // above 10. The point falls between the two and drags the window; one pixel lower it
        // resizes.
        QTest::newRow("left band needs y > B") << true << QPoint(5, 10) << true << int(V::HTCAPTION);
        QTest::newRow("left") << true << QPoint(5, 11) << true << int(V::HTLEFT);
        QTest::newRow("right") << true << QPoint(195, 50) << true << int(V::HTRIGHT);
        QTest::newRow("top") << true << QPoint(100, 5) << true << int(V::HTTOP);
        QTest::newRow("bottom") << true << QPoint(100, 95) << true << int(V::HTBOTTOM);
        QTest::newRow("top-right") << true << QPoint(195, 5) << true << int(V::HTTOPRIGHT);
        QTest::newRow("bottom-left") << true << QPoint(5, 95) << true << int(V::HTBOTTOMLEFT);
        QTest::newRow("bottom-right") << true << QPoint(195, 95) << true << int(V::HTBOTTOMRIGHT);
        QTest::newRow("body drags") << true << QPoint(100, 50) << true << int(V::HTCAPTION);
        // The child covers 30 to 39 in both directions, so this point is on it and the event is
        // left to Qt.
        QTest::newRow("over a child: Qt") << true << QPoint(35, 35) << false << -1;
        QTest::newRow("resizing off: Qt") << false << QPoint(5, 5) << false << -1;
        QTest::newRow("resizing off, body: Qt") << false << QPoint(100, 50) << false << -1;
    }

    void videoHitTest()
    {
        QFETCH(bool, resizable);
        QFETCH(QPoint, point);
        QFETCH(bool, handled);
        QFETCH(int, result);
        KQ_Common_QssVideoWindow video(nullptr, Qt::Tool);
        // Qt::Tool is passed in, but only the frameless hint may remain. Qt::Window is masked out
        // because Qt sets it on top-level widgets by itself.
        QCOMPARE(video.windowFlags() & ~Qt::Window, Qt::WindowFlags(Qt::FramelessWindowHint));
        auto* child = new QLabel(&video);
        child->setGeometry(30, 30, 10, 10);
        video.setGeometry(300, 200, 200, 100);
        video.setBorderResizable(resizable, 10);
        long answer = -1;
        // winEvent() takes screen coordinates, so the window's position is added: the local point
        // (5, 5) is sent as (305, 205).
        QCOMPARE(video.winEvent(QPoint(300, 200) + point, &answer), handled);
        QCOMPARE(int(answer), result);
    }

    void videoBorderSetting()
    {
        KQ_Common_QssVideoWindow video;
        // At the origin, screen and window coordinates are the same, so the points below need no
        // offset.
        video.setGeometry(0, 0, 200, 100);
        long answer = 0;
        // Turning resizing off keeps the border; the same setting only changes the border.
        video.setBorderResizable(true, 20);
        video.setBorderResizable(false, 5);
        video.setBorderResizable(true, 20);
        // x = 15 lies inside a border of 20, and y = 50 is far from both corners, so the left edge
        // answers.
        QVERIFY(video.winEvent(QPoint(15, 50), &answer));
        QCOMPARE(int(answer), int(KQ_Common_QssVideoWindow::HTLEFT));
        // Resizing is already on, so only the width changes; with 10 the same point lies past the
        // border and counts as the body.
        video.setBorderResizable(true, 10);
        QVERIFY(video.winEvent(QPoint(15, 50), &answer));
        QCOMPARE(int(answer), int(KQ_Common_QssVideoWindow::HTCAPTION));
    }
};

KQ_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
