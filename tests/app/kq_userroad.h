#pragma once

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class KQ_Contact_ContactItemWidget;
class KQ_Contact_GroupItemWidget;
class KQ_Contact_WContactView;
class KQ_Group_GroupItemWidget;
class KQ_IM_WIMWidget;
class KQ_IM_WImView;
class KQ_IM_WIncomeArrived;
class KQ_IM_WSystemMsgWidget;
class KQ_Model_ContactModel;
struct XS_ContactData;
class KQ_Setting_WMainWidget;
class QColor;
class QMenu;
class QWidget;

// The road tests' one toolkit: what a user does with the whole client (signing in, opening a
// recent row, clicking a control found by its text or name, typing, choosing from a menu) and
// what a user sees of it (a window's texts, whether a widget can be reached, screenshots). Every
// step acts on the visible widgets with mouse and key events, as the window system delivers them;
// one that finds nothing to act on (a widget gone or hidden meanwhile) does nothing and says so.
namespace KqUserRoad {

// ---- Signing in ----

// Opens the login window and signs the account in with its "登录" button; false when the window
// did not come.
bool signIn(const QString& account, const QString& password);
// Signs that account of the demo world in with the demo's password and waits until the main
// window shows; false when it does not within the time.
bool signInAs(const QString& account, int timeoutMs = 10000);
// The same for the demo administrator ("291000001").
bool signIn(int timeoutMs = 10000);

// ---- Finding what is shown ----

// The shown top-level widget of that class name or object name; the last shown when several.
QWidget* window(const char* classOrObjectName);
// Every shown top-level widget of that class name or object name.
QList<QWidget*> windows(const char* classOrObjectName);
// The first visible widget inside that has that object name, or is a button showing that text;
// null when none.
QWidget* control(QWidget* inside, const QString& textOrName);
// The texts the visible labels of the widget (a dialog, say) show, in the order of its children:
// a rich-text label's text without its markup. Texts shown in text fields and browsers (a chat's
// message bodies) are not among them.
QStringList texts(QWidget* window);
// Why a user could not see and reach w on the screen; empty when w is visible, lies inside the
// visible part of its window and is the topmost widget under each of its corners and its centre
// (another window or a sibling drawn over it would be found there instead).
QString unreachable(QWidget* w);

// Waits until w can be reached (unreachable() is empty) and stays at one place on the screen for
// a few looks in a row, as a window still being placed or sliding in does not; false when that
// does not happen within the time.
bool atRest(QWidget* w, int timeoutMs = 10000);

// ---- The recent list of the main window ----

// The row whose name reads name (or, when none does, the first whose name starts with it, as a
// name with a count or a mark after it); null when none.
QWidget* recentRow(const QString& name);
// The texts a recent row shows: name, last message and time.
QString rowName(QWidget* row);
QString rowMessage(QWidget* row);
QString rowTime(QWidget* row);
// The place of a row in the list, from the top (-1 when it is none of the list's rows).
int rowPlace(QWidget* row);
// Double-clicks the row of that name on its name and waits until the chat window of that chat
// is shown; null when it does not come.
KQ_IM_WIMWidget* openRecent(const QString& name);
// The chat window the registry keeps for that chat (kind and id as the registry keys it), once it
// and its window are shown; null when they are not within the time.
KQ_IM_WIMWidget* shownChat(int kind, const QString& id, int timeoutMs = 10000);
// Shows the recent tab, double-clicks the system-message row and waits until the system-message
// window is shown; null when it does not come.
KQ_IM_WSystemMsgWidget* openSystemMessages();

// ---- Toasts and notices ----

// The window the chat windows' registry keeps under key (a toast "TextArrivedNotify-<peer>", a
// file notice "FileArrivedNotify-<peer><message id>"), once it is shown; null when none of that
// class shows within the time.
QWidget* registeredWindow(const QString& key, int timeoutMs = 5000);
template <class Shown>
Shown* registered(const QString& key, int timeoutMs = 5000)
{
    return qobject_cast<Shown*>(registeredWindow(key, timeoutMs));
}

// ---- The contact list of the main window ----

// The contact tab's tree and its model; null before the main window has them.
KQ_Contact_WContactView* contactTree();
KQ_Model_ContactModel* contactModel();
// The group of that name, and the record of a contact of the model.
QModelIndex groupIndex(const QString& name);
XS_ContactData contactAt(const QModelIndex& index);
// The names of a group's contacts, in the order shown.
QStringList namesIn(const QString& group);
// The row of the group of that name; the shown row of the contact of that name (null while its
// group is closed or there is none).
KQ_Contact_GroupItemWidget* groupRow(const QString& name);
// The shown row of that chat group in the groups tab; null when there is none.
KQ_Group_GroupItemWidget* chatGroupRow(const QString& name);
KQ_Contact_ContactItemWidget* contactRow(const QString& name);
// Opens the group by a click on its row, unless it is open; false when there is no such group or
// it did not open.
bool openGroup(const QString& name);

// ---- Mouse and keys ----

// A left click at pos (the middle when not given) of the widget, which must be shown; its window
// is activated first, as the window manager does on a click. False when the widget is null,
// hidden, or gone before the click (a widget the press destroys gets no release).
bool click(QWidget* widget, QPoint pos = QPoint(-1, -1));
// Clicks, as above, control(inside, textOrName); false when none is shown.
bool click(QWidget* inside, const QString& textOrName);
// Double, right clicks and hovers at pos (the middle when not given). A right click's press
// brings the context menu, in whose loop the button is let go: rightClick returns only once that
// menu has closed, so the entry is chosen by the next step of a Script, not after the call.
bool doubleClick(QWidget* widget, QPoint pos = QPoint(-1, -1));
bool rightClick(QWidget* widget, QPoint pos = QPoint(-1, -1));
bool hover(QWidget* widget, QPoint pos = QPoint(-1, -1));
// Turns the real mouse wheel (through the X server) notches down (up when negative) with the
// pointer on the middle of the widget, which must be shown; false otherwise.
bool wheel(QWidget* widget, int notches);
// Types the text into the widget, one key per character carrying the character (the text may
// not be Latin-1). Replacing clicks into the widget and clears what it holds first.
enum class Typing { AtCursor, Replacing };
void type(QWidget* widget, const QString& text, Typing how = Typing::AtCursor);

// ---- A chat window ----

// The widgets of the rows of a chat window's message list, in list order (a row not made yet is
// left out); and those of one class.
QList<QWidget*> messageRows(QWidget* chat);
template <class Row>
QList<Row*> rowsIn(QWidget* chat)
{
    QList<Row*> out;
    for (QWidget* row : messageRows(chat))
        if (auto* typed = qobject_cast<Row*>(row))
            out.append(typed);
    return out;
}

// The rows of a message list that are of the class, each scrolled into view first, as the list
// makes a row's widget only when it is shown. A long list gives back the widgets of rows far
// from its view: read such rows before the event loop runs again, or scroll to them again.
QList<QWidget*> shownRowsOf(KQ_IM_WImView* list, const char* className);
// The shown chat window of a multi-party chat (the first when several); null when none.
KQ_IM_WIMWidget* shownMultiPartyWindow();

// ---- Colleagues played from outside ----

// What calvrenna-peer prints for the command, run from outside as a colleague at another terminal
// runs it, on the data folder of the client in this process, which answers while the test waits.
// A failure reads "failed:" and what the console said.
QString peerConsole(const QStringList& args);
// How the console tells the user's call with that colleague (named as the console names people)
// stands for the colleague, the words after the direction ("ringing", "connected  held",
// "connected  video"); "" while there is none.
QString callAsTheyTellIt(const QString& name);

// ---- Calls, the colleague played through the backend's control object ----

// Places a call from the chat window's tool bar (voice, or video when asked) and lets the
// colleague take it; false when the call did not go out or did not connect within the time.
bool placeAnsweredCall(KQ_IM_WIMWidget* window, bool video = false);
// The shown dialog of that incoming call, once it has come to rest (it slides in from the
// screen's edge); null when it does not come.
KQ_IM_WIncomeArrived* incomingDialog(quint32 call);
// The colleagues hang up every call under way and the chat windows close, so that a road that
// stopped half-way leaves nothing behind for the next.
void endCallsAndChats();
// Every chat window closed, those of a merged window split out of it first; false when one is
// still open after the time.
bool closeChatWindows();

// ---- Menus and dialogs ----

// The shown menu that offers an entry of that text (its full text when elided).
QMenu* menuWith(const QString& entry);
// Clicks the entry of that text in the shown menu offering it; false when none does. Does not
// wait: for a menu running its own loop, call it from a Script step.
bool choose(const QString& entry);
// Clicks the opener (a button with a menu, say) and, in the menu that opens, the entry of that
// text; false when the menu or the entry did not show.
bool choose(QWidget* opener, const QString& entry);
// Clicks the main window's menu button and, in the menu that opens, the entry of that text;
// false when the menu or the entry did not show.
bool chooseMainMenu(const QString& entry);
// "设置" from the main window's menu, then the page button of that object name ("m_btnBasic",
// ...); the shown settings window, or null.
KQ_Setting_WMainWidget* openSettings(const char* pageButton);
// Calls answer with every modal dialog that shows while the test waits (answer returns true once
// it has dealt with the dialog); stops after the first true. Set it up before the click that opens
// the dialog, as a person waits for it to show.
void whenModalShows(const std::function<bool(QWidget*)>& answer);

// ---- Pictures ----

// With KQ_SCREENSHOT_DIR set, the whole screen saved there as name.png after settleMs for what
// was just shown to settle (a sliding notice needs longer); nothing without the variable.
void screenshot(const QString& name, int settleMs = 300);
// With KQ_SCREENSHOT_DIR set, the window as drawn saved there as name.png.
void screenshot(QWidget* window, const QString& name);
// How many pixels of the widget, as its window draws it, are near the colour (the sum of the
// channels' differences within tolerance).
int pixelsNear(QWidget* widget, const QColor& colour, int tolerance = 40);
// A frameless window of one colour over the whole screen, not yet shown: what a window is read
// against in a grab of the screen (its panel's edges, what shows through its margins).
std::unique_ptr<QWidget> backdrop(const QColor& colour);

// ---- Roads through modal loops ----

// A user's road whose steps run from a timer, so that they go on inside the event loops of the
// menus and dialogs that earlier steps opened: each step waits until what it needs is shown,
// then acts on it with the steps above.
class Script : public QObject
{
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    explicit Script(QObject* parent = nullptr);
    ~Script() override;

    // A step that acts once ready() holds (within 5 s, or the script fails there).
    Script& then(const QString& what, Ready ready, Act act);
    // A step that acts at once.
    Script& then(const QString& what, Act act);
    // Runs the steps and waits until the last has acted and every loop it opened has ended;
    // false, with the step that waited in vain in failure(), otherwise.
    bool run(int timeoutMs = 30000);
    QString failure() const { return m_failure; }

private:
    void tick();
    // Closes the open menus and dialogs until the loops of the steps have ended.
    void unwind();

    struct Step
    {
        QString what;
        Ready ready;
        Act act;
    };
    QList<Step> m_steps;
    int m_next = 0;
    // For each act under way, innermost last: the menu or modal window whose loop it started in.
    // The next step waits until the innermost act has ended or opened a loop of its own.
    QList<QPointer<QWidget>> m_running;
    qint64 m_waitingSince = 0;
    QString m_failure;
    QTimer m_timer;
};

// ---- The people picker ----

// Steps that pick each person (name, account) in the open people picker: the name typed into its
// search field, then the row showing the account double-clicked once the search has found it and
// it is in view; then "完成".
void pickPeople(Script& script, const QList<QPair<QString, QString>>& people);

} // namespace KqUserRoad
