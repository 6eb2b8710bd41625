#pragma once

#include "kq_common_itemdelegate.h"

// Paints the conference log's cells: the row background, then the cell's text alone.
class KQ_History_MeetingDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT

public:
    explicit KQ_History_MeetingDelegate(QObject* parent = nullptr);
    ~KQ_History_MeetingDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
