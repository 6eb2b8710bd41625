#pragma once

#include "kq_common_qsswidget.h"

#include <QPixmap>
#include <QRect>

class QPushButton;
class KQ_Setting_WImgLabel;
class KQ_Setting_wImgSlider;

// The crop area of the avatar editor: the picture, zoomed and rotated, lies under a fixed
// 128 x 128 frame and can be dragged as long as it covers the frame; every change emits the new
// square under the frame.
class KQ_Setting_WImgEditor : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WImgEditor(QWidget* parent = nullptr);
    ~KQ_Setting_WImgEditor() override;

    void loadImage(QPixmap picture);

    double scale() const;
    double minScale() const;
    int angle() const;
    // The crop frame in the editor's coordinates.
    static QRect frame();
    KQ_Setting_WImgLabel* imageLabel() const;
    KQ_Setting_wImgSlider* slider() const;

signals:
    void sigShowImg(QPixmap square);

public slots:
    void slotZoomIn();
    void slotZoomOut();
    void slotRotate();
    void slotCutImg();
    void slotUpdateImg();
    void slotImgLbMove(QPoint distance);
    void slotZoomChange(int percent);

private:
    QPixmap transformed() const;

    QPixmap m_source;
    double m_scale = 1.0;
    double m_minScale = 0.0;
    int m_angle = 0;
    KQ_Setting_WImgLabel* m_imageLabel = nullptr;
    QWidget* m_mask = nullptr;
    QPushButton* m_rotate = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    KQ_Setting_wImgSlider* m_slider = nullptr;
};
