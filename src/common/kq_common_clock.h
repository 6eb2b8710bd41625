#pragma once

#include <QDate>
#include <QDateTime>

// The client's "now" and "today": the system clock, or a time a test sets. Every window that
// judges a day (today, yesterday, a date in the past) or checks a time asks it. GUI thread only.
class KQ_Common_Clock
{
public:
    static QDateTime now();
    static QDate today();
    // From now on the clock reads time (a local time; an invalid one: the system clock again),
    // standing still, or going on from it as the system clock goes when running. A set clock is
    // a jump of the clock: the day watch looks at the day again at once.
    static void setNow(const QDateTime& time, bool running = false);
};
