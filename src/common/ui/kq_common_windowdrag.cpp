/*
 * Moves the window step by step: each move event shifts it by the pointer's travel since the last
 * one.
 */
#include "kq_common_windowdrag.h"

#include "kq_common_qsswidget.h"
#include "kq_common_widgetgeometry.h"

#include <QMouseEvent>

void KQ_Common_WindowDrag::press(QWidget* window, QMouseEvent* event)
{
    // A press on the border belongs to the window base's resizing.
    if (event->button() != Qt::LeftButton || edgeAtPoint(window, event->position().toPoint()) != EdgeNone)
        return;
    const QPoint global = event->globalPosition().toPoint();
    m_x = global.x();
    m_y = global.y();
}

void KQ_Common_WindowDrag::move(QWidget* window, QMouseEvent* event)
{
    // With a second button held the window waits, and the reference point stays put.
    if (event->buttons() != Qt::LeftButton || !isDragging())
        return;
    const QPoint global = event->globalPosition().toPoint();
    // From (500, 300) to (512, 295) the shift is (12, -5). Global positions are needed because
    // local ones change as the window moves.
    window->move(offsetWidgetPos(window, global.x() - m_x, global.y() - m_y));
    m_x = global.x();
    m_y = global.y();
}

void KQ_Common_WindowDrag::release()
{
    m_x = 0;
    m_y = 0;
}

bool KQ_Common_WindowDrag::isDragging() const
{
    return m_x != 0 || m_y != 0;
}
