#pragma once

#include <QString>

// The signed-in session as the local services of accounts, presence, contacts and groups see it:
// who is signed in and whether the server can be reached. The login service owns the state; the
// other services ask here before they act for the user.
class XS_LocalSession
{
public:
    // The signed-in account; "" before login and after logout.
    static QString account();
    // Signed in and connected (login state 1): operations that need the server may proceed.
    static bool online();
    // Signed in, connected or not (states 1 and 2).
    static bool signedIn();
};
