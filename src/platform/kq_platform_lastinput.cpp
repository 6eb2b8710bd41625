/*
 * Routes the free functions getLastInputTick() and getTickCount() to one shared source, so both
 * ticks come from the same object and can be compared. The default source is chosen once and kept,
 * while a replacement is looked up at every call.
 */
#include "kq_platform_lastinput.h"

#include "kq_platform_applastinput.h"
#include "kq_platform_xsslastinput.h"

#include <QGuiApplication>

#include <ctime>

namespace {

KQ_Platform_LastInput* g_lastInputReplacement = nullptr;

KQ_Platform_LastInput* makeDefaultLastInput()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && KQ_Platform_XssLastInput::isAvailable())
        return new KQ_Platform_XssLastInput;
    return new KQ_Platform_AppLastInput;
}

} // namespace

KQ_Platform_LastInput::~KQ_Platform_LastInput() = default;

KQ_Platform_LastInput* KQ_Platform_LastInput::instance()
{
    // Tested before the static below, so the default source is not made while a replacement is in
    // place.
    if (g_lastInputReplacement)
        return g_lastInputReplacement;
    // Never destroyed: the application's event filter must not be taken off a dead application.
    static KQ_Platform_LastInput* const defaultSource = makeDefaultLastInput();
    return defaultSource;
}

void KQ_Platform_LastInput::setInstance(KQ_Platform_LastInput* lastInput)
{
    g_lastInputReplacement = lastInput;
}

quint32 KQ_Platform_LastInput::systemTickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The sum is done in 64 bits and only then cut: 4294968 s gives 4294968000 ms, which wraps to
    // 704.
    const quint64 ms = quint64(now.tv_sec) * 1000u + quint64(now.tv_nsec) / 1000000u;
    return quint32(ms);
}

int getLastInputTick()
{
    return KQ_Platform_LastInput::instance()->lastInputTick();
}

quint32 getTickCount()
{
    return KQ_Platform_LastInput::instance()->tickCount();
}
