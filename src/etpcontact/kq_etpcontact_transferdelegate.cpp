/*
 * Paints a contact table in which one of a person's numbers can be picked, and signals presses on
 * number cells. Column 0 is the person, columns 2 to 5 hold a hash with the number and its chosen
 * state, and the rest is plain text. A press only emits sigFilterClicked; the radio mark follows
 * the state that the model returns on the next paint.
 */
#include "kq_etpcontact_transferdelegate.h"

#include "kq_common_wtableview.h"
#include "kq_etpcontact_personcell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantHash>

namespace {

constexpr int kTransferTextOffset = 41;
constexpr int kRadioX = 5;
constexpr int kRadioY = 6;
// Measured from the cell's left edge, not from the mark, which itself starts at 5.
constexpr int kRadioTextShift = 23;

// Shared by painting and press handling, so the columns that can show a radio mark are the ones
// that react to a press.
bool isNumberColumn(int column)
{
    return column >= 2 && column <= 5;
}

} // namespace

// Both radio pictures are loaded once here and reused by each paint.
KQ_EtpContact_TransferDelegate::KQ_EtpContact_TransferDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
    , m_radioDefault(KQ_EtpContact_PersonCell::picture(QStringLiteral(":/image/global/gobal-radio-default.png"), RadioSize))
    , m_radioSelected(KQ_EtpContact_PersonCell::picture(QStringLiteral(":/image/global/gobal-radio-select.png"), RadioSize))
{
}

KQ_EtpContact_TransferDelegate::~KQ_EtpContact_TransferDelegate() = default;

bool KQ_EtpContact_TransferDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index)
{
    // The whole cell reacts to a left press, not just the mark, and also when the number is empty;
    // the receiver has to deal with that case.
    if (event->type() == QEvent::MouseButtonPress && index.isValid() && isNumberColumn(index.column())
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit sigFilterClicked(index.row(), index.column());
    return KQ_Common_ItemDelegate::editorEvent(event, model, option, index);
}

void KQ_EtpContact_TransferDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionViewItem opt(option);
    const bool selected = option.state & QStyle::State_Selected;
    const_cast<KQ_EtpContact_TransferDelegate*>(this)->paintRowBackground(painter, opt, index, selected);
    // The row counts as hovered only while the cursor is really over the rows, so a remembered
    // hover row does not keep its marks. Without a view there is no hover.
    const bool hovered = m_view && index.row() == hoverRow() && m_view->isCursorOverRows();
    const QRect cell = opt.rect;
    const int column = index.column();
    if (column == 0) {
        const QVariantHash hash = index.data(Qt::DisplayRole).toHash();
        const QRect textRect = KQ_EtpContact_PersonCell::paintPictures(painter, cell, hash, kTransferTextOffset);
        if (textRect.isValid())
            drawDisplay(painter, opt, textRect, hash.value(QStringLiteral("account")).toString());
    } else if (isNumberColumn(column)) {
        const QVariantHash hash = index.data(Qt::DisplayRole).toHash();
        const QString number = hash.value(QStringLiteral("EtpColumnData")).toString();
        QRect textRect = cell;
        // Marks appear only in the selected or hovered row and only beside a number. Elsewhere the
        // text keeps the full cell, so a number moves 23 px to the right when its mark appears.
        if ((selected || hovered) && !number.isEmpty()) {
            const bool chosen = hash.value(QStringLiteral("EtpState")).toBool();
            const QPixmap& mark = chosen ? m_radioSelected : m_radioDefault;
            // The mark sits at a fixed 6 px below the cell's top and is not centred, so a changed
            // row height would need a new offset.
            if (!mark.isNull())
                painter->drawPixmap(QRect(cell.left() + kRadioX, cell.top() + kRadioY, RadioSize, RadioSize), mark);
            textRect.setLeft(cell.left() + kRadioTextShift);
        }
        drawDisplay(painter, opt, textRect, number);
    } else {
        drawDisplay(painter, opt, cell, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}
