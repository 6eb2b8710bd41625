#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

class QSignalSpy;

// The steps that the fixtures driving the local backend share: stop what a previous test left
// running, start the services on a fresh world, sign in, let the answers arrive and read the log.
namespace KqLocalSession {

// The frame of a test world: the format, the domain "test.example" with the country code "+375",
// the department "Sales" ("D1") under "Acme", and the people and accounts given.
QJsonObject worldFrame(const QJsonArray& people, const QJsonArray& accounts);

// A world of the frame with one person and account ("+375291000001", password "pw123456"), for
// fixtures that need the services running but nobody in particular.
QByteArray oneAccountWorld();

// Which services start: the base ones (operations, login, presence, contacts), or those and the
// call, conference, IM and conversation services too.
enum class Services { Base, All };

// Signs out, destroys every service and closes the backend's world, the control object reset.
void stop();
// Writes the world to a fresh file, points the backend at it and starts the services on a fresh
// data directory. The data directory, "" on failure.
QString startServices(const QByteArray& worldJson, Services services);
// The same on a world file already written.
QString startServicesOnFile(const QString& worldFile, Services services);
// The same in a data directory given (the world there, if any, is opened as it is): another
// process's, or an earlier start's. The data directory, "" on failure.
QString startServicesIn(const QString& dataDir, const QString& worldFile, Services services);
// Signs the account in at the login service (the country code "+375") and waits (timeoutMs at
// most, longer for a large world) until it is logged in; false on failure.
bool signIn(const QString& account, const QString& password, int timeoutMs = 2000);
// Waits (3 s at most) until the last state in a spy on the login service's
// sigUserStatusChanged is state.
bool waitForLoginState(const QSignalSpy& states, int state);
// Lets every queued answer of the backend be delivered, and what it sets off through queued
// connections run, until the backend is quiet (timeoutMs at most for each wait for its answers).
void drain(int timeoutMs = 2000);
// The service log written so far in the data directory.
QString serviceLog(const QString& dataDir);
// The arguments of the logged operations named op since the last read (the log is emptied).
QList<QVariantList> takeCalls(const QString& op);

} // namespace KqLocalSession
