#pragma once

#include "kq_common_qsswidget.h"

// Frameless window base of a chat's video area. Native video covers the Qt widgets, so the window
// answers the hit test itself: its body drags it and, once switched on, its border resizes it.
class KQ_Common_QssVideoWindow : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    // Hit-test answers, in the codes of the native frame.
    enum HitTest {
        HTCAPTION = 2,
        HTLEFT = 10,
        HTRIGHT = 11,
        HTTOP = 12,
        HTTOPLEFT = 13,
        HTTOPRIGHT = 14,
        HTBOTTOM = 15,
        HTBOTTOMLEFT = 16,
        HTBOTTOMRIGHT = 17
    };

    explicit KQ_Common_QssVideoWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KQ_Common_QssVideoWindow() override;

    void setBorderResizable(bool resizable, int border);

    // The hit test at a screen position: true when the window answers it itself (resizing on and
    // no child widget there), with the answer in *result; false leaves the point to Qt.
    bool winEvent(QPoint screenPos, long* result);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void FrameHoverMoveEvent(QHoverEvent* event, Qt::MouseButtons pressed) override;

    bool m_resizable;
    int m_borderWidth;
};
