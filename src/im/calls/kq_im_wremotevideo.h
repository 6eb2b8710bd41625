#pragma once

#include "kq_im_wvideopicture.h"

class QLabel;

// The peer's picture in the video window; until the peer's video runs it says it is waiting.
class KQ_IM_WRemoteVideo : public KQ_IM_WVideoPicture
{
    Q_OBJECT

public:
    explicit KQ_IM_WRemoteVideo(QWidget* parent = nullptr);
    ~KQ_IM_WRemoteVideo() override;

    void setMode(int mode) override;
    void setWaiting(bool waiting);
    QLabel* waitingLabel() const { return m_showWaiting; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_showWaiting;
};
