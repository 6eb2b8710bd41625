#pragma once

#include <QAbstractItemModelTester>
#include <QByteArray>
#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

#include "xs_contact.h"

// A directory world for the directory and search models, and the steps to run the local
// services on it signed in as its user.
//
// Departments: ROOT "Corp" > D1 "Alpha Dept" (> D11 "Alpha North" > D111 "North Lab",
// D12 "Alpha South"), D2 "Bravo Dept" (> D21 "Bravo East"), D3 "Charlie Dept", D4 "Delta Dept",
// D5 "Office". People, each with the account as mobile number: the user "Mia Self" (Office);
// "Alpha 01".."Alpha 40", "Bravo 01".."Bravo 45", "Charlie 01".."Charlie 90",
// "Delta 001".."Delta 100", "Foxtrot 01".."Foxtrot 80" (one department each); "Echo Short"
// and "Echo Long", whose accounts contain one another; the number-only "Front Desk" and
// "Back Desk".
// Presence (and the directory's status): Alpha 01 online with an avatar, Alpha 02 busy, 03 away,
// 04 status 3, 05 offline, 06 status 8. The user's contacts: "Friends" (Delta 001 named "Dee", Alpha 02, "Plumber Pete"
// without an account), "Work" (Delta 099, Alpha 02 again). Terminals: "Room Alpha" and
// "Room Alpha Twin" with one number, "Room Bravo".
namespace DirWorld {

enum Group { Alpha = 1, Bravo, Charlie, Delta, Foxtrot };

constexpr const char* Me = "+375299000001";
constexpr const char* EchoShort = "+375298001";
constexpr const char* EchoLong = "+3752980012";

// The account (and mobile number) of a person: "+375" + 2g + n in seven digits.
QString account(int group, int n);
// The account without its country code, as a user types it.
QString typed(int group, int n);

QByteArray worldJson();

// Closes a running world, starts the base, O&M, login, presence, contact and meeting services on
// a fresh data directory with worldJson() and signs in as Me. False when any step failed.
bool start();

// The first page of the directory for the keyword, straight from the service.
QList<XS_ContactEabData> directory(const QString& keyword);

// Lets every queued answer be delivered.
void drain();

// The pages the directory was asked for since the last call (the control log is emptied).
QList<int> pagesAsked();
// The structure searches asked for since the last call, by department id (the log is emptied).
QStringList departmentsAsked();

// QAbstractItemModelTester over a directory table for its lifetime. The person cell of column 0
// is the hash its delegate draws, not the text Qt's tester expects of a display role: that one
// finding is set aside; any other fails the running test when the check goes out of scope.
class TableModelCheck
{
public:
    explicit TableModelCheck(QAbstractItemModel* model);
    ~TableModelCheck();

private:
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

} // namespace DirWorld
