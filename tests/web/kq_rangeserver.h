#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on the loopback for the web module's tests and benchmarks. Unlike
// Python's, it honours "Range" (206 with Content-Range), and a route can misbehave on purpose:
// answer a range with the whole body (200), stop halfway and close, start a 206 at the wrong
// byte, redirect, set cookies, or send slowly. Every request is recorded with its headers.
// One connection per request ("Connection: close").
class KqRangeServer : public QObject
{
    Q_OBJECT
public:
    struct Route
    {
        QByteArray body;            // served as it stands while size < 0
        qint64 size = -1;           // else a generated package of this many bytes (packageByte)
        QByteArray contentType = "application/octet-stream";
        bool ignoreRange = false;   // 200 with everything, whatever was asked
        qint64 stopAfter = -1;      // close after this many bytes of the body
        qint64 wrongStart = 0;      // a 206 starting this many bytes after the byte asked for
        QByteArray redirect;        // 302 to this address
        QList<QByteArray> setCookies;
        int chunkDelayMs = 0;       // pause before each chunk of the body
        int chunkSize = 65536;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray header(const char* name) const { return headers.value(QByteArray(name).toLower()); }
        bool has(const char* name) const { return headers.contains(QByteArray(name).toLower()); }
    };

    explicit KqRangeServer(QObject* parent = nullptr);
    ~KqRangeServer() override;

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;
    // "http://<host>:<port><path>"; host "localhost" reaches the same server under another name.
    QString url(const QByteArray& path, const QString& host = QStringLiteral("127.0.0.1")) const;
    void setRoute(const QByteArray& path, const Route& route);

    // The byte at position i of every generated package, and a whole package.
    static char packageByte(qint64 i);
    static QByteArray package(qint64 size);

    QList<Request> requests;

signals:
    void requestReceived();

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);

    QTcpServer* m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
