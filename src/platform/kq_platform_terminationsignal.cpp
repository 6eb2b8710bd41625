/*
 * Carries a termination request out of the signal handler, where hardly any function may be
 * called, into the Qt event loop. The handler writes the signal's number to one end of a socket
 * pair; a notifier on the other end has it read and emitted as sigTerminate.
 */
#include "kq_platform_terminationsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_fds[2] = {-1, -1};

// Async-signal-safe: one byte with the signal number into the pipe, nothing else.
void onSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const ssize_t written = ::write(g_fds[0], &byte, 1);
    (void)written;
}

} // namespace

KQ_Platform_TerminationSignal::KQ_Platform_TerminationSignal(int readFd)
    : QObject(QCoreApplication::instance())
    , m_readFd(readFd)
    , m_notifier(new QSocketNotifier(readFd, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &KQ_Platform_TerminationSignal::readSignal);
}

KQ_Platform_TerminationSignal* KQ_Platform_TerminationSignal::install()
{
    static KQ_Platform_TerminationSignal* installed = nullptr;
    if (installed)
        return installed;
    // The pair is made before the handlers are set, so onSignal has a descriptor to write to. Its
    // end is then made non-blocking, as a full buffer would otherwise hang the process inside the
    // handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return nullptr;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0)
        return nullptr;
    installed = new KQ_Platform_TerminationSignal(g_fds[1]);
    return installed;
}

void KQ_Platform_TerminationSignal::readSignal()
{
    unsigned char byte = 0;
    if (::read(m_readFd, &byte, 1) == 1)
        emit sigTerminate(byte);
}
