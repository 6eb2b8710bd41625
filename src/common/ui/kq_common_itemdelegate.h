#pragma once

#include <QItemDelegate>
#include <QPixmap>
#include <QPoint>

class KQ_Common_WTableView;

// Base of the table delegates: paints a row's background (white, the selected row, the row under
// the mouse) from four row images. Subclasses paint their cells after paintRowBackground.
class KQ_Common_ItemDelegate : public QItemDelegate
{
public:
    // The parent is in practice the table view, which the delegate then reads.
    explicit KQ_Common_ItemDelegate(QObject* parent = nullptr);
    ~KQ_Common_ItemDelegate() override;

    virtual void setHoverRow(int row);
    virtual void setPressPos(QPoint pos);
    virtual void setViewWidth(int width);
    // Every cell white; the selected images when selected (the option's selected state is then
    // taken away); the hover images on the row under the mouse.
    virtual void paintRowBackground(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index, bool selected);

    int hoverRow() const { return m_hoverRow; }
    QPoint pressPos() const { return m_pressPos; }
    int viewWidth() const { return m_viewWidth; }

protected:
    QPixmap m_hoverImage;
    QPixmap m_selectedImage;
    QPixmap m_hoverEdgeImage;
    QPixmap m_selectedEdgeImage;
    int m_viewWidth;
    int m_hoverRow;
    QPoint m_pressPos;
    KQ_Common_WTableView* m_view;

    // Text that starts at the cell's edge is moved to where the header's text starts, so a
    // column's values line up under its title whatever padding the header's sheet gives.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    int headerTextIndent(const QStyleOptionViewItem& option) const;
    void paintRowImages(QPainter* painter, const QRect& cell, const QPixmap& row, const QPixmap& edge) const;
};
