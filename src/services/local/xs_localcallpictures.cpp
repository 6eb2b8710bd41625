/*
 * Opens and closes the two video streams of a call as follow() is told whether video runs; a
 * stream once opened is kept, so repeated calls do not restart it.
 */
#include "xs_localcallpictures.h"

#include "xs_localmediadevices.h"
#include "xs_localvideostream.h"

XS_LocalCallPictures::XS_LocalCallPictures() = default;

XS_LocalCallPictures::~XS_LocalCallPictures() = default;

void XS_LocalCallPictures::setWindows(WId local, WId remote)
{
    if (local)
        m_local = local;
    if (remote)
        m_remote = remote;
}

void XS_LocalCallPictures::follow(bool videoRuns, const QString& peerName)
{
    if (!videoRuns) {
        m_peer.reset();
        m_own.reset();
        return;
    }
    // What is still missing, a window or a camera, is tried again at the next follow().
    if (!m_peer && m_remote)
        m_peer = XS_LocalVideoStream::peer(peerName, m_remote);
    if (!m_own && m_local) {
        const XS_LocalMediaDevices::Device camera = XS_LocalMediaDevices::chosen(XS_LocalMediaDevices::Camera);
        if (!camera.id.isEmpty())
            m_own = XS_LocalVideoStream::camera(camera, m_local);
    }
}
