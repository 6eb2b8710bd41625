#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include "kq_common_qsswidget.h"

class KQ_Common_MoveLabel;
class KQ_Common_WPictureShow;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Shows one picture file in a frameless, translucent window that its user lays over the screen's
// available area: a movable picture area (shrunk at first until it fits), a bottom bar with zoom
// out, a zoom scale with a draggable percentage handle and zoom in, and a close button. The zoom
// moves in steps of 0.1 between 0.1 and 4.0. The window asks to be closed (sigExit) and its user
// closes it.
class KQ_Common_WPicture : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WPicture(QString path, QWidget* parent = nullptr);
    ~KQ_Common_WPicture() override;

    // The picture read as PNG, JPG or BMP, in that order; empty when none of them reads it.
    static QPixmap loadPicture(QString path);

    double zoomFactor() const { return m_zoomFactor; }

signals:
    void sigExit();

public slots:
    void slotLargeEvent();
    void slotSmallEvent();
    void slotCloseEvent();
    // The handle was dragged: every 6 horizontal pixels make one zoom step.
    void slotMove(QPoint moveDistance) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUi();
    void layoutScale(int position);
    void resetZoomLabel();
    void fitToScreen();
    void zoomStep(bool larger);

    QPushButton* m_closeBtn;
    QPushButton* m_narrowBtn;
    QPushButton* m_largeBtn;
    QLabel* m_leftLab;
    QLabel* m_rightLab;
    KQ_Common_MoveLabel* m_progressLab;
    QWidget* m_wBottom;
    QWidget* m_wCenter;
    QPixmap m_shownPicture;
    QPixmap m_loadedPicture;
    QRect m_screenArea;
    double m_zoomFactor;
    QHBoxLayout* m_bottomLayout;
    KQ_Common_WPictureShow* m_pictureShow;
};
