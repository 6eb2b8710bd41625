/*
 * Paints a cell in two layers: the row background, then, on top of it, the cell's icon and text
 * from the model's display data.
 */
#include "kq_history_teldelegate.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

KQ_History_TelDelegate::KQ_History_TelDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
{
}

KQ_History_TelDelegate::~KQ_History_TelDelegate() = default;

void KQ_History_TelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.font.setPixelSize(12);
    copy.palette.setColor(QPalette::Text, QColor(51, 51, 51));
    const_cast<KQ_History_TelDelegate*>(this)->paintRowBackground(painter, copy, index, option.state & QStyle::State_Selected);
    if (index.column() == 0) {
        const QVariantHash cell = index.data(Qt::DisplayRole).toHash();
        const QPixmap icon(cell.value(QStringLiteral("TelPicPath")).toString());
        // A path that loads no picture draws none, and the number keeps its indent: in a cell at x
        // 100 the icon spans 112 to 128 and the number's rectangle starts at 138.
        if (!icon.isNull())
            painter->drawPixmap(QRect(option.rect.left() + IconLeft, option.rect.top() + IconTop, 16, 16), icon);
        drawDisplay(painter, copy, option.rect.adjusted(TextIndent, 0, 0, 0), cell.value(QStringLiteral("TelNumber")).toString());
        return;
    }
    // A column outside the model falls back to Qt's own painting with the unchanged option.
    if (index.column() < 0 || index.column() >= index.model()->columnCount(index.parent())) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    drawDisplay(painter, copy, option.rect, index.data(Qt::DisplayRole).toString());
}
