// The history controller and window, and the call tab, against the local backend: one window
// for every request, re-targeted and restored; closing and reopening; the tab buttons; the call
// log's kinds, search, pages and call-again requests.
#include "kq_common_wtitlebar.h"
#include "kq_history.h"
#include "kq_history_teldelegate.h"
#include "kq_history_telmenu.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wsystemmsgwidget.h"
#include "kq_history_wtelcenter.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wtelwidget.h"
#include "kq_history_wturnpage.h"
#include "kq_meetinghistoryworld.h"
#include "kq_model_historytelmodel.h"
#include "kq_testenv.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace KqMeetingWorld;

namespace {

QJsonObject call(const QString& number, int minute, int type, const QString& name = QString())
{
    return QJsonObject{{"owner", Me}, {"number", number}, {"name", name}, {"account", number},
                       {"time", QStringLiteral("day-2 08:%1").arg(minute, 2, 10, QLatin1Char('0'))}, {"duration", 30}, {"type", type}};
}

// Thirty missed calls of numbers of nobody, one received from Bob and one dialled to Carol.
QByteArray callWorld()
{
    QJsonArray calls;
    for (int i = 0; i < 30; ++i)
        calls.append(call(QStringLiteral("+3751710000%1").arg(i, 2, 10, QLatin1Char('0')), i, 4));
    calls.append(call(QString::fromLatin1(Bob), 40, 0, QStringLiteral("Bob")));
    calls.append(call(QString::fromLatin1(Carol), 41, 1, QStringLiteral("Carol")));
    QJsonArray messages{QJsonObject{{"owner", Me}, {"chatKind", 1}, {"chatId", "T5001"}, {"from", Bob}, {"time", "day-1 09:00"}, {"text", "hi"}},
                        QJsonObject{{"owner", Me}, {"chatKind", 2}, {"chatId", "G1"}, {"from", Bob}, {"time", "day-1 09:01"}, {"text", "yo"}}};
    return world({{"calls", calls}, {"messages", messages}});
}

// Collects what the controller hands the chat module.
class ImSpy : public QObject
{
    Q_OBJECT
public:
    QList<IMParam> params;
public slots:
    void slotShowIM(QSharedPointer<IMParam> param) { params.append(*param); }
};

QString bar(KQ_History_WTurnPage* page)
{
    return page->m_lineedit->text();
}

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

    ImSpy m_im;

private slots:
    void initTestCase()
    {
        QVERIFY(!start(callWorld()).isEmpty());
        QCOMPARE(KQ_History::getInstance(), KQ_History::getInstance());
        connect(KQ_History::getInstance().data(), &KQ_History::sigShowIM, &m_im, &ImSpy::slotShowIM);
    }

    void oneWindowForEveryRequest()
    {
        const QSharedPointer<KQ_History> history = KQ_History::getInstance();
        history->slotShowHistory(QStringLiteral("T5001"));
        KQ_History_Wmainwindow* window = history->window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("历史记录管理器"));
        // Only the message and call buttons show.
        QVERIFY(window->m_msgBtn->isVisible() && window->m_telBtn->isVisible());
        QVERIFY(window->m_meetingBtn->isHidden() && window->m_sysBtn->isHidden());
        QCOMPARE(window->m_stackwidget->currentWidget(), window->msgWidget);

        // The call tab, then a second request: the same window, its message tab re-targeted and
        // its cached pages kept; the call button stays checked.
        window->m_telBtn->click();
        QCOMPARE(window->m_stackwidget->currentWidget(), window->telWidget);
        window->showMinimized();
        history->slotShowHistory(QStringLiteral("G1"));
        QCOMPARE(history->window(), window);
        QVERIFY(!window->isMinimized());
        QCOMPARE(window->m_stackwidget->currentWidget(), window->msgWidget);
        QCOMPARE(window->msgWidget->m_stackwidget->count(), 2);
        QVERIFY(window->m_telBtn->isChecked());

        // The hidden system-message button still reaches its page.
        window->m_sysBtn->click();
        QVERIFY(window->systemMsgWidget);
        QCOMPARE(window->m_stackwidget->currentWidget(), window->systemMsgWidget);

        // Maximising changes nothing.
        const QSize size = window->size();
        emit window->m_titlebar->sigShowMax();
        QCOMPARE(window->size(), size);

        // The close button: gone, and the next request builds a fresh window.
        QPointer<KQ_History_Wmainwindow> closed = window;
        emit window->m_titlebar->sigClose();
        QVERIFY(!history->window());
        QTRY_VERIFY(!closed);
        history->slotShowHistory(QString());
        QVERIFY(history->window());
        QCOMPARE(history->window()->msgWidget->m_stackwidget->count(), 0);
        emit history->window()->m_titlebar->sigClose();
    }

    void callKindsSearchAndPages()
    {
        KQ_History_WTelWidget tab;
        KQ_History_WTelTableView* table = tab.m_center->m_telView;
        KQ_History_WTurnPage* pages = tab.m_center->m_pageWidget;
        QSignalSpy answers(table, &KQ_History_WTelTableView::sigViewChanged);
        // Missed calls first: 30 of them, two pages, shown on the bar from the start.
        QCOMPARE(table->model()->rowCount(), 25);
        QCOMPARE(bar(pages), QStringLiteral("1/2"));
        QVERIFY(tab.m_left->m_missedCall->isChecked());
        const QList<int> widths{140, 128, 88, 128, 84};
        for (int column = 0; column < 5; ++column)
            QCOMPARE(table->columnWidth(column), widths.at(column));
        pages->m_nextpage->click();
        QCOMPARE(table->model()->rowCount(), 5);
        QCOMPARE(bar(pages), QStringLiteral("2/2"));
        pages->m_clearBtn->click();
        QCOMPARE(table->model()->rowCount(), 5);

        // The kinds: one checked, the table at page 1 of that kind.
        tab.m_left->m_receivedCall->click();
        QVERIFY(tab.m_left->m_receivedCall->isChecked() && !tab.m_left->m_missedCall->isChecked());
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(bar(pages), QStringLiteral("1/1"));
        tab.m_left->m_allCall->click();
        QCOMPARE(table->model()->rowCount(), 25);
        QCOMPARE(bar(pages), QStringLiteral("1/2"));

        // A search lists every kind; a kind chosen afterwards keeps the keyword.
        table->slotSearchChanged(false, QStringLiteral("Carol"), QDateTime(), QDateTime());
        QCOMPARE(table->model()->rowCount(), 1);
        tab.m_left->m_missedCall->click();
        QCOMPARE(table->model()->rowCount(), 0);
        tab.m_left->m_dialCall->click();
        QCOMPARE(table->model()->rowCount(), 1);
        QVERIFY(answers.size() >= 6);
    }

    void callAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("media");
        for (int type = 0; type <= 5; ++type)
            QTest::newRow(qPrintable(QString::number(type))) << type << (type == 2 || type == 3 || type == 5 ? 2 : 1);
    }

    void callAgain()
    {
        QFETCH(int, type);
        QFETCH(int, media);
        m_im.params.clear();
        XS_CallHistoryData record;
        record.number = QStringLiteral("+375171000000");
        record.account = QStringLiteral("acc");
        record.type = type;
        KQ_History_TelMenu menu(record);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("重新呼叫"));
        menu.actions().first()->trigger();
        QCOMPARE(m_im.params.size(), 1);
        const IMParam p = m_im.params.first();
        QCOMPARE((QList<int>{p.chatKind, p.windowMode, p.mediaRequest}), (QList<int>{0, 1, media}));
        QCOMPARE(p.id, QStringLiteral("acc"));
        QCOMPARE(p.number, record.number);
        // Without a number nothing is asked.
        record.number.clear();
        KQ_History_TelMenu empty(record);
        empty.slotReCall();
        QCOMPARE(m_im.params.size(), 1);
    }

    void rowMenu()
    {
        KQ_History_WTelTableView table;
        table.resize(600, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QStringList shown;
        const auto openAt = [&](const QPoint& at) {
            QTimer::singleShot(50, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    shown.append(menu->actions().value(0)->text());
                    menu->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, table.viewport()->mapToGlobal(at));
            QApplication::sendEvent(table.viewport(), &event);
            QTest::qWait(100);
        };
        openAt(table.visualRect(table.model()->index(0, 1)).center());
        QCOMPARE(shown, QStringList{QStringLiteral("重新呼叫")});
        // Below the last row: no menu.
        table.slotTypeChanged(2);
        openAt(QPoint(20, table.viewport()->height() - 5));
        QCOMPARE(shown.size(), 1);
        // An empty table: no menu.
        table.slotSearchChanged(false, QStringLiteral("nobody at all"), QDateTime(), QDateTime());
        QCOMPARE(table.model()->rowCount(), 0);
        openAt(QPoint(20, 10));
        QCOMPARE(shown.size(), 1);
    }

    void numberCell()
    {
        // The kind icon at (12, 5) of the cell, the number 38 px in.
        KQ_History_WTelTableView table;
        table.resize(600, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QRect cell = table.visualRect(table.model()->index(0, 0));
        const QImage shot = table.viewport()->grab().toImage();
        const QPixmap icon(table.model()->index(0, 0).data().toHash().value(QStringLiteral("TelPicPath")).toString());
        QVERIFY(!icon.isNull());
        // Every opaque pixel of the icon is drawn at its place.
        const QImage image = icon.scaled(16, 16).toImage();
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(image.pixel(x, y)) == 255) {
                    ++opaque;
                    QCOMPARE(QColor(shot.pixel(cell.left() + KQ_History_TelDelegate::IconLeft + x, cell.top() + KQ_History_TelDelegate::IconTop + y)),
                             QColor(image.pixel(x, y)).toRgb());
                }
        QVERIFY(opaque > 10);
    }
};

KQ_TEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
