#pragma once

#include <QHeaderView>

// The header of the Outlook preview: a press on the tick-all box of the first section (16 x 16
// px at (1, 7)) ticks or unticks every row.
class KQ_Contact_HeadView : public QHeaderView
{
    Q_OBJECT

public:
    KQ_Contact_HeadView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~KQ_Contact_HeadView() override;

    // Whether a header point lies on the tick-all box, edges included.
    static bool inTickAllBox(const QPoint& pos);

signals:
    void sigHeadBoxChecked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
