#include "kq_platform_writablecheck.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString KQ_Platform_WritableCheck::firstUnwritable(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QByteArray name = QFile::encodeName(path);
        struct stat info{};
        if (::stat(name.constData(), &info) != 0) {
            if (errno == ENOENT)
                continue;
            return path;
        }
        const int needs = S_ISDIR(info.st_mode) ? R_OK | W_OK | X_OK : R_OK | W_OK;
        // The rights this process acts with (its effective user and capabilities), not those of
        // the user who started it.
        if (::faccessat(AT_FDCWD, name.constData(), needs, AT_EACCESS) != 0)
            return path;
    }
    return QString();
}
