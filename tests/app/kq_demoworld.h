#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// The demo world changed for a test, given to the backend before the client starts.
namespace KqDemoWorld {

// The demo world of the application directory, handed to change, then written to a file of that
// name in the test's temporary folder, which the backend seeds from. False when the demo world
// cannot be read or the file written.
bool use(const QString& fileName, const std::function<void(QJsonObject& world)>& change);
// The groups of the demo administrator's own contacts (the world's first contact list), handed
// to change and put back into the world.
void changeOwnGroups(QJsonObject& world, const std::function<void(QJsonArray& groups)>& change);

} // namespace KqDemoWorld
