/*
 * Draws the cells of the table and reports presses in their check boxes. paint treats column 0 as
 * a person held in a hash, columns 1 to 5 as text beside a check box, and leaves the rest to the
 * plain item delegate; after each cell it also draws the row's delete mark. editorEvent tests
 * presses against the same boxRect that paint draws in, so the box and its hit area move together.
 * The flag itself is not changed here: editorEvent only emits signals, and paint reads the flag
 * again from the check state role.
 */
#include "kq_etpcontact_resultdelegate.h"

#include "kq_etpcontact_personcell.h"
#include "kq_etpcontact_wresultview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantHash>

namespace {

// Two pixels nearer the icons than in the member table.
constexpr int kResultTextOffset = 39;
constexpr int kBoxLeft = 5;
// Counted from the cell's left edge together with BoxSize, not from the box's right edge: text
// starts at 14 + 10 = 24, while the box covers 5 to 18.
constexpr int kBoxTextGap = 10;

} // namespace

KQ_EtpContact_ResultDelegate::KQ_EtpContact_ResultDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
    , m_deleteNormal(KQ_EtpContact_PersonCell::picture(QStringLiteral(":/image/etpcontact/f-list-delete-n.png"), DeleteMarkSize))
    , m_tableView(qobject_cast<KQ_EtpContact_WResultView*>(parent))
{
}

KQ_EtpContact_ResultDelegate::~KQ_EtpContact_ResultDelegate() = default;

QRect KQ_EtpContact_ResultDelegate::boxRect(const QRect& cell)
{
    // Centred by integer division: in a cell 40 high the box starts (40 - 14) / 2 = 13 below the
    // top.
    return QRect(cell.left() + kBoxLeft, cell.top() + (cell.height() - BoxSize) / 2, BoxSize, BoxSize);
}

bool KQ_EtpContact_ResultDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                               const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress && index.isValid() && index.column() >= 1 && index.column() <= 5) {
        auto* press = static_cast<QMouseEvent*>(event);
        // paint draws no box for an empty text, so a press there must not toggle anything.
        if (press->button() == Qt::LeftButton && !index.data(Qt::DisplayRole).toString().isEmpty()
            && boxRect(option.rect).contains(press->position().toPoint())) {
            emit sigResetPos(QPoint(-1, -1));
            emit sigToggleFlag(index.row(), index.column());
        }
    }
    // The base class gets the event in every case, also after a toggle was signalled.
    return KQ_Common_ItemDelegate::editorEvent(event, model, option, index);
}

void KQ_EtpContact_ResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QStyleOptionViewItem opt(option);
    const bool selected = option.state & QStyle::State_Selected;
    // paint is const in Qt but paintRowBackground is not, hence the cast. It comes first because
    // the contents are drawn over it.
    const_cast<KQ_EtpContact_ResultDelegate*>(this)->paintRowBackground(painter, opt, index, selected);
    const QRect cell = opt.rect;
    const int column = index.column();
    if (column == 0) {
        const QVariantHash hash = index.data(Qt::DisplayRole).toHash();
        const QRect textRect = KQ_EtpContact_PersonCell::paintPictures(painter, cell, hash, kResultTextOffset);
        if (textRect.isValid())
            drawDisplay(painter, opt, textRect, hash.value(QStringLiteral("account")).toString());
    } else if (column >= 1 && column <= 5) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            // Any non-zero state counts as checked, so Qt::PartiallyChecked (1) looks like
            // Qt::Checked (2); a missing value reads as 0, unchecked.
            const bool checked = index.data(Qt::CheckStateRole).toUInt() != 0;
            const QPixmap box = KQ_EtpContact_PersonCell::picture(checked ? QStringLiteral(":/image/etpcontact/f-list-box-selected.png")
                                                    : QStringLiteral(":/image/etpcontact/f-list-box-select.png"),
                                            BoxSize);
            if (!box.isNull())
                painter->drawPixmap(boxRect(cell), box);
            QRect textRect = cell;
            textRect.setLeft(cell.left() + BoxSize + kBoxTextGap);
            drawDisplay(painter, opt, textRect, text);
        }
    } else {
        QItemDelegate::paint(painter, opt, index);
    }

    // The row's delete mark, on a white square.
    const int markLeft = DeleteMarkRight - DeleteMarkSize;
    const QRect mark(markLeft, cell.top() + (cell.height() - DeleteMarkSize) / 2, DeleteMarkSize, DeleteMarkSize);
    // The stored picture serves only for its size here; without it the full mark square is
    // cleared.
    painter->fillRect(QRect(mark.topLeft(), m_deleteNormal.isNull() ? mark.size() : m_deleteNormal.size()), Qt::white);
    QString markPath = QStringLiteral(":/image/etpcontact/f-list-delete-n.png");
    // Selection wins over hover when a row is both.
    if (selected)
        markPath = QStringLiteral(":/image/etpcontact/f-list-delete-d.png");
    else if (index.row() == hoverRow())
        markPath = QStringLiteral(":/image/etpcontact/f-list-delete-o.png");
    const QPixmap markImage = KQ_EtpContact_PersonCell::picture(markPath, DeleteMarkSize);
    if (!markImage.isNull())
        painter->drawPixmap(mark, markImage);
    painter->restore();
}
