#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class XS_LocalVideoStream;

// The pictures of one video call in the two windows the client handed over: the other side's
// generated picture (with the peer's name) in the remote window, the chosen camera's in the local
// one (nothing there without a camera: the client says so itself). They run while the call is
// connected with video. GUI thread only.
class XS_LocalCallPictures
{
public:
    XS_LocalCallPictures();
    ~XS_LocalCallPictures();

    // The windows of the call's video; a 0 keeps the one given before.
    void setWindows(WId local, WId remote);
    // Starts the pictures (once) or ends them.
    void follow(bool videoRuns, const QString& peerName);

    XS_LocalVideoStream* peerPicture() const { return m_peer.get(); }
    XS_LocalVideoStream* ownPicture() const { return m_own.get(); }

private:
    WId m_local = 0;
    WId m_remote = 0;
    std::unique_ptr<XS_LocalVideoStream> m_peer;
    std::unique_ptr<XS_LocalVideoStream> m_own;
};
