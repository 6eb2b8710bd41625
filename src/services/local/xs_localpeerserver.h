#pragma once

#include "kq_platform_ownedsocket.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The backend's end of the peer console: a local socket in the user's private data directory
// ("peer.socket", mode 0600, only the same user may talk to it) that takes one request per
// connection, plays it through the control object and answers. Open while a world is open that
// allows it ("peerConsole" of the world file) or the environment says so (KQ_PEER_CONSOLE "1" on,
// "0" off). The client itself never uses it.
class XS_LocalPeerServer : public QObject
{
    Q_OBJECT
public:
    static XS_LocalPeerServer* instance();

    // The socket's path while open, else "".
    QString path() const;
    // The file name of the socket in the data directory.
    static QString socketName();
    // What the unfinished requests hold together (bounded, with their number).
    qint64 heldBytes() const;

private:
    XS_LocalPeerServer();
    void worldOpened();
    void close();
    void accept();
    void serve(QLocalSocket* socket);
    // Answers "refused: why" and ends the connection.
    static void refuse(QLocalSocket* socket, const QString& why);
    static bool sameUser(QLocalSocket* socket);

    QPointer<QLocalServer> m_server;
    QString m_path;
    KQ_Platform_OwnedSocket m_socket;
    qint64 m_held = 0;
};
