/*
 * Turns a pointer position into a hit-test code and acts on it. A left press on a top-level window
 * asks winEvent for the code, converts it to window edges and hands the resize or move to the
 * window system; a hover move takes the same path to choose the cursor. Both depend on
 * setBorderResizable having switched resizing on, because winEvent answers nothing before that.
 */
#include "kq_common_qssvideowindow.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QWindow>

KQ_Common_QssVideoWindow::KQ_Common_QssVideoWindow(QWidget* parent, Qt::WindowFlags flags)
    : KQ_Common_QssWidget(parent, flags)
    , m_resizable(false)
    , m_borderWidth(10)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

KQ_Common_QssVideoWindow::~KQ_Common_QssVideoWindow() = default;

void KQ_Common_QssVideoWindow::setBorderResizable(bool resizable, int border)
{
    // The width can change without a change of state; switching off keeps the width stored before.
    if (resizable == m_resizable) {
        m_borderWidth = border;
    } else if (resizable) {
        m_borderWidth = border;
        m_resizable = true;
    } else {
        m_resizable = false;
    }
    // The resize cursors follow hover moves while resizing is on.
    setAttribute(Qt::WA_Hover, m_resizable);
}

bool KQ_Common_QssVideoWindow::winEvent(QPoint screenPos, long* result)
{
    // For a top-level window frameGeometry() is in screen coordinates; an embedded widget has to
    // map its own origin to the screen.
    const QPoint origin = isWindow() ? frameGeometry().topLeft() : mapToGlobal(QPoint(0, 0));
    const int x = screenPos.x() - origin.x();
    const int y = screenPos.y() - origin.y();
    // A child under the point keeps its own mouse events, even within the border.
    if (childAt(x, y))
        return false;
    long answer = HTCAPTION;
    if (!m_resizable)
        return false;
    const int W = width();
    const int H = height();
    const int B = m_borderWidth;
    // Sides are tested before corners, and each side test leaves the corner squares out. In a 200
    // by 100 window with border 10, (5, 50) is HTLEFT, (195, 50) HTRIGHT, (5, 5) HTTOPLEFT, and
    // (100, 50) matches no test and stays HTCAPTION.
    if (x < B && B < y && y < H - B)
        answer = HTLEFT;
    else if (W - x < B && B < y && y < H - B)
        answer = HTRIGHT;
    else if (W - x > B && x > B && y < B)
        answer = HTTOP;
    else if (W - x > B && x > B && H - y < B)
        answer = HTBOTTOM;
    else if (0 <= x && x < B && 0 <= y && y < B)
        answer = HTTOPLEFT;
    else if (0 <= W - x && W - x < B && 0 <= y && y < B)
        answer = HTTOPRIGHT;
    else if (0 <= x && x < B && y >= 0 && H - y < B)
        answer = HTBOTTOMLEFT;
    else if (0 <= W - x && W - x < B && y >= 0 && H - y < B)
        answer = HTBOTTOMRIGHT;
    if (result)
        *result = answer;
    return true;
}

namespace {
// The window edges of a hit-test answer; none for the caption (the body drags the window).
Qt::Edges edgesOfHit(long hit)
{
    switch (hit) {
    case KQ_Common_QssVideoWindow::HTLEFT:
        return Qt::LeftEdge;
    case KQ_Common_QssVideoWindow::HTRIGHT:
        return Qt::RightEdge;
    case KQ_Common_QssVideoWindow::HTTOP:
        return Qt::TopEdge;
    case KQ_Common_QssVideoWindow::HTBOTTOM:
        return Qt::BottomEdge;
    case KQ_Common_QssVideoWindow::HTTOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case KQ_Common_QssVideoWindow::HTTOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case KQ_Common_QssVideoWindow::HTBOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case KQ_Common_QssVideoWindow::HTBOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return Qt::Edges();
    }
}

// Translates Qt's edge flags into the codes cursorForEdge takes: top with left gives 2 | 1 = 3.
int edgeCodeOf(Qt::Edges edges)
{
    return (edges & Qt::LeftEdge ? EdgeLeft : 0) | (edges & Qt::TopEdge ? EdgeTop : 0)
           | (edges & Qt::RightEdge ? EdgeRight : 0) | (edges & Qt::BottomEdge ? EdgeBottom : 0);
}
} // namespace

void KQ_Common_QssVideoWindow::mousePressEvent(QMouseEvent* event)
{
    long hit = 0;
    QWindow* window = windowHandle();
    // windowHandle() is null until the native window exists, and the system move and resize are
    // calls on that QWindow.
    if (event->button() == Qt::LeftButton && isWindow() && window
        && winEvent(event->globalPosition().toPoint(), &hit)) {
        // The window system moves or resizes the window, as the native frame would.
        const Qt::Edges edges = edgesOfHit(hit);
        const bool started = edges ? window->startSystemResize(edges) : window->startSystemMove();
        // When the platform refuses the request, the press falls through to the base class's
        // handling.
        if (started) {
            event->accept();
            return;
        }
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Common_QssVideoWindow::FrameHoverMoveEvent(QHoverEvent* event, Qt::MouseButtons pressed)
{
    long hit = 0;
    if (winEvent(mapToGlobal(event->position().toPoint()), &hit))
        setCursor(cursorForEdge(edgeCodeOf(edgesOfHit(hit))));
    else
        unsetCursor();
    KQ_Common_QssWidget::FrameHoverMoveEvent(event, pressed);
}
