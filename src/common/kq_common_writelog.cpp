#include "kq_common_writelog.h"

#include "kq_common_filesystem.h"
#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>

namespace {
// Guards the global pointer only (copies are made from any thread); writes use the writer's own.
QMutex g_instanceLock;
QSharedPointer<KQ_Common_WriteLog> g_writer;
// The handler that was there before ours was first installed. Installing again after release()
// returns our own handler, which must not become its own "previous" (it would call itself).
QtMessageHandler g_originalPrevious = nullptr;
bool g_installedOnce = false;
} // namespace

KQ_Common_WriteLog::KQ_Common_WriteLog()
    : m_fileName(QStringLiteral("appui.log"))
{
}

KQ_Common_WriteLog::~KQ_Common_WriteLog()
{
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
    }
}

void KQ_Common_WriteLog::init(const QString& fileName)
{
    QMutexLocker locker(&g_instanceLock);
    if (g_writer)
        return;
    QSharedPointer<KQ_Common_WriteLog> writer(new KQ_Common_WriteLog);
    if (!fileName.isEmpty())
        writer->m_fileName = fileName;
    writer->m_file.setFileName(QDir(getAppDataDirPath()).absoluteFilePath(writer->m_fileName));
    if (!KQ_Platform_PrivateFiles::open(writer->m_file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // Also a log an earlier version left readable by others.
    KQ_Platform_PrivateFiles::restrict(writer->m_file.fileName());
    writer->m_stream.setDevice(&writer->m_file);

    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    if (!g_installedOnce) {
        g_originalPrevious = previous;
        g_installedOnce = true;
    }
    writer->m_previousHandler = previous == messageHandler ? g_originalPrevious : previous;
    g_writer = writer;
}

QSharedPointer<KQ_Common_WriteLog> KQ_Common_WriteLog::getInstance()
{
    QMutexLocker locker(&g_instanceLock);
    return g_writer;
}

void KQ_Common_WriteLog::release()
{
    QSharedPointer<KQ_Common_WriteLog> last;
    {
        QMutexLocker locker(&g_instanceLock);
        last.swap(g_writer);
    }
    // The writer (and its file) goes here unless a handler call still holds a copy.
}

void KQ_Common_WriteLog::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.isNull())
        return;
    const QSharedPointer<KQ_Common_WriteLog> writer = getInstance();
    if (!writer)
        return;
    const int kind = int(type);
    // Warnings are written too: they are what says that a settings line was dropped or the local
    // data file was found damaged.
    const char* label = "Debug";
    if (kind == QtWarningMsg)
        label = "Warning";
    else if (kind == QtCriticalMsg)
        label = "Critical";
    else if (kind == QtFatalMsg)
        label = "Fatal";

    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yy-MM-dd hh:mm:ss"))
        + QLatin1Char(' ') + QLatin1String(label) + QLatin1Char(':') + message;
    {
        QMutexLocker locker(&writer->m_mutex);
        writer->m_stream << line << Qt::endl;
    }
    if (writer->m_previousHandler)
        writer->m_previousHandler(type, context, message);
}

QString KQ_Common_WriteLog::filePath() const
{
    return m_file.fileName();
}
