#pragma once

#include <QString>

// A small world for the meeting windows, with every service started and Alice signed in.
namespace KqMeetingWorld {

constexpr const char* Alice = "+375290000001";   // the user
constexpr const char* Bob = "+375290000002";     // online
constexpr const char* Carol = "+375290000003";   // busy
constexpr const char* Zed = "+375290000009";     // shown offline (3)

// People: the four above and Person 10 .. Person 49 (+375290000110 ..); Alice's contacts Bob and
// Carol (Bob with the remark name "Bobby"); multi-party chats T5001 "Weekend" (Alice chairs; Bob,
// Carol), T5003 (Alice and Bob only) and T5004 with a 40-character subject; fixed group G1 "Team"
// (Alice; Bob, Carol); Alice's templates "default" (id 1) and "Weekly" (id 2, Bob in it);
// conferences: C1 that Alice chairs tomorrow at 10:00 (an hour), C2 of Bob's that runs (Alice
// takes part), C3 of Alice's that ended, C4 of Alice's on 2031-03-05 23:30 with a subject tagged
// with chat T5001, C5 chaired by Person 10 with "&lt;b&gt;" in its subject, 22:00 for 90
// minutes in four days; media types 0, 1, 2, 4.
QByteArray worldJson();

// A fresh data directory and world, every service started, Alice signed in; the data directory,
// "" on failure.
QString start();

// A text of n characters.
QString longText(int n);

} // namespace KqMeetingWorld
