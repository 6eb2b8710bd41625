/*
 * Builds two folders under one root and hands them to another user, then plants links and files
 * there in that user's name. The constructor sets m_set only after every step has worked, and the
 * plant methods refuse without it. victimChanged() compares the home with what the constructor
 * left.
 */
#include "kq_sharedfolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

const QByteArray KqSharedFolder::Bashrc("# the other user's shell settings\nalias ll='ls -l'\n");

KqSharedFolder::KqSharedFolder(const QString& root)
    : m_shared(root + QStringLiteral("/shared"))
    , m_victim(root + QStringLiteral("/victim"))
{
    // mkpath() makes missing parents, so asking for the inbox also makes the victim's home.
    if (!QDir().mkpath(m_shared) || !QDir().mkpath(inbox()) || !QDir().mkpath(open()))
        return;
    QFile rc(bashrc());
    if (!rc.open(QIODevice::WriteOnly) || rc.write(Bashrc) != Bashrc.size())
        return;
    rc.close();
    // The modes are set after the umask has had its say.
    m_set = ::chmod(QFile::encodeName(m_shared).constData(), 01777) == 0 && ::chmod(QFile::encodeName(m_victim).constData(), 0755) == 0
        && ::chmod(QFile::encodeName(inbox()).constData(), 0777) == 0 && ::chmod(QFile::encodeName(open()).constData(), 0777) == 0
        && ::chmod(QFile::encodeName(bashrc()).constData(), 0644) == 0 && give(m_shared) && give(m_victim) && give(inbox())
        && give(open()) && give(bashrc());
}

bool KqSharedFolder::give(const QString& path) const
{
    // lchown() acts on a link itself; chown() would follow it and change the owner of its target.
    return ::lchown(QFile::encodeName(path).constData(), Other, Other) == 0;
}

bool KqSharedFolder::plantLink(const QString& name)
{
    // The link is made by the test's user first and changes owner afterwards. A name already taken
    // makes link() fail, and so the whole call.
    return m_set && QFile::link(bashrc(), filePath(name)) && give(filePath(name));
}

bool KqSharedFolder::plantFolderLink(const QString& name)
{
    return m_set && QFile::link(m_victim, filePath(name)) && give(filePath(name));
}

bool KqSharedFolder::plantLinkAt(const QString& path, const QString& target)
{
    return m_set && QFile::link(target, path) && give(path);
}

bool KqSharedFolder::plantFile(const QString& name, mode_t mode)
{
    QFile file(filePath(name));
    if (!m_set || !file.open(QIODevice::WriteOnly) || file.write(Bashrc) != Bashrc.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(filePath(name)).constData(), mode) == 0 && give(filePath(name));
}

QStringList KqSharedFolder::entries() const
{
    // System lists links whose target is missing, which would otherwise be left out.
    return QDir(m_shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString KqSharedFolder::victimChanged() const
{
    QFile rc(bashrc());
    // The placeholder differs from Bashrc, so a file that is gone or cannot be read counts as
    // changed too.
    const QByteArray now = rc.open(QIODevice::ReadOnly) ? rc.readAll() : QByteArray("<unreadable>");
    if (now != Bashrc)
        return QStringLiteral(".bashrc now reads \"%1\"").arg(QString::fromUtf8(now.left(80)));
    const QStringList inside = QDir(inbox()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!inside.isEmpty())
        return QStringLiteral("the inbox holds %1").arg(inside.join(QLatin1Char(',')));
    return QString();
}
