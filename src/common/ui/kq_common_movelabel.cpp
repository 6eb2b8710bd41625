#include "kq_common_movelabel.h"

#include <QMouseEvent>

KQ_Common_MoveLabel::KQ_Common_MoveLabel(QWidget* parent)
    : QLabel(parent)
    , m_lastPos(0, 0)
    , m_pressed(false)
{
}

KQ_Common_MoveLabel::~KQ_Common_MoveLabel() = default;

// QLabel's own handlers ignore events it has no text interaction for: they run first, so that a
// drag of this label keeps its events accepted.

void KQ_Common_MoveLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_lastPos = event->globalPosition().toPoint();
        m_pressed = true;
        event->accept();
    }
}

void KQ_Common_MoveLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (event->buttons() == Qt::LeftButton && !m_lastPos.isNull()) {
        const QPoint global = event->globalPosition().toPoint();
        emit sigMove(global - m_lastPos);
        m_lastPos = global;
        event->accept();
    }
}

void KQ_Common_MoveLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (!m_lastPos.isNull()) {
        if (m_pressed) {
            emit sigRleaseMouse();
            m_pressed = false;
            m_lastPos = QPoint(0, 0);
        }
        event->accept();
    }
}
