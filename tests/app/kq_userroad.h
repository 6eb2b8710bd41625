#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class KQ_IM_WIMWidget;
class KQ_Setting_WMainWidget;
class QWidget;

// The roads of a signed-in user through the main window, by mouse clicks on what is shown, and
// what a user sees of the client: rows found by the text they show, whether a widget can be seen
// and reached where it is drawn.
namespace KqUserRoad {

// Clicks the main window's menu button and, in the menu that opens, the entry of that text;
// false when the menu or the entry did not show.
bool chooseMainMenu(const QString& entry);
// Clicks the opener (a button with a menu, say) and, in the menu that opens, the entry of that
// text; false when the menu or the entry did not show.
bool chooseFromMenu(QWidget* opener, const QString& entry);
// "设置" from the main menu, then the page button of that object name ("m_btnBasic", ...);
// the shown settings window, or null.
KQ_Setting_WMainWidget* openSettings(const char* pageButton);
// A left click in the middle of the widget, which must be shown; its window is activated first,
// as the window manager does on a click.
bool click(QWidget* widget);

// The row of the main window's recent list whose name reads name; null when none is shown.
QWidget* recentRow(const QString& name);
// The texts a recent row shows: name, last message and time.
QString rowName(QWidget* row);
QString rowMessage(QWidget* row);
QString rowTime(QWidget* row);
// The place of a row in the list, from the top (-1 when it is none of the list's rows).
int rowPlace(QWidget* row);

// Double-clicks the recent row of that name and waits until the chat window of that chat is
// shown; null when it does not come.
KQ_IM_WIMWidget* openChatFromRecent(const QString& name);

// The visible widget of that object name inside parent; null when none is visible.
QWidget* visibleChild(QWidget* parent, const char* objectName);
// Clicks, as click() does, the visible widget of that object name inside parent; false when none.
bool click(QWidget* parent, const char* objectName);

// With KQ_SCREENSHOT_DIR set, the whole screen saved there under that name, after settleMs for
// what was just shown to settle (a sliding notice needs longer); nothing without the variable.
void screenshot(const QString& name, int settleMs = 500);

// Why a user could not see and reach w on the screen; empty when w is visible, lies inside the
// visible part of its window and is the topmost widget under each of its corners and its centre
// (another window or a sibling drawn over it would be found there instead).
QString unreachable(QWidget* w);

} // namespace KqUserRoad

struct xcb_connection_t;

// Watches, on a connection of its own, the windows the X server maps at the top level while it
// lives (a window shown for a moment and hidden again included), with the place each had.
class KqMapWatcher
{
public:
    KqMapWatcher();
    ~KqMapWatcher();
    KqMapWatcher(const KqMapWatcher&) = delete;
    KqMapWatcher& operator=(const KqMapWatcher&) = delete;
    // The windows mapped so far that lay wholly outside the screen: X id and place.
    QList<QPair<quint32, QRect>> offScreen();

private:
    void drain();
    xcb_connection_t* m_connection = nullptr;
    QRect m_screen;
    QHash<quint32, QRect> m_places;
    QList<QPair<quint32, QRect>> m_mapped;
};
