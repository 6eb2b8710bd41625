/*
 * Turns a left-button drag or a right click on a picture into a signal for the window around it,
 * which does the moving and runs the menu, and lets a double click go on to that window.
 */
#include "kq_im_wvideopicture.h"

#include <QMouseEvent>

KQ_IM_WVideoPicture::KQ_IM_WVideoPicture(int side, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_side(side)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // The call service draws into this window.
    setAttribute(Qt::WA_NativeWindow);
}

KQ_IM_WVideoPicture::~KQ_IM_WVideoPicture() = default;

void KQ_IM_WVideoPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Global, not local: the picture moves with its window during the drag, so local
        // coordinates would shift under a resting cursor. Going from x 100 to 104 to 107 emits
        // steps of 4 and 3.
        const QPoint p = event->globalPosition().toPoint();
        m_lastX = p.x();
        m_lastY = p.y();
        m_dragging = true;
    } else if (event->buttons() == Qt::RightButton) {
        emit sigMenu(m_side, event->globalPosition().toPoint());
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_IM_WVideoPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_dragging = false;
    KQ_Common_QssWidget::mousePressEvent(event);
    // The window toggles full screen on a double click.
    event->ignore();
}

void KQ_IM_WVideoPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons() == Qt::LeftButton) {
        const QPoint p = event->globalPosition().toPoint();
        emit sigVideoMove(QPoint(p.x() - m_lastX, p.y() - m_lastY));
        m_lastX = p.x();
        m_lastY = p.y();
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}
