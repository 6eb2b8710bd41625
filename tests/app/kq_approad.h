#pragma once

#include <memory>

class KQ_App;
class QWidget;

// Steps the end-to-end tests of the whole client share.
namespace KqAppRoad {

// The top-level widget of that object name; null when none.
QWidget* topLevel(const char* name);
// Opens the login window, signs the demo administrator ("291000001") in and waits (5 s at most)
// until the main window shows; false when it does not.
bool signInDemoAdministrator();
// Shuts the client down as the end of the process would, the services destroyed.
void release(std::unique_ptr<KQ_App>& app);

} // namespace KqAppRoad
