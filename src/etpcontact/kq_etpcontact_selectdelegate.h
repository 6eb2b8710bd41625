#pragma once

#include "kq_common_itemdelegate.h"

// Paints a row of the directory member table: the row background, the person cell (avatar,
// presence, name and staff number) and the number as plain text.
class KQ_EtpContact_SelectDeleGate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_SelectDeleGate(QObject* parent = nullptr);
    ~KQ_EtpContact_SelectDeleGate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void sigCusorRow(int row);
};
