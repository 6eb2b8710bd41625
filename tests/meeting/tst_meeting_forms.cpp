// The booking form, the join window and the conference detail window against the local backend,
// with the meeting clock fixed: the proposed start, the checks in their order, the duration
// cross-trim, the start's lists as a time of day in every language, the records booked, changed and stored as templates, and the detail window's modes.
// KQ_SCREENSHOT_DIR=<folder> saves pictures of the windows.
#include "kq_common_clock.h"
#include "kq_common_wcombobox.h"
#include "kq_localsession.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_waddmeeting.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_meeting_wdetail.h"
#include "kq_meetingworld.h"
#include "kq_modalwatcher.h"
#include "kq_model_callstate.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

using namespace KqMeetingWorld;

namespace {

const QString alice = QString::fromLatin1(Alice);
const QString bob = QString::fromLatin1(Bob);

// Looks the widget up by object name and type through the whole tree below w. The result is null
// when either differs, and the callers use it unchecked, so renaming a widget in a form means
// changing the name here too.
template <typename T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

// A participant with nothing but a number; the other fields keep their defaults, so the role of
// chair is not set here.
XS_MeetingManagePartInfo part(const QString& number)
{
    XS_MeetingManagePartInfo p;
    p.number = number;
    return p;
}

// Returns the logged calls of one operation, an entry for each call with its arguments by
// position, and takes them out of the log. An empty name is used before an action to throw away
// what earlier steps logged, so the counts that follow belong to that action.
QList<QVariantList> calls(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

// The texts of a combo's rows.
QStringList rows(KQ_Common_WComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemData(i, Qt::DisplayRole).toString());
    return out;
}

// The record comes back by value, so a test can change its state or times and hand it to a window.
// The result of getConf is used unchecked: id has to name a conference of the local world, such as
// C1.
XS_MeetingManageConfInfo conferenceRecord(const QString& id)
{
    return XS_MeetingFactory::getService()->getScheduleManager()->getConf(id)->getConfInfo();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init and cleanup run around each row. Because
// Q_OBJECT stands in a .cpp file, the generated .moc has to be included after the class.
class TestMeetingForms : public QObject
{
    Q_OBJECT

private slots:
    // One watcher serves the whole run and is owned by the test object. It collects the texts of
    // the message windows, which the tests count and search.
    void initTestCase() { m_watcher = new KqModalWatcher(this); }

    void init()
    {
        // Starts the meeting world; an empty answer fails init, and Qt Test then leaves out the
        // test itself instead of running it without a world.
        QVERIFY(!start().isEmpty());
        // The watcher outlives the single test, so its lists are emptied here; otherwise a count
        // such as texts.size() == 1 would include messages of the test before.
        m_watcher->texts.clear();
        m_watcher->classes.clear();
    }

    // The clock is shared by the whole process. Handing it an invalid time after each test keeps a
    // time fixed by one test from reaching the next.
    void cleanup() { KQ_Common_Clock::setNow(QDateTime()); }

    // The proposed start is the next ten-minute mark after now. 10:12 gives 10:20, and 10:50,
    // which is already on a mark, moves on to 11:00. Near midnight the step carries into the date:
    // 23:55 gives 0:00 of the following day, and on 31 December also the next month and year.
    void proposedStart_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("start");
        QTest::newRow("10:12") << QDateTime(QDate(2026, 3, 15), QTime(10, 12)) << "2026-03-15" << "10时 20分";
        QTest::newRow("10:50") << QDateTime(QDate(2026, 3, 15), QTime(10, 50)) << "2026-03-15" << "11时 0分";
        QTest::newRow("23:55") << QDateTime(QDate(2026, 3, 15), QTime(23, 55)) << "2026-03-16" << "0时 0分";
        QTest::newRow("new year's eve") << QDateTime(QDate(2026, 12, 31), QTime(23, 55)) << "2027-01-01" << "0时 0分";
    }

    void proposedStart()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, start);
        // The clock has to be fixed before initNewMeeting, which takes the proposed date and start
        // from it.
        KQ_Common_Clock::setNow(now);
        KQ_Meeting_WCreateMeeting form;
        form.initNewMeeting();
        QCOMPARE(child<QLineEdit>(&form, "m_dateEdit")->text(), date);
        // The hour and the minute are two combos; their texts are joined with a blank to match the
        // column, so "10时" and "20分" compare as "10时 20分".
        QCOMPARE(child<KQ_Common_WComboBox>(&form, "m_startTimeHour")->text() + QLatin1Char(' ')
                     + child<KQ_Common_WComboBox>(&form, "m_startTimeMinute")->text(),
                 start);
        // The user's own entry first, the chair; the subject from the own name.
        QList<XS_MeetingManagePartInfo> parts;
        form.personList()->memberModel()->partInfos(parts);
        QCOMPARE(parts.first().number, alice);
        QCOMPARE(parts.first().role, 1);
        QCOMPARE(child<QLineEdit>(&form, "m_subjectEdit")->text(), QStringLiteral("Alice的会议"));
    }

    // The first row breaks two rules at once, an empty subject and yesterday's date. The refusal
    // it expects is the one for the subject, which fixes the order of the checks. The other
    // refused rows break one rule each.
    void bookingChecks_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("refusal");   // "" = booked
        // Has to be the same day as the clock set in bookingChecks, because the rows count from
        // it.
        const QDate today(2026, 3, 15);
        QTest::newRow("empty subject first") << "" << today.addDays(-1) << 0 << 0 << "请填写会议主题";
        // The subject is not trimmed before the check: two blanks pass as a subject and the
        // meeting is booked.
        QTest::newRow("blanks are a subject") << "  " << today << 10 << 10 << "";
        QTest::newRow("earlier minute") << "x" << today << 10 << 0 << "预订会议的时间必须晚于当前时间";
        QTest::newRow("the current minute") << "x" << today << 10 << 10 << "";
        QTest::newRow("yesterday") << "x" << today.addDays(-1) << 23 << 50 << "预订会议的时间必须晚于当前时间";
        // The last day that can be booked is the one before the same date next year. With today at
        // 2026-03-15, 2027-03-14 passes and 2027-03-15 is refused.
        QTest::newRow("day before a year") << "x" << QDate(2027, 3, 14) << 9 << 0 << "";
        QTest::newRow("a year ahead") << "x" << QDate(2027, 3, 15) << 9 << 0 << "会议日期不能大于一年";
        QTest::newRow("more than a year") << "x" << QDate(2027, 4, 1) << 9 << 0 << "会议日期不能大于一年";
        QTest::newRow("two years") << "x" << QDate(2028, 1, 1) << 9 << 0 << "会议日期不能大于一年";
    }

    void bookingChecks()
    {
        QFETCH(QString, subject);
        QFETCH(QDate, date);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, refusal);
        // The 40 seconds are there for the row "the current minute": its start of 10:10:00 is
        // already 40 seconds past, yet it is booked, so the comparison has to go by whole minutes.
        // 10:00 is refused.
        KQ_Common_Clock::setNow(QDateTime(QDate(2026, 3, 15), QTime(10, 10, 40)));
        KQ_Meeting_WCreateMeeting form;
        form.show();
        form.initNewMeeting();
        // The row's values go in after initNewMeeting, which fills in a subject, a date and a
        // start of its own and would overwrite them.
        child<QLineEdit>(&form, "m_subjectEdit")->setText(subject);
        form.slotSelectDate(date);
        child<KQ_Common_WComboBox>(&form, "m_startTimeHour")->setCurrentIndex(hour);
        // The minute combo has a row for every ten minutes, so minute 50 is row 5. The data rows
        // must therefore use multiples of ten; the hour is its own row number.
        child<KQ_Common_WComboBox>(&form, "m_startTimeMinute")->setCurrentIndex(minute / 10);
        calls(QString());
        form.slotCreateMeeting();
        const QList<QVariantList> booked = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        // A booking gives one logged call, no message, and a hidden form. A refusal gives no call,
        // exactly one message, since the checks stop at the first that fails, and a form that
        // stays open for correction.
        if (refusal.isEmpty()) {
            QCOMPARE(booked.size(), 1);
            QCOMPARE(m_watcher->texts.size(), 0);
            QVERIFY(form.isHidden());
            QCOMPARE(booked.first().value(0).value<XS_MeetingManageConfInfo>().startTime, QDateTime(date, QTime(hour, minute)));
        } else {
            QCOMPARE(booked.size(), 0);
            QCOMPARE(m_watcher->texts.size(), 1);
            QVERIFY2(m_watcher->texts.first().contains(refusal), qPrintable(m_watcher->texts.first()));
            QVERIFY(form.isVisible());
        }
    }

    void bookedRecord()
    {
        // Today's date with a fixed 08:00 keeps the proposed start at 08:10 of the same day,
        // whatever the real time of the run; started at 23:55 the proposal would move to tomorrow.
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate(), QTime(8, 0)));
        KQ_Meeting_WCreateMeeting form;
        form.show();
        form.initNewMeeting();
        // The first template ("default": an hour) is current; choose none.
        child<KQ_Common_WComboBox>(&form, "m_templetBox")->setCurrentIndex(-1);
        child<QLineEdit>(&form, "m_countEdit")->clear();
        child<QRadioButton>(&form, "m_videoType")->setChecked(true);
        form.personList()->memberModel()->addMember(part(bob));
        calls(QString());
        form.slotCreateMeeting();
        const QList<QVariantList> booked = calls(QStringLiteral("XS_MeetingScheduleManager::book"));
        QCOMPARE(booked.size(), 1);
        const auto info = booked.first().value(0).value<XS_MeetingManageConfInfo>();
        QCOMPARE(info.immediate, 0);
        QCOMPARE(info.presetCode, 56);
        QCOMPARE(info.presetFlag, 1);
        // With no template chosen the record carries the largest signed 32-bit integer in place of
        // a template id.
        QCOMPARE(info.templateId, 2147483647);
        // The count emptied, then a person added: it counts the two listed.
        QCOMPARE(info.attendeeCount, 2);
        QCOMPARE(info.mediaType, 1);   // the service offers 1
        QCOMPARE(info.duration, 60);
        QCOMPARE(info.chairNumber, alice);
        QCOMPARE(info.language, QStringLiteral("zh-CN"));
        // The second argument of book is the participant list, with Alice's own entry first as the
        // chair and Bob after her.
        const auto parts = booked.first().value(1).value<QList<XS_MeetingManagePartInfo>>();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.first().role, 1);
        // A world that offers only the second video kind books 2; audio books 0.
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("0,2"));
        // A new form is built after each change of the offered media types, so the form made under
        // the earlier setting plays no part in the checks.
        KQ_Meeting_WCreateMeeting other;
        other.show();
        other.initNewMeeting();
        child<QRadioButton>(&other, "m_videoType")->setChecked(true);
        // fillConfInfo builds the record from the widgets without booking, so both kinds can be
        // read from the same form one after the other.
        QCOMPARE(other.fillConfInfo().mediaType, 2);
        child<QRadioButton>(&other, "m_audioType")->setChecked(true);
        QCOMPARE(other.fillConfInfo().mediaType, 0);
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("4"));
        KQ_Meeting_WCreateMeeting none;
        // The offered list holds neither 0 for audio nor 1 or 2 for video, so both buttons are
        // off. The constructor has settled this already; initNewMeeting is not called on this
        // form.
        QVERIFY(!child<QRadioButton>(&none, "m_audioType")->isEnabled());
        QVERIFY(!child<QRadioButton>(&none, "m_videoType")->isEnabled());
    }

    // The start's lists give a time of day, never the duration's words for a length beside them:
    // in a translation "9 h" "10 min" read as the duration below; Chinese keeps its 时 and 分.
    void startListsReadAsATimeOfDay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("nineTen");   // the start rows of 9 and 10
        QTest::addColumn<QString>("detailStart");   // the details' start of a 09:10 conference
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("9时 10分") << QStringLiteral("9时 10分");
        // The blank in "09 :10" is the one the test puts between two combo rows, "09" and ":10".
        // The detail window shows the same start as "09:10" without a blank, so there the whole
        // time stands in one label and the other is empty or hidden.
        for (const char* language : {"en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << language << QStringLiteral("09 :10") << QStringLiteral("09:10");
    }

    void startListsReadAsATimeOfDay()
    {
        QFETCH(QString, language);
        QFETCH(QString, nineTen);
        QFETCH(QString, detailStart);
        QTranslator translator;
        // Chinese is the language of the source texts and needs no translator. For the others a
        // failed load stops the row here, before the Chinese texts could be compared with a
        // translation.
        if (language != QLatin1String("zh_CN")) {
            QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        // Built after the translator is installed, so that the rows filled in by the constructor
        // are in the language under test.
        KQ_Meeting_WCreateMeeting form;
        const QStringList startHours = rows(child<KQ_Common_WComboBox>(&form, "m_startTimeHour"));
        const QStringList startMinutes = rows(child<KQ_Common_WComboBox>(&form, "m_startTimeMinute"));
        const QStringList lengthHours = rows(child<KQ_Common_WComboBox>(&form, "m_durTimeHour"));
        const QStringList lengthMinutes = rows(child<KQ_Common_WComboBox>(&form, "m_durTimeMinute"));
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate(), QTime(8, 0)));
        KQ_Meeting_WDetail detail(QStringLiteral("C1"));
        detail.show();
        XS_MeetingManageConfInfo info = conferenceRecord(QStringLiteral("C1"));
        // Both parts are chosen to tell the formats apart: hour 9 shows whether a leading zero is
        // added ("09" in the translations, "9时" in Chinese), and minute 10 is a row of the combo
        // as well.
        info.startTime = QDateTime(QDate::currentDate().addDays(1), QTime(9, 10));
        info.duration = 60;
        detail.showDetail(true, info);
        QStringList shownStart;
        for (const char* name : {"m_showStartHour", "m_showStartMinute"}) {
            const auto* label = child<QLabel>(&detail, name);
            // isVisible also depends on the window being shown, hence detail.show() above. Leaving
            // out hidden and empty labels lets one expected text cover both the one-label and the
            // two-label form.
            if (label->isVisible() && !label->text().isEmpty())
                shownStart << label->text();
        }
        // Taken out before the first comparison, because a failing QCOMPARE returns from the
        // method at once. For Chinese it was never installed, and the call merely returns false.
        QCoreApplication::removeTranslator(&translator);
        // Row 9 is nine o'clock and row 1 is ten minutes. value() gives an empty string for a
        // missing row, so a list that is too short fails the comparison instead of stopping the
        // program.
        QCOMPARE(startHours.value(9) + QLatin1Char(' ') + startMinutes.value(1), nineTen);
        QCOMPARE(shownStart.join(QLatin1Char(' ')), detailStart);
        // Compares the rows for the same number, up to the shorter list: "9时" as a time of day
        // must differ from "9小时" as a length, in each language.
        for (int n = 0; n < qMin(startHours.size(), lengthHours.size()); ++n)
            QVERIFY2(startHours.at(n) != lengthHours.at(n), qPrintable(startHours.at(n)));
        for (int n = 0; n < qMin(startMinutes.size(), lengthMinutes.size()); ++n)
            QVERIFY2(startMinutes.at(n) != lengthMinutes.at(n), qPrintable(startMinutes.at(n)));
    }

    // The longest duration is 23 hours 45 minutes, so each combo offers only what still fits
    // beside the other's value. With 50 minutes the hours end at 22, since 23:50 is too long; with
    // 10 minutes 23 is back. With 23 hours the minutes end at 40, and with 2 hours they reach 50
    // again.
    void durationCrossTrim()
    {
        KQ_Meeting_WCreateMeeting form;
        auto* hours = child<KQ_Common_WComboBox>(&form, "m_durTimeHour");
        auto* minutes = child<KQ_Common_WComboBox>(&form, "m_durTimeMinute");
        minutes->setCurrentIndex(5);   // 50 minutes
        // Emitted by hand in place of the user's click on the combo; the list is trimmed in answer
        // to this signal, so it has to come before the rows are read.
        emit hours->sigClickCombox();
        QCOMPARE(rows(hours).last(), QStringLiteral("22小时"));
        minutes->setCurrentIndex(1);
        emit hours->sigClickCombox();
        QCOMPARE(rows(hours).last(), QStringLiteral("23小时"));
        hours->setCurrentIndex(23);
        emit minutes->sigClickCombox();
        QCOMPARE(rows(minutes).last(), QStringLiteral("40分钟"));
        hours->setCurrentIndex(2);
        emit minutes->sigClickCombox();
        QCOMPARE(rows(minutes).last(), QStringLiteral("50分钟"));
    }

    void templatesInTheForm()
    {
        // A template of 23 hours 50 minutes (only a template can say so) is refused on booking and
        // on saving as template; its video type is checked.
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate(), QTime(8, 0)));
        // 1430 minutes are 23 × 60 + 50, five more than the limit. The table is changed before the
        // form is built and loads its templates.
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE templates SET duration = 1430 WHERE name = 'Weekly'"));
        KQ_Meeting_WCreateMeeting form;
        form.show();
        form.initNewMeeting();
        auto* box = child<KQ_Common_WComboBox>(&form, "m_templetBox");
        // The service's built-in "default" is shown in the window's language; the user's own
        // template names as given.
        QCOMPARE(rows(box), (QStringList{"默认模板", "Weekly"}));
        box->setCurrentIndex(1);
        // The slot that fills the form from a template is called directly with the row number; row
        // 1 is "Weekly", as the list above shows.
        form.slotShowTemplateToUI(1);
        QCOMPARE(child<QLineEdit>(&form, "m_subjectEdit")->text(), QStringLiteral("Weekly"));
        QCOMPARE(child<QLineEdit>(&form, "m_countEdit")->text(), QStringLiteral("5"));
        QVERIFY(child<QRadioButton>(&form, "m_videoType")->isChecked());
        // The template's participants after the user's own entry, which stays the chair.
        QList<XS_MeetingManagePartInfo> parts;
        form.personList()->memberModel()->partInfos(parts);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).number, alice);
        QCOMPARE(parts.at(0).role, 1);
        QCOMPARE(parts.at(1).number, bob);
        calls(QString());
        form.slotCreateMeeting();
        QCOMPARE(calls(QStringLiteral("XS_MeetingScheduleManager::book")).size(), 0);
        QVERIFY(m_watcher->texts.last().contains(QStringLiteral("会议时长不能超过23小时45分钟")));
        // Saved as a template, the dialog's name; video is 1 when the service offers it.
        child<KQ_Common_WComboBox>(&form, "m_durTimeMinute")->setCurrentIndex(0);
        // With the minutes on row 0 the duration falls from 23:50 to 23:00, within the limit, so
        // saving can go through.
        m_watcher->texts.clear();
        // The save dialog is answered with a name by the test.
        QTimer::singleShot(50, this, [] {
            // Runs inside the event loop of the modal dialog that slotSaveTemplet opens. It has to
            // be scheduled beforehand, because the test's next statement is not reached until that
            // dialog closes.
            if (auto* dialog = QApplication::activeModalWidget()) {
                dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Late"));
                // Called by name through the meta-object system, since the pointer is a plain
                // QWidget and does not declare slotOk.
                QMetaObject::invokeMethod(dialog, "slotOk");
            }
        });
        // While paused the watcher leaves the save dialog to the timer above, which has to type
        // the name first. It is resumed right after, so later messages are recorded again.
        m_watcher->pause(true);
        form.slotSaveTemplet();
        m_watcher->pause(false);
        const QList<QVariantList> created = calls(QStringLiteral("XS_MeetingTemplateManager::create"));
        QCOMPARE(created.size(), 1);
        const auto info = created.first().value(0).value<XS_MeetingTemplateInfo>();
        QCOMPARE(info.name, QStringLiteral("Late"));
        QCOMPARE(info.mediaType, 1);
        // 1380 minutes, the 23 hours left after the minutes were set to 0, and not the 1430 of the
        // template that filled the form.
        QCOMPARE(info.duration, 23 * 60);
        // The own entry is no part of a template.
        QCOMPARE(created.first().value(1).value<QList<XS_MeetingManagePartInfo>>().size(), 1);
    }

    // Cancelling empties the participants, the date, with its text and its value, and the template
    // list, so a later opening starts from initNewMeeting again. The subject is the one entry here
    // that survives.
    void cancelKeepsTheSubject()
    {
        KQ_Meeting_WCreateMeeting form;
        form.show();
        form.initNewMeeting();
        child<QLineEdit>(&form, "m_subjectEdit")->setText(QStringLiteral("Kept"));
        form.personList()->memberModel()->addMember(part(bob));
        KqTest::saveScreenshot(&form, QStringLiteral("meeting-booking"));
        child<QPushButton>(&form, "m_cancel")->click();
        QVERIFY(form.isHidden());
        QCOMPARE(child<QLineEdit>(&form, "m_subjectEdit")->text(), QStringLiteral("Kept"));
        QCOMPARE(form.personList()->memberModel()->rowCount(), 0);
        QVERIFY(child<QLineEdit>(&form, "m_dateEdit")->text().isEmpty());
        QVERIFY(!form.selectedDate().isValid());
        QCOMPARE(child<KQ_Common_WComboBox>(&form, "m_templetBox")->count(), 0);
    }

    void joinWindow()
    {
        KQ_Meeting_WAddMeeting join;
        join.show();
        auto* id = child<QLineEdit>(&join, "m_editID");
        auto* password = child<QLineEdit>(&join, "m_editPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Both empty: only the number is asked for.
        join.slotAddMeeting();
        QCOMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("请填写会议ID")));
        // The blanks around the number are deliberate: they get past the check for an empty number
        // and show later that the text is passed on untrimmed.
        id->setText(QStringLiteral(" C1 "));
        join.slotAddMeeting();
        QVERIFY(m_watcher->texts.last().contains(QStringLiteral("请填写会议密码")));
        password->setText(QStringLiteral("111111"));
        calls(QString());
        join.slotAddMeeting();
        const QList<QVariantList> joins = calls(QStringLiteral("XS_MeetingService::joinConference"));
        QCOMPARE(joins.size(), 1);
        QCOMPARE(joins.first().value(0).toString(), QStringLiteral(" C1 "));   // as typed
        QCOMPARE(joins.first().value(2).toInt(), 0);
        QVERIFY(join.isHidden());
        // Both fields are emptied once the join is sent, so neither the number nor the password is
        // there when the window is opened again.
        QVERIFY(id->text().isEmpty() && password->text().isEmpty());
        // The service knows no conference " C1 ": its failure comes back to the hidden window.
        QTRY_COMPARE(m_watcher->texts.size(), 3);
        QVERIFY(m_watcher->texts.last().contains(QStringLiteral("加入会议失败")));
        // The service's failure, whoever started the join (a link too).
        m_watcher->texts.clear();
        // A first value other than 0 marks the join as failed. The event arrives through the event
        // loop, which is why the message is awaited.
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigJoinResult"), {1, 11026});
        QTRY_COMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("加入会议失败")));
        // During a call the call comes first, even with empty fields.
        m_watcher->texts.clear();
        const XS_CallCallSP call = XS_CallFactory::getService()->makeAudioCall(bob, QString());
        // Starting the call is not enough: the peer has to answer before isInCall turns true, and
        // the check in slotAddMeeting depends on that.
        XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
        QTRY_VERIFY(XS_CallFactory::getService()->isInCall());
        join.slotAddMeeting();
        // Both fields are still empty from the join above, so without the call check coming first
        // the message would ask for the number.
        QCOMPARE(m_watcher->texts.size(), 1);
        QVERIFY(m_watcher->texts.first().contains(QStringLiteral("您正在通话中。。。")));
    }

    // The expected text lists the shown parts in the order of the table in detailActions, joined
    // by blanks. The chair sees the admin part in all four states, edit and cancel only in states
    // 0 and 1. Joining is offered in state 2 alone, to chair and guest alike.
    void detailActions_data()
    {
        QTest::addColumn<bool>("chair");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");   // of admin, edit, cancel, join
        QTest::newRow("chair, not started") << true << 0 << "admin edit cancel";
        QTest::newRow("chair, not started (1)") << true << 1 << "admin edit cancel";
        QTest::newRow("chair, running") << true << 2 << "admin join";
        QTest::newRow("chair, ended") << true << 3 << "admin";
        QTest::newRow("guest, running") << false << 2 << "join";
        QTest::newRow("guest, not started") << false << 0 << "";
        QTest::newRow("guest, ended") << false << 3 << "";
    }

    void detailActions()
    {
        QFETCH(bool, chair);
        QFETCH(int, state);
        QFETCH(QString, shown);
        KQ_Meeting_WDetail window(QStringLiteral("C1"));
        window.show();
        XS_MeetingManageConfInfo info = conferenceRecord(QStringLiteral("C1"));
        // Changes the test's own copy of the record; the window shows the state it is given, so no
        // conference has to be started or ended for this.
        info.state = state;
        window.showDetail(chair, info);
        QStringList visible;
        const QList<QPair<QString, QWidget*>> parts{{"admin", child<QWidget>(&window, "m_adimnWidget")},
                                                    {"edit", child<QPushButton>(&window, "m_editeMeeting")},
                                                    {"cancel", child<QPushButton>(&window, "m_cancelMeeting")},
                                                    {"join", child<QPushButton>(&window, "m_addMeeting")}};
        // isHidden tells whether the part itself was hidden, unlike isVisible, which would also be
        // false when a parent is not shown.
        for (const auto& [name, w] : parts)
            if (!w->isHidden())
                visible.append(name);
        QCOMPARE(visible.join(QLatin1Char(' ')), shown);
        QVERIFY(child<QPushButton>(&window, "m_endMeeting")->isHidden());
        // Compares two truth values: the label has to be filled for the chair and empty for a
        // guest, so a password shown to a guest fails the row.
        QCOMPARE(child<QLabel>(&window, "m_showAdminPasword")->text().isEmpty(), !chair);
        QCOMPARE(window.windowTitle(), QStringLiteral("会议详情"));
        if (chair && state == 0)
            KqTest::saveScreenshot(&window, QStringLiteral("meeting-detail"));
    }

    void detailFormAndSave()
    {
        KQ_Common_Clock::setNow(QDateTime(QDate::currentDate(), QTime(8, 0)));
        KQ_Meeting_WDetail window(QStringLiteral("C1"));
        window.show();
        XS_MeetingManageConfInfo info = conferenceRecord(QStringLiteral("C1"));
        // Five past nine and 45 minutes are values the ten-minute combos cannot hold, while the
        // labels of the detail mode can show them.
        const QDateTime start(QDate::currentDate().addDays(1), QTime(9, 5));
        info.startTime = start;
        // Durations are in minutes: 105 is one hour and 45 minutes, so the minute label shows the
        // remainder, 45.
        info.duration = 45 + 60;
        info.templateId = 77;   // no such template
        info.attendeeCount = 3;
        window.showDetail(true, info);
        QCOMPARE(child<QLabel>(&window, "m_showStartMinute")->text(), QStringLiteral("5分"));
        QCOMPARE(child<QLabel>(&window, "m_showDurMinute")->text(), QStringLiteral("45分钟"));
        QCOMPARE(child<QLabel>(&window, "m_showData")->text(),
                 QStringLiteral("%1-%2-%3").arg(start.date().year()).arg(start.date().month()).arg(start.date().day()));
        child<QPushButton>(&window, "m_editeMeeting")->click();
        QCOMPARE(window.windowTitle(), QStringLiteral("编辑会议"));
        QVERIFY(!window.isDetailMode());
        // 5 and 45 are no rows: those combos show nothing; an unknown template opens on row 0.
        QVERIFY(child<KQ_Common_WComboBox>(&window, "m_startTimeMinute")->text().isEmpty());
        QVERIFY(child<KQ_Common_WComboBox>(&window, "m_durTimeMinute")->text().isEmpty());
        QCOMPARE(child<KQ_Common_WComboBox>(&window, "m_templetBox")->currentIndex(), 0);
        // An edit the user cancels: back in detail mode the record is as it was opened.
        window.slotStartHour(14);
        // The window was opened in detail mode, so Cancel goes back there instead of hiding it.
        // The hour changed to 14 is dropped and the label shows 9 again.
        window.slotCancel();
        QVERIFY(window.isDetailMode());
        QCOMPARE(child<QLabel>(&window, "m_showStartHour")->text(), QStringLiteral("9时"));
        // Editing again reloads the conference's participants. Picking a template keeps the
        // listed participants and adds its others.
        window.slotEidtMeeting();
        // The participants arrive some time after editing begins, so the test waits for the
        // conference's two before adding more; otherwise the reload could change the list under
        // it.
        QTRY_COMPARE(window.personList()->memberModel()->rowCount(), 2);
        // Eight numbers with the endings 10 to 17, so they all differ and have the same length.
        // With the two loaded participants the list holds ten.
        for (int n = 10; n < 18; ++n)
            window.personList()->memberModel()->addMember(part(QStringLiteral("+3752900001%1").arg(n)));
        window.slotShowTemplateToUI(1);
        // Still ten: the template's participants are already listed, and picking it does not enter
        // anyone twice.
        QCOMPARE(window.personList()->memberModel()->rowCount(), 10);
        // Deliberately less than the ten listed. On saving, the count is raised to the number of
        // participants, so the record below carries 10 and not 3.
        child<QLineEdit>(&window, "m_countEdit")->setText(QStringLiteral("3"));
        // Saved: modify carries ten participants and the first template's id.
        calls(QString());
        window.slotSaveMeeting();
        const QList<QVariantList> modified = calls(QStringLiteral("XS_MeetingScheduledConf::modify"));
        QCOMPARE(modified.size(), 1);
        // The arguments of modify sit one place further on than those of book: the record is at 1
        // and the participants at 2.
        QCOMPARE(modified.first().value(1).value<XS_MeetingManageConfInfo>().attendeeCount, 10);
        // The template was applied through the slot alone, which leaves the combo on row 0, and
        // the saved id is that of the combo's row.
        QCOMPARE(modified.first().value(1).value<XS_MeetingManageConfInfo>().templateId, 1);
        QCOMPARE(modified.first().value(2).value<QList<XS_MeetingManagePartInfo>>().size(), 10);
        QVERIFY(window.isHidden());
    }

    void detailCancelAndReload()
    {
        // Opened for editing (never in detail mode): Cancel hides the window.
        KQ_Meeting_WDetail window(QStringLiteral("C1"));
        window.show();
        // Opening with showEdit skips the detail mode, so there is none to go back to when Cancel
        // is clicked. This is the difference from slotCancel in detailFormAndSave.
        window.showEdit(true, conferenceRecord(QStringLiteral("C1")));
        // Taken once: a QTRY_ macro would take the log again after its wait.
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplate::display")).size(), 2);
        // Reloaded every 5 s while visible in edit mode (each reload asks the templates to display).
        QVERIFY(QTest::qWaitFor([] { return !KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplate::display")).isEmpty(); }, 7000));
        child<QPushButton>(&window, "m_cancel")->click();
        QVERIFY(window.isHidden());
        // Longer than the 5 s between two reloads: had the timer kept running behind the hidden
        // window, a display call would be in the log by now.
        QTest::qWait(5500);
        QVERIFY(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplate::display")).isEmpty());
    }

    void detailJoinAsksTheCallState()
    {
        // A call runs: joining from the window is refused by the call-state model.
        QVERIFY(KQ_Model_CallState::getInstance());
        KQ_Meeting_WDetail window(QStringLiteral("C1"));
        XS_MeetingManageConfInfo info = conferenceRecord(QStringLiteral("C1"));
        // State 2 is a running conference, the state in which the window offers joining. Here the
        // refusal can only come from the call.
        info.state = 2;
        window.showDetail(true, info);
        const XS_CallCallSP call = XS_CallFactory::getService()->makeAudioCall(bob, QString());
        // The chat window's call hands every call it starts to the call-state model.
        KQ_Model_CallState::getInstance()->slotCallStarted(call->getCallId());
        XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
        QTRY_VERIFY(XS_CallFactory::getService()->isInCall());
        // Empties the log after the call is up, so the count below covers slotAddMeeting alone.
        calls(QString());
        window.slotAddMeeting();
        QCOMPARE(calls(QStringLiteral("XS_MeetingScheduledConf::join")).size(), 0);
    }

private:
    KqModalWatcher* m_watcher = nullptr;
};

KQ_TEST_MAIN(TestMeetingForms)
#include "tst_meeting_forms.moc"
