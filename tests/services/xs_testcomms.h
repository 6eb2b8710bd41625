#pragma once

#include "xs_call.h"

#include <QByteArray>
#include <QString>

// A small world for the IM, conversation, call and meeting services, and the steps to start every
// service on it and sign in as Alice.
namespace XsComms {

constexpr const char* Alice = "+375290000001";   // the user of the tests
constexpr const char* Bob = "+375290000002";     // Alice's contact, online
constexpr const char* Carol = "+375290000003";   // Alice's contact, busy
constexpr const char* Zed = "+375290000009";     // an account that is not Alice's contact
constexpr const char* FrontDesk = "+375171000000";   // a person reached only by number
constexpr const char* Access = "+375172990000";  // the conference access number

// The world file: the people above and forty more accounts (+375290000110 .. +375290000149); Alice's contact group Friends (Bob, Carol) and a user-defined
// contact "Plumber" (+375447777777); fixed groups G1 "Team" (Alice administers; Bob, Carol) and
// G2 "Other" (Bob; Carol); Alice's multi-party chats T5001 (she chairs; Bob, Carol) and T5002
// (Bob chairs); a text from Bob yesterday; conferences C1 (Alice chairs, tomorrow 10:00, passwords
// 111111/222222), C2 (Bob chairs, Alice takes part, the day after tomorrow), C3 (Alice's, ended two
// days ago); templates "default" and "Weekly"; terminals; devices; six stored calls.
// bulkMessages more texts between Alice and Zed (for paging), oldest first, "bulk 0", "bulk 1", ...
QByteArray worldJson(int bulkMessages = 0);

// A fresh data directory and world, every factory started, Alice signed in. The data directory,
// "" on failure.
QString start(int bulkMessages = 0);

// Stops every service and closes the world, then starts them again on the same data directory
// (the stored world, not reseeded; a new one: the shipped demo world) and signs the account in
// (Alice by default); false on failure.
bool restart(const QString& dataDir, const QString& account = QString::fromLatin1(Alice), const QString& password = QStringLiteral("alice-pw"));

// A connected outgoing audio call to peer (the peer answers through the control object); null
// when it did not connect.
XS_CallCallSP connectedCall(const QString& peer);

// The newest entry of the call history (kind 4: all), an empty record when none.
XS_CallHistoryData newestCall();

// Lets every queued answer be delivered.
void drain();

} // namespace XsComms
