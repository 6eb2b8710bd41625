// A user's road through a chat window's message list in the whole client on a real X server:
// signed in on the demo world, a chat with a colleague opens on the newest of its stored messages;
// the colleague sends texts with emoticons and a link, then an IP SMS, and the list stays at the
// newest; "查看更多" loads the older messages; three rows dragged over, copied, and pasted with a
// click into the chat's input and Ctrl+V come back there with their emoticons as pictures. Two
// lines, a long address and a long text sent by the user: the whole address is one link, the
// long text fills the bubble line by line, and Ctrl+A, Ctrl+C copy them as plain text that pastes
// back as the same lines. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_textbrowser.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_smsmsg.h"
#include "kq_im_textmsg.h"
#include "kq_im_whistorymsg.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const int Older = 15;

// What was just shown settles first.
constexpr int SettleMs = 600;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QSharedPointer<KQ_Common_FaceExpressDictionary> faces()
{
    return qSharedPointerObjectCast<KQ_Common_FaceExpressDictionary>(
        KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imEmotion")));
}

// The addresses the desktop was asked to open.
class WebBrowser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The lengths of the lines the browser shows, in characters, paragraph by paragraph.
QList<int> shownLineLengths(const QTextDocument* document)
{
    QList<int> lengths;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            lengths << layout->lineAt(i).textLength();
    }
    return lengths;
}

// The colleague's message of that type arrives (an IP SMS carries the colleague's number).
void arrives(int type, const QString& text)
{
    XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, type, {{"text", text}});
}

} // namespace

class TestAppMessages : public QObject
{
    Q_OBJECT

    KQ_IM_WIMWidget* m_window = nullptr;
    KQ_IM_WImView* m_list = nullptr;

    QScrollBar* bar() const { return m_list->verticalScrollBar(); }
    int rows() const { return m_list->model()->rowCount(); }
    QWidget* rowWidget(int row) const { return m_list->indexWidget(m_list->model()->index(row, 0)); }
    bool atNewest() const { return bar()->value() == bar()->maximum(); }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(faces() && faces()->codes().size() >= 3);
    }

    void cleanupTestCase()
    {
        registry()->slotCloseAll();
        m_client.reset();
    }

    // Older messages were read before; the chat opens on the newest ten under "查看更多".
    void opensOnTheNewest()
    {
        // What the demo world left unread is read already; older messages come read, one page and a half.
        XS_LocalControl::instance()->markAllRead();
        for (int i = 1; i <= Older; ++i)
            XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_TEXT,
                                                       {{"text", QStringLiteral("早先的消息 %1").arg(i)}, {"read", true}});
        // Every one is stored before the chat opens: the toast shows the last.
        const auto toast = [] {
            return qobject_cast<KQ_IM_WTextArrivedNotify*>(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + Colleague).data());
        };
        QTRY_VERIFY_WITH_TIMEOUT(toast() && toast()->bodyText() == QStringLiteral("早先的消息 %1").arg(Older), 5000);
        toast()->close();

        QSharedPointer<IMParam> param(new IMParam);
        param->id = Colleague;
        QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
        QVERIFY(QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection,
                                          Q_ARG(QSharedPointer<IMParam>, param)));
        m_window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_list = m_window->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
        QVERIFY(m_list);
        QTRY_VERIFY(rows() > 10);
        QVERIFY(qobject_cast<KQ_IM_WhistoryMsg*>(rowWidget(0)));
        QTRY_VERIFY(bar()->maximum() > 0);
        QTRY_VERIFY(atNewest());
        auto* last = qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1));
        QVERIFY(last);
        QCOMPARE(last->contentEdit()->toPlainText(), QStringLiteral("早先的消息 %1").arg(Older));
        KqUserRoad::screenshot(QStringLiteral("messages-opened"), SettleMs);
    }

    // Texts with emoticons and a link, then an IP SMS: every one shows at the bottom; scrolled up,
    // the list stays where the user reads.
    void arrivalsStayAtTheNewest()
    {
        const QStringList codes = faces()->codes();
        const QString first = QStringLiteral("下午好 ") + codes.at(0) + QStringLiteral(" 会议改到三点");
        const QString second = QStringLiteral("议程在 www.example.com/agenda 上 ") + codes.at(1);
        arrives(EN_IM_MSG_TEXT, first);
        QTRY_VERIFY(qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1)));
        QTRY_VERIFY(atNewest());
        arrives(EN_IM_MSG_TEXT, second);
        QTRY_COMPARE(qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1))->content().contains(QStringLiteral("href=\"http://www.example.com/agenda\"")),
                     true);
        QTRY_VERIFY(atNewest());
        auto* faceRow = qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 2));
        QVERIFY(faceRow->content().contains(QStringLiteral("<img src=\"%1\"/>").arg(faces()->images().at(0))));

        arrives(EN_IM_MSG_IPSMS, QStringLiteral("短信：我在路上 ") + codes.at(2));
        QTRY_VERIFY(qobject_cast<KQ_IM_SMSMsg*>(rowWidget(rows() - 1)));
        QTRY_VERIFY(atNewest());
        KqUserRoad::screenshot(QStringLiteral("messages-arrived"), SettleMs);

        bar()->setValue(0);
        arrives(EN_IM_MSG_TEXT, QStringLiteral("看到了吗？"));
        QTRY_VERIFY(qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1))
                    && qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1))->contentEdit()->toPlainText()
                           == QStringLiteral("看到了吗？"));
        QTest::qWait(50);
        QCOMPARE(bar()->value(), 0);
        bar()->setValue(bar()->maximum());
    }

    // "查看更多" brings the older messages in above; with fewer than a page left no new row.
    void viewMoreLoadsOlder()
    {
        const int before = rows();
        bar()->setValue(0);
        auto* more = qobject_cast<KQ_IM_WhistoryMsg*>(rowWidget(0));
        QVERIFY(more);
        KqUserRoad::screenshot(QStringLiteral("messages-view-more"), SettleMs);
        QTest::mouseClick(more->button(), Qt::LeftButton);
        QTRY_VERIFY(rows() > before);
        QTRY_VERIFY(qobject_cast<KQ_IM_TextMsg*>(rowWidget(0)));
        // Looked for as the user scrolls down to it: the list makes the widgets of the rows near
        // its view.
        bool oldestShown = false;
        for (QWidget* row : KqUserRoad::shownRowsOf(m_list, "KQ_IM_TextMsg"))
            oldestShown = oldestShown || static_cast<KQ_IM_TextMsg*>(row)->contentEdit()->toPlainText() == QStringLiteral("早先的消息 1");
        QVERIFY(oldestShown);
        bar()->setValue(0);
        KqUserRoad::screenshot(QStringLiteral("messages-older-loaded"), SettleMs);
    }

    // Dragging over the last three rows selects them; Ctrl+C copies them, Ctrl+V in the input
    // brings their lines back with the emoticons as pictures.
    void threeRowsPasteIntoTheInput()
    {
        bar()->setValue(bar()->maximum());
        QTest::qWait(50);
        const int last = rows() - 1;
        QWidget* viewport = m_list->viewport();
        const auto inRow = [this](int row) {
            const QRect rect = m_list->visualRect(m_list->model()->index(row, 0));
            return QPoint(4, rect.center().y());
        };
        // The text with the link, the IP SMS and the last text.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inRow(last - 2));
        for (int row = last - 2; row <= last; ++row)
            QTest::mouseMove(viewport, inRow(row));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inRow(last));
        KqUserRoad::screenshot(QStringLiteral("messages-three-selected"), SettleMs);

        // The list's Ctrl+C is a shortcut of the active chat window.
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
        const QString plain = QApplication::clipboard()->text();
        QVERIFY2(plain.contains(QStringLiteral("www.example.com/agenda")), qPrintable(plain));
        QVERIFY(plain.contains(QStringLiteral("我在路上")));
        QVERIFY(plain.contains(QStringLiteral("看到了吗？")));
        QVERIFY(!plain.contains(QStringLiteral("会议改到三点")));
        QVERIFY(!plain.endsWith(QLatin1Char('\n')));

        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        // Ctrl+V right after a click in the input keeps the pictures (otherwise it pastes plain text).
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        const QString typed = editor->toPlainText();
        QVERIFY2(typed.contains(QStringLiteral("www.example.com/agenda")), qPrintable(typed));
        QVERIFY(typed.contains(QStringLiteral("我在路上")));
        QVERIFY(typed.contains(QStringLiteral("看到了吗？")));
        const QString html = editor->toHtml();
        QVERIFY(html.contains(faces()->images().at(1)));
        QVERIFY(html.contains(faces()->images().at(2)));
        KqUserRoad::screenshot(QStringLiteral("messages-pasted"), SettleMs);
    }

    // Ctrl+V in the input reached without a click (it kept the keyboard while the rows were
    // dragged over) brings the copied rows back with their emoticons as pictures too; then, with
    // nothing selected, Ctrl+C in the list leaves what the clipboard holds.
    void pasteWithoutClickAndCopyOfNothing()
    {
        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        // Emptied by the keyboard: no click is the last thing the input saw.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(editor->toPlainText().isEmpty());
        bar()->setValue(bar()->maximum());
        QTest::qWait(50);
        const int last = rows() - 1;
        QWidget* viewport = m_list->viewport();
        const auto inRow = [this](int row) {
            const QRect rect = m_list->visualRect(m_list->model()->index(row, 0));
            return QPoint(4, rect.center().y());
        };
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inRow(last - 2));
        for (int row = last - 2; row <= last; ++row)
            QTest::mouseMove(viewport, inRow(row));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inRow(last));
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("我在路上")));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(editor->toPlainText().contains(QStringLiteral("看到了吗？")), qPrintable(editor->toPlainText()));
        const QString html = editor->toHtml();
        QVERIFY(html.contains(faces()->images().at(1)));
        QVERIFY(html.contains(faces()->images().at(2)));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);

        // A click in the list ends the selection; Ctrl+C copies nothing and keeps the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("copied in another program"));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, inRow(last));
        QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied in another program"));
    }

    // Sent by the user: two lines, a long address, a long text. The address is one link however
    // its line breaks; the long text's lines fill the bubble; a copy of them is plain text with
    // real line breaks and the link's text, and pastes back into the input as the same lines.
    void longTextsLinksAndTheirCopy()
    {
        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        editor->clear();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("ab"));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("cd"));
        QTest::keyClick(editor, Qt::Key_Return);
        const QString address = QStringLiteral("http://example.com/documents/2015/quarterly-report-final-version.pdf");
        QTest::keyClicks(editor, QStringLiteral("see ") + address + QStringLiteral(" now"));
        QTest::keyClick(editor, Qt::Key_Return);
        QString longText;
        for (int i = 0; longText.size() < 1200; ++i)
            longText += QStringLiteral("Sentence %1 of a long report. ").arg(i);
        longText.truncate(1200);
        QApplication::clipboard()->setText(longText);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1))
                    && qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1))->contentEdit()->toPlainText().startsWith(QStringLiteral("Sentence 0")));
        QTRY_VERIFY(atNewest());
        auto* twoLines = qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 3));
        auto* link = qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 2));
        auto* report = qobject_cast<KQ_IM_TextMsg*>(rowWidget(rows() - 1));
        QVERIFY(twoLines && link && report);
        QCOMPARE(twoLines->contentEdit()->toPlainText(), QStringLiteral("ab\ncd"));

        // The long text: every line but the last fills most of the bubble's text width.
        const QList<int> lines = shownLineLengths(report->contentEdit()->document());
        QVERIFY2(lines.size() > 3, qPrintable(QString::number(lines.size())));
        const int longest = *std::max_element(lines.begin(), lines.end());
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines.at(i) * 10 >= longest * 7, qPrintable(QStringLiteral("line %1: %2 of %3").arg(i).arg(lines.at(i)).arg(longest)));
        QVERIFY(report->contentEdit()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("messages-long-texts"), SettleMs);

        // A click on the end of the address (".pdf", on its own line in a narrow bubble) opens
        // the whole address.
        WebBrowser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        KQ_Common_TextBrowser* body = link->contentEdit();
        QTextCursor end(body->document());
        end.setPosition(body->toPlainText().indexOf(QStringLiteral(".pdf")) + 2);
        const QPoint onPdf = body->cursorRect(end).center();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, Qt::NoModifier, onPdf);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(address)});
        m_list->scrollTo(m_list->model()->index(rows() - 2, 0), QAbstractItemView::PositionAtBottom);
        KqUserRoad::screenshot(QStringLiteral("messages-long-link"), SettleMs);

        // Ctrl+A, Ctrl+C in the list: plain text and "TextfromIm" without markup.
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClick(m_list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
        const QString plain = QApplication::clipboard()->text();
        const QString markup = QString::fromLocal8Bit(QApplication::clipboard()->mimeData()->data(QStringLiteral("TextfromIm")));
        for (const QString& copied : {plain, markup}) {
            QVERIFY2(copied.contains(QStringLiteral("\nab\ncd\n")), qPrintable(copied.right(1600)));
            QVERIFY(copied.contains(QStringLiteral("see ") + address + QStringLiteral(" now")));
            QVERIFY(copied.contains(longText));
            QVERIFY(!copied.contains(QStringLiteral("<br")) && !copied.contains(QStringLiteral("<a ")));
        }

        // Pasted after a click into the input: the same lines, no tags.
        editor->clear();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        const QStringList pasted = editor->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(pasted.contains(QStringLiteral("ab")) && pasted.contains(QStringLiteral("cd")));
        QVERIFY(pasted.contains(QStringLiteral("see ") + address + QStringLiteral(" now")));
        QVERIFY(pasted.contains(longText));
        QVERIFY(!editor->toPlainText().contains(QLatin1Char('<')));

        // The two rows alone, dragged over and copied, paste back as they were sent.
        editor->clear();
        m_list->scrollTo(m_list->model()->index(rows() - 2, 0), QAbstractItemView::PositionAtBottom);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        const auto inRow = [this](int row) {
            return QPoint(4, m_list->visualRect(m_list->model()->index(row, 0)).center().y());
        };
        QTest::mousePress(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, inRow(rows() - 3));
        QTest::mouseMove(m_list->viewport(), inRow(rows() - 3));
        QTest::mouseMove(m_list->viewport(), inRow(rows() - 2));
        QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, inRow(rows() - 2));
        QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        const QStringList two = editor->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(two.mid(1, 2), QStringList({QStringLiteral("ab"), QStringLiteral("cd")}));
        QCOMPARE(two.value(4), QStringLiteral("see ") + address + QStringLiteral(" now"));
        KqUserRoad::screenshot(QStringLiteral("messages-copy-pasted"), SettleMs);
        editor->clear();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppMessages)

#include "tst_kq_app_messages_xcb.moc"
