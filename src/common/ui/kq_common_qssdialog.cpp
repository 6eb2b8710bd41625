/*
 * Lets a frameless dialog be dragged by its surface and painted from a style sheet. A left press
 * stores the pointer's global position, each move shifts the dialog by the distance covered since,
 * and a release clears the position. Show and resize events also go through the frame upkeep
 * shared with the window base.
 */
#include "kq_common_qssdialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "kq_common_widgetgeometry.h"
#include "kq_common_qsswindow.h"

KQ_Common_QssDialog::KQ_Common_QssDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint)
    , m_dragPoint(0, 0)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

KQ_Common_QssDialog::~KQ_Common_QssDialog() = default;

void KQ_Common_QssDialog::setMarginWidth(int width)
{
    // The margins go first, since the mask is cut from them.
    setWidgetMarginWidth(this, width);
    maskShadowMargin(this);
}

bool KQ_Common_QssDialog::event(QEvent* event)
{
    return handleFramelessEvent(this, event, [this, event] { return QDialog::event(event); });
}

void KQ_Common_QssDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragPoint = event->globalPosition().toPoint();
    QDialog::mousePressEvent(event);
}

void KQ_Common_QssDialog::mouseMoveEvent(QMouseEvent* event)
{
    // A second held button stops the moving, and releasing either button ends the drag, since
    // mouseReleaseEvent clears the point whichever it was.
    if (event->buttons() == Qt::LeftButton && m_dragPoint != QPoint(0, 0)) {
        const QPoint global = event->globalPosition().toPoint();
        move(offsetWidgetPos(this, global.x() - m_dragPoint.x(), global.y() - m_dragPoint.y()));
        // The next distance counts from here: a pointer at x 100, 110, then 125 gives 10, then 15.
        m_dragPoint = global;
    }
    QDialog::mouseMoveEvent(event);
}

void KQ_Common_QssDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragPoint = QPoint(0, 0);
    QDialog::mouseReleaseEvent(event);
}

void KQ_Common_QssDialog::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void KQ_Common_QssDialog::changeEvent(QEvent* event)
{
    // A translucent dialog keeps stale pixels after minimise or restore unless redrawn now.
    if (event->type() == QEvent::WindowStateChange) {
        update();
        repaint();
    }
    QDialog::changeEvent(event);
}
