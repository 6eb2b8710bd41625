#pragma once

#include <QString>

class KQ_Setting_WMainWidget;
class QWidget;

// The roads of a signed-in user through the main window, by mouse clicks on what is shown.
namespace KqUserRoad {

// Clicks the main window's menu button and, in the menu that opens, the entry of that text;
// false when the menu or the entry did not show.
bool chooseMainMenu(const QString& entry);
// "设置" from the main menu, then the page button of that object name ("m_btnBasic", ...);
// the shown settings window, or null.
KQ_Setting_WMainWidget* openSettings(const char* pageButton);
// A left click in the middle of the widget, which must be shown; its window is activated first,
// as the window manager does on a click.
bool click(QWidget* widget);

} // namespace KqUserRoad
