#pragma once

// Login service: signing in and out, remembered accounts, password change.

#include "zelq.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// States of sigUserStatusChanged.
enum EnLoginState {
    EN_LOGIN_STATE_LOGGED_OUT = 0,
    EN_LOGIN_STATE_LOGGED_IN = 1,
    EN_LOGIN_STATE_RECONNECTING = 2,
    EN_LOGIN_STATE_LOGGING_IN = 3,
    EN_LOGIN_STATE_LOGGING_OUT = 4,
};

// Reasons of sigUserStatusChanged (any other is read as a network failure).
enum EnLoginReason {
    EN_LOGIN_REASON_NONE = 0,
    EN_LOGIN_REASON_WRONG_PASSWORD = 3,   // wrong account or password (also unknown or locked account)
    EN_LOGIN_REASON_NETWORK = 5,
    EN_LOGIN_REASON_ELSEWHERE = 7,        // logged in on another device
    EN_LOGIN_REASON_TOO_MANY = 11,        // too many attempts
};

// Results of sigModPwdRst.
enum EnModPwdResult {
    EN_MODPWD_OK = 0,
    EN_MODPWD_WRONG_OLD = 1,
    EN_MODPWD_TIMEOUT = 2,
    EN_MODPWD_NETWORK = 3,
    EN_MODPWD_LOCKED = 4,     // locked for 10 minutes
    EN_MODPWD_UNKNOWN = 255,
};

class XS_LoginService : public QObject
{
    Q_OBJECT
public:
    explicit XS_LoginService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_LoginService() override = default;

    // prefixed to a typed account without one ("+375" until set)
    virtual void setCountryCode(const QString& code) = 0;
    // the outcome comes only as sigUserStatusChanged, later
    virtual int login(const QString& account, const QString& password, int mode, bool autoLogin, const QString& extra) = 0;
    // also cancels a login under way
    virtual int logout() = 0;
    // signs in again after a lost connection or a chosen offline
    virtual int loginAgain() = 0;
    virtual QString getCurrentAccount() = 0;
    virtual void setUserName(const QString& name) = 0;
    // remembered accounts; an entry may carry ",extra"
    virtual QStringList getSavedUsers() = 0;
    // the remembered password, "" when none
    virtual QString getSavedUser(const QString& account) = 0;
    // 0 = forgotten
    virtual int deleteSavedUser(const QString& account) = 0;
    // After a sign-in, what the user chose for the password of a remembered account: keep (the
    // signed-in account's password, stored sealed) or forget (the account stays remembered).
    // Nothing is kept unless asked. 0 = done, 1 = refused (no such remembered account, or keeping
    // asked for another account than the one signed in)
    virtual int keepSavedPassword(const QString& account, bool keep) = 0;
    // 1 = refused at once (no signal follows); other = under way, answer sigModPwdRst
    virtual int modifyPassword(const QString& oldPwd, const QString& newPwd) = 0;

signals:
    void sigUserStatusChanged(int oldState, int newState, int reason);
    void sigModPwdRst(ZELQ_ULONG result);
};
typedef QSharedPointer<XS_LoginService> XS_LoginServiceSP;

class XS_LoginFactory
{
public:
    static int initial();
    static XS_LoginServiceSP getService();
    static void destroy();
};
