#pragma once

#include "kq_modalwatcher.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Small worlds of the local backend for the contact and group models, and the steps to start the
// services on one and sign in.
namespace KqContactWorld {

constexpr const char* Me = "+375290000001";
constexpr const char* Password = "pw";

// A directory person with an account.
QJsonObject person(const QString& account, const QString& name);
// A world of the people (Me is added first), Me's contact groups (each {"name", "members"}), the
// presence records and the chat groups; the owned-group limit is given.
QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups, const QJsonArray& presence = {},
                 const QJsonArray& chatGroups = {}, int ownedGroupLimit = 10);
// A chat group; members are {"account", "joinState"} objects or plain accounts.
QJsonObject chatGroup(const QString& id, const QString& number, const QString& name, const QString& admin, int policy,
                      const QJsonArray& members, int maxMembers = 200);

// Stops whatever ran before, starts the services on a fresh data directory seeded with the world
// and signs Me in; the user's settings file is opened as a login does. "" on failure, else the
// data directory.
QString start(const QByteArray& worldJson);
// The service log written so far.
QString serviceLog(const QString& dataDir);
// Lets every queued answer of the backend be delivered.
void drain();

// Answers every modal dialog that opens while it lives, keeping the texts of its labels.
using ModalWatcher = KqModalWatcher;

} // namespace KqContactWorld
