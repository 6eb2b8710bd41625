// Tips dialog and exit prompt: sizing from the text width, results, signals, prompt texts.

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "kq_common_tipsdialog.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_wtitlebar.h"
#include "kq_testenv.h"

namespace {

// Runs the dialog modally and clicks the named button once the loop runs.
int execAndClick(QDialog* dialog, const QString& buttonName)
{
    // The zero timer waits until exec() runs its loop. The dialog is the context object, so the
    // call is dropped if the dialog is gone by then.
    QTimer::singleShot(0, dialog, [dialog, buttonName] {
        QPushButton* button = dialog->findChild<QPushButton*>(buttonName);
        // A missing button ends the dialog with -1, which is neither Accepted (1) nor Rejected
        // (0); the test then fails on the result instead of hanging in the loop.
        if (button)
            button->click();
        else
            dialog->done(-1);
    });
    return dialog->exec();
}

} // namespace

class TestTipsDialog : public QObject
{
    Q_OBJECT

private slots:
    void sizingFromTextWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("labelHeight");
        QTest::addColumn<int>("dialogHeight");
        QTest::addColumn<bool>("leftAligned");
        // Below 300 the label is 41 high, one more than at exactly 300, while the dialog keeps 180
        // in both cases.
        QTest::newRow("empty") << 0 << 41 << 180 << false;
        QTest::newRow("299") << 299 << 41 << 180 << false;
        QTest::newRow("300: one line, still centred") << 300 << 40 << 180 << false;
        // From 300 on, each started 300 pixels make one line, and the label is 20 plus 20 per
        // line. 301 needs two lines, so 60, and the dialog is 140 higher, 200.
        QTest::newRow("301: two lines") << 301 << 60 << 200 << true;
        QTest::newRow("600: exactly two lines") << 600 << 60 << 200 << true;
        // One pixel over two full lines starts a third: 20 + 3 * 20 = 80, and 220 for the dialog.
        // 900 still fits into these three.
        QTest::newRow("601") << 601 << 80 << 220 << true;
        QTest::newRow("900") << 900 << 80 << 220 << true;
    }

    void sizingFromTextWidth()
    {
        QFETCH(int, width);
        QFETCH(int, labelHeight);
        QFETCH(int, dialogHeight);
        QFETCH(bool, leftAligned);
        // The calculation is static and takes only a width, so the boundaries can be tested
        // without a dialog or a font.
        const auto sizing = KQ_Common_TipsDialog::sizingForTextWidth(width);
        QCOMPARE(sizing.labelHeight, labelHeight);
        QCOMPARE(sizing.dialogHeight, dialogHeight);
        QCOMPARE(sizing.leftAligned, leftAligned);
    }

    void dialogAppliesTheSizingOfItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("已保存");
        QTest::newRow("long") << QStringLiteral("无法连接服务器，请检查网络！").repeated(4);
    }

    void dialogAppliesTheSizingOfItsText()
    {
        QFETCH(QString, text);
        KQ_Common_TipsDialog dialog(20, text);
        // The expected sizing comes from the width in the dialog's own font, so the test holds
        // whatever font the machine provides.
        const auto expected = KQ_Common_TipsDialog::sizingForTextWidth(dialog.fontMetrics().horizontalAdvance(text));
        auto* content = dialog.findChild<QLabel*>(QStringLiteral("m_contentLab"));
        QCOMPARE(content->text(), text);
        // Equal minimum and maximum fix the height, so the layout can neither stretch nor squeeze
        // the text.
        QCOMPARE(content->minimumHeight(), expected.labelHeight);
        QCOMPARE(content->maximumHeight(), expected.labelHeight);
        QCOMPARE(dialog.minimumHeight(), expected.dialogHeight);
        QCOMPARE(dialog.maximumHeight(), expected.dialogHeight);
        QCOMPARE(content->alignment(), expected.leftAligned ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Outside text never renders as markup.
        QCOMPARE(content->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(20, 17, 20, 20));
    }

    void okAcceptsAndEmitsCertain()
    {
        KQ_Common_TipsDialog dialog(20, QStringLiteral("确定删除？"));
        QSignalSpy certain(&dialog, &KQ_Common_TipsDialog::sigCertain);
        // exec() returns only after the click has closed the dialog, so the signal count and the
        // visibility are final here.
        QCOMPARE(execAndClick(&dialog, QStringLiteral("m_certainBtn")), int(QDialog::Accepted));
        QCOMPARE(certain.size(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void closeAndCancelRejectWithoutCertain_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("title bar close") << QStringLiteral("m_closeButton");
        QTest::newRow("cancel") << QStringLiteral("m_cancelBtn");
    }

    void closeAndCancelRejectWithoutCertain()
    {
        QFETCH(QString, button);
        KQ_Common_TipsDialog dialog(20, QStringLiteral("确定删除？"));
        QSignalSpy certain(&dialog, &KQ_Common_TipsDialog::sigCertain);
        QCOMPARE(execAndClick(&dialog, button), int(QDialog::Rejected));
        // The result alone would not do: callers connected to sigCertain must hear nothing when
        // the user backs out.
        QVERIFY(certain.isEmpty());
        QVERIFY(!dialog.isVisible());
    }

    void enterTriggersOkAndButtonsHide()
    {
        KQ_Common_TipsDialog dialog(20, QStringLiteral("恢复联系人？"));
        dialog.setCertainText(QStringLiteral("恢复"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("m_certainBtn"));
        QCOMPARE(ok->text(), QStringLiteral("恢复"));
        // With the button as focus proxy, giving the dialog the focus gives it to the button.
        QCOMPARE(dialog.focusProxy(), ok);
        QSignalSpy certain(&dialog, &KQ_Common_TipsDialog::sigCertain);
        // The OK button has the focus from the start, so Return is OK.
        QCOMPARE(dialog.focusWidget(), ok);
        // The key has to arrive while exec() runs, hence the timer. Capturing by reference works
        // because exec() returns before the dialog leaves its scope.
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(certain.size(), 1);

        dialog.hideCancelButton();
        dialog.hideCertainButton();
        dialog.hideLineLabel();
        // The dialog is already closed, so isVisible() would be false for each child anyway;
        // isHidden() is true only for one hidden on its own account.
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("m_cancelBtn"))->isHidden());
        QVERIFY(ok->isHidden());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("m_lineLab"))->isHidden());
    }

    void exitPromptTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // Types come in threes, in the order call, file, message: 0 to 2 for exit, 3 to 5 for
        // logout, 6 to 8 for closing a window.
        QTest::newRow("0") << 0 << QStringLiteral("您正在通话或会议中。退出程序将使您结束通话或退出会议，确定退出？");
        QTest::newRow("1") << 1 << QStringLiteral("您正在传输文件。退出程序将中止文件传输，确定退出？ ");
        QTest::newRow("2") << 2 << QStringLiteral("您有未发送的消息。退出程序将放弃已输入的内容，确定退出？ ");
        QTest::newRow("3") << 3 << QStringLiteral("您正在通话或会议中。注销将使您结束通话或退出会议，确定注销？");
        QTest::newRow("4") << 4 << QStringLiteral("您正在传输文件。注销将中止文件传输，确定注销？ ");
        // Leading and trailing spaces belong to the texts: the comparison is exact, and they also
        // add to the width that sets the size.
        QTest::newRow("5") << 5 << QStringLiteral("  您有未发送的消息。注销将放弃已输入的内容，确定注销？");
        QTest::newRow("6") << 6 << QStringLiteral("您正在通话或会议中，关闭窗口将结束通话或退出会议，确定关闭？");
        QTest::newRow("7") << 7 << QStringLiteral("您正在传输文件，关闭窗口将中止文件传输，确定关闭？");
        QTest::newRow("8") << 8 << QStringLiteral("您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？");
    }

    void exitPromptTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        KQ_Common_WExitPrompt prompt;
        prompt.setPromptType(type);
        auto* hint = prompt.findChild<QLabel*>(QStringLiteral("m_exitHint"));
        QCOMPARE(hint->text(), text);
        // The prompt follows the sizing rule of the tips dialog, applied to its own font and hint
        // label.
        const auto sizing = KQ_Common_TipsDialog::sizingForTextWidth(prompt.fontMetrics().horizontalAdvance(text));
        QCOMPARE(hint->maximumHeight(), sizing.labelHeight);
        QCOMPARE(prompt.maximumHeight(), sizing.dialogHeight);
        // An unknown type keeps the text.
        prompt.setPromptType(9);
        QCOMPARE(hint->text(), text);
    }

    void exitPromptReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("exitType");
        QTest::addColumn<int>("logoutType");
        // The reasons use the numbers of the window closing types. Exit takes 6 off and logout 3,
        // so reason 6 becomes type 0 or type 3.
        QTest::newRow("call") << 6 << 0 << 3;
        QTest::newRow("file") << 7 << 1 << 4;
        QTest::newRow("message") << 8 << 2 << 5;
        // A reason outside 6 to 8 maps to no type; -1 makes textOf() build a prompt whose type is
        // unknown as well.
        QTest::newRow("nothing") << 0 << -1 << -1;
        QTest::newRow("-1") << -1 << -1 << -1;
    }

    void exitPromptReasons()
    {
        QFETCH(int, reason);
        QFETCH(int, exitType);
        QFETCH(int, logoutType);
        // The expected text comes from a fresh prompt set by type, so this test checks the mapping
        // and leaves the wording to exitPromptTexts.
        const auto textOf = [](int type) {
            KQ_Common_WExitPrompt reference;
            reference.setPromptType(type);
            return reference.findChild<QLabel*>(QStringLiteral("m_exitHint"))->text();
        };
        KQ_Common_WExitPrompt exitPrompt;
        exitPrompt.setExitPromptType(reason);
        QCOMPARE(exitPrompt.findChild<QLabel*>(QStringLiteral("m_exitHint"))->text(), textOf(exitType));
        // A second prompt is used because an unknown reason keeps the present text, and the exit
        // text would otherwise remain.
        KQ_Common_WExitPrompt logoutPrompt;
        logoutPrompt.setLogoutPromptType(reason);
        QCOMPARE(logoutPrompt.findChild<QLabel*>(QStringLiteral("m_exitHint"))->text(), textOf(logoutType));
        if (exitType < 0) {
            // No text, still sized as an empty one.
            QCOMPARE(exitPrompt.findChild<QLabel*>(QStringLiteral("m_exitHint"))->maximumHeight(), 41);
            // 41 and 180 are the values of the empty row in sizingFromTextWidth_data.
            QCOMPARE(exitPrompt.maximumHeight(), 180);
        }
    }

    void exitPromptResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << QStringLiteral("m_okBtn") << 1;
        QTest::newRow("cancel") << QStringLiteral("m_cancelBtn") << 0;
        // Closing counts as cancelling: both give 0, so a caller has only 1 to look for before it
        // goes on with the exit.
        QTest::newRow("close") << QStringLiteral("m_closeBtn") << 0;
    }

    void exitPromptResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        KQ_Common_WExitPrompt prompt;
        prompt.setExitPromptType(6);
        // The modality is checked before exec(), which makes a dialog modal itself, so it has to
        // come from the prompt's own setup.
        QCOMPARE(prompt.windowModality(), Qt::ApplicationModal);
        QVERIFY(prompt.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(execAndClick(&prompt, button), result);
    }
};

KQ_TEST_MAIN(TestTipsDialog)
#include "tst_tipsdialog.moc"
