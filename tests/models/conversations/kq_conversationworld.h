#pragma once

#include "kq_modalwatcher.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Small worlds of the local backend for the conversation models, and the steps to start every
// service on one and sign in.
namespace KqConversationWorld {

constexpr const char* Me = "+375290000001";
constexpr const char* Bob = "+375290000002";     // Me's contact
constexpr const char* Carol = "+375290000003";   // Me's contact
constexpr const char* Dave = "+375290000004";
constexpr const char* Zed = "+375290000009";     // not Me's contact
constexpr const char* Plumber = "+375447777777"; // the number of Me's user-defined contact "Plumber"
constexpr const char* Password = "pw";

// The n-th extra person's account: "+3752901" followed by n in five digits.
QString extra(int n);

// A world of Me, Bob, Carol, Dave and Zed, who all have accounts (with e-mail addresses as given in emails, account ->
// address), extraPeople more people (extra(0) ...), Me's contact group "Friends" (Bob, Carol and
// the user-defined "Plumber"), and the given lists under their keys ("chatGroups", "chats",
// "messages", "systemMessages").
QByteArray world(const QJsonObject& lists, int extraPeople = 0, const QJsonObject& emails = {});
// A message for Me: chatKind 0 (chatId = the peer), 1 (a multi-party chat) or 2 (a group).
QJsonObject message(int chatKind, const QString& chatId, const QString& from, const QString& time, const QString& text,
                    bool read = true);

// Stops whatever ran before, starts every service on a fresh data directory seeded with the
// world at the given clock (an invalid one: the real clock, which the backend keeps afterwards)
// and signs Me in. "" on failure, else the data directory.
QString start(const QByteArray& worldJson, const QDateTime& clock = QDateTime());
// The service log written so far.
QString serviceLog(const QString& dataDir);
// Lets every queued answer of the backend be delivered.
void drain();
// The arguments of every logged client operation of that name since the last takeLog (the log is
// emptied).
QList<QVariantList> operations(const QString& op);

// Answers every modal dialog that opens while it lives, keeping the texts of its labels.
using ModalWatcher = KqModalWatcher;

} // namespace KqConversationWorld
