// The meetings page against the local backend: the page factory's page and tree, the date rows, the
// conference rows (time texts, state, subject, creator, hover buttons, menus, join answers, the join
// area) and the tool bar (refresh, join window placement, immediate meeting).
// KQ_SCREENSHOT_DIR=<folder> saves a picture of the page.
#include "kq_common_clock.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_objectmgr.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_localsession.h"
#include "kq_meeting.h"
#include "kq_meeting_groupitemwidget.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_meetingviewfctory.h"
#include "kq_meeting_waddmeeting.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_meeting_wdetail.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_meeting_wtopbar.h"
#include "kq_meetingworld.h"
#include "kq_modalwatcher.h"
#include "kq_model_meetingmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace KqMeetingWorld;

namespace {

// The conference rows of a tree view, by conference id.
QMap<QString, KQ_Meeting_MeetingItemWidget*> conferenceRows(KQ_Meeting_WMeetingView* view)
{
    // Walks the two levels of the model, days and the conferences below them, and collects the
    // widgets set on the rows. A row without its widget yet is left out, so the size of the map
    // also tells whether the view has finished building. The pointers hold only until a row is
    // removed, so the map is fetched anew after such changes.
    QMap<QString, KQ_Meeting_MeetingItemWidget*> out;
    QAbstractItemModel* model = view->model();
    for (int day = 0; model && day < model->rowCount(); ++day) {
        const QModelIndex parent = model->index(day, 0);
        for (int row = 0; row < model->rowCount(parent); ++row)
            if (auto* w = qobject_cast<KQ_Meeting_MeetingItemWidget*>(view->indexWidget(model->index(row, 0, parent))))
                out.insert(w->rowConf().conferenceId, w);
    }
    return out;
}

QStringList dayTexts(KQ_Meeting_WMeetingView* view)
{
    // The texts come in the order of the top level of the tree, so first() is the topmost day. A
    // view without a model gives an empty list.
    QStringList out;
    QAbstractItemModel* model = view->model();
    for (int day = 0; model && day < model->rowCount(); ++day)
        if (auto* w = qobject_cast<KQ_Meeting_GroupItemWidget*>(view->indexWidget(model->index(day, 0))))
            out.append(w->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text());
    return out;
}

// Ends conference C3 elsewhere: the listed conference's row is removed and inserted again with
// the ended look (the service lists only conferences that have not ended).
bool endC3(KQ_Meeting_WMeetingView* view)
{
    // State 3 is the ended one. The event is handled later by the page, so the function waits for
    // its effect and does not return at once.
    XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigStateChanged"), {QStringLiteral("C3"), 3});
    return QTest::qWaitFor(
        [view] {
            // Looked up again in each round, because the old row widget goes away when the row is
            // replaced; in between the lookup gives null, which counts as not ready.
            KQ_Meeting_MeetingItemWidget* row = conferenceRows(view).value(QStringLiteral("C3"));
            return row && row->findChild<QLabel*>(QStringLiteral("m_meetingType"))->property("meetingType").toString()
                == QLatin1String("voiceend");
        },
        5000);
}

QString labelText(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

void hover(QWidget* w, bool in)
{
    // The event is sent straight to the widget and handled before sendEvent returns, so the
    // buttons can be checked at once and the real mouse pointer does not matter. sendEvent does
    // not take ownership, so the events can live on the stack.
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

// The start has to be written exactly as yyyy-MM-dd HH:mm; other text gives an invalid time. The
// length is in minutes.
XS_MeetingManageConfInfo record(const QString& start, int minutes)
{
    XS_MeetingManageConfInfo info;
    info.startTime = QDateTime::fromString(start, QStringLiteral("yyyy-MM-dd HH:mm"));
    info.duration = minutes;
    return info;
}

} // namespace

// Each test works on a page built anew in init inside its own host widget. Many steps need the
// rows first, and since these appear only after the event loop has run, those tests begin by
// waiting for five conferences.
class TestMeetingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_watcher = new KqModalWatcher(this); }

    void init()
    {
        QVERIFY(!start().isEmpty());
        // Both managers are emptied before the page is made and again in cleanup, because the
        // windows and objects they hold are shared by the process and would otherwise carry over
        // from the test before.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
        KQ_Meeting::getInstance();
        m_watcher->texts.clear();
        m_watcher->classes.clear();
        m_host = new QWidget;
        m_page = qobject_cast<KQ_Meeting_WMeetingCompsiteView*>(KQ_Meeting_MeetingViewFctory::getInstance()->createCompsiteView(m_host));
        // The cast gives null when the factory returns another type; checking here fails the test
        // cleanly before the view is asked of the page.
        QVERIFY(m_page);
        m_view = qobject_cast<KQ_Meeting_WMeetingView*>(m_page->view());
        m_host->resize(340, 700);
        m_page->resize(340, 700);
        m_host->show();
    }

    void cleanup()
    {
        // After this m_page and m_view must not be used until init has set them again. The host
        // goes first and the managers are emptied after it.
        delete m_host;
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
        KQ_Common_Clock::setNow(QDateTime());
    }

    // When start and end fall on one day only the times are shown: 22:00 plus 90 minutes gives
    // 22:00-23:30. When the end falls on another day both sides get their date, month and day
    // without leading zeros, the times with them. A length of 0 repeats the start.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("evening") << "2026-03-05 22:00" << 90 << "22:00-23:30";
        QTest::newRow("past midnight") << "2026-03-05 23:30" << 60 << "3/5 23:30-3/6 00:30";
        QTest::newRow("no length") << "2026-03-05 09:05" << 0 << "09:05-09:05";
        // 2026 is no leap year, so two hours after 23:00 on 28 February is 01:00 on 1 March; the
        // end has to come from date arithmetic and not from adding to the day number.
        QTest::newRow("end of a month") << "2026-02-28 23:00" << 120 << "2/28 23:00-3/1 01:00";
    }

    void timeTexts()
    {
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(QString, text);
        // timeText is static and depends on the record alone, so no page row is needed for it.
        QCOMPARE(KQ_Meeting_MeetingItemWidget::timeText(record(start, minutes)), text);
    }

    void pageListsTheConferences()
    {
        // The factory's one page, registered under its name; the days of the conferences.
        QCOMPARE(KQ_Common_MVDFactory::findObject(QStringLiteral("meetingViewFactory")).data(),
                 static_cast<KQ_Common_MVDFactory*>(KQ_Meeting_MeetingViewFctory::getInstance().data()));
        // Asking the factory a second time gives the same page again and not a second one.
        QCOMPARE(KQ_Meeting_MeetingViewFctory::getInstance()->createCompsiteView(m_host), m_page);
        QVERIFY(!m_view->isHidden());
        QVERIFY(m_page->findChild<QLabel*>(QStringLiteral("m_promptImage"))->isHidden());
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        QVERIFY(dayTexts(m_view).contains(QStringLiteral("2031/3/5")));
        QVERIFY(endC3(m_view));
        // The ended conference keeps its place: its row was replaced, not dropped, and the count
        // is five as before.
        QCOMPARE(conferenceRows(m_view).size(), 5);
        KqTest::saveScreenshot(m_page, QStringLiteral("meeting-page"));

        // Taken after endC3 on purpose, since the map made before would hold the row widget that
        // was replaced.
        const auto rows = conferenceRows(m_view);
        // Running: "正在会议", the join area, 134 px; the others 85 px.
        QCOMPARE(labelText(rows.value("C2"), "m_meetingTime"), QStringLiteral("正在会议"));
        QVERIFY(!rows.value("C2")->findChild<QWidget*>(QStringLiteral("m_addWidget"))->isHidden());
        QCOMPARE(rows.value("C2")->height(), 134);
        QCOMPARE(rows.value("C1")->height(), 85);
        QVERIFY(rows.value("C1")->findChild<QWidget*>(QStringLiteral("m_addWidget"))->isHidden());
        QCOMPARE(labelText(rows.value("C1"), "m_meetingTime"), QStringLiteral("10:00-11:00"));
        QCOMPARE(rows.value("C1")->findChild<QLabel*>(QStringLiteral("m_meetingType"))->property("meetingType").toString(),
                 QStringLiteral("voiceunstart"));
        QCOMPARE(rows.value("C3")->findChild<QLabel*>(QStringLiteral("m_meetingType"))->property("meetingType").toString(),
                 QStringLiteral("voiceend"));
        // A tagged subject shows the chat's name; entities show as brackets, as plain text.
        QCOMPARE(labelText(rows.value("C4"), "m_meetingSubject"), QStringLiteral("Weekend"));
        QCOMPARE(labelText(rows.value("C5"), "m_meetingSubject"), QStringLiteral("<b>bold</b>"));
        QCOMPARE(rows.value("C5")->findChild<QLabel*>(QStringLiteral("m_meetingSubject"))->textFormat(), Qt::PlainText);
        QCOMPARE(rows.value("C1")->chairName(), QStringLiteral("Alice"));
        QCOMPARE(rows.value("C2")->chairName(), QStringLiteral("Bobby"));   // the remark name the user gave Bob
    }

    void todayAndTheEmptyList()
    {
        // Sets the clock to tomorrow, so the label for today has to follow the fixed clock and not
        // the system date. init has already built a page by the real date, so it is thrown away
        // and built again below.
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate().addDays(1), QTime(8, 0)));
        delete m_host;
        // Without emptying the manager between the two pages the factory could hand back the one
        // made before the clock was changed.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        m_host = new QWidget;
        m_page = qobject_cast<KQ_Meeting_WMeetingCompsiteView*>(KQ_Meeting_MeetingViewFctory::getInstance()->createCompsiteView(m_host));
        m_view = qobject_cast<KQ_Meeting_WMeetingView*>(m_page->view());
        m_host->show();
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        QCOMPARE(dayTexts(m_view).first(), QStringLiteral("今天"));
        // Every conference cancelled: the prompt picture comes back.
        QSignalSpy empty(m_view, &KQ_Meeting_WMeetingView::sigIsEmpty);
        // The spy is in place before the first cancellation, so no emission is missed. The five
        // ids are all the conferences of the world, and cancelling them leaves the list empty.
        for (const char* id : {"C1", "C2", "C3", "C4", "C5"})
            XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigConferenceCanceled"), {QString::fromLatin1(id)});
        QTRY_COMPARE(conferenceRows(m_view).size(), 0);
        QVERIFY(!empty.isEmpty());
        // Only the last emission is checked, since the signal carries a flag and the final state
        // is what decides between the list and the prompt picture.
        QCOMPARE(empty.last().first().toBool(), true);
        QVERIFY(!m_page->findChild<QLabel*>(QStringLiteral("m_promptImage"))->isHidden());
        QVERIFY(m_view->isHidden());
    }

    void hoverAndMenus()
    {
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        // Ending C3 replaces its row, so this comes before the map of rows is taken.
        QVERIFY(endC3(m_view));
        const auto rows = conferenceRows(m_view);
        // The chair's conference that has not started offers edit and cancel on hover.
        hover(rows.value("C1"), true);
        QVERIFY(!rows.value("C1")->findChild<QPushButton*>(QStringLiteral("m_editMeeting"))->isHidden());
        hover(rows.value("C1"), false);
        QVERIFY(rows.value("C1")->findChild<QPushButton*>(QStringLiteral("m_editMeeting"))->isHidden());
        hover(rows.value("C2"), true);   // Bob's
        QVERIFY(rows.value("C2")->findChild<QPushButton*>(QStringLiteral("m_editMeeting"))->isHidden());
        // The menu table.
        QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(true, 0), 0);
        // The first argument tells whether the user is the chair, the second is the state. For the
        // chair states 1 and 3 give -1, although the detail window treats state 1 like state 0. A
        // guest gets 3 in state 0 and 2 in the other three states.
        QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(true, 2), 1);
        QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(true, 1), -1);
        QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(true, 3), -1);
        QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(false, 0), 3);
        for (int state : {1, 2, 3})
            QCOMPARE(KQ_Meeting_MeetingItemWidget::menuTypeFor(false, state), 2);
        // A double click on an ended conference opens nothing; on another its detail.
        QTest::mouseDClick(rows.value("C3"), Qt::LeftButton);
        // detailWindow stays null until a window is first opened, so this shows that none was
        // made, not merely that none is visible.
        QVERIFY(!rows.value("C3")->detailWindow());
        QTest::mouseDClick(rows.value("C1"), Qt::LeftButton);
        QVERIFY(rows.value("C1")->detailWindow() && rows.value("C1")->detailWindow()->isVisible());
        // A guest's edit or cancel does nothing (the buttons are the chair's).
        KqLocalSession::takeCalls(QString());
        // Called directly, past the hidden button, to show that the slot itself also turns a guest
        // away: C2 is Bob's, and no question or message appears.
        rows.value("C2")->slotCancelMeeting();
        QCOMPARE(m_watcher->texts.size(), 0);
    }

    void joinAnswers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("11021") << 11021 << "用户鉴权失败!";
        QTest::newRow("11026") << 11026 << "会议已经结束!";
        QTest::newRow("11029") << 11029 << "会议被锁定!";
        // Three codes have a text of their own; 11031 stands for the rest, which share the general
        // one.
        QTest::newRow("other") << 11031 << "加人会议失败!";
    }

    void joinAnswers()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        XS_MeetingOperateRst rst;
        rst.result = 1;
        rst.errorCode = code;
        // C2 is the running conference. The answer goes straight into the row's slot, and the
        // message is there when the slot returns, so it is compared without waiting.
        conferenceRows(m_view).value("C2")->slotJoinResult(rst);
        QCOMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(text));
        QCOMPARE(m_watcher->classes.first(), QStringLiteral("KQ_Common_TipsDialog"));
    }

    void joinArea()
    {
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        KQ_Meeting_MeetingItemWidget* row = conferenceRows(m_view).value("C2");
        QSignalSpy heights(row, &KQ_Meeting_MeetingItemWidget::sigHeightChange);
        // Joining twice keeps one connection per control signal.
        XS_MeetingOperateRst done;
        // The answer left at its defaults counts as a success, after which the row listens to the
        // control signals. Doing this twice must not connect them twice.
        row->slotJoinResult(done);
        row->slotJoinResult(done);
        // The first value names the conference and the 0 after it means success. A doubled
        // connection would show as two height changes for this one event.
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigLoginResult"), {QStringLiteral("C2"), 0, 0});
        QTRY_COMPARE(heights.size(), 1);
        // The wait for size 1 ends with the first change, so a second one gets another 50 ms to
        // arrive before the count is compared again.
        QTest::qWait(50);
        QCOMPARE(heights.size(), 1);
        QVERIFY(row->findChild<QWidget*>(QStringLiteral("m_addWidget"))->isHidden());
        QCOMPARE(row->height(), 85);
        // Leaving and hanging up show it again; a failed login leaves it.
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigLeaveConfRst"), {QStringLiteral("C2"), 0});
        QTRY_COMPARE(heights.size(), 2);
        QCOMPARE(row->height(), 134);
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigJoinConfRst"), {QStringLiteral("C2"), 0});
        // Joining hides the area once more, so the hang-up that follows has something to bring
        // back; the heights go 85, 134, 85, 134.
        QTRY_COMPARE(row->height(), 85);
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigConfHangupRst"), {QStringLiteral("C2"), 0, 0});
        QTRY_COMPARE(row->height(), 134);
        // The count is remembered instead of written as a number, since the check is that a failed
        // login adds nothing to it.
        const int before = heights.size();
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigLoginResult"), {QStringLiteral("C2"), 1, 0});
        QTest::qWait(50);
        QCOMPARE(heights.size(), before);
        // A failed change: "会议修改失败".
        XS_MeetingOperateRst failed;
        failed.result = 1;
        row->slotModifyResult(failed);
        QVERIFY(m_watcher->texts.last().contains(QStringLiteral("会议修改失败")));
    }

    void longChairName()
    {
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        // Long enough to be cut at a row width of 300 pixels, which the ellipsis check below
        // relies on.
        const QString name = longText(40);
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE people SET name = :n WHERE account = '+375290000110'"),
                                                  {{QStringLiteral("n"), name}});
        KQ_Meeting_MeetingItemWidget* row = conferenceRows(m_view).value("C5");
        // Narrowed before the refresh, so the name is read from the changed table and cut to 300
        // pixels in one go. chairName still gives the whole name; only the label holds the short
        // form.
        row->resize(300, row->height());
        row->slotConfInfoChanged(false);
        QCOMPARE(row->chairName(), name);
        auto* creator = row->findChild<QLabel*>(QStringLiteral("m_meetingCreater"));
        QVERIFY(creator->text().endsWith(QChar(0x2026)));
        QCOMPARE(KqTest::shownToolTip(creator), name);
        // Only the length is compared with the wider row, since the place of the cut depends on
        // the font of the machine.
        const int shown = creator->text().size();
        row->resize(900, row->height());
        // Widening alone has to bring back more of the name; no slot is called for it. The new
        // layout comes through the event loop, hence the wait.
        QTRY_VERIFY(creator->text().size() > shown);
    }

    // A long subject stays on the subject's one line, ending in "…", whole in the tool tip; a
    // wider row shows more of it.
    void longSubject_data()
    {
        QTest::addColumn<QString>("subject");
        // The two rows cover different ways of breaking a line: English can wrap at blanks, while
        // Chinese text has none and can wrap between characters.
        QTest::newRow("en") << QStringLiteral("Quarterly planning review with the northern region sales team");
        QTest::newRow("zh") << QStringLiteral("北方大区销售团队季度规划评审暨下半年重点客户拓展策略研讨会议");
    }

    void longSubject()
    {
        QFETCH(QString, subject);
        QTRY_COMPARE(conferenceRows(m_view).size(), 5);
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conferences SET subject = :s WHERE conferenceId = 'C1'"),
                                                  {{QStringLiteral("s"), subject}});
        KQ_Meeting_MeetingItemWidget* row = conferenceRows(m_view).value("C1");
        row->resize(300, row->height());
        row->slotConfInfoChanged(false);
        auto* label = row->findChild<QLabel*>(QStringLiteral("m_meetingSubject"));
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        const QFontMetrics metrics(label->font());
        // Measured with the label's own font against the room inside its margins, so a text that
        // ends in an ellipsis but is still too wide fails as well.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(), qPrintable(label->text()));
        QVERIFY(!label->text().contains(QLatin1Char('\n')));
        // The label has to be at least one line high, or the text would be cut off at the top or
        // bottom although its width fits.
        QVERIFY(label->height() >= metrics.height());
        QCOMPARE(KqTest::shownToolTip(label), subject);
        const int shown = label->text().size();
        row->resize(900, row->height());
        QTRY_VERIFY(label->text().size() > shown);
    }

    void showingRefreshes()
    {
        // Drops what building the page in init has logged, so the list below starts with what
        // showing it again causes.
        KqLocalSession::takeCalls(QString());
        m_page->hide();
        m_page->show();
        // The log holds the calls of all services; only those of the manager classes are kept,
        // without the class name and with their first argument.
        // "XS_MeetingScheduleManager::refresh" with 180 becomes "refresh 180", and a call without
        // arguments keeps the blank at its end.
        QStringList ops;
        for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
            if (e.op.contains(QLatin1String("Manager::")))
                ops.append(e.op.section(QStringLiteral("::"), 1) + QLatin1Char(' ') + e.args.value(0).toString());
        // The order is part of the check: the running refresh is stopped before a new one is set
        // up, and the maximum count is set before the list is asked for. Calls after the fourth
        // are not looked at.
        QCOMPARE(ops.mid(0, 4), (QStringList{"stopRefresh ", "refresh 180", "setMaxCount 60", "refresh "}));
    }

    void toolBar()
    {
        KQ_Meeting_WTopBar* bar = m_page->topBar();
        // The booking form and the join window are built when first opened; a failed join is told
        // once before the join window exists and once after.
        QVERIFY(!bar->createMeeting() && !bar->addMeeting());
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigJoinResult"), {1, 11026});
        QTRY_COMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("加入会议失败")));
        // Telling the failure must not build the join window as a side effect; otherwise the
        // second half of this check would not start from the state it is meant for.
        QVERIFY(!bar->addMeeting());
        bar->slotOrderMeeting();
        QVERIFY(bar->createMeeting() && bar->createMeeting()->isVisible());
        bar->createMeeting()->hide();
        bar->slotShowAddMeeting();
        QVERIFY(bar->addMeeting() && bar->addMeeting()->isVisible());
        bar->addMeeting()->hide();
        m_watcher->texts.clear();
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigJoinResult"), {1, 11026});
        QTRY_COMPARE(m_watcher->texts.size(), 1);
        // Lets events still waiting be handled, so a second message for the same failure, one from
        // the bar and one from the window, would show up before the count is compared again.
        KqLocalSession::drain();
        QCOMPARE(m_watcher->texts.size(), 1);
        m_watcher->texts.clear();
        // Refresh: the animation until the answer.
        bar->slotRefurbishMeetingList();
        QVERIFY(bar->isRefreshing());
        QTRY_VERIFY(!bar->isRefreshing());
        // ... or until 30 s are over without one.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_MeetingScheduleManager::refresh"));
        // The answer is withheld, so this time the timer alone can end the animation.
        bar->slotRefurbishMeetingList();
        auto* timer = bar->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 30000);
        // The interval has been compared above, so the timer is restarted with 1 ms to save the
        // half minute; start(1) replaces the 30000, which is why the comparison comes first.
        timer->start(1);
        QTRY_VERIFY(!bar->isRefreshing());
        XS_LocalControl::instance()->releaseAll();
        // Two immediate-meeting clicks leave one picker; an empty choice books a conference sized 3.
        bar->slotImmediateMeeting();
        // The guarded pointer turns null when the picker is destroyed. It is checked right after
        // the second click without running events, so the first picker has to be gone by the time
        // the slot returns.
        QPointer<KQ_EtpContact_WEtpContact> first = bar->picker();
        bar->slotImmediateMeeting();
        QVERIFY(!first);
        QVERIFY(bar->picker());
        KqLocalSession::takeCalls(QString());
        // Accepts the picker without anyone chosen, in place of the user's click.
        emit bar->picker()->accepted();
        const QList<QVariantList> booked = KqLocalSession::takeCalls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(booked.size(), 1);
        QCOMPARE(booked.first().value(0).value<XS_MeetingManageConfInfo>().attendeeCount, 3);
        // Near the right screen edge the join window opens left of its button.
        const QRect screen = m_host->screen()->availableGeometry();
        // Puts the host's right side at the edge of the usable screen, where a window opened to
        // the right of the button would not fit.
        m_host->move(screen.right() - m_host->width(), screen.top() + 50);
        QCoreApplication::processEvents();
        bar->slotShowAddMeeting();
        auto* button = bar->findChild<QPushButton*>(QStringLiteral("m_addMeeting"));
        QVERIFY(bar->addMeeting()->isVisible());
        // Both positions are compared on the screen: the join window is a window of its own, so
        // the button's corner has to be mapped to global coordinates first.
        QVERIFY(bar->addMeeting()->x() < button->mapToGlobal(QPoint(0, 0)).x());
    }

private:
    KqModalWatcher* m_watcher = nullptr;
    // Owned by the test and made anew in init; the page is built into it, so page and view are
    // plain pointers that depend on it.
    QWidget* m_host = nullptr;
    KQ_Meeting_WMeetingCompsiteView* m_page = nullptr;
    KQ_Meeting_WMeetingView* m_view = nullptr;
};

KQ_TEST_MAIN(TestMeetingPage)
#include "tst_meeting_page.moc"
