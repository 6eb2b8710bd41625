// Meetings through the whole client under X, on the demo world. A user without conferences to
// come opens the meetings tab (the prompt image), books a conference in the form, finds it under
// "今天", opens its detail, edits and saves it, joins it once it runs, and cancels a second one.
// A contact selection reaches the meeting controller through the composition root and is booked;
// the controller opens the template window in create and view mode and a past conference. With
// KQ_SCREENSHOT_DIR set, the windows are saved.

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_common_clock.h"
#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_meeting.h"
#include "kq_meeting_groupitemwidget.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_meeting_wdetail.h"
#include "kq_meeting_whistorydetail.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_meeting_wtopbar.h"
#include "kq_modalwatcher.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_meeting.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>

namespace {

const QString kAdmin = QStringLiteral("+375291000001");

XS_MeetingScheduleManagerSP schedule()
{
    XS_MeetingScheduleManagerSP manager;
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        service->getScheduleManager(manager);
    return manager;
}

// The operations of that name asked of the backend since the log was last read (it is emptied).
QList<QVariantList> calls(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

KQ_Meeting_WMeetingCompsiteView* meetingPage()
{
    return KQ_MainFrame::mainFrame()->findChild<KQ_Meeting_WMeetingCompsiteView*>();
}

// The conference rows of the tab by subject, and the day rows' texts.
QMap<QString, KQ_Meeting_MeetingItemWidget*> rows(KQ_Meeting_WMeetingView* view, QStringList* days = nullptr)
{
    QMap<QString, KQ_Meeting_MeetingItemWidget*> out;
    QAbstractItemModel* model = view->model();
    for (int day = 0; model && day < model->rowCount(); ++day) {
        const QModelIndex parent = model->index(day, 0);
        if (auto* w = qobject_cast<KQ_Meeting_GroupItemWidget*>(view->indexWidget(parent)); w && days)
            days->append(w->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text());
        for (int row = 0; row < model->rowCount(parent); ++row)
            if (auto* w = qobject_cast<KQ_Meeting_MeetingItemWidget*>(view->indexWidget(model->index(row, 0, parent))))
                out.insert(w->rowConf().subject, w);
    }
    return out;
}

// Books a conference with that subject in the form, as proposed otherwise.
void book(KQ_Meeting_WTopBar* bar, const QString& subject, const QString& shot = QString())
{
    bar->slotOrderMeeting();
    KQ_Meeting_WCreateMeeting* form = bar->createMeeting();
    QVERIFY(form && QTest::qWaitForWindowExposed(form));
    form->findChild<QLineEdit*>(QStringLiteral("m_subjectEdit"))->setText(subject);
    if (!shot.isEmpty())
        KqUserRoad::screenshot(form, shot);
    form->findChild<QPushButton*>(QStringLiteral("m_createMeeting"))->click();
    QTRY_VERIFY(form->isHidden());
}

} // namespace

class TestAppMeetings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // The application-wide sheet that start-up applies.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    }

    // A row of the demo's conferences the user may change (before the next test cancels them),
    // hovered: its edit and cancel buttons appear beside the time, and the time's text is drawn
    // where it was.
    void hoveredRowKeepsItsTime()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QVERIFY(KqUserRoad::click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bMeetingButton"))));
        KQ_Meeting_WMeetingCompsiteView* page = meetingPage();
        QVERIFY(page);
        auto* view = qobject_cast<KQ_Meeting_WMeetingView*>(page->view());
        QTRY_VERIFY(!rows(view).isEmpty());
        int hovered = 0;
        // By subject: the list makes a row anew when a conference's state or details change (to
        // move it to its day and place), and a row made anew is tried again.
        for (const QString& subject : rows(view).keys()) {
            for (int attempt = 0; attempt < 3; ++attempt) {
                const QPointer<KQ_Meeting_MeetingItemWidget> row = rows(view).value(subject);
                if (!row)
                    break;
                view->scrollTo(view->indexAt(row->geometry().center()));
                QLabel* time = row->findChild<QLabel*>(QStringLiteral("m_meetingTime"));
                QPushButton* edit = row->findChild<QPushButton*>(QStringLiteral("m_editMeeting"));
                // Where the centred text's first letter is drawn, in the row.
                const auto textLeft = [time, row] {
                    const int text = time->fontMetrics().horizontalAdvance(time->text());
                    return time->mapTo(row, QPoint(time->contentsRect().left() + (time->contentsRect().width() - text) / 2, 0)).x();
                };
                QTRY_VERIFY(!row || (time->isVisible() && !edit->isVisible()));
                if (!row)
                    continue;
                const int before = textLeft();
                QVERIFY(KqUserRoad::hover(row, QPoint(row->width() / 3, row->height() / 2)));
                // Only the rows of the user's own conferences offer the buttons.
                if (!QTest::qWaitFor([row, edit] { return !row || edit->isVisible(); }, 1000))
                    break;
                QTest::qWait(50);
                if (!row)
                    continue;
                ++hovered;
                QVERIFY2(qAbs(textLeft() - before) <= 1, qPrintable(QStringLiteral("time \"%1\" drawn from x %2, then %3").arg(time->text()).arg(before).arg(textLeft())));
                KqUserRoad::hover(view->viewport(), QPoint(2, 2));
                break;
            }
        }
        QVERIFY2(hovered > 0, "no conference the user may change");
    }

    // Long subjects, English and Chinese, booked in the form: each row shows its subject on the
    // one subject line, within the label (ending in "…" where it is longer), whole in the tool tip.
    void longSubjectsEndInEllipsis()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QVERIFY(KqUserRoad::click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bMeetingButton"))));
        KQ_Meeting_WMeetingCompsiteView* page = meetingPage();
        QVERIFY(page);
        auto* view = qobject_cast<KQ_Meeting_WMeetingView*>(page->view());
        const QStringList subjects{QStringLiteral("Quarterly planning review with the northern region sales team"),
                                   QStringLiteral("北方大区销售团队季度规划评审暨下半年重点客户拓展策略研讨会")};
        for (const QString& subject : subjects)
            book(page->topBar(), subject);
        // The booked subject may be kept shorter than typed.
        const auto booked = [&](const QString& whole) {
            return std::any_of(subjects.begin(), subjects.end(), [&](const QString& s) { return !whole.isEmpty() && s.startsWith(whole); });
        };
        const auto bookedRows = [&] {
            const QStringList listed = rows(view).keys();
            return std::count_if(listed.begin(), listed.end(), booked);
        };
        QTRY_COMPARE(bookedRows(), qsizetype(2));
        QStringList faults;
        // By subject, the row fetched as shown now: the list makes a row anew when its conference changes.
        for (const QString& whole : rows(view).keys()) {
            if (!booked(whole))
                continue;
            QPointer<KQ_Meeting_MeetingItemWidget> row = rows(view).value(whole);
            QVERIFY(row);
            view->scrollTo(view->indexAt(row->geometry().center()));
            QTRY_VERIFY((row = rows(view).value(whole)) && row->findChild<QLabel*>(QStringLiteral("m_meetingSubject"))->isVisible());
            auto* label = row->findChild<QLabel*>(QStringLiteral("m_meetingSubject"));
            const QString shown = label->text();
            const int drawn = label->fontMetrics().horizontalAdvance(shown);
            const int room = label->contentsRect().width();
            if (drawn > room || label->height() < label->fontMetrics().height() || (shown != whole && !shown.endsWith(QChar(0x2026)))
                || KqTest::shownToolTip(label) != whole)
                faults << QStringLiteral("\"%1\" %2 px in %3 px, tip \"%4\"").arg(shown).arg(drawn).arg(room).arg(KqTest::shownToolTip(label));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    void meetingsTab()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        // Ten in the morning for the client and the backend, whenever the test runs.
        const QDateTime morning(QDate::currentDate(), QTime(10, 0));
        XS_LocalControl::instance()->setClock(morning);
        KQ_Common_Clock::setNow(morning);
        // The user starts without conferences to come (the ended ones are not listed).
        const auto comingConferences = [] {
            int coming = 0;
            for (const XS_MeetingScheduledConfSP& conf : schedule()->getConfList())
                coming += conf->getConfInfo().state < 3 ? 1 : 0;
            return coming;
        };
        for (const XS_MeetingScheduledConfSP& conf : schedule()->getConfList())
            if (conf->getConfInfo().state < 3)
                conf->cancel();
        QTRY_COMPARE(comingConferences(), 0);

        KQ_MainFrame::mainFrame()->tabBar()->slotClickedOnMeetingButton();
        KQ_Meeting_WMeetingCompsiteView* page = meetingPage();
        QVERIFY(page);
        auto* view = qobject_cast<KQ_Meeting_WMeetingView*>(page->view());
        QTRY_VERIFY(page->isVisible() && view->isHidden());
        QVERIFY(page->findChild<QLabel*>(QStringLiteral("m_promptImage"))->isVisible());
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("app-meeting-tab-empty"));

        // Booked in the form: listed under "今天".
        book(page->topBar(), QStringLiteral("需求评审"), QStringLiteral("app-meeting-booking"));
        QStringList days;
        QTRY_VERIFY(rows(view).contains(QStringLiteral("需求评审")));
        rows(view, &days);
        QCOMPARE(days, QStringList{QStringLiteral("今天")});
        QVERIFY(!view->isHidden());
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("app-meeting-tab"));

        // Its detail, edited and saved.
        KQ_Meeting_MeetingItemWidget* row = rows(view).value(QStringLiteral("需求评审"));
        const QString confId = row->rowConf().conferenceId;
        QTest::mouseDClick(row, Qt::LeftButton);
        KQ_Meeting_WDetail* detail = row->detailWindow();
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QTRY_COMPARE(detail->findChild<QLabel*>(QStringLiteral("m_showSubject"))->text(), QStringLiteral("需求评审"));
        KqUserRoad::screenshot(detail, QStringLiteral("app-meeting-detail"));
        detail->findChild<QPushButton*>(QStringLiteral("m_editeMeeting"))->click();
        QCOMPARE(detail->windowTitle(), QStringLiteral("编辑会议"));
        detail->findChild<QLineEdit*>(QStringLiteral("m_subjectEdit"))->setText(QStringLiteral("需求评审（第二轮）"));
        XS_LocalControl::instance()->takeLog();
        detail->findChild<QPushButton*>(QStringLiteral("m_createMeeting"))->click();
        QCOMPARE(calls(QStringLiteral("XS_MeetingScheduledConf::modify")).size(), 1);
        QTRY_VERIFY(rows(view).contains(QStringLiteral("需求评审（第二轮）")));

        // It begins: the row offers joining, and the user joins it.
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigStateChanged"), {confId, 2});
        QTRY_VERIFY(rows(view).value(QStringLiteral("需求评审（第二轮）"))
                    && rows(view).value(QStringLiteral("需求评审（第二轮）"))->findChild<QLabel*>(QStringLiteral("m_meetingTime"))->text()
                        == QStringLiteral("正在会议"));
        row = rows(view).value(QStringLiteral("需求评审（第二轮）"));
        XS_LocalControl::instance()->takeLog();
        row->findChild<QPushButton*>(QStringLiteral("m_addMeeting"))->click();
        QCOMPARE(calls(QStringLiteral("XS_MeetingScheduledConf::join")), QList<QVariantList>{QVariantList{confId}});
        QTRY_VERIFY(XS_CallFactory::getService()->isInCall());
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("app-meeting-joined"));

        // A second one is booked and cancelled from its row.
        KqModalWatcher watcher;
        watcher.acceptDialogs = true;
        book(page->topBar(), QStringLiteral("临时讨论"));
        QTRY_VERIFY(rows(view).contains(QStringLiteral("临时讨论")));
        rows(view).value(QStringLiteral("临时讨论"))->slotCancelMeeting();
        QVERIFY(watcher.texts.value(0).contains(QStringLiteral("是否取消会议")));
        QTRY_VERIFY(!rows(view).contains(QStringLiteral("临时讨论")));
        XS_LocalControl::instance()->setClock(QDateTime());
        KQ_Common_Clock::setNow(QDateTime());
    }

    void controllerRoads()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();

        // A contact selection (the contact controller's request, row 27) is booked as an ad-hoc
        // conference with the people chosen.
        QObject* contact = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Contact")).data();
        XS_LocalControl::instance()->takeLog();
        const QStringList chosen{QStringLiteral("+375291000002"), QStringLiteral("+375291000003")};
        QVERIFY(QMetaObject::invokeMethod(contact, "sigMeetingCall", Qt::DirectConnection, Q_ARG(int, 0),
                                          Q_ARG(QString, QStringLiteral("讨论")), Q_ARG(QStringList, chosen)));
        const QList<QVariantList> booked = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(booked.size(), 1);
        const auto info = booked.first().value(0).value<XS_MeetingManageConfInfo>();
        QCOMPARE(info.subject, QStringLiteral("讨论"));
        QCOMPARE(info.chairNumber, kAdmin);
        QCOMPARE(info.attendeeCount, 3);
        QStringList numbers;
        for (const XS_MeetingManagePartInfo& part : booked.first().value(1).value<QList<XS_MeetingManagePartInfo>>())
            numbers << part.number;
        QCOMPARE(numbers, chosen);
        // The backend answers and announces the new conference.
        QSignalSpy scheduled(schedule().data(), &XS_MeetingScheduleManager::sigNewConferenceScheduled);
        QTRY_COMPARE(scheduled.size(), 1);
        QVERIFY(schedule()->getConf(scheduled.first().first().toString()));

        // The template window in create mode and in view mode.
        meeting->slotCreateTemplate();
        auto* created = qobject_cast<KQ_Meeting_WMeetingTemplate*>(meeting->openWindow(QStringLiteral("createtemplate")));
        QVERIFY(created && created->isCreateMode() && QTest::qWaitForWindowExposed(created));
        KqUserRoad::screenshot(created, QStringLiteral("app-meeting-template-create"));
        XS_MeetingTemplateManagerSP templates;
        XS_MeetingFactory::getService()->getTemplateManager(templates);
        XS_MeetingTemplateInfo weekly;
        for (const XS_MeetingTemplateSP& t : templates->getTemplates())
            if (t->getInfo().name == QStringLiteral("周例会模板"))
                weekly = t->getInfo();
        QCOMPARE(weekly.name, QStringLiteral("周例会模板"));
        meeting->slotShowTemplateDetail(true, weekly);
        auto* viewed = qobject_cast<KQ_Meeting_WMeetingTemplate*>(meeting->openWindow(weekly.name));
        QVERIFY(viewed && !viewed->isCreateMode() && QTest::qWaitForWindowExposed(viewed));
        QCOMPARE(viewed->windowTitle(), QStringLiteral("模版详情"));
        KqUserRoad::screenshot(viewed, QStringLiteral("app-meeting-template-view"));
        created->close();
        viewed->close();

        // A past conference, as the history window asks for it (row 73).
        const XS_MeetingScheduledConfSP past = schedule()->getConf(QStringLiteral("C20003"));
        QVERIFY(past);
        QObject* history = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_History")).data();
        QVERIFY(QMetaObject::invokeMethod(history, "sigMeetingInfo", Qt::DirectConnection, Q_ARG(XS_MeetingScheduledConfSP, past)));
        auto* detail = qobject_cast<KQ_Meeting_WHistoryDetail*>(meeting->openWindow(QStringLiteral("C20003")));
        QVERIFY(detail && QTest::qWaitForWindowExposed(detail));
        QTRY_COMPARE(detail->findChild<QLabel*>(QStringLiteral("m_subjectEdit"))->text(), QStringLiteral("客户演示"));
        KqUserRoad::screenshot(detail, QStringLiteral("app-meeting-past-conference"));
        detail->close();
    }
};

KQ_TEST_MAIN(TestAppMeetings)

#include "tst_kq_app_meetings_xcb.moc"
