#pragma once

#include <functional>

class QObject;

// Work that start-up leaves until the first window is on the screen: building ahead what the
// user only meets later (the hover cards, the tray icon's menus). While start-up holds it,
// later() keeps the work; releaseAfterFirstPaint() runs it, in the order given, once a window
// has been painted, so that the login window does not wait for it. Without a hold, as in every
// process but the client's start-up, later() runs the work at once. GUI thread only.
class KQ_Common_StartupWork
{
public:
    // From now on later() keeps its work until it is released.
    static void hold();
    static bool isHeld();

    // Runs work now, or keeps it while start-up holds; kept work is dropped when its context (if
    // one is given) is destroyed first.
    static void later(QObject* context, std::function<void()> work);

    // Runs the kept work once the first window has been painted and the event loop is free
    // again; at the latest after fallbackMs (a client started minimised paints nothing).
    static void releaseAfterFirstPaint(int fallbackMs = 2000);

    // Runs the kept work now and ends the hold.
    static void release();
};
