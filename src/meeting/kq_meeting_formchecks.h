#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

class KQ_Common_WComboBox;

// The rules that the booking form and the conference editing window share: the checks of a start
// time, a date and a duration, the media type written, the template list, the shown date.
class KQ_Meeting_FormChecks
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Meeting_FormChecks)

public:
    // False for a start before now: an earlier day, or today at an earlier hour and minute (the
    // current minute passes; seconds do not count).
    static bool startTimeOk(const QDate& date, int hour, int minute, const QDateTime& now);
    // True for a date a year or more ahead: a year after next, or next year on a month and day not
    // before today's.
    static bool beyondOneYear(const QDate& date, const QDate& today);
    // False for more than 23 hours 45 minutes.
    static bool durationOk(int hours, int minutes);
    // Why a conference cannot be booked for that long: more than 23 hours 45 minutes, or no time
    // at all; empty when it can.
    static QString bookedDurationRefusal(int hours, int minutes);
    // The media type a conference is booked with: video 1 when the service offers 1, else 2; audio 0.
    static int bookedMediaType(bool video, const QVector<int>& offered);
    // Whether a record's media type is a video one (1, 2, 5, 6, 7); 0 and 4 are voice.
    static bool isVideoType(int mediaType);
    static bool isVoiceType(int mediaType);
    // The service's templates, one row each (name, id); display asks each for its full record.
    static void loadTemplates(KQ_Common_WComboBox* box, bool display);
    // The row whose data is value; -1 when none.
    static int rowOf(KQ_Common_WComboBox* box, int value);
    // The start combos: hours "%1时" 0 to 23, minutes "%1分" 0 to 50 in steps of 10, values the numbers.
    static void fillStartCombos(KQ_Common_WComboBox* hours, KQ_Common_WComboBox* minutes);
    static QString startHourText(int hour);
    static QString startMinuteText(int minute);
    // "2014-3-5": no zero padding.
    static QString plainDate(const QDate& date);
};
