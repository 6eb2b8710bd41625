#pragma once

#include "kq_im_wvideopicture.h"

class QLabel;

// The own camera's picture in the video window; without a camera it says so.
class KQ_IM_WLocalVideo : public KQ_IM_WVideoPicture
{
    Q_OBJECT

public:
    explicit KQ_IM_WLocalVideo(QWidget* parent = nullptr);
    ~KQ_IM_WLocalVideo() override;

    // Places the no-camera text for the mode; only while that text shows.
    void setMode(int mode) override;
    void setNoCamera(bool noCamera);
    void setPreviewActive();
    QLabel* noCameraLabel() const { return m_showUncheckVideo; }

private:
    void applyLook(const QString& look);

    QLabel* m_showUncheckVideo;
    QLabel* m_statusImage;
};
