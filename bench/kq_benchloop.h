#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "xs_control.h"

// Runs the event loop without pauses until cond holds (false after timeoutMs): the backend
// delivers one answer per pass, so a waiting loop that sleeps between passes would measure itself.
template <typename Cond>
bool spinUntil(Cond cond, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Lets every answer of the local backend be delivered; says so under the benchmark's name when
// some are still pending after ten minutes.
inline void drainAnswers(const char* bench)
{
    if (!spinUntil([] { return XS_LocalControl::instance()->pending() == 0; }, 600000))
        std::printf("%s: answers still pending\n", bench);
    QCoreApplication::processEvents();
}
