/*
 * Paints a cell in two steps, the row background and then the display text over it, leaving out
 * the icon, check box and focus frame that QItemDelegate would add.
 */
#include "kq_history_meetingdelegate.h"

#include <QStyle>

KQ_History_MeetingDelegate::KQ_History_MeetingDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
{
}

KQ_History_MeetingDelegate::~KQ_History_MeetingDelegate() = default;

void KQ_History_MeetingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    const_cast<KQ_History_MeetingDelegate*>(this)->paintRowBackground(painter, copy, index, option.state & QStyle::State_Selected);
    // A column outside the model's range gets QItemDelegate's plain painting, with the unmodified
    // option, over the background already drawn.
    if (index.column() < 0 || index.column() >= index.model()->columnCount(index.parent())) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    drawDisplay(painter, copy, copy.rect, index.data(Qt::DisplayRole).toString());
}
