#pragma once

#include "kq_modalwatcher.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

class KQ_IM;
class KQ_IM_WIMWidget;

// A small world of the local backend for the chat module, and the steps to start every service on
// it, sign Me in and build the IM controller afresh (its registries and the call-state model too,
// so they follow the services just started).
namespace KqChatWorld {

constexpr const char* Me = "+375290000001";
constexpr const char* Bob = "+375290000002";     // Me's contact
constexpr const char* Carol = "+375290000003";   // Me's contact
constexpr const char* Dave = "+375290000004";
constexpr const char* Zed = "+375290000009";     // not Me's contact
constexpr const char* Plumber = "+375447777777"; // a number without an account (Me's contact "Plumber")
constexpr const char* Password = "pw";
constexpr const char* GroupId = "G1";            // the fixed group "Team" of Me and Bob
constexpr const char* MultiId = "T1";            // the multi-party chat "Weekend" of Me, Bob and Carol

// The n-th extra person's account: "+3752901" followed by n in five digits.
QString extra(int n);

// Me, Bob, Carol, Dave, Zed (accounts), extraPeople more accounts, Me's contact group "Friends"
// (Bob, Carol, "Plumber"), the group G1 and the multi-party chat T1.
QByteArray world(int extraPeople = 0);

// Stops what ran before, starts every service on the world, signs Me in, opens Me's settings and
// builds the IM controller. "" on failure, else the data directory.
QString start(const QByteArray& worldJson);
// Closes every chat window and notice and lets their deletion happen.
void closeWindows();
// Lets every queued answer of the backend and every deferred deletion happen.
void drain();
// The arguments of every logged client operation of that name since the last read.
QList<QVariantList> operations(const QString& op);
// The service log written so far.
QString serviceLog(const QString& dataDir);

// Sets the user's own presence status (as another device would).
void setOwnStatus(int status);
// Opens (or brings forward) the chat window of an IMParam with these fields through the
// registry; kind 0 one-to-one, 1 multi-party, 2 fixed group; mode 1 IM, 2 SMS.
KQ_IM_WIMWidget* openChat(const QString& id, int kind = 0, const QString& number = QString(), int mode = 1,
                          bool strangerTip = false);
// The open chat windows, oldest first.
QList<KQ_IM_WIMWidget*> windows();

using ModalWatcher = KqModalWatcher;

} // namespace KqChatWorld
