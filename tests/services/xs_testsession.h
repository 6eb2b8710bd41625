#pragma once

#include <QString>

// A small world for the account, presence, contact and group services, and the steps to start the
// services and sign in on it.
namespace XsSession {

constexpr const char* Alice = "+375290000001";   // administrator login kind, owns group G1
constexpr const char* Bob = "+375290000002";     // owns G2..G5
constexpr const char* Carol = "+375290000003";
constexpr const char* Dave = "+375290000004";    // locked

// The world file: departments ROOT "Acme" > D1 "Sales" > D11 "Sales East", ROOT > D2 "Labs";
// 41 people "Person NN" in Sales East besides Alice (Sales), Bob (Sales East), Carol and Dave
// (Labs), a number-only front desk in Sales and a partner of another enterprise; Alice's contact
// groups Friends (Bob) and Work; groups G1 "Team" (Alice, policy 1, room for 4), G2 "Open"
// (Bob, policy 1, room for 3), G3 "Closed" (policy 2), G4 "Verify" (policy 0), G5 "Full"
// (policy 1, room for 2, full); an owned-group limit of 2.
QByteArray worldJson();

// Closes a running session and world, resets the control, starts the base service on a fresh data
// directory with worldJson() (or the given file) and initialises the O&M, login, presence and
// contact factories. Returns the data directory ("" on failure).
QString start(const QString& worldFile = QString());

// Signs in and waits for 3->1; false when the login did not succeed.
bool signIn(const QString& account, const QString& password);

// Lets every queued answer be delivered.
void drain();

} // namespace XsSession
