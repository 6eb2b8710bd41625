#pragma once

#include <QPoint>

#include <functional>

#include "kq_common_qsswidget.h"

// Base of the frameless top-level windows: translucent, and once switched on, resized by
// dragging the border that lies in the contents margins.
class KQ_Common_QssWindow : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_QssWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KQ_Common_QssWindow() override;

public slots:
    // All four contents margins (of the layout when there is one): the translucent outer border.
    void setMarginWidth(int width);
    void setResizableByMouseDrag(bool Enable);

protected:
    bool event(QEvent* event) override;
    void FrameEdgeChangeEvent(int edge) override;
    void FrameEdgeHoverEvent(QHoverEvent* event, Qt::MouseButtons pressed, int edge) override;
    void FrameMousePressEvent(QMouseEvent* event, int edge) override;
    void FrameMouseReleaseEvent(QMouseEvent* event, int edge) override;

    QPoint m_dragPoint;
    int m_pressedEdge;
    bool m_resizable;
    int m_hoverEdge;

private:
    bool isMaximizedOrFullScreen() const;
};

// Shared by the window and dialog bases.
void setWidgetMarginWidth(QWidget* w, int width);
// Without a compositor a frame's translucent margin (its contents margins, where the shadow lies)
// and the corners its rounded panel leaves out would show black: the window is cut to the inside
// of the margin, less what it leaves (more than half) transparent near its edges. With one
// nothing is cut.
// The bases call it when the frame is shown or resized.
void maskShadowMargin(QWidget* frame);
// Called with each event of a frame: once it is shown, the first time its window is exposed
// (mapped and placed by then), Qt's position of the frame is set to where the X server has it,
// which a window manager may have left stale. Menus and pop-ups are placed from that position.
void followPlacedPosition(QWidget* frame, QEvent* event);
// The bases' event(): the base class's handling (baseEvent), then followPlacedPosition and, on a
// show or resize, maskShadowMargin; none of these for a frame that the handling deleted (its
// DeferredDelete, or a slot that deleted it).
bool handleFramelessEvent(QWidget* frame, QEvent* event, const std::function<bool()>& baseEvent);
