/*
 * Serves the system time, or a set time kept in file-wide state.
 */
#include "kq_common_clock.h"

#include "kq_common_daywatch.h"

#include <QElapsedTimer>

namespace {

QDateTime g_set;
bool g_running = false;
QElapsedTimer g_since;

} // namespace

QDateTime KQ_Common_Clock::now()
{
    if (!g_set.isValid())
        return QDateTime::currentDateTime();
    return g_running ? g_set.addMSecs(g_since.elapsed()) : g_set;
}

QDate KQ_Common_Clock::today()
{
    return now().date();
}

void KQ_Common_Clock::setNow(const QDateTime& time, bool running)
{
    g_set = time;
    g_running = running;
    g_since.start();
    // Comes last because an existing watch calls now() at once and must see the new values.
    KQ_Common_DayWatch::clockSet();
}
