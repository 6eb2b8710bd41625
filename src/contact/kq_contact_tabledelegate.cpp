/*
 * Draws table rows with a tick box in the first column and reports presses on that box. Painting
 * takes the tick from the model's Qt::UserRole and the text from Qt::DisplayRole. A left press
 * inside boxArea only emits sigChangeCheckState with the row, so the receiver has to change the
 * model before another tick is drawn.
 */
#include "kq_contact_tabledelegate.h"

#include "kq_contact_loadinview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QString& uncheckedImage()
{
    static const QString path = QStringLiteral(":/image/etpcontact/f-list-box-select.png");
    return path;
}

const QString& checkedImage()
{
    static const QString path = QStringLiteral(":/image/etpcontact/f-list-box-selected.png");
    return path;
}

// Read from the unticked image once, at the first call, and kept: a QPixmap needs the GUI
// application to exist by then.
QSize boxSize()
{
    static const QSize size = QPixmap(uncheckedImage()).size();
    return size;
}

} // namespace

KQ_Contact_tableDelegate::KQ_Contact_tableDelegate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
    , m_view(qobject_cast<KQ_Contact_LoadinView*>(parent))
{
}

KQ_Contact_tableDelegate::~KQ_Contact_tableDelegate() = default;

QRect KQ_Contact_tableDelegate::boxArea(const QRect& cell)
{
    // QRect's right and bottom are the last pixels inside: width + 1 pixels cover both edges.
    const QSize size = boxSize();
    return QRect(cell.left(), cell.top() + 5, size.width() + 1, size.height() + 1);
}

void KQ_Contact_tableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    const bool selected = option.state & QStyle::State_Selected;
    // The background goes first, since it would cover a box or text drawn before it; the cast is
    // needed because paint() is const and this call is not.
    const_cast<KQ_Contact_tableDelegate*>(this)->paintRowBackground(painter, cell, index, selected);
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 0: {
        const QPixmap box(index.data(Qt::UserRole).toBool() ? checkedImage() : uncheckedImage());
        // The box is centred in height: a 30 px row and a 16 px image leave 7 px above it. The
        // text starts 5 px after the image, at left + 26 for one 16 px wide.
        painter->drawPixmap(cell.rect.left() + 5, cell.rect.top() + (cell.rect.height() - box.height()) / 2, box);
        QRect textRect = cell.rect;
        textRect.setLeft(cell.rect.left() + box.width() + 10);
        drawDisplay(painter, cell, textRect, text);
        break;
    }
    case 1:
    case 2:
    case 3:
        drawDisplay(painter, cell, cell.rect, text);
        break;
    default:
        QItemDelegate::paint(painter, cell, index);
        break;
    }
}

bool KQ_Contact_tableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && boxArea(option.rect).contains(press->position().toPoint())) {
            emit sigChangeCheckState(index.row());
            return true;
        }
    }
    return KQ_Common_ItemDelegate::editorEvent(event, model, option, index);
}
