// A user's road through the whole client on a real X server: a whole file of text, 1 MB, copied
// by mistake and pasted with Ctrl+V into 李娜's chat at the window's narrowest width. The input
// takes its first 12,000 characters and says so; the counter then shows how far they pass the
// 1,200 a message may have and the send button is drawn disabled, so neither the button nor Enter
// sends. The user deletes all but the first three lines and sends them. The same file copied as a
// web page (HTML alone) is cut the same way, as the text the page shows; a piece of a page with a
// picture of this computer in it shows and sends its text only. A big picture copied in another
// program (image/png, as a browser gives it) is read while the window answers, the input saying
// so, then shown whole in the input and sent whole; a broken one and one past the bound are
// refused with a notice that says why; closing the chat while a picture is read leaves nothing
// behind. 李娜 is played through the peer console's commands. With KQ_SCREENSHOT_DIR set, the
// screen is saved at each step.

#include "kq_appclient.h"
#include "kq_clipboardowner.h"
#include "kq_common_filesystem.h"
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
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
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

// The newest stored message of the chat with 李娜 when it is a picture: the file it sends.
QString lastPictureFile()
{
    const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(LiNaAccount);
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const auto picture = qSharedPointerObjectCast<XS_ImImage>(ids.isEmpty() ? XS_ImMessageSP() : chat->getMsg(ids.last()));
    return picture ? picture->getImageInfo().filePath : QString();
}

// A picture as a browser copies it: PNG stored without compression.
QByteArray browsersCopy(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(100);
    return writer.write(picture) ? bytes : QByteArray();
}

// A large picture of one colour with a frame of another around it.
QImage framedPicture(int width, int height, const QColor& inside)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.fillRect(picture.rect().adjusted(width / 20, height / 20, -width / 20, -height / 20), inside);
    return picture;
}

// Where the colour is drawn on the widget: the bounding box of its pixels in the widget's grab;
// empty when it is not drawn.
QRect drawnArea(QWidget* widget, const QColor& colour)
{
    const QImage shot = widget->grab().toImage();
    QRect area;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

QStringList filesToSend()
{
    return QDir(getSendDir()).entryList(QDir::Files | QDir::Hidden);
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

    // A browser's copy of a picture of 3000 x 2000 pixels (18 MB) pasted with Ctrl+V: the window
    // answers while it is read (its timers keep running), the input saying so; then the input shows
    // the whole picture within its size, and Enter sends the picture itself, all its pixels.
    void bigPictureIsReadWhileTheWindowAnswers()
    {
        // The window at its smallest, the input at its lowest.
        m_window->resize(1, 1);
        QTRY_VERIFY(m_window->height() > 1);
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QVERIFY(click(editor));
        QVERIFY(editor->toPlainText().isEmpty());
        const QColor inside(255, 0, 255);
        const KqClipboardOwner copy(QStringLiteral("image/png"), browsersCopy(framedPicture(3000, 2000, inside)));
        QVERIFY2(copy.failure().isEmpty(), qPrintable(copy.failure()));

        // Turns of the window's event loop after the key and before the picture stands in the
        // input, and what the input said meanwhile.
        bool pressed = false;
        int turnsWhileRead = 0;
        QString said;
        QTimer turns;
        turns.setInterval(10);
        connect(&turns, &QTimer::timeout, this, [&] {
            if (pressed && editor->toPlainText().isEmpty()) {
                ++turnsWhileRead;
                said = editor->placeholderText();
            }
        });
        turns.start();
        pressed = true;
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->toPlainText().isEmpty(), 60000);
        turns.stop();
        QVERIFY2(turnsWhileRead > 0, "the window did not answer while the picture was read");
        QCOMPARE(said, QStringLiteral("正在读取图片…"));
        screenshot(QStringLiteral("chat-paste-big-picture"));

        // Drawn whole inside the input, in its own proportions, without scrolling it; so too once
        // the window is made larger, and small again.
        QWidget* view = editor->viewport();
        const auto wholeInTheInput = [view, editor, inside]() -> QString {
            const QRect drawn = drawnArea(view, inside);
            if (!drawn.isValid())
                return QStringLiteral("not drawn");
            if (!QRect(QPoint(1, 1), view->size() - QSize(2, 2)).contains(drawn) || editor->verticalScrollBar()->maximum() > 0
                || qAbs(double(drawn.width()) / drawn.height() - 1.5) >= 0.1)
                return QStringLiteral("drawn at %1,%2 %3x%4 in an input of %5x%6 that scrolls %7 px")
                    .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height()).arg(view->width()).arg(view->height())
                    .arg(editor->verticalScrollBar()->maximum());
            return QString();
        };
        QTRY_COMPARE(wholeInTheInput(), QString());
        const int small = view->height();
        m_window->resize(m_window->width() + 200, m_window->height() + 300);
        QTRY_VERIFY(view->height() > small);
        QTRY_COMPARE(wholeInTheInput(), QString());
        m_window->resize(1, 1);
        QTRY_COMPARE(view->height(), small);
        QTRY_COMPARE(wholeInTheInput(), QString());

        QTest::keyClick(editor, Qt::Key_Return);
        QString sent;
        QTRY_VERIFY(!(sent = lastPictureFile()).isEmpty());
        QCOMPARE(QImageReader(sent).size(), QSize(3000, 2000));
        QCOMPARE(QImage(sent).pixelColor(1500, 1000), inside);
        QTRY_VERIFY(editor->toPlainText().isEmpty());
    }

    // A picture that cannot be read, and one past the bound of 50 million pixels: a notice says
    // why, nothing goes into the input, and the input takes the keys again.
    void refusedPictureSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        QByteArray broken = browsersCopy(framedPicture(600, 400, Qt::green));
        broken.truncate(2000);
        broken.append(QByteArray(4000, '\x5a'));
        QTest::newRow("broken") << broken << QStringLiteral("无法读取粘贴的图片：它已损坏，或不是本程序能读取的格式。");
        // 56 million pixels of one bit each: a small picture to copy.
        QImage huge(8000, 7000, QImage::Format_Mono);
        huge.fill(1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        QTest::newRow("past the bound") << bytes << QStringLiteral("图片太大，无法粘贴：图片最多5000万像素。");
    }
    void refusedPictureSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QVERIFY(click(editor));
        QVERIFY(editor->toPlainText().isEmpty());
        const KqClipboardOwner copy(QStringLiteral("image/png"), bytes);
        QVERIFY2(copy.failure().isEmpty(), qPrintable(copy.failure()));
        QStringList shown;
        whenModalShows([&](QWidget* dialog) {
            shown = texts(dialog);
            screenshot(QStringLiteral("chat-paste-refused-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
            return click(dialog, QStringLiteral("确定"));
        });
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
        QVERIFY2(shown.contains(notice), qPrintable(shown.join(QLatin1Char('|'))));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(editor->toPlainText(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, QStringLiteral("ok"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("ok"));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
    }

    // Ctrl+V twice while a big picture is read, then the chat closed: the client goes on, and
    // the picture that was being read leaves no file behind; the chat opened again has an empty
    // input.
    void closingTheChatWhileAPictureIsRead()
    {
        KQW_IM_WINPUTEDITER* editor = m_input->editor();
        QVERIFY(click(editor));
        const QStringList before = filesToSend();
        const KqClipboardOwner copy(QStringLiteral("image/png"), browsersCopy(framedPicture(3000, 2000, Qt::cyan)));
        QVERIFY2(copy.failure().isEmpty(), qPrintable(copy.failure()));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(editor->placeholderText(), QStringLiteral("正在读取图片…"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(editor->toPlainText().isEmpty());
        m_window->close();
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().isEmpty());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::processEvents();
        QCOMPARE(filesToSend(), before);

        m_window = openRecent(LiNa);
        QVERIFY(m_window);
        m_input = m_window->inputWidget();
        QVERIFY(m_input->editor()->toPlainText().isEmpty());
        QVERIFY(m_input->pendingPicture().isEmpty());
    }
};

KQ_TEST_MAIN(TestAppChatPaste)

#include "tst_kq_app_chatpaste_xcb.moc"
