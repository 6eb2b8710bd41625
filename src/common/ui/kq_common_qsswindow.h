#pragma once

#include <QPoint>

#include <functional>

#include "kq_common_qsswidget.h"

// Base of the frameless top-level windows: translucent, and once switched on, resized by
// dragging the border that lies in the contents margins; where no compositor runs and the margins
// are cut away, by dragging the panel's own outer band, over whatever child lies there.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // The pressed edge follows the pointer at pos (this window's coordinates), moved by delta.
    void dragEdgeTo(QPoint pos, QPoint delta);
    // The band's mouse events that reach the children (see eventFilter); true when taken.
    bool bandMouseEvent(QMouseEvent* event);
    void showBandCursor(int edge);

    // A drag of the edge begun on a child in the panel's band.
    bool m_bandDrag = false;
    // The resize cursor shown over a child in the band (an override: a child's own would win).
    bool m_bandCursor = false;
};

// Whether maskShadowMargin cut frame's margins away (no compositor): its border band then lies
// inside the panel.
bool shadowMarginCut(const QWidget* frame);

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
