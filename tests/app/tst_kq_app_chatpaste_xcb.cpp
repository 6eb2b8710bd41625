// A user's road through the whole client on a real X server: a whole file of text, 1 MB, copied
// by mistake and pasted with Ctrl+V into 李娜's chat at the window's narrowest width. The input
// takes its first 12,000 characters and says so; the counter then shows how far they pass the
// 1,200 a message may have and the send button is drawn disabled, so neither the button nor Enter
// sends. The user deletes all but the first three lines and sends them. The same file copied as a
// web page (HTML alone) is cut the same way, as the text the page shows; a piece of a page with a
// picture of this computer in it shows and sends its text only. 李娜 is played through the peer
// console's commands. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "kq_appclient.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_textmsg.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_im.h"
#include "xs_localpeeractions.h"
#include "xs_localpeercommand.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");

// What the peer console sends for 李娜: its command run on the backend.
bool peer(const QStringList& words)
{
    XS_LocalPeerCommand command;
    command.name = words.value(0);
    command.args = words.mid(1);
    return XS_LocalPeerActions::run(command).ok;
}

// A line of the copied file.
QString fileLine(int n)
{
    return QStringLiteral("第%1行：季度报告已发出").arg(n, 6, 10, QLatin1Char('0'));
}

// 1 MB of such lines.
QString megabyteFile()
{
    QString text;
    for (int n = 1; text.size() < 1024 * 1024; ++n)
        text += fileLine(n) + QLatin1Char('\n');
    text.truncate(1024 * 1024);
    return text;
}

// The same lines as a web page copies them: HTML alone, each line a formatted paragraph, 815 KB.
QString webPageOfTheFile()
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><style>p { margin: 0 }</style></head><body><!--StartFragment-->");
    for (int n = 1; html.size() < 815 * 1024; ++n) {
        const QString line = fileLine(n);
        html += QStringLiteral("<p style=\"font-family:'Microsoft YaHei';font-size:14px;color:#333333\"><b>%1</b><span "
                               "style=\"color:#c00000;font-style:italic\">%2</span></p>\n")
                    .arg(line.left(8), line.mid(8));
    }
    return html + QStringLiteral("<!--EndFragment--></body></html>");
}

// The newest stored text of the chat with 李娜.
QString lastText()
{
    const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(LiNaAccount);
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const XS_ImMessageSP message = ids.isEmpty() ? XS_ImMessageSP() : chat->getMsg(ids.last());
    const auto text = qSharedPointerObjectCast<XS_ImText>(message);
    return text ? text->getTextInfo().text : QString();
}

// The text of the newest message row of the chat, as the list shows it.
QString newestRowText(KQ_IM_WIMWidget* window)
{
    const QList<KQ_IM_TextMsg*> rows = rowsIn<KQ_IM_TextMsg>(window);
    const auto* body = rows.isEmpty() ? nullptr : rows.last()->findChild<QTextEdit*>(QStringLiteral("m_contentEdit"));
    return body ? body->toPlainText() : QString();
}

// Why the label's text is not all drawn: hidden, covered, or wider than the label.
QString notAllDrawn(QLabel* label)
{
    const QString why = unreachable(label);
    if (!why.isEmpty())
        return why;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    return label->contentsRect().width() < needed
               ? QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text()).arg(needed).arg(label->contentsRect().width())
               : QString();
}

} // namespace

class TestAppChatPaste : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    KQ_IM_WIMWidget* m_window = nullptr;
    KQ_IM_WInputWidget* m_input = nullptr;
    // The send button as drawn while it cannot send.
    QImage m_disabledLook;

    // Ctrl+V in the input with the file on the clipboard: a notice says that only the first
    // 12,000 characters went in (answered with its button), and the keys go on into the input,
    // which holds the file's first lines.
    void pasteIsCutWithANotice(const QString& shot)
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QStringList notice;
        whenModalShows([&](QWidget* dialog) {
            notice = texts(dialog);
            screenshot(shot);
            return click(dialog, QStringLiteral("确定"));
        });
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!notice.isEmpty(), 10000);
        QVERIFY2(notice.contains(QStringLiteral("粘贴的文字过长，只粘贴了前12000个字")), qPrintable(notice.join(QLatin1Char('|'))));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QVERIFY(editor->toPlainText().startsWith(fileLine(1) + QLatin1Char('\n') + fileLine(2) + QLatin1Char('\n')));
        QCOMPARE(editor->toPlainText().size(), 12000);
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(peer({QStringLiteral("say"), LiNa, QStringLiteral("报告发我一份")}));
        QVERIFY(QTest::qWaitFor([] { return recentRow(LiNa) != nullptr; }, 5000));
        m_window = openRecent(LiNa);
        QVERIFY(m_window);
        m_input = m_window->inputWidget();
        // As narrow as the window goes.
        m_window->resize(1, m_window->height());
        QTRY_VERIFY(m_window->width() > 1);
        QTest::qWait(100);
    }

    void cleanupTestCase()
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        m_client.reset();
    }

    // Ctrl+V after a click into the input: a notice says how much went in; the counter shows the
    // excess whole and the send button is drawn disabled; neither it nor Enter sends.
    void megabytePastedIsCutToTheInputsCapacity()
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QVERIFY(click(editor));
        QApplication::clipboard()->setText(megabyteFile());
        pasteIsCutWithANotice(QStringLiteral("chat-paste-notice"));
        if (QTest::currentTestFailed())
            return;

        QLabel* counter = m_input->counterLabel();
        QCOMPARE(counter->text(), QStringLiteral("已超过字数：10800"));
        QVERIFY(texts(m_window).contains(counter->text()));
        const QString drawn = notAllDrawn(counter);
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
        QPushButton* send = m_input->sendButton();
        QVERIFY(unreachable(send).isEmpty());
        QVERIFY(!send->isEnabled());
        m_disabledLook = send->grab().toImage();
        screenshot(QStringLiteral("chat-paste-over-limit"));

        const QString before = lastText();
        QVERIFY(click(send));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(300);
        QCOMPARE(lastText(), before);
        QCOMPARE(editor->toPlainText().size(), 12000);
    }

    // All but the first three lines deleted with the keys: the counter goes, the button is drawn
    // enabled again, and its click sends the three lines.
    void cutDownAndSent()
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        // Typed where the keyboard is.
        QWidget* keys = QApplication::focusWidget();
        QVERIFY(keys);
        QTest::keyClick(keys, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key_Left);
        QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        const QString kept = fileLine(1) + QLatin1Char('\n') + fileLine(2) + QLatin1Char('\n') + fileLine(3);
        QCOMPARE(editor->toPlainText(), kept);

        QTRY_VERIFY(!m_input->counterLabel()->isVisible() || m_input->counterLabel()->text().isEmpty());
        QPushButton* send = m_input->sendButton();
        QVERIFY(send->isEnabled());
        QVERIFY2(send->grab().toImage() != m_disabledLook, "the send button looks as it did while it could not send");
        screenshot(QStringLiteral("chat-paste-cut-down"));
        QVERIFY(click(send));
        QTRY_COMPARE(lastText(), kept);
        QTRY_COMPARE(newestRowText(m_window), kept);
        QVERIFY(editor->toPlainText().isEmpty());
        screenshot(QStringLiteral("chat-paste-sent"));
    }
    // The file copied as a web page, HTML alone, pasted with Ctrl+V where the keys already are:
    // the same notice and the same 12,000 characters, the text the page shows.
    void webPagePastedIsCutToTheInputsCapacity()
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        auto* data = new QMimeData;
        data->setHtml(webPageOfTheFile());
        QApplication::clipboard()->setMimeData(data);
        pasteIsCutWithANotice(QStringLiteral("chat-paste-html-notice"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_input->counterLabel()->text(), QStringLiteral("已超过字数：10800"));
        QVERIFY(!m_input->sendButton()->isEnabled());
        screenshot(QStringLiteral("chat-paste-html-over-limit"));

        // Emptied with the keys for the next step.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(editor->toPlainText().isEmpty());
    }

    // A piece of a page whose picture is a file of this computer (file:///...): the input shows
    // the text and not the picture, and sending sends what it shows.
    void pictureOfAFileInPastedHtmlIsNeitherShownNorLost()
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("secret.png"));
        const QColor magenta(255, 0, 255);
        QImage secret(64, 48, QImage::Format_RGB32);
        secret.fill(magenta);
        QVERIFY(secret.save(file));
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<p>季度报告<img src=\"%1\" width=\"64\" height=\"48\">见附件</p>").arg(QUrl::fromLocalFile(file).toString()));
        QApplication::clipboard()->setMimeData(data);
        QVERIFY(click(editor));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        const QString shown = QStringLiteral("季度报告见附件");
        QTRY_VERIFY(editor->toPlainText().endsWith(QStringLiteral("见附件")));
        screenshot(QStringLiteral("chat-paste-html-picture"));
        QCOMPARE(pixelsNear(editor, magenta), 0);
        QCOMPARE(editor->toPlainText(), shown);
        QPushButton* send = m_input->sendButton();
        QTRY_VERIFY(send->isEnabled());
        QVERIFY(click(send));
        QTRY_COMPARE(lastText(), shown);
        QTRY_COMPARE(newestRowText(m_window), shown);
        QVERIFY(editor->toPlainText().isEmpty());
    }
};

KQ_TEST_MAIN(TestAppChatPaste)

#include "tst_kq_app_chatpaste_xcb.moc"
