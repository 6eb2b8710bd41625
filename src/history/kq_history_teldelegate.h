#pragma once

#include "kq_common_itemdelegate.h"

// Paints the call log's cells: the kind icon and number in the first column, text in the others.
class KQ_History_TelDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT

public:
    explicit KQ_History_TelDelegate(QObject* parent = nullptr);
    ~KQ_History_TelDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int IconLeft = 12;
    static constexpr int IconTop = 5;
    static constexpr int TextIndent = 38;
};
