#include "kq_meeting_formchecks.h"

#include "kq_common_wcombobox.h"
#include "xs_meeting.h"

bool KQ_Meeting_FormChecks::startTimeOk(const QDate& date, int hour, int minute, const QDateTime& now)
{
    if (date < now.date())
        return false;
    if (date == now.date() && hour * 60 + minute < now.time().hour() * 60 + now.time().minute())
        return false;
    return true;
}

bool KQ_Meeting_FormChecks::beyondOneYear(const QDate& date, const QDate& today)
{
    if (date.year() == today.year())
        return false;
    if (date.year() != today.year() + 1)
        return true;
    if (date.month() < today.month())
        return false;
    if (date.month() == today.month() && date.day() < today.day())
        return false;
    return true;
}

bool KQ_Meeting_FormChecks::durationOk(int hours, int minutes)
{
    return hours != 23 || minutes <= 45;
}

QString KQ_Meeting_FormChecks::bookedDurationRefusal(int hours, int minutes)
{
    if (!durationOk(hours, minutes))
        return tr("会议时长不能超过23小时45分钟");
    if (hours * 60 + minutes <= 0)
        return tr("会议时长不能为0");
    return QString();
}

int KQ_Meeting_FormChecks::bookedMediaType(bool video, const QVector<int>& offered)
{
    if (!video)
        return EN_MEETING_MEDIA_VOICE;
    return offered.contains(1) ? EN_MEETING_MEDIA_VIDEO : EN_MEETING_MEDIA_VIDEO2;
}

bool KQ_Meeting_FormChecks::isVideoType(int mediaType)
{
    return mediaType == 1 || mediaType == 2 || mediaType == 5 || mediaType == 6 || mediaType == 7;
}

bool KQ_Meeting_FormChecks::isVoiceType(int mediaType)
{
    return mediaType == 0 || mediaType == 4;
}

void KQ_Meeting_FormChecks::loadTemplates(KQ_Common_WComboBox* box, bool display)
{
    box->clear();
    box->setCurrentIndex(-1);
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingTemplateManagerSP manager = service ? service->getTemplateManager() : XS_MeetingTemplateManagerSP();
    if (!manager)
        return;
    for (const XS_MeetingTemplateSP& object : manager->getTemplates()) {
        if (!object)
            continue;
        if (display)
            object->display();
        const XS_MeetingTemplateInfo info = object->getInfo();
        // The service names its built-in template "default"; the form shows it in the window's
        // language. Only the row's text changes: the id stays what the form works with.
        box->addItem(info.name == QLatin1String("default") ? tr("默认模板") : info.name, info.id);
    }
}

int KQ_Meeting_FormChecks::rowOf(KQ_Common_WComboBox* box, int value)
{
    return box->findData(value, Qt::UserRole, int(Qt::MatchExactly));
}

QString KQ_Meeting_FormChecks::plainDate(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

namespace {

// A part of a clock time: %1 is the number, %2 the number with two digits, so that a translation
// can write it the clock's way ("09", ":05") where its word for an hour would read as a length.
QString meetingClockPart(QString pattern, int value)
{
    return pattern.replace(QStringLiteral("%2"), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')))
        .replace(QStringLiteral("%1"), QString::number(value));
}

} // namespace

QString KQ_Meeting_FormChecks::startHourText(int hour)
{
    //: The hour of a conference's start (a time of day, not a length); %2 is the hour with two digits.
    return meetingClockPart(tr("%1时"), hour);
}

QString KQ_Meeting_FormChecks::startMinuteText(int minute)
{
    //: The minute of a conference's start (a time of day, not a length); %2 is the minute with two digits.
    return meetingClockPart(tr("%1分"), minute);
}

void KQ_Meeting_FormChecks::fillStartCombos(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes)
{
    for (int h = 0; h < 24; ++h)
        hours->addItem(startHourText(h), h);
    for (int m = 0; m < 60; m += 10)
        minutes->addItem(startMinuteText(m), m);
    hours->setEditable(false);
    minutes->setEditable(false);
}
