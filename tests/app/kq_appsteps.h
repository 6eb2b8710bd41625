#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class KqAppClient;
class QWidget;

// What a user does with the whole client, for the road tests: double clicks as the window system
// delivers them, rows of the recent list found by the name they show, answers to the modal
// dialogs a click opens, and screenshots.
namespace KqAppSteps {

// Who answers for the demo's people: the test, or the world's own scripted peers as the world and
// the environment set them.
enum class Peers { PlayedByTest, AsTheWorldHasThem };

// The whole client, the demo administrator signed in (null when that fails), debug lines off; the
// demo's people played by the test (they do not answer by themselves) unless asked otherwise.
std::unique_ptr<KqAppClient> signedInClient(Peers peers = Peers::PlayedByTest);

// Types the text into the widget: key by key when it is ASCII, else as an input method commits
// it (how Chinese is typed).
void typeText(QWidget* widget, const QString& text);
// Press, release, double click, release at the point.
void doubleClick(QWidget* widget, const QPoint& pos);
// The visible row of the main window's recent list whose name starts with the text; null when
// none shows it.
QWidget* recentRow(const QString& name);
// Double-clicks the row on its name.
bool openFromRecent(const QString& name);
// Calls answer with every modal dialog that shows while the test waits (answer returns true once
// it has dealt with the dialog); stops after the first true. Set it up before the click that opens
// the dialog, as a person waits for it to show.
void whenModalShows(const std::function<bool(QWidget*)>& answer);
// The screen, into KQ_SCREENSHOT_DIR/<name> (nothing without the variable).
void screenshot(const QString& name);

} // namespace KqAppSteps
