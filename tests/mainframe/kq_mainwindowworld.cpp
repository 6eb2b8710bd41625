/*
 * Runs a four-account service world and scripts the answers to modal dialogs. start() has to
 * succeed before signIn() or signOut(), which both act on the login service and wait for its state
 * signal. A DialogScript works apart from the services: it takes over the shared dialog runner for
 * its lifetime, so two of them must not overlap.
 */
#include "kq_mainwindowworld.h"

#include "kq_common_tipsdialog.h"
#include "kq_common_wexitprompt.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wsetexitprompt.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_login.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>

namespace KqMainWindowWorld {

namespace {

const char* const Password = "pw1234";

QByteArray worldJson(const QString& selfServiceUrl, const QString& portalUrl)
{
    // Indexed by account number less one: account(3) gets kinds.at(2), "corpadminlogin". The
    // list's length also sets how many accounts exist.
    const QStringList kinds = {QString(), QStringLiteral("CorpAdminLogin"), QStringLiteral("corpadminlogin"),
                               QStringLiteral("CorpAdminLogin ")};
    QJsonArray people;
    QJsonArray accounts;
    for (int n = 1; n <= kinds.size(); ++n) {
        people.append(QJsonObject{{"account", account(n)}, {"dept", "D1"}, {"name", QStringLiteral("User %1").arg(n)}});
        accounts.append(QJsonObject{{"account", account(n)}, {"password", Password}, {"loginKind", kinds.at(n - 1)}});
    }
    const QJsonObject om{{"upgrade", QJsonObject{{"force", 0}, {"version", ""}, {"address", ""}, {"notes", ""}}},
                         {"portalUrl", portalUrl},
                         {"selfServiceUrl", selfServiceUrl},
                         {"authToken", ""},
                         {"uploadResult", 0}};
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("om", om);
    return QJsonDocument(root).toJson();
}

} // namespace

QString account(int n)
{
    // The number is appended as it is: 2 gives "+375291000002". From 10 on the account would be
    // one digit longer.
    return QStringLiteral("+37529100000%1").arg(n);
}

bool start(const QString& selfServiceUrl, const QString& portalUrl)
{
    KqLocalSession::stop();
    QCoreApplication::processEvents();
    return !KqLocalSession::startServices(worldJson(selfServiceUrl, portalUrl), KqLocalSession::Services::Base).isEmpty();
}

bool signIn(int n)
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    if (!login)
        return false;
    // The spy is connected before login() so that a state change signalled during the call itself
    // is not missed.
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(account(n), QString::fromLatin1(Password), 1, false, QString());
    if (!KqLocalSession::waitForLoginState(states, 1))
        return false;
    // Reached only after state 1 has come, so a failed sign-in leaves the settings' current user
    // as it was.
    KQ_Model_UISetting::getInstance()->setCurrentUser(account(n));
    return true;
}

bool signOut()
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    if (!login)
        return false;
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->logout();
    return KqLocalSession::waitForLoginState(states, 0);
}

QString exitPromptText(int type)
{
    // The prompt is never shown; its label is read straight after the type is set. A missing label
    // gives an empty string.
    KQ_Common_WExitPrompt prompt;
    prompt.setPromptType(type);
    const QLabel* hint = prompt.findChild<QLabel*>(QStringLiteral("m_exitHint"));
    return hint ? hint->text() : QString();
}

DialogScript::DialogScript()
{
    // The runner keeps a pointer to this object, which is why the destructor has to take it out
    // again.
    KQ_MainFrame_DialogRunner::setRunner([this](QDialog* dialog) {
        QString what = QString::fromLatin1(dialog->metaObject()->className());
        if (auto* tips = qobject_cast<KQ_Common_TipsDialog*>(dialog)) {
            const QLabel* content = tips->findChild<QLabel*>(QStringLiteral("m_contentLab"));
            what = QStringLiteral("tips:") + (content ? content->text() : QString());
        } else if (auto* exit = qobject_cast<KQ_Common_WExitPrompt*>(dialog)) {
            const QLabel* hint = exit->findChild<QLabel*>(QStringLiteral("m_exitHint"));
            what = QStringLiteral("exit:?");
            // There is no break, so when several types share one text the highest is written down.
            // No match leaves "exit:?".
            for (int type = 0; type <= 8; ++type) {
                if (hint && hint->text() == exitPromptText(type))
                    what = QStringLiteral("exit:%1").arg(type);
            }
        } else if (auto* close = qobject_cast<KQ_MainFrame_WSetExitPrompt*>(dialog)) {
            what = QStringLiteral("close:") + (close->isMinimizeChosen() ? QStringLiteral("min") : QStringLiteral("exit"));
        }
        if (m_answers.isEmpty()) {
            seen << QStringLiteral("!") + what;
            return 0;
        }
        // Written down and taken off the list before the answer runs: a dialog opened from within
        // an answer is listed after this one and uses the next answer.
        seen << what;
        return m_answers.takeFirst()(dialog);
    });
}

DialogScript::~DialogScript()
{
    KQ_MainFrame_DialogRunner::setRunner(nullptr);
}

void DialogScript::answer(int result)
{
    m_answers << [result](QDialog*) { return result; };
}

void DialogScript::answer(Answer answer)
{
    m_answers << std::move(answer);
}

} // namespace KqMainWindowWorld
