/*
 * Paints the background of table rows and lines cell text up with the header. The hovered row and
 * the view's width are stored by setters that trigger no repaint, so both must be current before
 * painting. A row is built cell by cell: each call draws its piece of the strip, and cells at the
 * view's left or right end add a one-pixel edge. Without a table view as parent, hover images and
 * text indent do not apply.
 */
#include "kq_common_itemdelegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include "kq_common_wtableview.h"

KQ_Common_ItemDelegate::KQ_Common_ItemDelegate(QObject* parent)
    : QItemDelegate(parent)
    , m_hoverImage(QStringLiteral(":/image/global/global-list-enterprise-directory-87x30-o.png"))
    , m_selectedImage(QStringLiteral(":/image/global/global-list-enterprise-directory-87x30-d.png"))
    , m_hoverEdgeImage(QStringLiteral(":/image/global/global-list-enterprise-directory-87x30-o-1px.png"))
    , m_selectedEdgeImage(QStringLiteral(":/image/global/global-list-enterprise-directory-87x30-d-1px.png"))
    , m_viewWidth(0)
    , m_hoverRow(-1)
    , m_pressPos(0, 0)
    , m_view(dynamic_cast<KQ_Common_WTableView*>(parent))
{
}

KQ_Common_ItemDelegate::~KQ_Common_ItemDelegate() = default;

void KQ_Common_ItemDelegate::setHoverRow(int row)
{
    m_hoverRow = row;
}

void KQ_Common_ItemDelegate::setPressPos(QPoint pos)
{
    m_pressPos = pos;
}

void KQ_Common_ItemDelegate::setViewWidth(int width)
{
    m_viewWidth = width;
}

void KQ_Common_ItemDelegate::paintRowBackground(QPainter* painter, QStyleOptionViewItem& option,
                                                const QModelIndex& index, bool selected)
{
    const QRect cell = option.rect;
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), cell.height()), Qt::white);
    if (selected) {
        // The XOR toggles the bit, so the option must arrive with it set when selected is true;
        // once cleared, QItemDelegate does not fill its own highlight over the images.
        option.state ^= QStyle::State_Selected;
        paintRowImages(painter, cell, m_selectedImage, m_selectedEdgeImage);
    }
    // Drawn last, so on a row both selected and hovered the hover images lie on top.
    if (m_view && index.row() == m_hoverRow && m_view->isCursorOverRows())
        paintRowImages(painter, cell, m_hoverImage, m_hoverEdgeImage);
}

void KQ_Common_ItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QRect& rect, const QString& text) const
{
    QRect textRect = rect;
    // Text that begins further right, after a check box or icon, keeps its place.
    if (rect.left() == option.rect.left())
        textRect.setLeft(rect.left() + headerTextIndent(option));
    QItemDelegate::drawDisplay(painter, option, textRect, text);
}

int KQ_Common_ItemDelegate::headerTextIndent(const QStyleOptionViewItem& option) const
{
    if (!m_view)
        return 0;
    const QHeaderView* header = m_view->horizontalHeader();
    if (!header || header->isHidden())
        return 0;
    QStyleOptionHeader head;
    head.initFrom(header);
    head.rect = QRect(0, 0, option.rect.width(), header->height());
    head.orientation = Qt::Horizontal;
    head.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int labelLeft = header->style()->subElementRect(QStyle::SE_HeaderLabel, &head, header).left();
    // QItemDelegate keeps this margin inside the rectangle it is given.
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : header->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // A label at 12 with a margin of 3 gives 9, and the base class adds the 3 back; the floor of 0
    // keeps text from moving left.
    return qMax(0, labelLeft - margin);
}

void KQ_Common_ItemDelegate::paintRowImages(QPainter* painter, const QRect& cell, const QPixmap& row,
                                            const QPixmap& edge) const
{
    const int L = cell.left();
    const int T = cell.top();
    const int R = cell.right();
    const int CW = cell.width();
    const int CH = cell.height();
    // The strip: a slice of the row image, stretched over the target.
    const QRect strip(5, 0, 5, row.height());
    // A cell scrolled partly out, L = -30 and CW = 100, gets its strip from x 1 to 69.
    if (L <= 0) {
        painter->drawPixmap(QRect(1, T, CW + L - 1, CH), row, strip);
        painter->drawPixmap(QRect(0, T, 1, edge.height()), edge);
    } else if (R + 1 >= m_viewWidth - 1) {
        // In a 300-pixel view, a cell from 200 to 299 gets its strip up to 298 and the edge at
        // 299.
        painter->drawPixmap(QRect(L, T, m_viewWidth - L - 1, CH), row, strip);
        painter->drawPixmap(QRect(m_viewWidth - 1, T, 1, edge.height()), edge);
    } else {
        painter->drawPixmap(QRect(L, T, CW, CH), row, strip);
    }
}
