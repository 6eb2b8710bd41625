#pragma once

#include <QString>

class QLocalServer;

// A local server's socket file that a process removes only while it still owns it. A client that
// restarts itself (sign-out) starts the new process before the old one has ended: the new one
// takes the path over, and the old one, closing, must leave the new socket alone. The socket is
// made under a name of this process and then renamed onto the path, so that a socket left by a
// process that died is replaced in one step; the file's identity (device and inode) says whose it
// is when the server closes.
class KQ_Platform_OwnedSocket
{
public:
    KQ_Platform_OwnedSocket();
    ~KQ_Platform_OwnedSocket();
    KQ_Platform_OwnedSocket(const KQ_Platform_OwnedSocket&) = delete;
    KQ_Platform_OwnedSocket& operator=(const KQ_Platform_OwnedSocket&) = delete;

    // Makes the server listen at the path, replacing whatever socket lies there; false (with the
    // server's error string) when it cannot. The server's options are set by the caller before.
    bool listen(QLocalServer* server, const QString& path);
    // Closes the server and removes the path when it is still this socket.
    void close(QLocalServer* server);
    // True while the path holds the socket this object made.
    bool ownsPath() const;
    QString path() const;

private:
    QString m_path;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};
