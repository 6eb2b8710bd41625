#pragma once

#include "kq_common_qsswidget.h"

// What the two pictures of the video window share: a native window the call service draws into,
// a left-button drag that moves the window, and the right button that asks for the picture's
// menu. Side 0 is the own camera, side 1 the peer.
class KQ_IM_WVideoPicture : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    ~KQ_IM_WVideoPicture() override;

    // Modes: 0 big in the normal window, 1 small there, 2 big in full screen, 3 small there.
    virtual void setMode(int mode) = 0;

signals:
    void sigVideoMove(QPoint offset);
    void sigMenu(int side, QPoint globalPos);

protected:
    KQ_IM_WVideoPicture(int side, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_side;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
};
