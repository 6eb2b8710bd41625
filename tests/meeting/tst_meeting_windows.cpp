// The template window (create, view, edit, remove), the past-conference window and the controller's
// window registry, against the local backend. KQ_SCREENSHOT_DIR=<folder> saves pictures of the windows.
#include "kq_common_instancemgr.h"
#include "kq_common_wcombobox.h"
#include "kq_localsession.h"
#include "kq_meeting.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_whistorydetail.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "kq_meetingworld.h"
#include "kq_modalwatcher.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace KqMeetingWorld;

namespace {

// A conference object of the test's own: what it holds and how it answers display().
class FakeConf : public XS_MeetingScheduledConf
{
public:
    // The getters for id and state read from this record as well, so a test changes the conference
    // by changing info alone.
    XS_MeetingManageConfInfo info;
    QVector<XS_MeetingManagePartInfo> parts;
    // Copied into the answer to display(). With 0 the history window loads the participants, with
    // 1 it shows its error text and closes.
    int displayResult = 0;
    // Counts the calls of display(), which lets the registry test prove that a second request for
    // the same conference did not build a second window.
    int displays = 0;

    QString getConfId() override { return info.conferenceId; }
    XS_MeetingManageConfInfo getConfInfo() override { return info; }
    QVector<XS_MeetingManagePartInfo> getParticipants() override { return parts; }
    int getState() override { return info.state; }
    int isChairman() override { return 0; }
    // Answers later, from the event loop, not during the call. The tests rely on that: right after
    // the window is made it still has no participants, and a window whose query will fail is still
    // registered.
    void display(int) override
    {
        ++displays;
        // Passing this as the context drops the queued answer if the conference is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // displayResult is read when the answer is delivered, not when display() was
                // called.
                XS_MeetingOperateRst rst;
                rst.result = displayResult;
                emit sigDispayResult(rst);
            },
            Qt::QueuedConnection);
    }
    // Nothing in these tests depends on changing, joining or cancelling a past conference, so
    // these do nothing and send no answer.
    void modify(const XS_MeetingManageConfInfo&, const QList<XS_MeetingManagePartInfo>&) override {}
    void join() override {}
    void cancel() override {}
};

// The participant list stays empty unless the test fills parts. The attendee count is fixed at 4
// and independent of that list, so the window can show 4 while it lists two people.
QSharedPointer<FakeConf> makePastConference(const QString& id, const QString& subject, const QString& chair, int media, int minutes, const QDateTime& start)
{
    auto conf = QSharedPointer<FakeConf>::create();
    conf->info.conferenceId = id;
    conf->info.subject = subject;
    conf->info.chairNumber = chair;
    conf->info.mediaType = media;
    conf->info.duration = minutes;
    conf->info.startTime = start;
    conf->info.attendeeCount = 4;
    conf->info.state = 3;
    return conf;
}

// The label must exist under that object name; the lookup result is used without a check.
QString text(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

// Template 2 of the test world: named Weekly, a video conference of 1 hour 30 minutes with two
// participants. It is read from the service at each call, so it reflects the current state of the
// world.
XS_MeetingTemplateInfo weekly()
{
    return XS_MeetingFactory::getService()->getTemplateManager()->getTemplate(2)->getInfo();
}

// Template 1, the one that can be neither renamed nor removed.
XS_MeetingTemplateInfo defaultTemplate()
{
    return XS_MeetingFactory::getService()->getTemplateManager()->getTemplate(1)->getInfo();
}

// Sets the number only; the other fields keep their defaults.
XS_MeetingManagePartInfo part(const QString& number)
{
    XS_MeetingManagePartInfo p;
    p.number = number;
    return p;
}

// What the window handed to the template manager or template: the record and the participants.
QPair<XS_MeetingTemplateInfo, QList<XS_MeetingManagePartInfo>> sent(const QString& op)
{
    // Without such a call the pair holds default values, so a comparison in the test fails instead
    // of the helper crashing. With several calls the last one counts.
    const QList<QVariantList> calls = KqLocalSession::takeCalls(op);
    if (calls.isEmpty())
        return {};
    const QVariantList args = calls.last();
    // The modify call has one argument ahead of the record, so record and participants are
    // arguments 1 and 2; for create they are 0 and 1. value() gives a default object if an
    // argument is absent.
    const int at = op.endsWith(QLatin1String("modify")) ? 1 : 0;
    return {args.value(at).value<XS_MeetingTemplateInfo>(), args.value(at + 1).value<QList<XS_MeetingManagePartInfo>>()};
}

} // namespace

class TestMeetingWindows : public QObject
{
    Q_OBJECT

private slots:
    // One watcher serves all tests and belongs to the test object. Its lists therefore grow from
    // test to test unless init() empties them.
    void initTestCase() { m_watcher = new KqModalWatcher(this); }

    void init()
    {
        // An empty result means the world did not start; the failed check then makes Qt Test skip
        // the test function. The lists are cleared after the start, so that a message raised while
        // starting is not counted.
        QVERIFY(!start().isEmpty());
        m_watcher->texts.clear();
        m_watcher->classes.clear();
    }

    void templateCreateMode()
    {
        // The window deletes itself once it is closed. QPointer turns null at that moment, which
        // is how these tests see that it is gone.
        QPointer<KQ_Meeting_WMeetingTemplate> window = new KQ_Meeting_WMeetingTemplate();
        window->showCreateMode();
        window->show();
        KqTest::saveScreenshot(window, QStringLiteral("meeting-template-create"));
        QCOMPARE(window->windowTitle(), QStringLiteral("新建模版"));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("m_countEdit"))->text(), QStringLiteral("3"));
        QCOMPARE(window->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_durTimeHour"))->text(), QStringLiteral("1小时"));
        QCOMPARE(window->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_durTimeMinute"))->text(), QStringLiteral("0分钟"));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("m_audioType"))->isChecked());
        // Empty name, then empty subject: refused with their texts, the window stays.
        window->slotSaveTemplate();
        // The name is checked before the subject: with both empty only the name is reported, and
        // the subject's turn comes once a name is set.
        window->findChild<QLineEdit*>(QStringLiteral("m_templetEdit"))->setText(QStringLiteral("Daily"));
        window->slotSaveTemplate();
        QCOMPARE(m_watcher->texts.size(), 2);
        QVERIFY(m_watcher->texts.at(0).contains(QStringLiteral("模版名称不能为空！")));
        QVERIFY(m_watcher->texts.at(1).contains(QStringLiteral("会议主题不能为空！")));
        QVERIFY(window);
        // Four participants with a count of 3 save a count of 5, video as the service offers 1.
        window->findChild<QLineEdit*>(QStringLiteral("m_subjectEdit"))->setText(QStringLiteral("Stand-up"));
        window->findChild<QRadioButton*>(QStringLiteral("m_videoType"))->setChecked(true);
        // The count field still says 3. With four rows the saved count becomes 4 + 1 = 5, while
        // the participant list itself keeps its four entries.
        window->personList()->memberModel()->addMembers({part(QString::fromLatin1(Alice)), part(QString::fromLatin1(Bob)),
                                                        part(QString::fromLatin1(Carol)), part(QString::fromLatin1(Zed))});
        KqLocalSession::takeCalls(QString());
        window->slotSaveTemplate();
        const auto created = sent(QStringLiteral("XS_MeetingTemplateManager::create"));
        QCOMPARE(created.first.name, QStringLiteral("Daily"));
        QCOMPARE(created.first.attendeeCount, 5);
        // 1 hour and 0 minutes, stored as minutes: 1 * 60 + 0.
        QCOMPARE(created.first.duration, 60);
        QCOMPARE(created.first.mediaType, 1);
        QCOMPARE(created.first.presetCode, 56);
        QCOMPARE(created.second.size(), 4);
        // Saved in create mode: the window is gone.
        QTRY_VERIFY(!window);
    }

    void templateDurationLimit()
    {
        KQ_Meeting_WMeetingTemplate* window = new KQ_Meeting_WMeetingTemplate();
        // False opens the template for editing, true for viewing. Saving from here leads to modify
        // instead of create.
        window->showTemplate(false, weekly());
        auto* hours = window->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_durTimeHour"));
        auto* minutes = window->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_durTimeMinute"));
        QCOMPARE(hours->text(), QStringLiteral("1小时"));
        QCOMPARE(minutes->text(), QStringLiteral("30分钟"));
        // 23 hours: the 50-minute row goes, 40 minutes is the most; back below 23 it returns.
        hours->setCurrentIndex(23);
        window->slotDurHour(23);
        // The signal plays the user's click on the box. The rows on offer are matched to the other
        // box at that point; further down the signal alone, without a slot call, changes the
        // number of rows.
        emit minutes->sigClickCombox();
        QCOMPARE(minutes->count(), 5);
        // The five rows left are 0, 10, 20, 30 and 40 minutes, so index 4 is 40.
        minutes->setCurrentIndex(4);
        window->slotDurMinute(4);
        emit hours->sigClickCombox();
        // 40 minutes still fit beside 23 hours, so the hours keep all rows from 0 to 23.
        QCOMPARE(hours->count(), 24);
        KqLocalSession::takeCalls(QString());
        window->slotSaveTemplate();
        // 23 * 60 + 40 = 1420 minutes, within the limit of 23 hours 45 minutes, which is 1425.
        QCOMPARE(sent(QStringLiteral("XS_MeetingTemplate::modify")).first.duration, 23 * 60 + 40);
        QCOMPARE(window->windowTitle(), QStringLiteral("模版详情"));   // saved in edit mode: view mode
        // Below 23 hours the 50-minute row comes back; after 50 minutes the hours offer 0 to 22.
        window->slotEditTemplate();
        // The save above switched to view mode, which is why editing is started again before the
        // boxes are changed.
        hours->setCurrentIndex(1);
        emit minutes->sigClickCombox();
        QCOMPARE(minutes->count(), 6);
        // Index 5 is the 50-minute row. It would pass the limit together with 23 hours, so the
        // hour list loses its last row and 23 rows remain.
        minutes->setCurrentIndex(5);
        emit hours->sigClickCombox();
        QCOMPARE(hours->count(), 23);
        // 23 hours 50 minutes set another way is refused with its text.
        hours->addItem(QStringLiteral("23小时"), 23);
        // The row just added comes after 0 to 22 and so has index 23. 23 * 60 + 50 = 1430 is above
        // 1425: saving checks the total itself and does not rely on what the lists offer.
        hours->setCurrentIndex(23);
        window->slotSaveTemplate();
        QVERIFY(m_watcher->texts.last().contains(QStringLiteral("会议时长不能超过23小时45分钟")));
        window->close();
    }

    void templateViewAndEdit()
    {
        QPointer<KQ_Meeting_WMeetingTemplate> window = new KQ_Meeting_WMeetingTemplate();
        window->showTemplate(true, weekly());
        window->show();
        KqTest::saveScreenshot(window, QStringLiteral("meeting-template-view"));
        QCOMPARE(window->windowTitle(), QStringLiteral("模版详情"));
        QCOMPARE(text(window, "m_showMeetingType"), QStringLiteral("视频会议"));
        QCOMPARE(text(window, "m_showDurTimeHour"), QStringLiteral("1小时"));
        QCOMPARE(text(window, "m_showDurTimeMinute"), QStringLiteral("30分钟"));
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("m_subjectEdit"))->isReadOnly());
        QVERIFY(!window->personList()->editStatus());
        // The service's participants; a display answer replaces the rows with its list.
        QTRY_COMPARE(window->personList()->memberModel()->rowCount(), 2);
        // A third row that the service does not know. The display answer reads the list again, so
        // the rows drop from three to two.
        window->personList()->memberModel()->addMember(part(QString::fromLatin1(Zed)));
        XS_MeetingOperateRst done;
        window->slotDispayResult(done);
        QCOMPARE(window->personList()->memberModel()->rowCount(), 2);
        // An empty answer leaves the rows.
        XS_LocalBackend::instance()->world().exec(QStringLiteral("DELETE FROM template_participants WHERE templateId = 2"));
        // The service has no participants for the template any more, so the two rows and this one
        // stay: 3.
        window->personList()->memberModel()->addMember(part(QString::fromLatin1(Zed)));
        window->slotDispayResult(done);
        QCOMPARE(window->personList()->memberModel()->rowCount(), 3);
        // Edit, then Cancel closes the window.
        window->slotEditTemplate();
        QCOMPARE(window->windowTitle(), QStringLiteral("编辑模版"));
        QVERIFY(window->personList()->editStatus());
        QVERIFY(!window->findChild<QLineEdit*>(QStringLiteral("m_templetEdit"))->isReadOnly());
        // Cancel does not lead back to the view, although the window was opened as one.
        window->findChild<QPushButton*>(QStringLiteral("m_cancel"))->click();
        QTRY_VERIFY(!window);
    }

    void defaultTemplateAndRemoval()
    {
        KQ_Meeting_WMeetingTemplate* window = new KQ_Meeting_WMeetingTemplate();
        window->showTemplate(true, defaultTemplate());
        window->slotEditTemplate();
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("m_templetEdit"))->isReadOnly());   // keeps its name
        // Showing the template again puts the same window back into view mode before the removal
        // is tried.
        window->showTemplate(true, defaultTemplate());
        window->slotRemoveTemplate();
        QCOMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("默认模板无法删除")));
        // The refusal comes from the window itself; no request reaches the template manager.
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplateManager::remove")).size(), 0);
        window->close();
        // Any other template goes at once, without a question, and the window closes.
        QPointer<KQ_Meeting_WMeetingTemplate> other = new KQ_Meeting_WMeetingTemplate();
        other->showTemplate(true, weekly());
        other->slotRemoveTemplate();
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplateManager::remove")).size(), 1);
        QTRY_VERIFY(!other);
        // Still the one message from the default template, so this removal raised none.
        QCOMPARE(m_watcher->texts.size(), 1);
    }

    void mediaTypesOfTheService()
    {
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("0,4"));
        // The radio buttons are set up when the window is constructed, so the setting has to be in
        // place first and each setting needs a window of its own. Types 0 and 4 are both voice.
        KQ_Meeting_WMeetingTemplate voiceOnly;
        QVERIFY(voiceOnly.findChild<QRadioButton*>(QStringLiteral("m_audioType"))->isEnabled());
        QVERIFY(!voiceOnly.findChild<QRadioButton*>(QStringLiteral("m_videoType"))->isEnabled());
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("2"));
        KQ_Meeting_WMeetingTemplate videoOnly;
        videoOnly.showCreateMode();
        QVERIFY(!videoOnly.findChild<QRadioButton*>(QStringLiteral("m_audioType"))->isEnabled());
        // Create mode normally starts with audio; when the service offers no voice type, it starts
        // with video instead.
        QVERIFY(videoOnly.findChild<QRadioButton*>(QStringLiteral("m_videoType"))->isChecked());
        videoOnly.findChild<QLineEdit*>(QStringLiteral("m_templetEdit"))->setText(QStringLiteral("V"));
        videoOnly.findChild<QLineEdit*>(QStringLiteral("m_subjectEdit"))->setText(QStringLiteral("V"));
        videoOnly.slotSaveTemplate();
        QCOMPARE(sent(QStringLiteral("XS_MeetingTemplateManager::create")).first.mediaType, 2);   // no 1 offered
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QString());
        KQ_Meeting_WMeetingTemplate none;
        QVERIFY(!none.findChild<QRadioButton*>(QStringLiteral("m_audioType"))->isEnabled());
        QVERIFY(!none.findChild<QRadioButton*>(QStringLiteral("m_videoType"))->isEnabled());
    }

    void pastConference_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("chair");
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shownSubject");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("duration");
        // A subject with this tag followed by a chat id is not shown as it is. The window shows
        // the chat's name, or, if there is no such chat, a title made from the chair's name.
        const QString tag = QStringLiteral("0fxx1grr2");
        QTest::newRow("plain") << "Retro" << "" << 0 << 90 << "Retro" << "语音会议" << "1小时30分钟";
        // Chat T5001 exists and is called Weekend. Media type 4 is shown as voice, and 45 minutes
        // keep their zero hours.
        QTest::newRow("chat") << "x" + tag + "T5001" << QString::fromLatin1(Alice) << 4 << 45 << "Weekend" << "语音会议" << "0小时45分钟";
        // No chat T7777, so the title is built from the name of the chair's account. Types 1 and 2
        // are both shown as video.
        QTest::newRow("gone chat") << "x" + tag + "T7777" << QString::fromLatin1(Bob) << 1 << 60 << "Bob的即时会议" << "视频会议" << "1小时0分钟";
        // This chair has no name to show, so the part of the address before the @ is used.
        QTest::newRow("SIP chair") << "x" + tag + "T7777" << "ghost@elsewhere.example" << 2 << 60 << "ghost的即时会议" << "视频会议" << "1小时0分钟";
    }

    void pastConference()
    {
        QFETCH(QString, subject);
        QFETCH(QString, chair);
        QFETCH(int, media);
        QFETCH(int, minutes);
        QFETCH(QString, shownSubject);
        QFETCH(QString, type);
        QFETCH(QString, duration);
        const QSharedPointer<FakeConf> conf = makePastConference(QStringLiteral("P1"), subject, chair, media, minutes,
                                                             QDateTime(QDate(2014, 3, 5), QTime(9, 5)));
        conf->parts = {part(QString::fromLatin1(Alice)), part(QString::fromLatin1(Bob))};
        QPointer<KQ_Meeting_WHistoryDetail> window = new KQ_Meeting_WHistoryDetail(conf);
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("会议详情"));
        QCOMPARE(text(window, "m_subjectEdit"), shownSubject);
        QCOMPARE(text(window, "m_showMeetingType"), type);
        QCOMPARE(text(window, "m_durTime"), duration);
        // The time is padded with zeros, 09:05, but the date is not: 2014-3-5.
        QCOMPARE(text(window, "m_startTimeEdit"), QStringLiteral("09:05"));
        QCOMPARE(text(window, "m_dateEdit"), QStringLiteral("2014-3-5"));
        QCOMPARE(text(window, "m_countEdit"), QStringLiteral("4"));
        // The answer to display() is still queued here, because no event loop has run since the
        // window was made.
        QCOMPARE(window->personList()->memberModel()->rowCount(), 0);
        // The display answer brings the participants.
        QTRY_COMPARE(window->personList()->memberModel()->rowCount(), 2);
        QVERIFY(!window->personList()->editStatus());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("m_meetingRecord"))->isHidden());
        if (QTest::currentDataTag() == QLatin1String("chat"))
            KqTest::saveScreenshot(window, QStringLiteral("meeting-past-conference"));
        // After a good answer the window stays open, so the test has to delete it.
        delete window;
    }

    void pastConferenceFailure()
    {
        const QSharedPointer<FakeConf> conf = makePastConference(QStringLiteral("P2"), QStringLiteral("Retro"), QString(), 0, 30, QDateTime::currentDateTime());
        // Set before the window is built, because the window asks for the details by itself.
        conf->displayResult = 1;
        QPointer<KQ_Meeting_WHistoryDetail> window = new KQ_Meeting_WHistoryDetail(conf);
        window->show();
        // Once the window is gone its message has been raised as well, so the count below needs no
        // waiting.
        QTRY_VERIFY(!window);
        QCOMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("查询会议详情失败！")));
    }

    void registryOneWindowPerKey()
    {
        // The controller is shared by the whole test program. Windows left open by an earlier test
        // would otherwise be found under the keys used here.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        meeting->slotShowTemplateDetail(true, weekly());
        // A template window is filed under the template's name, a conference window under the
        // conference id, and the window for a new template under one fixed key.
        QObject* first = meeting->openWindow(QStringLiteral("Weekly"));
        QVERIFY(first);
        // Asking for editing while the view is open raises the view.
        meeting->slotShowTemplateDetail(false, weekly());
        QCOMPARE(meeting->openWindow(QStringLiteral("Weekly")), first);
        QCOMPARE(qobject_cast<QWidget*>(first)->windowTitle(), QStringLiteral("模版详情"));
        meeting->slotCreateTemplate();
        QVERIFY(meeting->openWindow(QStringLiteral("createtemplate")));
        // Closed, the key opens a new window.
        QPointer<QObject> closing = first;
        // first dangles once the window is destroyed. From here on only closing may be asked
        // whether it still exists.
        qobject_cast<QWidget*>(first)->close();
        QTRY_VERIFY(!closing);
        QVERIFY(!meeting->openWindow(QStringLiteral("Weekly")));
        // The same request that only raised the open view before now builds a window in edit mode,
        // because the key is free.
        meeting->slotShowTemplateDetail(false, weekly());
        QVERIFY(meeting->openWindow(QStringLiteral("Weekly")));
        QCOMPARE(qobject_cast<QWidget*>(meeting->openWindow(QStringLiteral("Weekly")))->windowTitle(), QStringLiteral("编辑模版"));
        // Past conferences: none for a null pointer; one that fails closes behind its message and is
        // forgotten.
        meeting->slotShowHistoryDetail(XS_MeetingScheduledConfSP());
        const QSharedPointer<FakeConf> failing = makePastConference(QStringLiteral("P3"), QStringLiteral("x"), QString(), 0, 30, QDateTime::currentDateTime());
        failing->displayResult = 1;
        meeting->slotShowHistoryDetail(failing);
        // The window is registered as soon as the call returns; the failing answer arrives with
        // the next run of the event loop and takes it out again.
        QVERIFY(meeting->openWindow(QStringLiteral("P3")));
        QTRY_VERIFY(!meeting->openWindow(QStringLiteral("P3")));
        const QSharedPointer<FakeConf> fine = makePastConference(QStringLiteral("P4"), QStringLiteral("x"), QString(), 0, 30, QDateTime::currentDateTime());
        meeting->slotShowHistoryDetail(fine);
        meeting->slotShowHistoryDetail(fine);
        // Two requests but one query: the second request found the window filed under P4.
        QCOMPARE(fine->displays, 1);
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();   // the controller deletes what is open
    }

private:
    // Owned by the test object through its parent, so no test deletes it.
    KqModalWatcher* m_watcher = nullptr;
};

KQ_TEST_MAIN(TestMeetingWindows)
#include "tst_meeting_windows.moc"
