/*
 * Runs the sign-in state machine for one account, and keeps the list of remembered accounts in the
 * world's database. Each login or reconnection goes through startAttempt, which queues an answer
 * that decide works out on delivery; signedIn and endSession then open and close the session in
 * the backend. m_attempt ties an answer to the attempt that asked for it, so whatever calls an
 * attempt off must raise it. While reconnecting, the backend's current account stays set, because
 * the session is only interrupted. State signals go through the backend's queue, so m_state can be
 * ahead of what the client has heard.
 */
#include "xs_localloginservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localdirectoryindex.h"
#include "xs_localimotherside.h"
#include "xs_localpersonnumbers.h"
#include "kq_platform_secretbox.h"
#include "xs_localshared.h"

#include <QCoreApplication>

namespace {

const QString kLogin = QStringLiteral("XS_LoginService::login");
const QString kLogout = QStringLiteral("XS_LoginService::logout");
const QString kLoginAgain = QStringLiteral("XS_LoginService::loginAgain");
const QString kReconnect = QStringLiteral("XS_LoginService::reconnect");
const QString kModifyPassword = QStringLiteral("XS_LoginService::modifyPassword");
const QString kConnectionLost = QStringLiteral("XS_LocalControl::connectionLost");
const QString kConnectionBack = QStringLiteral("XS_LocalControl::connectionBack");
// Recorded in place of passwords, so that the control's call record holds none.
const QString kHidden = QStringLiteral("<hidden>");
// The "logging in" step of an attempt: delivered even while the attempt's answer is delayed or withheld.
const QString kLoggingIn = QStringLiteral("XS_LoginService::sigUserStatusChanged");

using XS_LocalShared::backend;

using XS_LocalShared::world;

// Updates an existing presence row only; an account without one is left as it is.
void setOwnStatus(const QString& account, int status)
{
    if (account.isEmpty() || !backend()->isReady())
        return;
    world().exec(QStringLiteral("UPDATE presence SET status = :s WHERE account = :a"),
                 {{QStringLiteral("s"), status}, {QStringLiteral("a"), account}});
}

// A remembered entry may carry ",extra" after the account.
QString accountOf(const QString& entry)
{
    // For "1001,abc" the section before the first comma is "1001". Entries from getSavedUsers can
    // therefore be passed back unchanged, even when the extra part has commas of its own.
    return backend()->canonical(entry.section(QLatin1Char(','), 0, 0));
}

} // namespace

XS_LocalLoginService::XS_LocalLoginService(QObject* parent)
    : XS_LoginService(parent)
{
    // The timer repeats, but startAttempt stops it, so at most one attempt comes from each start.
    m_retryTimer.setInterval(5000);
    connect(&m_retryTimer, &QTimer::timeout, this, &XS_LocalLoginService::retry);
}

XS_LocalLoginService::~XS_LocalLoginService()
{
    // The service goes at shut-down: the session ends with it. At process exit (no application
    // object any more) the world is left alone.
    if (m_state != EN_LOGIN_STATE_LOGGED_OUT && QCoreApplication::instance())
        endSession();
}

void XS_LocalLoginService::setCountryCode(const QString& code)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::setCountryCode"), {code});
    backend()->setCountryCode(code);
}

int XS_LocalLoginService::login(const QString& account, const QString& password, int mode, bool autoLogin, const QString& extra)
{
    XS_LocalControl::instance()->record(kLogin, {account, kHidden, mode, autoLogin, extra});
    if (m_state != EN_LOGIN_STATE_LOGGED_OUT)
        return 1;   // one session at a time
    // Stored in canonical form because decide and signedIn use it directly as the key in the
    // accounts and saved_users tables. The mode and autoLogin arguments are only recorded.
    m_account = backend()->canonical(account);
    m_password = password;
    m_extra = extra;
    startAttempt(kLogin, EN_LOGIN_STATE_LOGGED_OUT);
    return 0;
}

int XS_LocalLoginService::logout()
{
    XS_LocalControl::instance()->record(kLogout);
    switch (m_state) {
    case EN_LOGIN_STATE_LOGGING_IN:
        // A login under way is called off: its answer is dropped.
        ++m_attempt;
        m_retryTimer.stop();
        // A current account during a login means that this attempt is a reconnection of an
        // interrupted session, which has to be ended too. A first login has none yet.
        if (!backend()->currentAccount().isEmpty())
            endSession();
        m_state = EN_LOGIN_STATE_LOGGED_OUT;
        postState(kLogout, EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_OUT, EN_LOGIN_REASON_NONE);
        return 0;
    case EN_LOGIN_STATE_LOGGED_IN:
    case EN_LOGIN_STATE_RECONNECTING: {
        const int old = m_state;
        ++m_attempt;
        m_retryTimer.stop();
        endSession();
        m_state = EN_LOGIN_STATE_LOGGED_OUT;
        // Both steps are queued after m_state is already logged out, so state() returns 0 before
        // the client hears 1->4 and 4->0.
        postState(kLogout, old, EN_LOGIN_STATE_LOGGING_OUT, EN_LOGIN_REASON_NONE);
        postState(kLogout, EN_LOGIN_STATE_LOGGING_OUT, EN_LOGIN_STATE_LOGGED_OUT, EN_LOGIN_REASON_NONE);
        return 0;
    }
    default:
        return 1;   // nothing to end
    }
}

int XS_LocalLoginService::loginAgain()
{
    XS_LocalControl::instance()->record(kLoginAgain);
    // The account and password stay in memory after logout, which is what makes a repeat possible.
    // While logged in or logging in the call is refused.
    if (m_account.isEmpty() || (m_state != EN_LOGIN_STATE_LOGGED_OUT && m_state != EN_LOGIN_STATE_RECONNECTING))
        return 1;
    startAttempt(kLoginAgain, m_state);
    return 0;
}

QString XS_LocalLoginService::getCurrentAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getCurrentAccount"));
    return backend()->currentAccount();
}

void XS_LocalLoginService::setUserName(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::setUserName"), {name});
    m_userName = name;
}

QStringList XS_LocalLoginService::getSavedUsers()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getSavedUsers"));
    QStringList users;
    if (!backend()->isReady())
        return users;
    // The most recent sign-in first.
    const auto rows = world().select(QStringLiteral("SELECT account, extra FROM saved_users ORDER BY position DESC, rowid DESC"));
    for (const QVariantMap& row : rows) {
        QString entry = row.value(QStringLiteral("account")).toString();
        const QString extra = row.value(QStringLiteral("extra")).toString();
        // Account "1001" with extra "abc" becomes "1001,abc"; without an extra the account stands
        // alone.
        if (!extra.isEmpty())
            entry += QLatin1Char(',') + extra;
        users.append(entry);
    }
    return users;
}

QString XS_LocalLoginService::getSavedUser(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::getSavedUser"), {account});
    if (!backend()->isReady())
        return QString();
    const QString sealed = world()
                               .scalar(QStringLiteral("SELECT password FROM saved_users WHERE account = :a"),
                                       {{QStringLiteral("a"), accountOf(account)}})
                               .toString();
    // Empty both for an unknown account and for one remembered without its password.
    return sealed.isEmpty() ? QString() : KQ_Platform_SecretBox::fromKeyFile(sealPath(), false).open(sealed);
}

int XS_LocalLoginService::deleteSavedUser(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::deleteSavedUser"), {account});
    if (!backend()->isReady())
        return 1;
    const QVariantMap binds{{QStringLiteral("a"), accountOf(account)}};
    // Counted first so that an account that is not remembered gives 1 instead of passing as a
    // deletion.
    if (world().scalar(QStringLiteral("SELECT COUNT(*) FROM saved_users WHERE account = :a"), binds, 0).toInt() == 0)
        return 1;
    return world().exec(QStringLiteral("DELETE FROM saved_users WHERE account = :a"), binds) ? 0 : 1;
}

int XS_LocalLoginService::keepSavedPassword(const QString& account, bool keep)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_LoginService::keepSavedPassword"), {account, keep});
    if (!backend()->isReady())
        return 1;
    const QString wanted = accountOf(account);
    const QVariantMap binds{{QStringLiteral("a"), wanted}};
    if (world().scalar(QStringLiteral("SELECT COUNT(*) FROM saved_users WHERE account = :a"), binds, 0).toInt() == 0)
        return 1;
    // Stays empty when keep is false, so the update below removes the stored password but leaves
    // the account in the list.
    QString sealed;
    if (keep) {
        // Only the password this session signed in with is known here.
        if (wanted != backend()->currentAccount() || m_password.isEmpty())
            return 1;
        sealed = KQ_Platform_SecretBox::fromKeyFile(sealPath(), true).seal(m_password);
    }
    return world().exec(QStringLiteral("UPDATE saved_users SET password = :p WHERE account = :a"),
                        {{QStringLiteral("p"), sealed}, {QStringLiteral("a"), wanted}})
               ? 0
               : 1;
}

int XS_LocalLoginService::modifyPassword(const QString& oldPwd, const QString& newPwd)
{
    XS_LocalControl::instance()->record(kModifyPassword, {kHidden, kHidden});
    const QString account = backend()->currentAccount();
    if (m_state != EN_LOGIN_STATE_LOGGED_IN || account.isEmpty() || newPwd.isEmpty())
        return 1;   // refused at once: no signal follows
    // The old password is checked on delivery, not at the call, so a connection lost in between
    // still yields the network result. The account is captured now, so a later sign-in cannot
    // redirect the change to someone else.
    backend()->post(kModifyPassword, this, [this, account, oldPwd, newPwd] {
        // A chosen result other than OK skips the checks and the change, and is reported as it is.
        int result = XS_LocalControl::instance()->resultOr(kModifyPassword, EN_MODPWD_OK);
        if (result == EN_MODPWD_OK) {
            if (m_networkDown || !backend()->isReady())
                result = EN_MODPWD_NETWORK;
            else if (!world().checkPassword(account, oldPwd))
                result = EN_MODPWD_WRONG_OLD;
        }
        if (result == EN_MODPWD_OK) {
            const bool ok = world().transaction([&] {
                if (!world().setPassword(account, newPwd))
                    return false;
                // A remembered password follows the change.
                const QString sealed = KQ_Platform_SecretBox::fromKeyFile(sealPath(), true).seal(newPwd);
                // The condition on password keeps an account remembered without a password that
                // way; only an existing sealed one is replaced.
                return world().exec(QStringLiteral("UPDATE saved_users SET password = :p WHERE account = :a AND password <> ''"),
                                    {{QStringLiteral("p"), sealed}, {QStringLiteral("a"), account}});
            });
            if (!ok)
                result = EN_MODPWD_UNKNOWN;
            else if (m_account == account)
                m_password = newPwd;
        }
        // Once the call has returned 0, this delivery reports the result, be it success or
        // failure.
        emit sigModPwdRst(ZELQ_ULONG(result));
    });
    return 0;
}

int XS_LocalLoginService::state() const
{
    return m_state;
}

void XS_LocalLoginService::connectionLost()
{
    m_networkDown = true;
    if (m_state != EN_LOGIN_STATE_LOGGED_IN)
        return;   // an attempt under way fails when it is decided
    m_state = EN_LOGIN_STATE_RECONNECTING;
    // The session is not ended here: the current account stays set, so that a successful retry
    // resumes it.
    postState(kConnectionLost, EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING, EN_LOGIN_REASON_NETWORK);
    m_retryTimer.start();
}

void XS_LocalLoginService::connectionBack()
{
    // Tries at once instead of waiting for the timer. If an attempt is already under way, clearing
    // the flag is enough, since decide reads it on delivery.
    m_networkDown = false;
    if (m_state == EN_LOGIN_STATE_RECONNECTING)
        startAttempt(kConnectionBack, EN_LOGIN_STATE_RECONNECTING);
}

void XS_LocalLoginService::kickedElsewhere()
{
    // An attempt under way is not touched; there is no established session to take over.
    if (m_state != EN_LOGIN_STATE_LOGGED_IN && m_state != EN_LOGIN_STATE_RECONNECTING)
        return;
    const int old = m_state;
    ++m_attempt;
    m_retryTimer.stop();
    endSession();
    m_state = EN_LOGIN_STATE_LOGGED_OUT;
    postState(QStringLiteral("XS_LocalControl::kickedElsewhere"), old, EN_LOGIN_STATE_LOGGED_OUT, EN_LOGIN_REASON_ELSEWHERE);
}

void XS_LocalLoginService::setRetryInterval(int ms)
{
    // 0 or a negative value becomes 1 ms, since a QTimer with interval 0 fires on every pass of
    // the event loop.
    m_retryTimer.setInterval(qMax(1, ms));
}

void XS_LocalLoginService::postState(const QString& op, int oldState, int newState, int reason)
{
    // The values are captured now, so the signal reports this transition even if m_state has moved
    // on by delivery.
    backend()->post(op, this, [this, oldState, newState, reason] { emit sigUserStatusChanged(oldState, newState, reason); });
}

void XS_LocalLoginService::startAttempt(const QString& op, int fromState)
{
    m_retryTimer.stop();
    // Example: a login takes number 1, logout raises the counter to 2, and a new login takes 3.
    // When the first answer arrives the state is again logging in, so only the mismatch of 1 and 3
    // shows that it is stale.
    const quint64 attempt = ++m_attempt;
    m_state = EN_LOGIN_STATE_LOGGING_IN;
    postState(kLoggingIn, fromState, EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_REASON_NONE);
    // Taken from the starting state, not from op, so a loginAgain made while reconnecting also
    // goes back to waiting when the server is still away.
    const bool reconnecting = fromState == EN_LOGIN_STATE_RECONNECTING;
    backend()->post(op, this, [this, op, attempt, reconnecting] {
        if (attempt != m_attempt || m_state != EN_LOGIN_STATE_LOGGING_IN)
            return;   // called off by logout, or replaced
        const int reason = decide(op);
        if (reason == EN_LOGIN_REASON_NONE) {
            // State and session are set before the signal, so a slot that asks for the state or
            // the current account gets the new one.
            m_state = EN_LOGIN_STATE_LOGGED_IN;
            signedIn();
            emit sigUserStatusChanged(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_REASON_NONE);
        } else if (reconnecting && reason == EN_LOGIN_REASON_NETWORK) {
            // Still no server: back to waiting, the next retry follows.
            m_state = EN_LOGIN_STATE_RECONNECTING;
            m_retryTimer.start();
            emit sigUserStatusChanged(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_RECONNECTING, reason);
        } else {
            // Reached by a first login that failed, which has no session to end, or by a
            // reconnection refused for another reason than the network, such as a changed
            // password. The second gives up the kept session and is not retried.
            if (!backend()->currentAccount().isEmpty())
                endSession();
            m_state = EN_LOGIN_STATE_LOGGED_OUT;
            emit sigUserStatusChanged(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_OUT, reason);
        }
    });
}

int XS_LocalLoginService::decide(const QString& op)
{
    // A chosen failure comes before any look at the world, so it applies even to a correct
    // password.
    const int chosen = XS_LocalControl::instance()->resultOr(op, EN_LOGIN_REASON_NONE);
    if (chosen != EN_LOGIN_REASON_NONE)
        return chosen;
    // Tested before the account is read, because without a ready backend there is no world to ask.
    if (m_networkDown || !backend()->isReady())
        return EN_LOGIN_REASON_NETWORK;
    const QVariantMap row = world().selectOne(QStringLiteral("SELECT locked, tooManyAttempts FROM accounts WHERE account = :a"),
                                              {{QStringLiteral("a"), m_account}});
    // An unknown account gets the same reason as a wrong password.
    if (row.isEmpty())
        return EN_LOGIN_REASON_WRONG_PASSWORD;
    // Tested before the password, so a locked account is refused with this reason even when the
    // password is right.
    if (row.value(QStringLiteral("locked")).toInt() != 0 || row.value(QStringLiteral("tooManyAttempts")).toInt() != 0)
        return EN_LOGIN_REASON_TOO_MANY;
    if (!world().checkPassword(m_account, m_password))
        return EN_LOGIN_REASON_WRONG_PASSWORD;
    return EN_LOGIN_REASON_NONE;
}

void XS_LocalLoginService::signedIn()
{
    // The device remembers the account; its password only when the user asks (keepSavedPassword).
    world().transaction([&] {
        // The highest position plus one puts this account first in getSavedUsers. With positions
        // 1, 2 and 3 stored, signing in again with the account at 1 moves it to 4; an empty table
        // gives 1.
        const qint64 position = world().scalar(QStringLiteral("SELECT COALESCE(MAX(position), 0) + 1 FROM saved_users"), {}, 1).toLongLong();
        // On conflict the password column is left out of the update, so a password kept earlier
        // survives a new sign-in.
        return world().exec(QStringLiteral("INSERT INTO saved_users(account, password, extra, position) VALUES (:a, '', :e, :pos) "
                                           "ON CONFLICT(account) DO UPDATE SET extra = excluded.extra, position = excluded.position"),
                            {{QStringLiteral("a"), m_account},
                             {QStringLiteral("e"), m_extra},
                             {QStringLiteral("pos"), position}});
    });
    // The server publishes the user online; the client sets the state it wants afterwards.
    setOwnStatus(m_account, 0);
    // Multi-party chats other members made with this account before each member kept a copy.
    XS_LocalImOtherSide::adoptMultiChats(m_account);
    // From here on keepSavedPassword and modifyPassword work on this account; both compare with or
    // read the backend's current account.
    backend()->setCurrentAccount(m_account);
    // The directory's keyword index and then its people's numbers are read in the background
    // now, before the first search or number lookup needs them; the numbers wait, so that the
    // keyword index, which the first search needs, is not slowed down by them.
    XS_LocalDirectoryIndex& keywords = XS_LocalDirectoryIndex::instance();
    keywords.prepare(world());
    XS_LocalPersonNumbers::instance().prepare(world(), backend()->countryCode(), backend()->domain(), keywords.readingUnderWay());
}

void XS_LocalLoginService::endSession()
{
    // Must come before the account is cleared: setOwnStatus returns at once for an empty account,
    // and the presence row would keep its old status.
    setOwnStatus(backend()->currentAccount(), 4);
    backend()->setCurrentAccount(QString());
}

void XS_LocalLoginService::retry()
{
    // Does nothing if the session has been resumed or ended by the time the timer fires.
    if (m_state != EN_LOGIN_STATE_RECONNECTING)
        return;
    startAttempt(kReconnect, EN_LOGIN_STATE_RECONNECTING);
}

QString XS_LocalLoginService::sealPath() const
{
    // Sealing and opening must use the same key file; passwords sealed with one key cannot be
    // opened with another.
    return world().folder() + QStringLiteral("/simworld.key");
}
