#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the event loop without pauses until cond holds (false after timeoutMs): the local backend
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
