/*
 * Draws the table cells and the two action icons of the hovered row. paint lets the base class
 * draw the row background, sets the text in from the left and, in the last column of the hovered
 * row, adds the icons. Their places come from deleteIconRect and informationIconRect, and the
 * pressed tests use the same rectangles, so the picture shown and the spot tested cannot drift
 * apart. Hover row, press position and view are state held outside this class's own members.
 */
#include "kq_setting_meetingdelegate.h"

#include "kq_common_wtableview.h"

#include <QPainter>
#include <QStyle>

namespace {

QPixmap settingImage(const char* name)
{
    return QPixmap(QStringLiteral(":/image/setting/") + QLatin1String(name));
}

// Top of an image of that height centred in the cell between top and bottom.
int centredTop(int top, int bottom, int height)
{
    // QRect's bottom is the last row inside the cell, hence the + 1. A cell from 0 to 29 with a 16
    // px image gives (29 - 0 - 16 + 1) / 2 = 7: rows 7 to 22, with 7 free above and below.
    return top + (bottom - top - height + 1) / 2;
}

} // namespace

KQ_Setting_MeetingDelegate::KQ_Setting_MeetingDelegate(KQ_Common_WTableView* view)
    : KQ_Common_ItemDelegate(view)
    , m_deleteNormal(settingImage("r-setting-conference-delete-n.png"))
    , m_informationNormal(settingImage("r-setting-conference-information-n.png"))
    , m_deleteHover(settingImage("r-setting-conference-delete-o.png"))
    , m_informationHover(settingImage("r-setting-conference-information-o.png"))
    , m_deleteDown(settingImage("r-setting-conference-delete-d.png"))
    , m_informationDown(settingImage("r-setting-conference-information-d.png"))
{
}

KQ_Setting_MeetingDelegate::~KQ_Setting_MeetingDelegate() = default;

int KQ_Setting_MeetingDelegate::viewWidth() const
{
    return m_view ? m_view->width() : 0;
}

QRect KQ_Setting_MeetingDelegate::deleteIconRect(int width, int top, int bottom) const
{
    // Counted from the right edge of the view, not of the cell. With a width of 300 and 20 px
    // icons the delete icon starts at 263 and the other one at 239, ending at 258.
    const int left = width - 1 - m_deleteHover.width() - 16;
    return QRect(QPoint(left, centredTop(top, bottom, m_deleteHover.height())), m_deleteHover.size());
}

QRect KQ_Setting_MeetingDelegate::informationIconRect(int width, int top, int bottom) const
{
    // 4 px between the two icons.
    const int left = width - 1 - m_deleteHover.width() - m_informationHover.width() - 20;
    return QRect(QPoint(left, centredTop(top, bottom, m_informationHover.height())), m_informationHover.size());
}

bool KQ_Setting_MeetingDelegate::pressedOnDelete(const QRect& cell) const
{
    return deleteIconRect(viewWidth(), cell.top(), cell.bottom()).contains(m_pressPos);
}

bool KQ_Setting_MeetingDelegate::pressedOnInformation(const QRect& cell) const
{
    return informationIconRect(viewWidth(), cell.top(), cell.bottom()).contains(m_pressPos);
}

void KQ_Setting_MeetingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    const_cast<KQ_Setting_MeetingDelegate*>(this)->paintRowBackground(painter, copy, index, option.state & QStyle::State_Selected);
    const int columns = index.model()->columnCount(index.parent());
    // A column outside the model's range gets Qt's plain item painting, without inset or icons.
    if (index.column() < 0 || index.column() >= columns) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QRect textRect = copy.rect;
    textRect.setLeft(textRect.left() + 11);
    drawDisplay(painter, copy, textRect, index.data(Qt::DisplayRole).toString());

    // The icons lie at the right edge, in the last column.
    if (index.column() != columns - 1 || index.row() != m_hoverRow || !m_view || !m_view->isCursorOverRows())
        return;
    // The icons take the untouched option's rectangle, because copy has been through
    // paintRowBackground.
    const QRect cell = option.rect;
    const int width = viewWidth();
    painter->drawPixmap(deleteIconRect(width, cell.top(), cell.bottom()).topLeft(),
                        pressedOnDelete(cell) ? m_deleteDown : m_deleteHover);
    painter->drawPixmap(informationIconRect(width, cell.top(), cell.bottom()).topLeft(),
                        pressedOnInformation(cell) ? m_informationDown : m_informationHover);
}
