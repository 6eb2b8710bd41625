/*
 * Decides between hiding and minimising a window by a preset answer or, without one, by what Qt
 * reports of the tray.
 */
#include "kq_platform_trayhost.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace {

int g_trayAnswer = -1;

} // namespace

bool KQ_Platform_TrayHost::isAvailable()
{
    if (g_trayAnswer >= 0)
        return g_trayAnswer == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void KQ_Platform_TrayHost::setAnswer(int answer)
{
    // Reduced to three values: 5 is stored as 1, -7 as -1.
    g_trayAnswer = answer < 0 ? -1 : (answer > 0 ? 1 : 0);
}

void KQ_Platform_TrayHost::hideToTray(QWidget* window)
{
    if (!window)
        return;
    if (isAvailable())
        window->hide();
    else
        window->showMinimized();
}
