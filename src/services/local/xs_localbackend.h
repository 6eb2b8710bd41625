#pragma once

#include "xs_base.h"
#include "xs_localscheduler.h"
#include "xs_localworld.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

// The running local backend: the world, the scheduler of answers, the clock and the signed-in
// session. One per process, on the GUI thread; every local service reaches the rest through it.
//
// The shape of an operation with a later answer (a search task that posts its own answer derives
// from QEnableSharedFromThis so that it can keep itself alive until delivery):
//   void XS_LocalContactEabSearch::start()
//   {
//       static const QString op = QStringLiteral("XS_ContactEabSearch::start");
//       XS_LocalControl::instance()->record(op, {m_conds.keyword, m_conds.page});
//       XS_LocalBackend::instance()->post(op, nullptr, [self = sharedFromThis()] {
//           int error = 0;
//           const int result = XS_LocalControl::instance()->resultOr(op, 0, &error);   // a test's choice
//           ... read the world, fill self->m_results ...
//           emit self->sigSearchRst(result, total);
//       });
//   }
// Return values and out arguments are filled at once; signals are only ever emitted from posted
// functions. Getters that hand out objects first ask XS_LocalControl::isGetterNull(op).
class XS_LocalBackend : public QObject
{
    Q_OBJECT
public:
    // Made on first use; lives until the process ends.
    static XS_LocalBackend* instance();

    // Done by XS_BaseService::initial: remembers the data, opens the world. 0 = ready; otherwise an
    // XS_LocalWorld::OpenResult, with the reason in the service log.
    int start(const XS_BaseInitData& data);
    // Closes the world (a restart in tests); the next start() opens it again.
    void closeWorld();
    // true while the world is open.
    bool isReady() const;
    const XS_BaseInitData& initData() const;

    XS_LocalWorld& world();
    XS_LocalScheduler& scheduler();

    // Every answer and event goes through here: fn runs on a later turn of the GUI event loop,
    // after op's delay and unless op is withheld, while context lives. Capture shared pointers of
    // the objects that emit, so that a caller who dropped them still gets the late answer.
    void post(const QString& op, QObject* context, std::function<void()> fn);

    // The world file used when a new world is seeded: the one set here (tests), else
    // <application directory>/world/world.json.
    void setWorldFile(const QString& path);
    QString worldFile() const;
    // KQ_APP_DIR when set, else the executable's folder.
    static QString appDir();

    // Time of the simulated world; a fixed time once setClock was given one (invalid = real time).
    QDateTime now() const;
    void setClock(const QDateTime& time);

    // The signed-in account ("" when none). Set by the login service.
    QString currentAccount() const;
    void setCurrentAccount(const QString& account);

    // Country code used to complete typed numbers: the login's, else the world's, else "+375".
    QString countryCode() const;
    void setCountryCode(const QString& code);
    // The own domain of the service (world config "domain").
    QString domain() const;
    // Any accepted form of an account or number in the canonical form (XS_LocalNumbers).
    QString canonical(const QString& any) const;

signals:
    void sigAccountChanged(QString account);
    void sigWorldOpened();
    // Emitted at once, while the world is still open: what lasts only in memory is stored now.
    void sigWorldClosing();
    void sigWorldClosed();

private:
    XS_LocalBackend();
    // A damaged key of the remembered passwords is set aside, what it sealed dropped, the user told.
    void setAsideDamagedKey(const XS_BaseInitData& data);

    XS_BaseInitData m_initData;
    XS_LocalWorld m_world;
    XS_LocalScheduler m_scheduler;
    QString m_worldFile;
    QDateTime m_clock;
    QString m_account;
    QString m_countryCode;
    QString m_worldCountryCode;
    QString m_domain;
};
