#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// A folder every user may write in, its sticky bit set (mode 1777, as /tmp), that belongs to
// another user, with that user's home beside it: "victim/.bashrc" (0644), the folder
// "victim/inbox" (0777) and the folder "victim/open" (0777, which they leave to anyone's use, no
// sticky bit), all theirs. What the other user plants in the shared folder, their links
// to those and their files, is theirs too. Giving files to another user takes the superuser:
// elsewhere isSet() is false and nothing of the other user's can be planted.
class KqSharedFolder
{
public:
    // The bytes of the other user's .bashrc.
    static const QByteArray Bashrc;
    // The other user (nobody).
    static constexpr uid_t Other = 65534;

    // Made under root (a folder of the test's own).
    explicit KqSharedFolder(const QString& root);

    bool isSet() const { return m_set; }
    QString path() const { return m_shared; }
    QString filePath(const QString& name) const { return m_shared + QLatin1Char('/') + name; }
    QString bashrc() const { return m_victim + QStringLiteral("/.bashrc"); }
    QString inbox() const { return m_victim + QStringLiteral("/inbox"); }
    QString open() const { return m_victim + QStringLiteral("/open"); }

    // The other user's link at name: to their .bashrc, or to their home (whose inbox takes
    // anyone's files).
    bool plantLink(const QString& name);
    bool plantFolderLink(const QString& name);
    // The other user's link at path (anywhere: the shared folder, their open folder) to target.
    bool plantLinkAt(const QString& path, const QString& target);
    // The other user's file at name, of that mode.
    bool plantFile(const QString& name, mode_t mode);

    // What lies in the shared folder, hidden names too (a temporary left behind would show).
    QStringList entries() const;
    // Why the other user's home is no longer as it was made ("" when it is): .bashrc's bytes,
    // the inbox's content.
    QString victimChanged() const;

private:
    bool give(const QString& path) const;

    QString m_shared;
    QString m_victim;
    bool m_set = false;
};
