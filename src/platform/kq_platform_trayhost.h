#pragma once

class QWidget;

// Whether the desktop shows tray icons (a status-notifier or XEmbed tray host). Some desktops have
// none: there the client's tray icon is never seen, so a window hidden "to the tray" could not be
// brought back; such windows are minimised instead.
class KQ_Platform_TrayHost
{
public:
    static bool isAvailable();
    // Tests answer for the desktop: 1 a tray is there, 0 none is, -1 the desktop is asked.
    static void setAnswer(int answer);
    // Hides the window where the tray icon brings it back, else minimises it.
    static void hideToTray(QWidget* window);
};
