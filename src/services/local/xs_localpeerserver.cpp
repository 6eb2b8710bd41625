#include "xs_localpeerserver.h"

#include "xs_localapplicationthread.h"
#include "xs_localbackend.h"
#include "xs_localpeeractions.h"
#include "xs_localpeercommand.h"
#include "zelq.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A request of which nothing more came for IdleMs is dropped, and one that has not come whole in
// RequestMs however it goes: a long one (an offered file of many MB) may take a while to come
// through on a busy machine, and is not cut off while it still comes.
constexpr int IdleMs = 10000;
constexpr int RequestMs = 120000;

// What the socket itself may hold of a request: its own buffer is a chain of small blocks that,
// filled with a request of many MB, stay with the process after they are freed.
constexpr qint64 SocketBufferBytes = 64 * 1024;

// Requests under way at once; a connection past them is refused at once. The console sends one
// request per run, and a script runs them one after the other.
constexpr int MaxConnections = 16;
// What all unfinished requests may hold together: room for the longest one (an offered file)
// beside a few short ones. A request that would take more is refused, so that many connections
// that never end their line cannot make the client hold gigabytes.
constexpr qint64 MaxHeldBytes = XS_LocalPeerCommand::MaxLine + 2 * 1024 * 1024;

// The request read so far, one block of memory beside its socket (a child of it). A request past
// a few KB gets the room for the longest one at once: a block that large is the system's own
// mapping, given back whole when the socket goes.
class PeerRequestBuffer : public QObject
{
public:
    PeerRequestBuffer(QLocalSocket* socket, qint64* held)
        : QObject(socket)
        , m_held(held)
    {
        setObjectName(name());
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMs);
        connect(&m_idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        m_idle.start();
    }
    ~PeerRequestBuffer() override { release(); }
    // The bytes read so far go back to the common bound.
    void release()
    {
        *m_held -= bytes.size();
        bytes = QByteArray();
    }
    // Found by its name: without a meta-object of its own, a search by type would take any child.
    static QString name() { return QStringLiteral("xs_peerRequestBuffer"); }
    static PeerRequestBuffer* of(QLocalSocket* socket)
    {
        return static_cast<PeerRequestBuffer*>(socket->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }
    // More of the request came: its idle time starts anew.
    void cameOn() { m_idle.start(); }
    QByteArray bytes;

private:
    qint64* m_held;
    QTimer m_idle;
};

} // namespace

XS_LocalPeerServer* XS_LocalPeerServer::instance()
{
    static XS_LocalPeerServer* server = onApplicationThread(new XS_LocalPeerServer());
    return server;
}

XS_LocalPeerServer::XS_LocalPeerServer()
{
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldOpened, this, &XS_LocalPeerServer::worldOpened);
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldClosed, this, &XS_LocalPeerServer::close);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &XS_LocalPeerServer::close);
}

QString XS_LocalPeerServer::socketName()
{
    return QStringLiteral("peer.socket");
}

QString XS_LocalPeerServer::path() const
{
    return m_server ? m_path : QString();
}

void XS_LocalPeerServer::worldOpened()
{
    close();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QByteArray fromEnvironment = qgetenv("KQ_PEER_CONSOLE");
    const bool allowed = (fromEnvironment == "0" || fromEnvironment == "1")
        ? fromEnvironment == "1"
        : backend->world().config(QStringLiteral("peerConsole")) == QLatin1String("1");
    const QString dataDir = QDir::fromNativeSeparators(backend->initData().dataDir);
    if (!allowed || dataDir.isEmpty())
        return;
    // Only in a folder nobody else can enter: the socket's own mode is set after it exists.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (QFileInfo(dataDir).permissions() & others) {
        ZELQ_LogErrStr("XS_LocalPeerServer", "the peer console stays closed: %s is open to other users", qPrintable(dataDir));
        return;
    }
    m_path = dataDir + QLatin1Char('/') + socketName();
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Replaces a socket left behind by a client that ended without closing it, or by the process
    // that signed out and is still ending.
    if (!m_socket.listen(server, m_path)) {
        ZELQ_LogErrStr("XS_LocalPeerServer", "the peer console's socket could not be opened: %s", qPrintable(server->errorString()));
        delete server;
        return;
    }
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    connect(server, &QLocalServer::newConnection, this, &XS_LocalPeerServer::accept);
    m_server = server;
    ZELQ_LogInfoStr("XS_LocalPeerServer", "the peer console listens at %s", qPrintable(m_path));
}

void XS_LocalPeerServer::close()
{
    if (!m_server)
        return;
    // A process that signed out leaves the socket of the one that took over.
    m_socket.close(m_server);
    delete m_server;
    ZELQ_LogInfoStr("XS_LocalPeerServer", "the peer console is closed");
}

bool XS_LocalPeerServer::sameUser(QLocalSocket* socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid();
}

void XS_LocalPeerServer::accept()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (!sameUser(socket)) {
            ZELQ_LogErrStr("XS_LocalPeerServer", "a connection of another user was refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The new one counts among the server's sockets.
        if (m_server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size() > MaxConnections) {
            ZELQ_LogErrStr("XS_LocalPeerServer", "a connection past %d under way was refused", MaxConnections);
            refuse(socket, QStringLiteral("the console is busy: %1 requests are under way").arg(MaxConnections));
            continue;
        }
        QTimer::singleShot(RequestMs, socket, [socket] { socket->abort(); });
        socket->setReadBufferSize(SocketBufferBytes);
        new PeerRequestBuffer(socket, &m_held);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
    }
}

void XS_LocalPeerServer::serve(QLocalSocket* socket)
{
    if (socket->property("answered").toBool())
        return;
    // One line per request; a line that grows past the limit is refused without reading on.
    PeerRequestBuffer* buffer = PeerRequestBuffer::of(socket);
    if (!buffer)
        return;
    QByteArray& pending = buffer->bytes;
    bool complete = false;
    bool overBound = false;
    while (!complete && socket->bytesAvailable() > 0 && pending.size() <= XS_LocalPeerCommand::MaxLine) {
        const qint64 room = qMin<qint64>(XS_LocalPeerCommand::MaxLine + 1 - pending.size(), MaxHeldBytes - m_held);
        if (room <= 0) {
            overBound = true;
            break;
        }
        if (pending.size() > SocketBufferBytes && pending.capacity() < XS_LocalPeerCommand::MaxLine + 1)
            pending.reserve(XS_LocalPeerCommand::MaxLine + 1);
        const qsizetype at = pending.size();
        pending.resize(at + qMin<qint64>(socket->bytesAvailable(), room));
        const qint64 n = socket->readLine(pending.data() + at, pending.size() - at + 1);
        pending.resize(at + qMax<qint64>(n, 0));
        m_held += pending.size() - at;
        if (n > 0)
            buffer->cameOn();
        complete = pending.endsWith('\n');
        if (n <= 0)
            break;
    }
    if (!complete) {
        if (pending.size() > XS_LocalPeerCommand::MaxLine) {
            ZELQ_LogErrStr("XS_LocalPeerServer", "a pending longer than %lld bytes was refused unread", qlonglong(XS_LocalPeerCommand::MaxLine));
            buffer->release();
            refuse(socket, QStringLiteral("the request is too long"));
        } else if (overBound) {
            ZELQ_LogErrStr("XS_LocalPeerServer", "a request past the %lld bytes that requests under way may hold was refused",
                           qlonglong(MaxHeldBytes));
            buffer->release();
            refuse(socket, QStringLiteral("the console is busy: the requests under way hold too much"));
        }
        return;
    }
    const QByteArray line = pending;
    buffer->release();
    socket->setProperty("answered", true);
    QString error;
    const std::optional<XS_LocalPeerCommand> request = XS_LocalPeerCommand::decode(line.trimmed(), &error);
    XS_LocalPeerActions::Answer answer{false, error};
    if (request)
        answer = XS_LocalPeerActions::run(*request);
    ZELQ_LogInfoStr("XS_LocalPeerServer", "%s: %s", request ? qPrintable(request->name) : "(no request)", answer.ok ? "done" : "refused");
    socket->write(XS_LocalPeerCommand::encodeAnswer(answer.ok, answer.text));
    socket->disconnectFromServer();
}

void XS_LocalPeerServer::refuse(QLocalSocket* socket, const QString& why)
{
    socket->setProperty("answered", true);
    socket->write(XS_LocalPeerCommand::encodeAnswer(false, why));
    socket->disconnectFromServer();
}

qint64 XS_LocalPeerServer::heldBytes() const
{
    return m_held;
}
