#pragma once

#include <QString>

// A signed-in user ("+375291000001", password "pw123456") and a colleague who can call
// ("+375291000002"), with every service running, two of each audio device, two cameras ("cam1"
// listed first, "cam0" sorting first), a microphone level of 6, and the templates "default"
// (id 1) and "Weekly" (id 2). The settings model is the user's.
namespace KqSettingWorld {

extern const char* const Account;
extern const char* const Peer;

// Starts it anew; the data directory, "" on failure. The backend's log is emptied.
QString start();

} // namespace KqSettingWorld
