#include "kq_common_wpanel.h"

#include <QBoxLayout>
#include <QMouseEvent>

KQ_Common_WPanel::KQ_Common_WPanel(QWidget* parent, int direction)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_dragPoint(0, 0)
    , m_parentMaximized(false)
    , m_direction(direction)
{
    auto* layout = new QBoxLayout(static_cast<QBoxLayout::Direction>(direction), this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

KQ_Common_WPanel::~KQ_Common_WPanel() = default;

void KQ_Common_WPanel::setParentMaxState(bool maximized)
{
    m_parentMaximized = maximized;
}

bool KQ_Common_WPanel::getParentMaxState()
{
    return m_parentMaximized;
}

void KQ_Common_WPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragPoint = event->globalPosition().toPoint();
        event->accept();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Common_WPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && m_dragPoint != QPoint(0, 0)) {
        const QPoint global = event->globalPosition().toPoint();
        const QPoint distance = global - m_dragPoint;
        if (parentWidget())
            emit sigMove(distance);
        else
            slotMove(distance);
        m_dragPoint = global;
        event->accept();
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}

void KQ_Common_WPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragPoint != QPoint(0, 0)) {
        m_dragPoint = QPoint(0, 0);
        event->accept();
    }
    KQ_Common_QssWidget::mouseReleaseEvent(event);
}

void KQ_Common_WPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks arrive accepted, so the panel leaves maximising to the window's title bar.
    if (event->isAccepted())
        return;
    if (!m_parentMaximized) {
        m_parentMaximized = true;
        emit sigShowMax();
    } else {
        m_parentMaximized = false;
        emit sigShowNormal();
    }
    KQ_Common_QssWidget::mouseDoubleClickEvent(event);
}
