/*
 * Hands a voice clip to the player on a separate thread, using the handle, path and stop count
 * stored before the start.
 */
#include "kq_im_playerthread.h"

#include "kq_common_voiceplayer.h"

KQ_IM_PlayerThread::KQ_IM_PlayerThread() = default;

KQ_IM_PlayerThread::~KQ_IM_PlayerThread() = default;

void KQ_IM_PlayerThread::setWindowHandle(int handle)
{
    windowHandle = handle;
}

void KQ_IM_PlayerThread::setClipPath(const QString& path)
{
    clipPath = path;
    stops = voicePlayerStops();
}

void KQ_IM_PlayerThread::run()
{
    // A named array keeps the pointer valid throughout the call.
    const QByteArray path = clipPath.toUtf8();
    startPlayerAfter(stops, windowHandle, path.constData());
}
