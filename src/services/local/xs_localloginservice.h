#pragma once

#include "xs_login.h"

#include <QSharedPointer>
#include <QTimer>

// The local login service: one signed-in account at a time, the connection to the simulated
// server, and the accounts remembered on this device.
//
// The state changes as the client sees it, always through the queued delivery:
//   login            0->3, then 3->1, or 3->0 with reason 3 (unknown account, wrong password),
//                    11 (locked account, too many attempts) or 5 (no server)
//   logout           1->4->0 (also 2->4->0); during a login 3->0 with reason 0, the login's
//                    answer is dropped
//   connection lost  1->2 (reason 5), then every retry interval 2->3->2 until it returns: 3->1
//   kicked           1->0 (or 2->0) with reason 7
// The state itself (state()) changes when the transition is posted; the outcome of a login is
// decided when its answer is delivered, so that a result chosen after the call still counts.
// The step 0->3 (or 2->3) goes under "XS_LoginService::sigUserStatusChanged", the outcome under
// the operation's name, so that a withheld answer leaves the client waiting in state 3.
// A result chosen for "XS_LoginService::login" (or "::loginAgain") other than 0 is the failure
// reason of that attempt; 0 lets the world decide.
class XS_LocalLoginService : public XS_LoginService
{
    Q_OBJECT
public:
    explicit XS_LocalLoginService(QObject* parent = nullptr);
    ~XS_LocalLoginService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalLoginService> active();

    void setCountryCode(const QString& code) override;
    int login(const QString& account, const QString& password, int mode, bool autoLogin, const QString& extra) override;
    int logout() override;
    int loginAgain() override;
    QString getCurrentAccount() override;
    void setUserName(const QString& name) override;
    QStringList getSavedUsers() override;
    QString getSavedUser(const QString& account) override;
    int deleteSavedUser(const QString& account) override;
    int keepSavedPassword(const QString& account, bool keep) override;
    int modifyPassword(const QString& oldPwd, const QString& newPwd) override;

    // EnLoginState after the last posted transition.
    int state() const;
    // The server becomes unreachable / reachable again (control hooks).
    void connectionLost();
    void connectionBack();
    // Signed in on another device: the session ends with reason 7.
    void kickedElsewhere();
    // Time between two reconnection attempts (5000 ms unless set).
    void setRetryInterval(int ms);

private:
    void postState(const QString& op, int oldState, int newState, int reason);
    // Starts an attempt for m_account/m_password from m_state (0 or 2); fromState is 0 or 2.
    void startAttempt(const QString& op, int fromState);
    // Decides the attempt: 0 = signed in, else the failure reason.
    int decide(const QString& op);
    void signedIn();
    void endSession();
    void retry();
    QString sealPath() const;

    int m_state = EN_LOGIN_STATE_LOGGED_OUT;
    quint64 m_attempt = 0;          // the live attempt; an answer of an older one is dropped
    bool m_networkDown = false;
    QString m_account;              // of the session or of the attempt, canonical
    QString m_password;             // kept in memory only, for loginAgain
    QString m_extra;
    QString m_userName;
    QTimer m_retryTimer;
};
typedef QSharedPointer<XS_LocalLoginService> XS_LocalLoginServiceSP;
