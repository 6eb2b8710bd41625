/*
 * Paints the department tree's first column and makes its rows taller. paint compares the item's
 * icon path with the view's expanded icon to decide whether to draw the mark itself, then draws
 * the name. Other columns go to the plain item delegate.
 */
#include "kq_etpcontact_structdelegate.h"

#include "kq_etpcontact_wstructview.h"
#include "kq_model_etpcontactstructmodel.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kExtraRowHeight = 12;
constexpr double kMarkOffset = 16.5;

} // namespace

KQ_EtpContact_StructDeleGate::KQ_EtpContact_StructDeleGate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
    , m_treeView(qobject_cast<KQ_EtpContact_WStructView*>(parent))
{
}

KQ_EtpContact_StructDeleGate::~KQ_EtpContact_StructDeleGate() = default;

QPoint KQ_EtpContact_StructDeleGate::expandedMarkPos(const QRect& cell, const QSize& mark)
{
    // With the cell's left at 40 the mark goes to x = 23 (23.5 cut). A mark 16 high in a row of 32
    // starts 8 below the top.
    return QPoint(int(cell.left() - kMarkOffset), cell.top() + (cell.height() - mark.height()) / 2);
}

void KQ_EtpContact_StructDeleGate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // An item without text paints nothing, not even the mark.
    if (text.isEmpty())
        return;
    const QString iconPath = index.data(Qt::DecorationRole).toString();
    const QRect cell = option.rect;
    // The view pointer is null when the parent is of another class; the name is then still drawn,
    // without a mark.
    if (m_treeView && m_treeView->structModel() && m_treeView->structModel()->rowCount(index) < 1
        && iconPath == m_treeView->expandedIcon()) {
        const QPixmap mark(iconPath);
        if (!mark.isNull())
            painter->drawPixmap(expandedMarkPos(cell, mark.size()), mark);
    }
    QStyleOptionViewItem copy(option);
    drawDisplay(painter, copy, cell, text);
}

QSize KQ_EtpContact_StructDeleGate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    // A plain height of 20 becomes 32; the width is kept.
    size.setHeight(size.height() + kExtraRowHeight);
    return size;
}
