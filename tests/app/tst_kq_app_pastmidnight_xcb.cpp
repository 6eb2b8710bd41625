// An organiser's day that runs past midnight in the whole client on a real X server, signed in on
// the demo world: the lists that name days judge them as they draw and draw again when the day
// changes, without the user doing anything. The meetings tab's day rows move 今天 to the new day at
// the midnight timer and keep it after 刷新; after a jump of the clock past midnight the recent
// list's time of the evening reads 昨天 and yesterday's a date, and a chat's and the history's
// message times of the evening get their date. The colleagues are played through the backend's
// control object, whose clock is moved with the client's. With KQ_SCREENSHOT_DIR set, the screen
// is saved before and after midnight.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_clock.h"
#include "kq_history_msgview.h"
#include "kq_history_smsmsg.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_meeting_wtopbar.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("+375291000002");
const QString WangQiang = QStringLiteral("+375291000003");   // 小王 to the user
const QString Outside = QStringLiteral("+375291239999");     // a number nobody has

const QDate Today = QDate::currentDate();

// The client's clock and the service's, both at time; the client's running on from it when asked.
void clocksAt(const QDateTime& time, bool running = false)
{
    XS_LocalControl::instance()->setClock(time);
    KQ_Common_Clock::setNow(time, running);
}

QString dateText(const QDate& day)
{
    return QStringLiteral("%1/%2/%3").arg(day.year()).arg(day.month()).arg(day.day());
}

KQ_Meeting_WMeetingView* meetingView()
{
    auto* page = KQ_MainFrame::mainFrame()->findChild<KQ_Meeting_WMeetingCompsiteView*>();
    return page ? qobject_cast<KQ_Meeting_WMeetingView*>(page->view()) : nullptr;
}

// The text the day row over a conference's row shows, as drawn; empty when it is not listed.
QString dayOver(const QString& subject)
{
    KQ_Meeting_WMeetingView* view = meetingView();
    QAbstractItemModel* model = view ? view->model() : nullptr;
    for (int d = 0; model && d < model->rowCount(); ++d) {
        const QModelIndex day = model->index(d, 0);
        for (int r = 0; r < model->rowCount(day); ++r) {
            auto* row = qobject_cast<KQ_Meeting_MeetingItemWidget*>(view->indexWidget(model->index(r, 0, day)));
            if (!row || row->rowConf().subject != subject)
                continue;
            QWidget* header = view->indexWidget(day);
            auto* text = header ? header->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
            return text && text->isVisible() ? text->text() : QString();
        }
    }
    return QString();
}

// The sender-and-time line of the chat's last row that shows one beginning with who.
QString timeLineIn(QWidget* chat, const QString& who)
{
    QString last;
    for (QWidget* row : messageRows(chat))
        for (auto* label : row->findChildren<QLabel*>(QStringLiteral("m_perInfoLab")))
            if (label->isVisible() && label->text().startsWith(who))
                last = label->text();
    return last;
}

KQ_History_Wmainwindow* historyWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<KQ_History_Wmainwindow*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// The sender-and-time line of the SMS row on the history's page shown now.
QString historySmsLine()
{
    KQ_History_Wmainwindow* window = historyWindow();
    auto* page = window && window->msgWidget ? qobject_cast<KQ_History_MsgView*>(window->msgWidget->m_stackwidget->currentWidget()) : nullptr;
    auto* sms = page ? page->findChild<KQ_History_SMSMsg*>() : nullptr;
    auto* label = sms ? sms->findChild<QLabel*>(QStringLiteral("m_perInfoLab")) : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

class TestAppPastMidnight : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        clocksAt(QDateTime(Today, QTime(23, 58)));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        if (KQ_History_Wmainwindow* window = historyWindow())
            window->close();
        m_client.reset();
        clocksAt(QDateTime());
    }

    // The meetings tab at 23:59: 项目周例会 under 今天, 季度总结会 under tomorrow's date. The clock
    // runs into the next day and the rows follow at midnight by themselves; 刷新 keeps them so.
    void meetingDaysMoveAtMidnight()
    {
        clocksAt(QDateTime(Today, QTime(23, 59)));
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), "m_bMeetingButton"));
        QTRY_COMPARE(dayOver(QStringLiteral("季度总结会")), dateText(Today.addDays(1)));
        QCOMPARE(dayOver(QStringLiteral("项目周例会")), QStringLiteral("今天"));
        screenshot(QStringLiteral("pastmidnight-meetings-before"));

        // Half a second to midnight, running on.
        clocksAt(QDateTime(Today, QTime(23, 59, 59, 500)), true);
        QTRY_COMPARE(dayOver(QStringLiteral("季度总结会")), QStringLiteral("今天"));
        QCOMPARE(dayOver(QStringLiteral("项目周例会")), dateText(Today));
        screenshot(QStringLiteral("pastmidnight-meetings-after"));

        KQ_Meeting_WTopBar* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Meeting_WTopBar*>();
        QVERIFY(bar);
        QVERIFY(click(bar, "m_refurbishMeetingList"));
        QTRY_VERIFY(control(bar, "m_refurbishMeetingList"));
        QCOMPARE(dayOver(QStringLiteral("季度总结会")), QStringLiteral("今天"));
        QCOMPARE(dayOver(QStringLiteral("项目周例会")), dateText(Today));
    }

    // 李娜 writes at 23:59:30 and an outside number sends an SMS; 小王 wrote yesterday. Past
    // midnight (the clock jumps to 00:00:30) the recent list reads 昨天 for 李娜 and yesterday's
    // date for 小王, and the chat's and the history's rows of the evening show their date.
    void eveningTimesGetTheirDay()
    {
        const QDate yesterday = Today.addDays(-1);
        clocksAt(QDateTime(yesterday, QTime(12, 0)));
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, WangQiang, WangQiang, EN_IM_MSG_TEXT,
                                                   {{QStringLiteral("text"), QStringLiteral("明天见")}});
        clocksAt(QDateTime(Today, QTime(23, 59, 30)));
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, LiNa, LiNa, EN_IM_MSG_TEXT, {{QStringLiteral("text"), QStringLiteral("晚安")}});
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, Outside, Outside, EN_IM_MSG_IPSMS,
                                                   {{QStringLiteral("text"), QStringLiteral("快递到了")}});
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), "m_bRecentButton"));
        QTRY_COMPARE(rowTime(recentRow(QStringLiteral("李娜"))), QStringLiteral("23:59"));
        QTRY_COMPARE(rowTime(recentRow(QStringLiteral("小王"))), QStringLiteral("昨天"));

        KQ_IM_WIMWidget* chat = openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QTRY_COMPARE(timeLineIn(chat, QStringLiteral("李娜")), QStringLiteral("李娜  23:59:30"));
        KQ_IM_WIMWidget* sms = openRecent(Outside);
        QVERIFY(sms);
        QVERIFY(click(sms->inputToolBar()->historyButton()));
        QTRY_COMPARE(historySmsLine(), Outside + QStringLiteral("  23:59:30"));
        screenshot(QStringLiteral("pastmidnight-times-before"));

        clocksAt(QDateTime(Today.addDays(1), QTime(0, 0, 30)));
        const QString evening = Today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:30");
        QTRY_COMPARE(rowTime(recentRow(QStringLiteral("李娜"))), QStringLiteral("昨天"));
        QTRY_COMPARE(rowTime(recentRow(QStringLiteral("小王"))), yesterday.toString(QStringLiteral("yyyy/MM/dd")));
        QTRY_COMPARE(historySmsLine(), Outside + QStringLiteral("  ") + evening);
        screenshot(QStringLiteral("pastmidnight-times-after"));
        // 李娜's chat, brought forward again from its row: the row was drawn anew meanwhile.
        QCOMPARE(openRecent(QStringLiteral("李娜")), chat);
        QTRY_COMPARE(timeLineIn(chat, QStringLiteral("李娜")), QStringLiteral("李娜  ") + evening);
    }
};

KQ_TEST_MAIN(TestAppPastMidnight)

#include "tst_kq_app_pastmidnight_xcb.moc"
