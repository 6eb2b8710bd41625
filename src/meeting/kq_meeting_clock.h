#pragma once

#include <QDate>
#include <QDateTime>

// The meeting windows' "now" and "today": the system clock, or a fixed time that a test sets.
class KQ_Meeting_Clock
{
public:
    static QDateTime now();
    static QDate today();
    // A fixed local time from now on; an invalid time returns to the system clock.
    static void setNow(const QDateTime& time);
};
