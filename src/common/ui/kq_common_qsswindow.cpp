#include "kq_common_qsswindow.h"

#include <QApplication>
#include <QBitmap>
#include <QDebug>
#include <QHoverEvent>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include "kq_common_widgetgeometry.h"
#include "kq_platform_compositor.h"
#include "kq_platform_windowplace.h"

KQ_Common_QssWindow::KQ_Common_QssWindow(QWidget* parent, Qt::WindowFlags flags)
    : KQ_Common_QssWidget(parent, flags)
    , m_dragPoint(0, 0)
    , m_pressedEdge(EdgeNone)
    , m_resizable(false)
    , m_hoverEdge(EdgeNone)
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

KQ_Common_QssWindow::~KQ_Common_QssWindow()
{
    showBandCursor(EdgeNone);
}

void setWidgetMarginWidth(QWidget* w, int width)
{
    if (!w)
        return;
    if (QLayout* layout = w->layout())
        layout->setContentsMargins(width, width, width, width);
    else
        w->setContentsMargins(width, width, width, width);
}

void KQ_Common_QssWindow::setMarginWidth(int width)
{
    setWidgetMarginWidth(this, width);
    maskShadowMargin(this);
}

namespace {
const char* const CutProperty = "kqShadowMarginCut";
}

bool shadowMarginCut(const QWidget* frame)
{
    return frame && frame->property(CutProperty).toBool();
}

void maskShadowMargin(QWidget* frame)
{
    static const char* const CuttingProperty = "kqShadowMarginCutting";
    if (!frame || !frame->testAttribute(Qt::WA_TranslucentBackground) || KQ_Platform_Compositor::isRunning())
        return;
    int l = 0, t = 0, r = 0, b = 0;
    getWidgetContentsMargins(frame, &l, &t, &r, &b);
    if (!frame->isWindow() || (l == 0 && t == 0 && r == 0 && b == 0)) {
        // No margins to cut any more (maximised, or a page of another window): the cut made for
        // the old margins would keep the widget to its old rectangle. A mask of the widget's own
        // is left alone.
        if (frame->property(CutProperty).toBool()) {
            frame->clearMask();
            frame->setProperty(CutProperty, false);
        }
        return;
    }
    // Drawing the edges below sends the frame no show or resize, but a style's polish could.
    if (frame->property(CuttingProperty).toBool())
        return;
    frame->setProperty(CuttingProperty, true);
    // Without a compositor X draws whatever the frame leaves transparent black: besides the
    // margins, a side whose shadow a spacing holds instead of a margin, and the panel's rounded
    // corners. Along the edges, as deep as the widest margin and a corner's rounding, the frame
    // keeps only what it draws at least half opaque.
    constexpr int CornerRoom = 8;
    const QRect whole = frame->rect();
    const int depth = qMax(qMax(l, t), qMax(r, b)) + CornerRoom;
    const QRegion edges = QRegion(whole) - QRegion(whole.adjusted(depth, depth, -depth, -depth));
    QImage drawn(whole.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // The cut made before would keep the drawing to the old panel (and shift it: the region drawn
    // starts at the target's origin).
    frame->render(&drawn, edges.boundingRect().topLeft(), edges,
                  QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const QRegion opaque(QBitmap::fromImage(drawn.createAlphaMask()));
    const QRegion panel(whole.adjusted(l, t, -r, -b));
    const QRegion kept = panel - (edges - opaque);
    // An empty mask would be none: a frame that draws nothing yet keeps its panel.
    frame->setMask(kept.isEmpty() ? panel : kept);
    frame->setProperty(CutProperty, true);
    frame->setProperty(CuttingProperty, false);
}

void followPlacedPosition(QWidget* frame, QEvent* event)
{
    // Not on its first paint: the cut of the margins above draws the frame on its show, before
    // its window is mapped, while the window manager has yet to place it.
    if (frame && event->type() == QEvent::Show && frame->isWindow())
        KQ_Platform_WindowPlace::followWhenExposed(frame);
}

bool handleFramelessEvent(QWidget* frame, QEvent* event, const std::function<bool()>& baseEvent)
{
    const QPointer<QWidget> alive(frame);
    const bool done = baseEvent();
    if (!alive)
        return done;
    followPlacedPosition(frame, event);
    // After the subclass's own handling, which may set a mask of its own for a compositor.
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        maskShadowMargin(frame);
    return done;
}

bool KQ_Common_QssWindow::event(QEvent* event)
{
    return handleFramelessEvent(this, event, [this, event] { return KQ_Common_QssWidget::event(event); });
}

void KQ_Common_QssWindow::setResizableByMouseDrag(bool Enable)
{
    if (Enable == m_resizable)
        return;
    if (Enable) {
        m_resizable = true;
        setAttribute(Qt::WA_Hover, true);
        qApp->installEventFilter(this);
    } else {
        setAttribute(Qt::WA_Hover, false);
        m_resizable = false;
        qApp->removeEventFilter(this);
        m_bandDrag = false;
        showBandCursor(EdgeNone);
    }
}

bool KQ_Common_QssWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        // The pointer left the window: the resize cursor shown over a child goes with it.
        if (watched == this && !m_bandDrag)
            showBandCursor(EdgeNone);
        return false;
    default:
        return false;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    // Where the margins are cut the band lies over the panel's children, which would take its
    // presses for themselves; the window's own events go through its handlers, but for a drag
    // begun on a child.
    if (watched == this && !m_bandDrag)
        return false;
    return bandMouseEvent(static_cast<QMouseEvent*>(event));
}

bool KQ_Common_QssWindow::bandMouseEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (m_bandDrag) {
        if (event->type() == QEvent::MouseMove) {
            // dragEdgeTo keeps m_dragPoint at the pointer's last global place.
            dragEdgeTo(mapFromGlobal(global), global - m_dragPoint);
        } else if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton) {
            m_bandDrag = false;
            FrameMouseReleaseEvent(event, EdgeNone);
            showBandCursor(edgeAtPoint(this, mapFromGlobal(global)));
        }
        return true;
    }
    if (!m_resizable || !shadowMarginCut(this) || isMaximizedOrFullScreen()) {
        showBandCursor(EdgeNone);
        return false;
    }
    const int edge = edgeAtPoint(this, mapFromGlobal(global));
    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        showBandCursor(edge);
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton && edge != EdgeNone) {
        m_bandDrag = true;
        m_pressedEdge = edge;
        m_dragPoint = global;
        return true;
    }
    return false;
}

void KQ_Common_QssWindow::showBandCursor(int edge)
{
    if (edge != EdgeNone && !m_bandCursor) {
        QGuiApplication::setOverrideCursor(cursorForEdge(edge));
        m_bandCursor = true;
    } else if (edge != EdgeNone) {
        QGuiApplication::changeOverrideCursor(cursorForEdge(edge));
    } else if (m_bandCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_bandCursor = false;
    }
}

bool KQ_Common_QssWindow::isMaximizedOrFullScreen() const
{
    return isFullScreen() || isMaximized();
}

void KQ_Common_QssWindow::FrameEdgeChangeEvent(int edge)
{
    if (m_resizable && m_pressedEdge == EdgeNone && !isMaximizedOrFullScreen())
        setCursor(cursorForEdge(edge));
}

void KQ_Common_QssWindow::FrameMousePressEvent(QMouseEvent* event, int edge)
{
    if (m_resizable && event->button() == Qt::LeftButton && !isMaximizedOrFullScreen()) {
        m_pressedEdge = edge;
        m_dragPoint = mapToGlobal(event->position().toPoint());
    }
}

void KQ_Common_QssWindow::FrameMouseReleaseEvent(QMouseEvent*, int)
{
    if (m_resizable && m_pressedEdge != EdgeNone) {
        m_pressedEdge = EdgeNone;
        m_dragPoint = QPoint(0, 0);
    }
}

void KQ_Common_QssWindow::FrameEdgeHoverEvent(QHoverEvent* event, Qt::MouseButtons pressed, int edge)
{
    if (!(pressed & Qt::LeftButton) && edge != m_hoverEdge) {
        m_hoverEdge = edge;
        FrameEdgeChangeEvent(edge);
    }
    if (!m_resizable || m_pressedEdge == EdgeNone || m_bandDrag)
        return;
    const QPoint pos = event->position().toPoint();
    dragEdgeTo(pos, pos - event->oldPosF().toPoint());
}

void KQ_Common_QssWindow::dragEdgeTo(QPoint pos, QPoint delta)
{
    int l = 0, t = 0, r = 0, b = 0;
    getWidgetContentsMargins(this, &l, &t, &r, &b);
    const QRect inner(QPoint(l, t), QPoint(width() - 1 - r, height() - 1 - b));
    QRect geometryNow = geometry();
    const QRect oldGeometry = geometryNow;
    int x1 = geometryNow.left(), y1 = geometryNow.top(), x2 = geometryNow.right(), y2 = geometryNow.bottom();
    const int dx = delta.x();
    const int dy = delta.y();
    const QPoint inParent = mapToParent(pos);
    m_dragPoint = mapToGlobal(pos);

    const auto clampWidth = [this](int w) {
        if (w < minimumWidth())
            return minimumWidth();
        if (w > maximumWidth())
            return maximumWidth();
        return w;
    };
    const auto clampHeight = [this](int h) {
        if (h < minimumHeight())
            return minimumHeight();
        if (h > maximumHeight())
            return maximumHeight();
        return h;
    };

    if (m_pressedEdge & EdgeLeft) {
        if (pos.x() < inner.left() || dx > 0) {
            const int w = clampWidth(x2 - inParent.x() + l);
            x1 = x2 - w;
        }
    }
    if (m_pressedEdge & EdgeTop) {
        qDebug() << pos.y() << "xxx" << t << "yyy" << dy;
        if (pos.y() < inner.top() || dy > 0) {
            const int h = clampHeight(y2 - inParent.y() + t);
            y1 = y2 - h;
        }
    }
    if (m_pressedEdge & EdgeRight) {
        if (pos.x() > inner.right() || dx < 0) {
            const int w = clampWidth(inParent.x() - x1 + r);
            x2 = x1 + w - 1;
        }
    }
    if (m_pressedEdge & EdgeBottom) {
        if (pos.y() > inner.bottom() || dy < 0) {
            const int h = clampHeight(inParent.y() - y1 + b);
            y2 = y1 + h - 1;
        }
    }
    geometryNow.setCoords(x1, y1, x2, y2);
    if (geometryNow.width() != oldGeometry.width() || geometryNow.height() != oldGeometry.height()) {
        setGeometry(geometryNow);
        qDebug() << "Change geometry: " << oldGeometry << geometryNow << QPoint(dx, dy);
    }
}
