/*
 * Holds one process-wide override time that now() prefers while it is valid; today() follows
 * now().
 */
#include "kq_meeting_clock.h"

namespace {
QDateTime g_fixed;
} // namespace

QDateTime KQ_Meeting_Clock::now()
{
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

QDate KQ_Meeting_Clock::today()
{
    return now().date();
}

void KQ_Meeting_Clock::setNow(const QDateTime& time)
{
    g_fixed = time;
}
