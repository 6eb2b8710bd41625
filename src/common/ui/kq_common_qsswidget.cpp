/*
 * Gives plain widgets style-sheet painting and turns their mouse and hover events into calls on
 * the Frame hooks. event() passes hover events on with the buttons remembered from presses and
 * releases, and the default hover move adds the edge that edgeAtPoint finds. Press and release
 * look up the edge the same way, so a subclass can resize by overriding the hooks alone.
 * edgeAtPoint and cursorForEdge are free functions, which the window bases also call directly.
 */
#include "kq_common_qsswidget.h"

#include <QEvent>
#include <QHoverEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "kq_common_qsswindow.h"
#include "kq_common_widgetgeometry.h"

KQ_Common_QssWidget::KQ_Common_QssWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pressedButtons(Qt::NoButton)
{
}

KQ_Common_QssWidget::~KQ_Common_QssWidget() = default;

void KQ_Common_QssWidget::setTabOrders(QWidget** widgets, int count)
{
    if (!widgets)
        return;
    // Each call places the second widget right after the first, so the pairs must run from the
    // front: A, B, C links A to B, then B to C. A count of 0 or 1 links nothing.
    for (int i = 1; i < count; ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void KQ_Common_QssWidget::slotMove(QPoint moveDistance)
{
    move(offsetWidgetPos(this, moveDistance.x(), moveDistance.y()));
}

void KQ_Common_QssWidget::FrameHoverEnterEvent(QHoverEvent*, Qt::MouseButtons) {}

void KQ_Common_QssWidget::FrameHoverMoveEvent(QHoverEvent* event, Qt::MouseButtons pressed)
{
    FrameEdgeHoverEvent(event, pressed, edgeAtPoint(this, event->position().toPoint()));
}

void KQ_Common_QssWidget::FrameHoverLeaveEvent(QHoverEvent*, Qt::MouseButtons) {}
void KQ_Common_QssWidget::FrameEdgeChangeEvent(int) {}
void KQ_Common_QssWidget::FrameEdgeHoverEvent(QHoverEvent*, Qt::MouseButtons, int) {}
void KQ_Common_QssWidget::FrameMousePressEvent(QMouseEvent*, int) {}
void KQ_Common_QssWidget::FrameMouseMoveEvent(QMouseEvent*, int) {}
void KQ_Common_QssWidget::FrameMouseReleaseEvent(QMouseEvent*, int) {}

bool KQ_Common_QssWidget::event(QEvent* event)
{
    switch (event->type()) {
    // Hover events depend on Qt::WA_Hover, which the window bases set when resizing is switched
    // on.
    case QEvent::HoverEnter:
        FrameHoverEnterEvent(static_cast<QHoverEvent*>(event), m_pressedButtons);
        break;
    case QEvent::HoverLeave:
        FrameHoverLeaveEvent(static_cast<QHoverEvent*>(event), m_pressedButtons);
        break;
    case QEvent::HoverMove:
        FrameHoverMoveEvent(static_cast<QHoverEvent*>(event), m_pressedButtons);
        break;
    case QEvent::Show:
        // The frameless windows made on this base directly (the settings, the picture viewer,
        // the video) are placed by the window manager as the frames are; a frame that follows
        // it again in its own handling arms the same watch.
        followPlacedPosition(this, event);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void KQ_Common_QssWidget::mousePressEvent(QMouseEvent* event)
{
    // On a press buttons() already includes the new button, so OR adds it to those held.
    m_pressedButtons |= event->buttons();
    const int edge = edgeAtPoint(this, event->position().toPoint());
    if (edge != EdgeNone) {
        FrameMousePressEvent(event, edge);
        event->accept();
    }
    QWidget::mousePressEvent(event);
}

void KQ_Common_QssWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // On a release buttons() no longer holds the released button, so AND drops just that one: left
    // and right held, right released, leaves left.
    m_pressedButtons &= event->buttons();
    QWidget::mouseReleaseEvent(event);
    // Called for EdgeNone too, so a resize begun on the border ends wherever the pointer is let
    // go.
    FrameMouseReleaseEvent(event, edgeAtPoint(this, event->position().toPoint()));
}

void KQ_Common_QssWidget::paintEvent(QPaintEvent*)
{
    // PE_Widget is what lets style-sheet rules paint a plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

int edgeAtPoint(QWidget* w, QPoint p)
{
    if (!w)
        return EdgeNone;
    int l = 0, t = 0, r = 0, b = 0;
    getWidgetContentsMargins(w, &l, &t, &r, &b);
    const int W = w->width();
    const int H = w->height();
    int edge = EdgeNone;
    if (shadowMarginCut(w)) {
        constexpr int Band = 3;
        // With width 200 and side margins of 10, the left band is x 10 to 12 and the right one 187
        // to 189.
        if (l <= p.x() && p.x() < l + Band)
            edge |= EdgeLeft;
        else if (W - r - Band <= p.x() && p.x() < W - r)
            edge |= EdgeRight;
        if (t <= p.y() && p.y() < t + Band)
            edge |= EdgeTop;
        else if (H - b - Band <= p.y() && p.y() < H - b)
            edge |= EdgeBottom;
        // Only on the panel: a corner's band does not reach into the cut margin beside it.
        if (p.x() < l || p.x() >= W - r || p.y() < t || p.y() >= H - b)
            return EdgeNone;
        return edge;
    }
    // With the same sizes and uncut margins, the left band is x 8 to 10 and the right one 190 to
    // 192. The two axes are tested apart, so a point in a band of each gets both bits, as a
    // corner.
    if (l - 3 < p.x() && p.x() < l + 1)
        edge |= EdgeLeft;
    else if (W - 1 - r < p.x() && p.x() < W + 3 - r)
        edge |= EdgeRight;
    if (t - 3 < p.y() && p.y() < t)
        edge |= EdgeTop;
    else if (H - 1 - b < p.y() && p.y() < H + 3 - b)
        edge |= EdgeBottom;
    return edge;
}

Qt::CursorShape cursorForEdge(int edge)
{
    // Opposite corners share a diagonal: left with top (3) and right with bottom (12) both take
    // SizeFDiagCursor. edgeAtPoint cannot return opposite sides together, as its tests for them
    // are else branches.
    switch (edge) {
    case EdgeLeft:
    case EdgeRight:
        return Qt::SizeHorCursor;
    case EdgeTop:
    case EdgeBottom:
        return Qt::SizeVerCursor;
    case EdgeLeft | EdgeTop:
    case EdgeRight | EdgeBottom:
        return Qt::SizeFDiagCursor;
    case EdgeTop | EdgeRight:
    case EdgeLeft | EdgeBottom:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}
