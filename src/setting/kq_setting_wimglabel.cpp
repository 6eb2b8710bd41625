/*
 * Turns a left-button drag into a run of sigMove distances: press stores the global position, each
 * move reports the step since then and stores the new one, and release clears it.
 */
#include "kq_setting_wimglabel.h"

#include <QMouseEvent>

KQ_Setting_WImgLabel::KQ_Setting_WImgLabel(QWidget* parent)
    : QLabel(parent)
{
}

KQ_Setting_WImgLabel::~KQ_Setting_WImgLabel() = default;

void KQ_Setting_WImgLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Global, because the label itself can move under the pointer during a drag, which would
        // shift local positions.
        m_lastPos = event->globalPosition().toPoint();
        event->accept();
    }
}

void KQ_Setting_WImgLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (event->buttons() == Qt::LeftButton && !m_lastPos.isNull()) {
        const QPoint now = event->globalPosition().toPoint();
        emit sigMove(now - m_lastPos);
        m_lastPos = now;
        event->accept();
    }
}

void KQ_Setting_WImgLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (!m_lastPos.isNull()) {
        m_lastPos = QPoint();
        event->accept();
    }
}
