/*
 * Serves preset routes over HTTP, with settings that slow a body down, cut it short or shift the
 * start of a range. Each socket's bytes are gathered until the blank line that ends a request's
 * head; the request is then recorded, announced and answered. The answer's head is written at
 * once, while a body is left to a BodyWriter that feeds the socket from its bytesWritten signal,
 * so the thread's event loop must run. Every answer announces that the connection closes.
 */
#include "kq_rangeserver.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Sends [from, to) of the route's body, a chunk at a time as the socket drains.
class BodyWriter : public QObject
{
public:
    // Being the socket's child, the writer is deleted with it. It keeps its own copy of the route,
    // so a later setRoute() does not alter a body under way.
    BodyWriter(QTcpSocket* socket, const KqRangeServer::Route& route, qint64 from, qint64 to)
        : QObject(socket)
        , m_socket(socket)
        , m_route(route)
        , m_next(from)
        , m_end(to)
    {
        // Counted from the first byte sent, not from the body's start: with size 1000, from 200
        // and stopAfter 300, sending ends at 500 although the head announced 800 bytes.
        if (route.stopAfter >= 0)
            m_end = qMin(m_end, from + route.stopAfter);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        pump();
    }

private:
    QByteArray slice(qint64 from, qint64 length) const
    {
        // A negative size means the route's literal body; otherwise bytes are computed from their
        // position, so a resumed range matches package() at the same offset.
        if (m_route.size < 0)
            return m_route.body.mid(from, length);
        QByteArray out(length, Qt::Uninitialized);
        for (qint64 i = 0; i < length; ++i)
            out[i] = KqRangeServer::packageByte(from + i);
        return out;
    }

    void pump()
    {
        // With more than four chunks queued, the next bytesWritten comes back here, so a large
        // body is not buffered whole. m_waiting keeps such a signal from starting a second timer.
        if (m_waiting || m_socket->bytesToWrite() > 4 * m_route.chunkSize)
            return;
        if (m_next >= m_end) {
            if (m_socket->bytesToWrite() == 0)
                m_socket->disconnectFromHost();
            return;
        }
        // m_delayed says that the pause before this chunk is over; it is cleared below so that the
        // next chunk waits as well.
        if (m_route.chunkDelayMs > 0 && !m_delayed) {
            m_waiting = true;
            QTimer::singleShot(m_route.chunkDelayMs, this, [this] {
                m_waiting = false;
                m_delayed = true;
                pump();
            });
            return;
        }
        m_delayed = false;
        const qint64 length = qMin<qint64>(m_route.chunkSize, m_end - m_next);
        m_socket->write(slice(m_next, length));
        m_next += length;
        if (m_next >= m_end && m_socket->bytesToWrite() == 0)
            m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    KqRangeServer::Route m_route;
    qint64 m_next;
    qint64 m_end;
    bool m_waiting = false;
    bool m_delayed = false;
};

} // namespace

KqRangeServer::KqRangeServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &KqRangeServer::onConnection);
}

KqRangeServer::~KqRangeServer() = default;

bool KqRangeServer::listen(const QHostAddress& address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 KqRangeServer::port() const
{
    return m_server->serverPort();
}

QString KqRangeServer::url(const QByteArray& path, const QString& host) const
{
    // The path goes in last, so an escape in it such as %20 is not taken for a place marker.
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port()).arg(QString::fromLatin1(path));
}

void KqRangeServer::setRoute(const QByteArray& path, const Route& route)
{
    m_routes.insert(path, route);
}

char KqRangeServer::packageByte(qint64 i)
{
    // The middle term makes successive blocks of 256 differ: byte 0 is 11, byte 256 is 18.
    return char((i * 131 + (i >> 8) * 7 + 11) & 0xFF);
}

QByteArray KqRangeServer::package(qint64 size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        out[i] = packageByte(i);
    return out;
}

void KqRangeServer::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The key is an address that a later socket may get again, so its entry must go with the
        // socket.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

void KqRangeServer::onReadable(QTcpSocket* socket)
{
    // A head may arrive in several pieces; what has come so far waits here under its socket.
    QByteArray& data = m_pending[socket];
    data += socket->readAll();
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = data.left(end).split('\n');
    data.clear();
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Recorded before the signal and answered after it, so a directly connected slot finds the
    // request in the list and can still change its route.
    requests.append(request);
    emit requestReceived();
    respond(socket, request);
}

void KqRangeServer::respond(QTcpSocket* socket, const Request& request)
{
    // The path is compared whole, including any query string.
    const auto found = m_routes.constFind(request.path);
    QByteArray head;
    if (found == m_routes.cend()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const Route& route = found.value();
    if (!route.redirect.isEmpty()) {
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + route.redirect + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const qint64 size = route.size >= 0 ? route.size : route.body.size();
    qint64 from = 0;
    bool partial = false;
    // Only an open-ended range such as "bytes=500-" matches; "bytes=0-99" gets the whole body with
    // a 200.
    static const QRegularExpression rangeForm(QStringLiteral("^bytes=(\\d+)-$"));
    const QRegularExpressionMatch range = rangeForm.match(QString::fromLatin1(request.header("Range")));
    if (range.hasMatch() && !route.ignoreRange) {
        from = range.captured(1).toLongLong();
        if (from >= size && size > 0) {
            socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + QByteArray::number(size)
                          + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        partial = true;
    }
    // For "bytes=200-" of 1000 bytes, a wrongStart of 50 gives 250: the head says 250-999/1000
    // with length 750, and the body starts there too.
    const qint64 start = partial ? qMin(size, from + route.wrongStart) : 0;
    head = partial ? QByteArray("HTTP/1.1 206 Partial Content\r\n") : QByteArray("HTTP/1.1 200 OK\r\n");
    if (partial)
        head += "Content-Range: bytes " + QByteArray::number(start) + '-' + QByteArray::number(qMax<qint64>(start, size - 1)) + '/'
            + QByteArray::number(size) + "\r\n";
    head += "Content-Type: " + route.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(size - start) + "\r\n";
    head += "Accept-Ranges: bytes\r\n";
    for (const QByteArray& cookie : route.setCookies)
        head += "Set-Cookie: " + cookie + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (request.method == "HEAD" || start >= size) {
        socket->disconnectFromHost();
        return;
    }
    new BodyWriter(socket, route, start, size);
}
