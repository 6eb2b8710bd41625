#pragma once

#include "kq_platform_ownedsocket.h"

#include <QObject>
#include <QString>

class QLocalServer;

// The running client's ear for a second start: a local socket in the data directory (private to
// the user). A second start that finds the client running asks it to show its window and, once
// answered, exits; the running client shows and raises the main window (or, before sign-in, the
// login window), also when it was hidden in the tray or minimised.
class KQ_App_InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit KQ_App_InstanceChannel(QObject* parent = nullptr);
    ~KQ_App_InstanceChannel() override;

    // Starts listening in the folder; false when the socket cannot be made. Only the holder of the
    // single-instance lock calls it, so a socket left by a killed run is replaced, and so is
    // that of a run still ending after a sign-out (whose closing then leaves this one).
    bool listen(const QString& directory);
    // From a second start: asks the client running with this folder to show its window; true
    // once it answered, false when none did within the time (none listens, or it is ending).
    static bool askRunningToShow(const QString& directory, int timeoutMs = 2000);
    // The socket's path in a folder.
    static QString socketPath(const QString& directory);

    // Shows and raises the main window, else the login window, hidden or not; true when one was shown.
    static bool showClientWindow();

signals:
    // A second start asked for the window.
    void sigShowRequested();

private:
    void readRequest();

    QLocalServer* m_server;
    KQ_Platform_OwnedSocket m_socket;
};
