// The history manager's message page of the whole client on a real X server, filled as a user
// fills it: the user's own text and file sent from the chat with 李娜, and 李娜's text, SMS, long
// location, two files (taken in the chat), picture, voice clip, card and call. At the window's smallest
// size and wider, every row asks no more height than the list gives it and shows everything inside
// it; the received file's icon stays clear of its buttons, and "打开文件夹" shows the file selected
// in its folder. With KQ_SCREENSHOT_DIR set, the screen is saved at each width.

#include "kq_appclient.h"
#include "kq_bubblelook.h"
#include "kq_history_msgview.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_platform_showinfolder.h"
#include "kq_rowfit.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextDocumentFragment>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("+375291000002");
// 李娜's one-line SMS.
const QString PeerSms = QStringLiteral("马上到");
const QString Location = QStringLiteral("明斯克市独立大街与胜利大道交叉口东北角的国家图书馆正门对面的停车场入口，"
                                        "沿着人行道向东走两百米后左转进入公园，穿过喷泉广场到达湖边的白色凉亭?53.93,27.64?");

// Which files the client asked the file manager to show.
struct FolderRecorder : KQ_Platform_ShowInFolder
{
    QStringList shown;
    bool show(const QString& filePath) override
    {
        shown.append(filePath);
        return true;
    }
};

void arrives(int type, const QVariantMap& payload)
{
    QVERIFY(!XS_LocalControl::instance()->injectMessage(0, LiNa, LiNa, type, payload).isEmpty());
}

KQ_History_Wmainwindow* historyWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<KQ_History_Wmainwindow*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class TestAppHistoryRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    KQ_History_Wmainwindow* m_window = nullptr;
    QTemporaryDir m_folder;
    FolderRecorder m_folders;

    // The page of 李娜's messages that shows.
    KQ_History_MsgView* page() const
    {
        for (auto* view : m_window->msgWidget->findChildren<KQ_History_MsgView*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }

    // The row widgets of the class on the page, in page order.
    QList<QWidget*> rowsOf(const QString& className) const
    {
        QList<QWidget*> rows;
        KQ_History_MsgView* view = page();
        for (int row = 0; view && row < view->model()->rowCount(); ++row) {
            QWidget* widget = view->indexWidget(view->model()->index(row, 0));
            if (widget && QString::fromLatin1(widget->metaObject()->className()) == className)
                rows << widget;
        }
        return rows;
    }

    // Lays the window out at the width (no narrower than it goes).
    int setWidth(int width)
    {
        m_window->resize(width, m_window->height());
        if (!QTest::qWaitFor([&] { return m_window->width() >= width || m_window->width() == m_window->minimumWidth(); }))
            qWarning("the window stays %d px wide", m_window->width());
        QTest::qWait(200);
        return m_window->width();
    }

    // The received files that arrived: a short name on one line, a long one on two.
    QList<QWidget*> arrivedFiles() const
    {
        QList<QWidget*> rows;
        for (QWidget* row : rowsOf(QStringLiteral("KQ_History_WFileRecive")))
            if (row->findChild<QPushButton*>(QStringLiteral("m_openFolderBtn")))
                rows << row;
        return rows;
    }

    void scrollToMiddle(QWidget* row)
    {
        page()->scrollTo(page()->indexAt(row->geometry().center()), QAbstractItemView::PositionAtCenter);
        QTest::qWait(100);
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        XS_LocalControl::instance()->markAllRead();
        QVERIFY(QTest::qWaitFor([] { return recentRow(QStringLiteral("李娜")) != nullptr; }, 5000));
        QVERIFY(openRecent(QStringLiteral("李娜")));
        QTRY_COMPARE(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().size(), 1);
        KQ_IM_WIMWidget* chat = KQ_IM_IMWidgetMgr::getInstance()->imWidgets().first().data();
        QVERIFY(QTest::qWaitForWindowExposed(chat));

        // The user's own text and file.
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        editor->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("本周的会议纪要已经整理好了，请大家查收并在周五之前提出修改意见。"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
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

        // 李娜's, of every kind; her file is taken in the chat.
        arrives(EN_IM_MSG_TEXT, {{"text", QStringLiteral("收到，我下午看一下。")}});
        arrives(EN_IM_MSG_IPSMS, {{"text", QStringLiteral("我在路上，大概二十分钟后到公司，请帮我把会议室的投影仪打开。")}});
        arrives(EN_IM_MSG_IPSMS, {{"text", PeerSms}});
        arrives(EN_IM_MSG_LOCATION, {{"text", Location}});
        arrives(EN_IM_MSG_FILE, {{"fileName", QStringLiteral("项目验收材料汇总-第二版-含附件清单与签字页扫描件-Project-Acceptance.docx")}, {"fileSize", 2400000}});
        arrives(EN_IM_MSG_FILE, {{"fileName", QStringLiteral("纪要.pdf")}, {"fileSize", 5000}});
        arrives(EN_IM_MSG_IMAGE, {});
        arrives(EN_IM_MSG_VOICE, {{"duration", 12}});
        arrives(EN_IM_MSG_VCARD, {{"text", QStringLiteral("亚历山德拉·康斯坦丁诺夫娜||+375291234567")}});
        arrives(EN_IM_MSG_CALL, {{"duration", 95}});
        const auto shown = [&](const char* name) {
            int count = 0;
            for (auto* b : chat->findChildren<QPushButton*>(QLatin1String(name)))
                count += b->isVisible() ? 1 : 0;
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown("m_receFile"), 2, 10000);
        for (auto* b : chat->findChildren<QPushButton*>(QStringLiteral("m_receFile")))
            if (b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shown("m_openFile"), 2, 10000);

        // The history, from the chat's own button.
        QPushButton* history = chat->inputToolBar()->historyButton();
        QVERIFY(history && history->isVisible());
        QTest::mouseClick(history, Qt::LeftButton);
        QTRY_VERIFY(historyWindow());
        m_window = historyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        m_window->raise();
        QTRY_VERIFY(page() && !rowsOf(QStringLiteral("KQ_History_LocationMsg")).isEmpty());
        KQ_Platform_ShowInFolder::setInstance(&m_folders);
    }

    void cleanupTestCase()
    {
        KQ_Platform_ShowInFolder::setInstance(nullptr);
        m_client.reset();
    }

    void rowsFitTheirHeights_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"KQ_History_TextMsg", "KQ_History_WFileSend", "KQ_History_WFileRecive", "KQ_History_WPicMsg",
                                 "KQ_History_LocationMsg", "KQ_History_SMSMsg", "KQ_History_VoiceMsg", "KQ_History_VcardMsg",
                                 "KQ_History_CallMsg"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // At the window's smallest width and a wide one.
    void rowsFitTheirHeights()
    {
        QFETCH(QString, kind);
        for (const int wanted : {1, 1400}) {
            const int width = setWidth(wanted);
            const QList<QWidget*> rows = rowsOf(kind);
            QVERIFY2(!rows.isEmpty(), qPrintable(kind));
            for (QWidget* row : rows) {
                const QStringList faults = KqRowFit::faults(page(), row);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at width %2: ").arg(kind).arg(width) + faults.join(QStringLiteral("; "))));
            }
            QWidget* first = rows.first();
            page()->scrollTo(page()->indexAt(first->geometry().center()), QAbstractItemView::PositionAtCenter);
            screenshot(QStringLiteral("history-rows-%1-%2").arg(kind).arg(width));
        }
    }

    // At the smallest width, 李娜's one-line SMS is drawn in the middle of a bubble no higher than
    // its line.
    void oneLineSmsCentredInItsBubble()
    {
        setWidth(1);
        QWidget* shown = nullptr;
        for (QWidget* row : rowsOf(QStringLiteral("KQ_History_SMSMsg"))) {
            auto* text = row->findChild<QTextEdit*>(QStringLiteral("m_contentEdit"));
            if (text && text->toPlainText() == PeerSms)
                shown = row;
        }
        QVERIFY(shown);
        scrollToMiddle(shown);
        const QStringList faults = KqBubbleLook::oneLineFaults(shown, shown->findChild<QWidget*>(QStringLiteral("m_wContentLeft")),
                                                               shown->findChild<QTextEdit*>(QStringLiteral("m_contentEdit")));
        screenshot(QStringLiteral("history-sms-one-line"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // 李娜's card: the long name on the card's fixed field ends in "…" inside it, whole in the tool tip.
    void cardNameEndsInsideItsField()
    {
        const QString name = QStringLiteral("亚历山德拉·康斯坦丁诺夫娜");
        const QList<QWidget*> rows = rowsOf(QStringLiteral("KQ_History_VcardMsg"));
        QVERIFY(!rows.isEmpty());
        scrollToMiddle(rows.first());
        auto* field = rows.first()->findChild<QLabel*>(QStringLiteral("m_nameEdit"));
        QVERIFY(field && field->isVisible());
        const QString shown = field->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY2(field->fontMetrics().horizontalAdvance(shown) <= field->contentsRect().width(), qPrintable(shown));
        QCOMPARE(KqTest::shownToolTip(field), name);
    }

    // At the smallest width each file row shows the file's name and, whole, its size: no line of
    // the info is wider than its label, and no folder of this machine is in it.
    void fileRowsShowNameAndSize()
    {
        setWidth(1);
        QList<QWidget*> rows = rowsOf(QStringLiteral("KQ_History_WFileSend")) + rowsOf(QStringLiteral("KQ_History_WFileRecive"));
        QVERIFY(rows.size() >= 3);
        for (QWidget* row : rows) {
            scrollToMiddle(row);
            auto* info = row->findChild<QLabel*>(QStringLiteral("m_fileInfoLab"));
            QVERIFY(info && info->isVisible());
            const QString shown = info->text().trimmed();
            QVERIFY2(!shown.contains(QLatin1Char('/')) && !shown.contains(m_folder.path()), qPrintable(shown));
            QVERIFY2(QRegularExpression(QStringLiteral("\\(\\s*[0-9.]+(bytes|kB|MB)\\)$")).match(shown).hasMatch(), qPrintable(shown));
            // Laid out as the label wraps it (at word boundaries): no line runs past its width.
            const int room = info->contentsRect().width();
            for (const QString& paragraph : shown.split(QLatin1Char('\n'))) {
                QTextLayout layout(paragraph, info->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(room);
                    QVERIFY2(line.naturalTextWidth() <= room + 1,
                             qPrintable(QStringLiteral("\"%1\" runs to %2 px in %3 px").arg(paragraph).arg(line.naturalTextWidth()).arg(room)));
                }
                layout.endLayout();
            }
        }
    }

    // What the received file's icon draws lies clear of the text of its buttons: the row drawn
    // with and without the icon differs nowhere inside them.
    void fileIconClearOfItsButtons()
    {
        setWidth(1);
        const QList<QWidget*> rows = arrivedFiles();
        QCOMPARE(rows.size(), 2);
        for (QWidget* row : rows) {
            scrollToMiddle(row);
            auto* icon = row->findChild<QLabel*>(QStringLiteral("m_picLab"));
            QVERIFY(icon && icon->isVisible());
            const QImage with = row->grab().toImage();
            const QPixmap picture = icon->pixmap();
            QPixmap blank(picture.size());
            blank.fill(Qt::transparent);
            icon->setPixmap(blank);
            const QImage without = row->grab().toImage();
            icon->setPixmap(picture);
            QRect drawn;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        drawn |= QRect(x, y, 1, 1);
            QVERIFY2(!drawn.isEmpty(), "the icon draws nothing");
            for (const char* name : {"m_openFileBtn", "m_openFolderBtn"}) {
                auto* button = row->findChild<QPushButton*>(QLatin1String(name));
                QVERIFY(button && button->isVisible());
                const QRect text = KqRowFit::inRow(button, row);
                QVERIFY2(!drawn.intersects(text), qPrintable(QStringLiteral("icon drawn at (%1, %2, %3 x %4) over %5 at (%6, %7, %8 x %9)")
                                                                 .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                                                                 .arg(button->text()).arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
            }
            screenshot(QStringLiteral("history-file-row-%1").arg(rows.indexOf(row)));
        }
    }

    // "打开文件夹" asks the file manager to show that very file, as the chat's file rows do.
    void openFolderShowsTheFile()
    {
        QWidget* row = arrivedFiles().value(0);
        QVERIFY(row);
        scrollToMiddle(row);
        auto* button = row->findChild<QPushButton*>(QStringLiteral("m_openFolderBtn"));
        QVERIFY(button && button->isVisible());
        const QString path = QDir::fromNativeSeparators(QTextDocumentFragment::fromHtml(row->findChild<QLabel*>(QStringLiteral("m_fileInfoLab"))->toolTip()).toPlainText());
        QVERIFY2(QFile::exists(path), qPrintable(path));
        m_folders.shown.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_folders.shown, QStringList{QDir::toNativeSeparators(path)});
    }
};

KQ_TEST_MAIN(TestAppHistoryRows)

#include "tst_kq_app_historyrows_xcb.moc"
