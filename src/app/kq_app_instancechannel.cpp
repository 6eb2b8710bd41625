#include "kq_app_instancechannel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// The running client's answer: the second start may end, the request is in good hands.
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

// A second start says its line at once: a connection still open after this is dropped.
constexpr int kInstanceRequestMs = 5000;

// The client's top-level window of that object name, shown or hidden.
QWidget* topLevelNamed(const char* name)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

} // namespace

KQ_App_InstanceChannel::KQ_App_InstanceChannel(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The socket takes in no more than the request's length before it is looked at.
            socket->setReadBufferSize(kShowRequest.size() + 1);
            QTimer::singleShot(kInstanceRequestMs, socket, [socket] { socket->abort(); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, &KQ_App_InstanceChannel::readRequest);
        }
    });
}

KQ_App_InstanceChannel::~KQ_App_InstanceChannel()
{
    // After a sign-out the new process listens at the path already: its socket stays.
    m_socket.close(m_server);
}

QString KQ_App_InstanceChannel::socketPath(const QString& directory)
{
    return directory + QStringLiteral("/instance.socket");
}

bool KQ_App_InstanceChannel::listen(const QString& directory)
{
    return m_socket.listen(m_server, socketPath(directory));
}

bool KQ_App_InstanceChannel::askRunningToShow(const QString& directory, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath(directory));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kShowRequest);
    // Heard only when answered: a client that is ending (its event loop gone) still takes the
    // connection, but never answers.
    bool waiting = socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (waiting && !socket.canReadLine() && !deadline.hasExpired())
        waiting = socket.waitForReadyRead(int(deadline.remainingTime()));
    const bool answered = socket.canReadLine() && socket.readLine(kShownAnswer.size() + 1) == kShownAnswer;
    socket.abort();
    return answered;
}

void KQ_App_InstanceChannel::readRequest()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    if (!socket->canReadLine()) {
        // Longer than the request and still no line: not a second start.
        if (socket->bytesAvailable() > kShowRequest.size())
            socket->abort();
        return;
    }
    // One short line is all a second start says; anything else is dropped.
    const QByteArray line = socket->readLine(kShowRequest.size() + 1);
    if (line == kShowRequest)
        socket->write(kShownAnswer);
    socket->disconnectFromServer();
    if (line == kShowRequest)
        emit sigShowRequested();
}

bool KQ_App_InstanceChannel::showClientWindow()
{
    // Hidden in the tray, minimised or behind others: a second start is the user asking for the
    // window, so it comes back whether or not a tray icon could also bring it.
    // The main window exists from sign-in on; before, the login window is the client's window.
    QWidget* window = topLevelNamed("KQ_MainFrame_WMainFrame");
    if (!window)
        window = topLevelNamed("KQ_Login_WMainFrame");
    if (!window)
        return false;
    window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}
