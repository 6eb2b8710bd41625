// Every kind of message row in a chat of the whole client on a real X server, with the longest
// texts a message may have: the user's own text, file and picture, and 李娜's text, SMS,
// location, file, picture, voice clip, card, call record, recording and membership notice. At the
// chat window's narrowest width and at its default width each row's widget asks for no more
// height than the list gives its row, and everything it shows lies inside the row. The file rows
// are laid out as own and others' messages are: the user's file on the right, a received file's
// time on one line, its name clear of the time; a file sent with the file button at the narrowest
// width is drawn on the right as the user's texts are, there and once widened. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each width; 王强's older report shows its date and
// time on one line too.

#include "kq_appclient.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_filesendmsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_rowfit.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdlib>
#include <memory>
#include <utility>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("+375291000002");

// A text of n characters, words of Latin and Chinese.
QString longText(int n)
{
    QString text;
    for (int i = 0; text.size() < n; ++i)
        text += i % 2 ? QStringLiteral("季度报告的第%1段，").arg(i) : QStringLiteral("Paragraph %1 of the report. ").arg(i);
    text.truncate(n);
    return text;
}

void arrives(int type, const QVariantMap& payload)
{
    QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, type, payload).isEmpty());
}

QRect inRow(const QWidget* widget, const QWidget* row)
{
    return KqRowFit::inRow(widget, row);
}

// A file row's time on one line, whole, and its name beside it, not running into it.
bool nameAndTimeApart(QWidget* row)
{
    auto* time = row->findChild<QLabel*>(QStringLiteral("m_timeLabel"));
    auto* name = row->findChild<QLabel*>(QStringLiteral("m_fileLabel"));
    if (!time || !name || !time->isVisible() || !name->isVisible()) {
        qWarning("time or name not shown");
        return false;
    }
    const QFontMetrics timeMetrics = time->fontMetrics();
    const QFontMetrics nameMetrics = name->fontMetrics();
    // A wrapping label breaks its text where its width ends.
    const int lines = time->wordWrap() ? time->heightForWidth(time->width()) : timeMetrics.height();
    const bool oneLine = lines < 2 * timeMetrics.height() && time->width() >= timeMetrics.horizontalAdvance(time->text());
    const bool nameFits = name->width() >= nameMetrics.horizontalAdvance(name->text());
    const bool apart = !inRow(name, row).intersects(inRow(time, row));
    if (!oneLine || !nameFits || !apart)
        qWarning("time \"%s\" %dx%d, name \"%s\" in %d px, apart %d", qPrintable(time->text()), time->width(),
                 time->height(), qPrintable(name->text()), name->width(), apart);
    return oneLine && nameFits && apart;
}

// The columns of the list in which the row draws its bubble: the first and the last x, on the
// line through the bubble's middle, whose colour is not the row's background.
std::pair<int, int> drawnSpan(QWidget* row, QWidget* bubble)
{
    if (!row || !bubble)
        return {-1, -1};
    const QImage image = row->grab().toImage();
    const int y = bubble->mapTo(row, bubble->rect().center()).y();
    const QRgb background = image.pixel(1, y);
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == background)
            continue;
        first = first < 0 ? x : first;
        last = x;
    }
    const int left = row->mapTo(row->parentWidget(), QPoint()).x();
    return {left + first, left + last};
}

} // namespace

class TestAppMessageRows : public QObject
{
    Q_OBJECT

    KQ_IM_WIMWidget* m_window = nullptr;
    KQ_IM_WImView* m_list = nullptr;
    int m_narrowest = 0;

    // The row widgets of the class, each scrolled into view, for the check.
    QList<QWidget*> rowsOf(const QString& className)
    {
        QList<QWidget*> rows;
        for (int row = 0; row < m_list->model()->rowCount(); ++row) {
            const QModelIndex index = m_list->model()->index(row, 0);
            m_list->scrollTo(index);
            QWidget* widget = m_list->indexWidget(index);
            if (widget && QString::fromLatin1(widget->metaObject()->className()) == className)
                rows << widget;
        }
        return rows;
    }

    // The person's chat, opened from the recent list as the only chat window.
    bool openChatOf(const QString& name)
    {
        if (!QTest::qWaitFor([&] { return recentRow(name) != nullptr; }, 5000) || !openRecent(name)
            || !QTest::qWaitFor([] { return KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size() == 1; }))
            return false;
        m_window = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().first().data();
        m_list = m_window->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
        return QTest::qWaitForWindowExposed(m_window) && m_list;
    }

    // Lays the chat out at the width.
    void setWidth(int width)
    {
        m_window->resize(width, m_window->height());
        QTRY_COMPARE(m_window->width(), width);
        QTest::qWait(100);
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        // More history than the first page: the chat opens with its view-more row.
        for (int i = 0; i < 11; ++i)
            arrives(EN_IM_MSG_TEXT, {{"text", QStringLiteral("Earlier %1").arg(i)}, {"read", true}});
        XS_LocalControl::instance()->markAllRead();
        QVERIFY(openChatOf(QStringLiteral("李娜")));

        // The user's own: a text, a picture and a file.
        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        editor->setFocus();
        QApplication::clipboard()->setText(longText(1200));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(0x2F, 0x7B, 0xD9));
        QApplication::clipboard()->setImage(picture);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Sent once the input shows it.
        QTRY_VERIFY(!m_window->inputWidget()->pendingPicture().isEmpty());
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("第三季度财务报告-最终版本-请在周五之前审阅并反馈意见-Quarterly-Financial-Report.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(300000, 'x')) > 0);
        file.close();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file.fileName())});
        QDragEnterEvent enter(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDropEvent drop(QPoint(40, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &drop);
        // 李娜's, of every kind.
        arrives(EN_IM_MSG_TEXT, {{"text", longText(1200)}});
        arrives(EN_IM_MSG_IPSMS, {{"text", longText(1200)}});
        arrives(EN_IM_MSG_LOCATION, {{"text", QStringLiteral("明斯克市独立大街与胜利大道交叉口东北角的国家图书馆正门对面的停车场入口?53.93,27.64?")}});
        arrives(EN_IM_MSG_FILE, {{"fileName", QStringLiteral("项目验收材料汇总-第二版-含附件清单与签字页扫描件-Project-Acceptance.docx")}, {"fileSize", 2400000}});
        arrives(EN_IM_MSG_IMAGE, {});
        arrives(EN_IM_MSG_VOICE, {{"duration", 60}});
        arrives(EN_IM_MSG_VCARD, {{"text", QStringLiteral("亚历山德拉·康斯坦丁诺夫娜·罗日杰斯特文斯卡娅||+375291234567")}});
        arrives(EN_IM_MSG_CALL, {{"duration", 3599}});
        arrives(EN_IM_MSG_RECORD, {{"filePath", QStringLiteral("/tmp/call-recording-with-a-long-name.wav")}});
        arrives(EN_IM_MSG_NOTIFICATION, {{"text", QStringLiteral("王强,赵敏,刘洋,陈静,杨帆,黄磊,周杰,吴昊")}});
        QTRY_VERIFY_WITH_TIMEOUT(!rowsOf(QStringLiteral("KQ_IM_NotificationMsg")).isEmpty(), 5000);

        // As narrow as the window goes.
        m_window->resize(1, m_window->height());
        QTRY_VERIFY(m_window->width() > 1);
        m_narrowest = m_window->width();
        QVERIFY(m_narrowest <= KQ_IM_WIMWidget::DefaultWidth);
    }

    void cleanupTestCase()
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        m_client.reset();
    }

    void rowsFitTheirHeights_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"KQ_IM_TextMsg", "KQ_IM_SMSMsg", "KQ_IM_LocationMsg", "KQ_IM_FileSendMsg",
                                 "KQ_IM_FileReceMsg", "KQ_IM_PictureMsg", "KQ_IM_VoiceMsg", "KQ_IM_VcardMsg",
                                 "KQ_IM_CallMsg", "KQ_IM_RecordingMsg", "KQ_IM_NotificationMsg", "KQ_IM_WhistoryMsg"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // At the narrowest and the default width: the size hint within the row's height, every shown
    // part inside the row.
    void rowsFitTheirHeights()
    {
        QFETCH(QString, kind);
        for (const int width : {m_narrowest, int(KQ_IM_WIMWidget::DefaultWidth)}) {
            setWidth(width);
            const QList<QWidget*> rows = rowsOf(kind);
            QVERIFY2(!rows.isEmpty(), qPrintable(kind));
            for (QWidget* row : rows) {
                const QStringList faults = KqRowFit::faults(m_list, row);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at width %2: ").arg(kind).arg(width) + faults.join(QStringLiteral("; "))));
            }
        }
        QWidget* first = rowsOf(kind).first();
        m_list->scrollTo(m_list->indexAt(first->geometry().center()), QAbstractItemView::PositionAtCenter);
        screenshot(QStringLiteral("message-rows-%1").arg(kind));
    }

    // A file the user sends at the narrowest width, with the file button and the file dialog, is
    // drawn on the right no wider than the user's widest text bubble, their right edges 4 px apart
    // as the rows' margins are, and 李娜's file at the row's left margin; the same once the
    // window is widened.
    void fileSentAtTheNarrowestWidth()
    {
        setWidth(m_narrowest);
        const int before = rowsOf(QStringLiteral("KQ_IM_FileSendMsg")).size();
        QFile file(m_folder.filePath(QStringLiteral("Quarterly-sales-report-and-plan-for-next-year.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(30000, 'x')) > 0);
        file.close();
        whenModalShows([path = file.fileName()](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!qobject_cast<QFileDialog*>(dialog) || !name || !name->isVisible())
                return false;
            type(name, path, Typing::Replacing);
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        QVERIFY(click(m_window->toolBar()->findChild<QPushButton*>(QStringLiteral("m_fileButton"))));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("KQ_IM_FileSendMsg")).size(), before + 1, 10000);
        // A text that fills every line of its bubble but for less than one letter: the bubble is
        // as wide as one of the user's goes.
        const QString filling(400, QLatin1Char('m'));
        KQW_IM_WINPUTEDITER* editor = m_window->inputWidget()->editor();
        QVERIFY(click(editor));
        QApplication::clipboard()->setText(filling);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        // Its bubble (the list makes rows again as they come into view: looked for at each width).
        const auto fillingBubble = [&]() -> QWidget* {
            for (QWidget* row : rowsOf(QStringLiteral("KQ_IM_TextMsg"))) {
                auto* body = row->findChild<QTextEdit*>(QStringLiteral("m_contentEdit"));
                if (body && body->toPlainText() == filling)
                    return row->findChild<QWidget*>(QStringLiteral("m_wContentRight"));
            }
            return nullptr;
        };
        QTRY_VERIFY(fillingBubble());
        const int slack = fillingBubble()->findChild<QWidget*>(QStringLiteral("m_contentEdit"))->fontMetrics().horizontalAdvance(QLatin1Char('m'));

        for (const int width : {m_narrowest, int(KQ_IM_WIMWidget::DefaultWidth)}) {
            setWidth(width);
            const QString at = QStringLiteral(" at width %1").arg(width);
            QWidget* text = fillingBubble();
            QWidget* received = rowsOf(QStringLiteral("KQ_IM_FileReceMsg")).value(0);
            QWidget* sent = rowsOf(QStringLiteral("KQ_IM_FileSendMsg")).value(before);
            QVERIFY(text && received && sent);
            m_list->scrollTo(m_list->indexAt(sent->geometry().center()), QAbstractItemView::PositionAtCenter);
            screenshot(QStringLiteral("message-rows-file-sent-at-narrowest-%1").arg(width));
            const std::pair<int, int> own = drawnSpan(text->parentWidget(), text);
            const std::pair<int, int> mine = drawnSpan(sent, sent->findChild<QWidget*>(QStringLiteral("m_centerWidget")));
            const std::pair<int, int> theirs = drawnSpan(received, received->findChild<QWidget*>(QStringLiteral("m_centerWidget")));
            const QString spans = QStringLiteral("sent file %1..%2, own text %3..%4, received file %5..%6 in a list %7 wide")
                                      .arg(mine.first).arg(mine.second).arg(own.first).arg(own.second)
                                      .arg(theirs.first).arg(theirs.second).arg(m_list->viewport()->width()) + at;
            QVERIFY2(std::abs(mine.second - own.second) <= 4 && mine.first >= own.first - 4 - slack, qPrintable(spans));
            QVERIFY2(theirs.first <= 20 && theirs.first < mine.first, qPrintable(spans));
        }
    }

    void fileNamesClearOfTheBubbleTop_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sent") << QStringLiteral("KQ_IM_FileSendMsg");
        QTest::newRow("received") << QStringLiteral("KQ_IM_FileReceMsg");
    }

    // A file row's name line stands clear of its bubble's rounded top edge, at the narrowest and
    // the default width.
    void fileNamesClearOfTheBubbleTop()
    {
        QFETCH(QString, kind);
        for (const int width : {m_narrowest, int(KQ_IM_WIMWidget::DefaultWidth)}) {
            setWidth(width);
            const QList<QWidget*> rows = rowsOf(kind);
            QVERIFY(!rows.isEmpty());
            for (QWidget* row : rows) {
                auto* name = row->findChild<QLabel*>(QStringLiteral("m_fileLabel"));
                auto* bubble = row->findChild<QWidget*>(QStringLiteral("m_centerWidget"));
                if (!name || !name->isVisible())
                    continue;
                const int gap = inRow(name, row).top() - inRow(bubble, row).top();
                QVERIFY2(gap >= 4, qPrintable(QStringLiteral("\"%1\" %2 px below the bubble's top at width %3").arg(name->text()).arg(gap).arg(width)));
            }
        }
    }

    // At the narrowest width: the user's file on the right like the user's texts; a received
    // file's time on one line, its name (the offered name, then the saved path) clear of it.
    void fileRowsAtTheNarrowestWidth()
    {
        setWidth(m_narrowest);
        const QList<QWidget*> sent = rowsOf(QStringLiteral("KQ_IM_FileSendMsg"));
        QVERIFY(!sent.isEmpty());
        QWidget* own = sent.first();
        m_list->scrollTo(m_list->indexAt(own->geometry().center()), QAbstractItemView::PositionAtCenter);
        const QRect bubble = inRow(own->findChild<QWidget*>(QStringLiteral("m_centerWidget")), own);
        QVERIFY2(own->width() - bubble.right() < bubble.left(),
                 qPrintable(QStringLiteral("bubble %1..%2 of %3").arg(bubble.left()).arg(bubble.right()).arg(own->width())));
        screenshot(QStringLiteral("message-rows-file-sent-narrow"));

        QWidget* offered = rowsOf(QStringLiteral("KQ_IM_FileReceMsg")).value(0);
        QVERIFY(offered);
        m_list->scrollTo(m_list->indexAt(offered->geometry().center()), QAbstractItemView::PositionAtCenter);
        QVERIFY(nameAndTimeApart(offered));
        auto* accept = offered->findChild<QPushButton*>(QStringLiteral("m_receFile"));
        QVERIFY(accept && accept->isVisible());
        QTest::mouseClick(accept, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(offered->findChild<QPushButton*>(QStringLiteral("m_openFile"))->isVisible(), 10000);
        QVERIFY(nameAndTimeApart(offered));
        screenshot(QStringLiteral("message-rows-file-received-narrow"));

        // 王强's report of days ago: a time with its date. His recent row shows the remark name
        // the user gave him.
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().isEmpty());
        QVERIFY(openChatOf(QStringLiteral("小王")));
        setWidth(m_narrowest);
        QTRY_VERIFY(!rowsOf(QStringLiteral("KQ_IM_FileReceMsg")).isEmpty());
        QWidget* report = rowsOf(QStringLiteral("KQ_IM_FileReceMsg")).first();
        m_list->scrollTo(m_list->indexAt(report->geometry().center()), QAbstractItemView::PositionAtCenter);
        QVERIFY(report->findChild<QLabel*>(QStringLiteral("m_timeLabel"))->text().contains(QLatin1Char('-')));
        QVERIFY(nameAndTimeApart(report));
        screenshot(QStringLiteral("message-rows-file-dated-narrow"));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_folder;
};

KQ_TEST_MAIN(TestAppMessageRows)

#include "tst_kq_app_messagerows_xcb.moc"
