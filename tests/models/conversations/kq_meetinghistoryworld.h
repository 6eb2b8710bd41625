#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A small world of the local backend for the conference and history models, and the steps to
// start every service on it and sign in.
namespace KqMeetingWorld {

constexpr const char* Me = "+375290000001";      // the user of the tests ("Me")
constexpr const char* Bob = "+375290000002";     // Me's contact in "Friends", remark name "Bobby"
constexpr const char* Carol = "+375290000003";   // Me's contact in "Friends"
constexpr const char* Zed = "+375290000009";     // in the directory, no contact of Me
constexpr const char* Password = "pw";

// The world: the people above (Bob and Carol with mobile, company and e-mail), Me's contact groups
// "Work" (Carol), "family" (empty) and "Friends" (Bob, Carol), Me's multi-party chats T5001
// "Weekend" and T5002 "Old days" (left), the fixed group G1 "Team"; then the top-level arrays of
// extra ("messages", "systemMessages", "calls", "conferences", "templates", ...) as given.
QByteArray world(const QJsonObject& extra = QJsonObject());

// A participant record of a conference or template.
QJsonObject part(const QString& number, int role = 0);

// Stops what ran before, starts every service on a fresh data directory seeded with the world and
// signs Me in. The data directory, "" on failure.
QString start(const QByteArray& worldJson);

// Lets every queued answer of the backend be delivered.
void drain();

// The arguments of the client's calls of op since the last takeLog, oldest first.
QList<QVariantList> calls(const QString& op);

} // namespace KqMeetingWorld
