#include "kq_platform_ownedsocket.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>

#include <cstdio>
#include <sys/stat.h>

namespace {

bool socketIdentity(const QString& path, quint64* device, quint64* inode)
{
    struct stat info{};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    *device = quint64(info.st_dev);
    *inode = quint64(info.st_ino);
    return true;
}

} // namespace

KQ_Platform_OwnedSocket::KQ_Platform_OwnedSocket() = default;

KQ_Platform_OwnedSocket::~KQ_Platform_OwnedSocket() = default;

bool KQ_Platform_OwnedSocket::listen(QLocalServer* server, const QString& path)
{
    m_path.clear();
    // Made under a name of this process: a socket of another process at the path stays until the
    // rename replaces it, so that a connection never finds no socket at all.
    const QString own = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QLocalServer::removeServer(own);
    if (!server->listen(own))
        return false;
    quint64 device = 0;
    quint64 inode = 0;
    if (!socketIdentity(own, &device, &inode)
        || std::rename(QFile::encodeName(own).constData(), QFile::encodeName(path).constData()) != 0) {
        server->close();
        return false;
    }
    m_path = path;
    m_device = device;
    m_inode = inode;
    return true;
}

bool KQ_Platform_OwnedSocket::ownsPath() const
{
    quint64 device = 0;
    quint64 inode = 0;
    return !m_path.isEmpty() && socketIdentity(m_path, &device, &inode) && device == m_device && inode == m_inode;
}

QString KQ_Platform_OwnedSocket::path() const
{
    return m_path;
}

void KQ_Platform_OwnedSocket::close(QLocalServer* server)
{
    // The server forgets the name it listened under (already renamed away), so closing it removes
    // nothing of another process.
    const bool mine = ownsPath();
    if (server)
        server->close();
    if (mine)
        QFile::remove(m_path);
    m_path.clear();
}
