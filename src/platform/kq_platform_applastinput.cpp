/*
 * Stamps the system tick count at each input event passing through the application object's
 * filter, so that lastInputTick() set against tickCount() gives the idle time on one clock.
 */
#include "kq_platform_applastinput.h"

#include <QCoreApplication>
#include <QEvent>

KQ_Platform_AppLastInput::KQ_Platform_AppLastInput(QObject* parent)
    : QObject(parent)
    , m_lastInput(systemTickCount())
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KQ_Platform_AppLastInput::~KQ_Platform_AppLastInput()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

int KQ_Platform_AppLastInput::lastInputTick()
{
    // A tick above 2147483647 comes out negative here; cast back to quint32 it is the same tick.
    return int(m_lastInput);
}

quint32 KQ_Platform_AppLastInput::tickCount()
{
    return systemTickCount();
}

bool KQ_Platform_AppLastInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        m_lastInput = systemTickCount();
        break;
    default:
        break;
    }
    // QObject's own filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}
