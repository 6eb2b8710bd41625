#include "kq_history_msgdelegate.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_listmodel.h"
#include "kq_history_textmsg.h"
#include "kq_history_wfilerecive.h"
#include "kq_model_historymsgitemdata.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>

namespace {

// The height of a message's text at the measuring width, wrapped first when asked; -1 without
// the emoticon dictionary.
int textHeight(const QString& text, bool wrap)
{
    const KQ_Common_FaceExpressDictionary* faces = KQ_History_TextMsg::dictionary();
    if (!faces)
        return -1;
    const int width = KQ_History_MsgDelegate::MeasureWidth;
    QSize size;
    QColor colour;
    QFont font;
    faces->calcMessageSize(wrap ? faces->wrapText(text, width) : text, width, &size, &colour, &font);
    return size.height();
}

// The size grown to the height that the row widget placed on the index needs at the width the
// view gives it: the measures above leave out how the row lays out (a wrapped location, a file
// line as high as its icon, a narrower view), and a row given less is cut or overlaps itself.
QSize grownToRow(QSize size, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QWidget* row = view ? view->indexWidget(index) : nullptr;
    if (!row)
        return size;
    const int width = view->viewport()->width();
    const int needed = row->hasHeightForWidth() ? row->heightForWidth(width) : row->minimumSizeHint().height();
    size.setHeight(qMax(size.height(), qBound(row->minimumHeight(), needed, row->maximumHeight())));
    return size;
}

} // namespace

KQ_History_MsgDelegate::KQ_History_MsgDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

KQ_History_MsgDelegate::~KQ_History_MsgDelegate() = default;

// The view asks for the size of every row it paints or places, at each scroll step; measuring a
// row lays its texts out again.
QSize KQ_History_MsgDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QWidget* row = view && index.isValid() ? view->indexWidget(index) : nullptr;
    if (!row)
        return measuredSize(option, index);
    const int width = view->viewport()->width();
    const auto known = m_rowSizes.constFind(row);
    if (known != m_rowSizes.cend() && known->width == width)
        return known->size;
    if (known == m_rowSizes.cend()) {
        // A changed text or picture asks the row's layout again (LayoutRequest), as does a new
        // font or style; the row's end forgets it.
        const_cast<QWidget*>(row)->installEventFilter(const_cast<KQ_History_MsgDelegate*>(this));
        connect(row, &QObject::destroyed, this, [this](QObject* gone) { m_rowSizes.remove(gone); });
    }
    const QSize size = measuredSize(option, index);
    m_rowSizes.insert(row, Measure{width, size});
    return size;
}

bool KQ_History_MsgDelegate::eventFilter(QObject* watched, QEvent* event)
{
    const auto measure = m_rowSizes.find(watched);
    if (measure == m_rowSizes.end())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange: measure->width = -1; break;
    default: break;
    }
    return false;
}

void KQ_History_MsgDelegate::slotResizeEvent(int width)
{
    m_width = width;
}

int KQ_History_MsgDelegate::fileLines(int textWidth)
{
    const int rest = textWidth % MeasureWidth;
    int lines = textWidth / MeasureWidth;
    if (rest != 0)
        ++lines;
    if (rest >= 481)
        ++lines;
    return lines;
}

QSize KQ_History_MsgDelegate::measuredSize(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    auto* model = qobject_cast<KQ_Common_ListModel*>(const_cast<QAbstractItemModel*>(index.model()));
    if (!index.isValid() || !model || index.column() != 0)
        return size;
    const QSharedPointer<KQ_Common_AbstractItemData> item = model->itemData(index);
    if (!item)
        return size;
    const int type = item->type();
    switch (type) {
    case 8: size.setHeight(63); return grownToRow(size, option, index);
    case 12:
    case 14: size.setHeight(77); return grownToRow(size, option, index);
    case 13: size.setHeight(122); return grownToRow(size, option, index);
    default: break;
    }
    const auto message = qSharedPointerObjectCast<KQ_Model_HistoryMsgItemData>(item);
    if (!message)
        return size;
    XS_ImHistoryData data;
    message->data(data);
    int height = -1;
    switch (type) {
    case 5: height = textHeight(data.text, true); if (height >= 0) size.setHeight(height + 31); break;
    case 9: height = textHeight(data.text, false); if (height >= 0) size.setHeight(height + 24); break;
    case 10: height = textHeight(data.text, true); if (height >= 0) size.setHeight(height + 45); break;
    case 6:
    case 7: {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(12);
        size.setHeight(18 * fileLines(QFontMetrics(font).horizontalAdvance(KQ_History_WFileRecive::fileInfoText(data))) + 41);
        break;
    }
    default: break;
    }
    return grownToRow(size, option, index);
}
