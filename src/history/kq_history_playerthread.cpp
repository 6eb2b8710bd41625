/*
 * The setters store a window handle and a clip path, which run() later reads without a lock, so
 * both are set before the thread starts.
 */
#include "kq_history_playerthread.h"

#include "kq_common_voiceplayer.h"

KQ_History_PlayerThread::KQ_History_PlayerThread(QObject* parent)
    : QThread(parent)
{
}

KQ_History_PlayerThread::~KQ_History_PlayerThread() = default;

void KQ_History_PlayerThread::setWindowHandle(int handle)
{
    windowHandle = handle;
}

void KQ_History_PlayerThread::setFilePath(const QString& path)
{
    filePath = path;
    stops = voicePlayerStops();
}

void KQ_History_PlayerThread::run()
{
    // Holds the UTF-8 bytes that constData() points into for as long as the call runs.
    const QByteArray path = filePath.toUtf8();
    startPlayerAfter(stops, windowHandle, path.constData());
}
