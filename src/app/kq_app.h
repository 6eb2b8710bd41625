#pragma once

#include "kq_app_connectiontable.h"

#include <QObject>
#include <QString>

class KQ_Conference;

// The composition root: starts the services, creates the module controllers and the conference
// module and connects them (KQ_App_ConnectionTable), and takes it all down again at shutdown.
// Logout and exit end the event loop from here. One per process, on the GUI thread.
class KQ_App : public QObject
{
    Q_OBJECT
public:
    explicit KQ_App(QObject* parent = nullptr);
    ~KQ_App() override;

    // Starts every service in its fixed order, each one whatever the others answer. When any
    // failed, tells the user (modal) and returns -1; else 0.
    int initServices();
    // Creates the controllers, the conference module and the connections, and hands a
    // conference link from the command line to the main window. Returns 0.
    int initModules();
    // Deletes the conference module and clears the widget, object and instance registries.
    void releaseModules();

    // Tells the user (modal) that the data folder is held by the process holding the instance lock
    // at lockPath, which did not answer a start: the start ends. Before any module exists.
    static void tellDataFolderHeld(const QString& dataDir, const QString& lockPath);
    // Tells the user (modal) that the instance lock file at lockPath cannot be opened (error, an
    // errno): which file, and why. The start ends. Before any module exists.
    static void tellLockFileUnusable(const QString& lockPath, int error);

    // Null before initModules and after releaseModules.
    KQ_Conference* conferenceModule() const;
    // What the last initModules connected.
    const KQ_App_ConnectionTable::Result& connections() const;
    // Whether the client ends on a request from outside (slotTerminate): nothing starts after
    // it, and the sender waits only briefly before it kills, so the shutdown does not pause.
    bool endsOnRequestFromOutside() const { return m_requestedFromOutside; }
    // Whether the client ends to start anew after a logout (slotLogout): the new process waits
    // for this one to end, so the shutdown does not pause either.
    bool restartsAfterLogout() const { return m_restarting; }

public slots:
    // Starts the client anew with "logout_login" (no automatic login there) and ends the event
    // loop. The single-instance lock stays until this process has closed the data folder's files:
    // the new process waits for it, so that never two clients use one data folder.
    void slotLogout();
    // Refuses the files still offered to the user (KQ_IM::refuseOpenOffers) and ends the event
    // loop; the shutdown follows, the lock is let go at its end.
    void slotExit();
    // The same for a request to end from outside (the session ending, a kill with SIGTERM).
    void slotTerminate();

signals:
    // The client has been asked to end (logout, exit or a request from outside); its event loop
    // ends next.
    void sigEnding();

private:
    // An end of a connection by name: this object, the conference module, the application
    // object when it is a KQ_Application, or a controller of the instance registry.
    QObject* connectionEnd(const QString& name) const;
    // Refuses the files still offered to the user (KQ_IM::refuseOpenOffers). Wired ahead of the
    // login controller's logout on 注销 and 退出, so that the senders are told while the user is
    // still signed in; again on the way out for an end asked from outside.
    void refuseOpenOffers();

    KQ_Conference* m_conference = nullptr;
    bool m_requestedFromOutside = false;
    bool m_restarting = false;
    KQ_App_ConnectionTable::Result m_connections;
};

// Stops the services in their fixed order (the base and group services stay).
void destroyServices();
