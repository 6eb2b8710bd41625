#include "kq_contact_headview.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

KQ_Contact_HeadView::KQ_Contact_HeadView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

KQ_Contact_HeadView::~KQ_Contact_HeadView() = default;

bool KQ_Contact_HeadView::inTickAllBox(const QPoint& pos)
{
    return TickAllBox.contains(pos);
}

void KQ_Contact_HeadView::mousePressEvent(QMouseEvent* event)
{
    if (inTickAllBox(event->position().toPoint()))
        emit sigHeadBoxChecked();
    QHeaderView::mousePressEvent(event);
}

void KQ_Contact_HeadView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The style would put the box where its padding says; paintSection draws it on the square
    // that answers a press instead.
    if (logicalIndex == 0)
        option->icon = QIcon();
}

void KQ_Contact_HeadView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex != 0 || !model())
        return;
    const QIcon box = qvariant_cast<QIcon>(model()->headerData(0, orientation(), Qt::DecorationRole));
    painter->save();
    // The style sheet's section leaves the painter clipped to nothing.
    painter->setClipRect(rect);
    box.paint(painter, TickAllBox.translated(rect.topLeft()));
    painter->restore();
}
