#include "kq_contact_headview.h"

#include <QMouseEvent>

KQ_Contact_HeadView::KQ_Contact_HeadView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

KQ_Contact_HeadView::~KQ_Contact_HeadView() = default;

bool KQ_Contact_HeadView::inTickAllBox(const QPoint& pos)
{
    return pos.x() >= 1 && pos.x() <= 16 && pos.y() >= 7 && pos.y() <= 22;
}

void KQ_Contact_HeadView::mousePressEvent(QMouseEvent* event)
{
    if (inTickAllBox(event->position().toPoint()))
        emit sigHeadBoxChecked();
    QHeaderView::mousePressEvent(event);
}
