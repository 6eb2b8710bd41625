#include "zelq.h"

#include "kq_platform_privatefiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cstdarg>
#include <cstdio>

namespace {

// One file for the whole process; callers come from any thread.
QMutex g_logMutex;
QFile* g_logFile = nullptr;

int writeLine(const char* level, const char* tag, const char* fmt, va_list args)
{
    if (!fmt)
        return -1;
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (needed < 0)
        return -1;
    QByteArray body(needed + 1, Qt::Uninitialized);
    std::vsnprintf(body.data(), size_t(body.size()), fmt, args);
    body.truncate(needed);
    // A message is one line: a caller's "\n" must not let a value start a line of its own.
    body.replace('\n', ' ').replace('\r', ' ');

    QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
    line += ' ';
    line += level;
    line += " [";
    line += tag ? tag : "";
    line += "] ";
    line += body;
    line += '\n';

    QMutexLocker lock(&g_logMutex);
    if (!g_logFile || !g_logFile->isOpen())
        return -1;
    const qint64 written = g_logFile->write(line);
    g_logFile->flush();
    return written == line.size() ? int(written) : -1;
}

} // namespace

void ZELQ_LogSetFilePath(const QString& path)
{
    QMutexLocker lock(&g_logMutex);
    if (g_logFile && g_logFile->fileName() == path && g_logFile->isOpen())
        return;
    delete g_logFile;
    g_logFile = nullptr;
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The user's alone whatever the umask, also a log an earlier version left looser; a link of
    // the user's at its name is written through.
    auto* file = new QFile(path);
    if (!KQ_Platform_PrivateFiles::open(*file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete file;
        return;
    }
    g_logFile = file;
}

int ZELQ_LogInfoStr(const char* tag, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int n = writeLine("INFO ", tag, fmt, args);
    va_end(args);
    return n;
}

int ZELQ_LogErrStr(const char* tag, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int n = writeLine("ERROR", tag, fmt, args);
    va_end(args);
    return n;
}
