#pragma once

#include <QPoint>
#include <QWidget>

class QHoverEvent;
class QMouseEvent;

// Base of the client's own widgets: lets a style sheet paint a plain widget, keeps the mouse
// buttons held over it, and reports hover, press and release on its border (found from the
// contents margins) to virtual operations that the frameless window base uses for resizing.
class KQ_Common_QssWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_QssWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KQ_Common_QssWidget() override;

    // QWidget::setTabOrder along the array; nothing for a null array.
    void setTabOrders(QWidget** widgets, int count);

public slots:
    // Moves the widget by the distance in screen pixels.
    virtual void slotMove(QPoint moveDistance);

protected:
    virtual void FrameHoverEnterEvent(QHoverEvent* event, Qt::MouseButtons pressed);
    virtual void FrameHoverMoveEvent(QHoverEvent* event, Qt::MouseButtons pressed);
    virtual void FrameHoverLeaveEvent(QHoverEvent* event, Qt::MouseButtons pressed);
    virtual void FrameEdgeChangeEvent(int edge);
    virtual void FrameEdgeHoverEvent(QHoverEvent* event, Qt::MouseButtons pressed, int edge);
    virtual void FrameMousePressEvent(QMouseEvent* event, int edge);
    virtual void FrameMouseMoveEvent(QMouseEvent* event, int edge);
    virtual void FrameMouseReleaseEvent(QMouseEvent* event, int edge);

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Qt::MouseButtons m_pressedButtons;
};

// Border-edge codes of the frameless windows, combined by OR for corners.
enum KQ_Common_Edge { EdgeNone = 0, EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

// The border edge of w under p (w's coordinates): the bands lie just outside the contents
// rectangle given by the contents margins of w's layout (or of w without one); just inside it
// where those margins were cut away (shadowMarginCut), as nothing outside receives the mouse.
int edgeAtPoint(QWidget* w, QPoint p);

// The resize cursor for an edge code; the arrow for 0 and codes that cannot occur.
Qt::CursorShape cursorForEdge(int edge);
