#pragma once

#include "kq_common_itemdelegate.h"

#include <QPixmap>
#include <QRect>

// Paints the rows of the settings window's template table: the cell texts 11 px in, and on the
// hovered row the delete and edit icons at the right edge, pressed ("-d") while the last press
// lies on them.
class KQ_Setting_MeetingDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    explicit KQ_Setting_MeetingDelegate(KQ_Common_WTableView* view);
    ~KQ_Setting_MeetingDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The icons' rectangles in a row whose cell spans the given top and bottom, for a view of
    // the given width.
    QRect deleteIconRect(int viewWidth, int top, int bottom) const;
    QRect informationIconRect(int viewWidth, int top, int bottom) const;
    // Whether the last press lies on the delete (edit) icon of the row of that cell.
    bool pressedOnDelete(const QRect& cell) const;
    bool pressedOnInformation(const QRect& cell) const;

signals:
    void sigCusorRow(int row);

private:
    int viewWidth() const;

    QPixmap m_deleteNormal;
    QPixmap m_informationNormal;
    QPixmap m_deleteHover;
    QPixmap m_informationHover;
    QPixmap m_deleteDown;
    QPixmap m_informationDown;
};
