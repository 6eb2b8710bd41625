#pragma once

#include <QCoreApplication>
#include <QThread>

// The backend's process-wide objects live on the application's (GUI) thread, whichever thread
// asked for one first: their answers, timers and sockets run there. Takes the new object there
// and gives it back.
template <class T>
T* onApplicationThread(T* object)
{
    if (QCoreApplication::instance() && object->thread() != QCoreApplication::instance()->thread())
        object->moveToThread(QCoreApplication::instance()->thread());
    return object;
}
