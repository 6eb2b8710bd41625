#pragma once

#include <QObject>

class QSocketNotifier;

// Turns a request to end the process from outside (SIGTERM from the session or `kill`, SIGINT
// from a terminal) into a Qt signal on the GUI thread, so that the client ends through its
// ordinary exit and shuts down in order instead of dying on the spot. One per process.
class KQ_Platform_TerminationSignal : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers on first call; null when they could not be installed.
    static KQ_Platform_TerminationSignal* install();

signals:
    void sigTerminate(int signalNumber);

private:
    explicit KQ_Platform_TerminationSignal(int readFd);
    void readSignal();

    int m_readFd;
    QSocketNotifier* m_notifier;
};
