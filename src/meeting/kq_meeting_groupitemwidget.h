#pragma once

#include "kq_common_abstractitemwidget.h"

#include <QDate>
#include <QModelIndex>

class QLabel;

// A day of the meetings tree: "今天" for today, else "Y/M/D", on the timeline.
class KQ_Meeting_GroupItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_Meeting_GroupItemWidget(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_Meeting_GroupItemWidget() override;

    // The view's entry when the model changed the row's data.
    void dataChanged(QModelIndex index);
    QDate date() const { return m_date; }
    // Draws the day as the clock's today judges it now.
    void redraw();

private:
    QModelIndex m_index;
    QDate m_date;
    QLabel* m_image;
    QLabel* m_groupInfoLab;
};
