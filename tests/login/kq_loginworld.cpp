/*
 * Puts the login service and the client's local data into a known state for a test, then reads
 * back what the window did to them. start() comes first: it stops the session, removes the local
 * folders and starts the services on the JSON from worldJson(). rememberAtService() then fills the
 * service's list through real sign-ins, and writeUserLogin() fills an account's local settings.
 * The operation log is shared: loginOps() gathers it in g_loginOps, and both start() and
 * rememberAtService() clear it when they succeed, so a test sees its own operations. The prompt
 * helpers find dialogs among the application's widgets.
 */
#include "kq_loginworld.h"

#include "kq_common_filesystem.h"
#include "kq_login_wdeleteuserprompt.h"
#include "kq_login_wprompt.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace KqLoginWorld {

namespace {

QByteArray worldJson()
{
    QJsonArray people;
    QJsonArray accounts;
    for (int n = 1; n <= 9; ++n) {
        people.append(QJsonObject{{"account", account(n)}, {"dept", "D1"}, {"name", QStringLiteral("User %1").arg(n)}});
        QJsonObject a{{"account", account(n)}, {"password", Password}};
        if (n == 9)
            a.insert("locked", true);
        accounts.append(a);
    }
    return QJsonDocument(KqLocalSession::worldFrame(people, accounts)).toJson();
}

} // namespace

// The digit is appended as it is, so n has to stay within 1 to 9; 10 would give a number one digit
// longer.
QString account(int n)
{
    return QStringLiteral("+37529100000%1").arg(n);
}

bool start()
{
    KqLocalSession::stop();
    XS_LocalBackend::instance()->setCountryCode(QString());
    // Pending settings are written before their folders go.
    QCoreApplication::processEvents();
    QDir(getAppDataDirPath() + QStringLiteral("/Userconf")).removeRecursively();
    // No stored country code: the login's default "+375" applies.
    KQ_Model_UISetting::getInstance()->getAppSettings()->remove(QStringLiteral("RCS_ServerSet/CountryCode"));

    // An empty result means the services did not start; the log is then left uncleared.
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::Base).isEmpty())
        return false;
    clearLoginOps();
    return true;
}

namespace {
QStringList g_loginOps;
} // namespace

QStringList loginOps()
{
    // takeLog() hands each entry out once, so new ones are added to those gathered before. Entries
    // of other services are dropped here. An entry reading "XS_LoginService::logout()" is kept as
    // "logout()".
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        if (entry.op.startsWith(QLatin1String("XS_LoginService::")))
            g_loginOps << entry.toString().mid(int(qstrlen("XS_LoginService::")));
    }
    return g_loginOps;
}

void clearLoginOps()
{
    // Entries not read yet are taken and thrown away too, or the next loginOps() would bring them
    // back.
    XS_LocalControl::instance()->takeLog();
    g_loginOps.clear();
}

bool rememberAtService(const QStringList& entries)
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    if (!login)
        return false;
    // The spy exists before the first login, so a state change sent during the call itself is
    // caught.
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    // The last one signed in comes first.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        // "+375291000001,alpha" splits into the account and "alpha"; without a comma the extra
        // text is empty.
        const QString accountPart = it->section(QLatin1Char(','), 0, 0);
        const QString extra = it->section(QLatin1Char(','), 1);
        states.clear();
        login->login(accountPart, QString::fromLatin1(Password), 1, false, extra);
        if (!KqLocalSession::waitForLoginState(states, 1))
            return false;
        // As the login window does with "记住密码" ticked.
        if (login->keepSavedPassword(login->getCurrentAccount(), true) != 0)
            return false;
        // Emptied again so that the wait for state 0 sees changes from this logout alone.
        states.clear();
        login->logout();
        if (!KqLocalSession::waitForLoginState(states, 0))
            return false;
    }
    clearLoginOps();
    return true;
}

QStringList savedAtService()
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    return login ? login->getSavedUsers() : QStringList();
}

void writeUserLogin(const QString& account, bool rememberPassword, bool autoLogin, const QString& password)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // The setters below take no account, so the account has to be made current before them.
    setting->setCurrentUser(account);
    setting->slotsetRmbPsw(rememberPassword);
    setting->setAutoLogin(autoLogin);
    setting->setPassword(password);
    // Written out now: the window opens the file anew.
    setting->setCurrentUser(account);
}

QString userFolder(const QString& account)
{
    return getAppDataDirPath() + QStringLiteral("/Userconf/") + account;
}

KQ_Login_WPrompt* visiblePrompt()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* prompt = qobject_cast<KQ_Login_WPrompt*>(w); prompt && prompt->isVisible())
            return prompt;
    }
    return nullptr;
}

QString promptText(KQ_Login_WPrompt* prompt)
{
    const QLabel* message = prompt ? prompt->findChild<QLabel*>(QStringLiteral("m_labelMsg")) : nullptr;
    return message ? message->text() : QString();
}

DeletePromptAnswer::DeletePromptAnswer(bool accept, bool tickDeleteAll)
    : m_accept(accept)
    , m_tick(tickDeleteAll)
{
    // Polling starts at once. Create the object before the click that opens the prompt: the
    // prompt's own event loop then fires the timer while the click is still waiting.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &DeletePromptAnswer::poll);
    m_timer.start();
}

void DeletePromptAnswer::poll()
{
    auto* prompt = qobject_cast<KQ_Login_WDeleteUserPrompt*>(QApplication::activeModalWidget());
    if (!prompt)
        return;
    // Stopped before the click, so one object answers one prompt.
    m_timer.stop();
    question = prompt->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->text();
    if (m_tick)
        prompt->findChild<QCheckBox*>(QStringLiteral("m_ckDeleteUser"))->setChecked(true);
    prompt->findChild<QPushButton*>(QLatin1String(m_accept ? "m_btnOk" : "m_btnCancel"))->click();
}

} // namespace KqLoginWorld
