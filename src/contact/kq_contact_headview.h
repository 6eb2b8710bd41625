#pragma once

#include <QHeaderView>
#include <QRect>

// The header of the Outlook preview: the first section shows the tick-all box (the model's
// decoration of that section) on 16 x 16 px at (1, 7), and a press there ticks or unticks every
// row.
class KQ_Contact_HeadView : public QHeaderView
{
    Q_OBJECT

public:
    KQ_Contact_HeadView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~KQ_Contact_HeadView() override;

    // The square of the tick-all box in header coordinates: drawn there, answering there.
    static constexpr QRect TickAllBox = QRect(1, 7, 16, 16);
    // Whether a header point lies on the tick-all box, edges included.
    static bool inTickAllBox(const QPoint& pos);

signals:
    void sigHeadBoxChecked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
