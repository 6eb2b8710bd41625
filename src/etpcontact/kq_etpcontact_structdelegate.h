#pragma once

#include "kq_common_itemdelegate.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class KQ_EtpContact_WStructView;

// Paints a department: its name, and for an expanded department without sub-departments the
// expanded mark in the branch area, where the tree would otherwise draw nothing. Rows are
// 12 px taller than the plain item height.
class KQ_EtpContact_StructDeleGate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_StructDeleGate(QObject* parent = nullptr);
    ~KQ_EtpContact_StructDeleGate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the expanded mark of a childless department goes: 16.5 px left of the cell (toward
    // zero), centred in the row.
    static QPoint expandedMarkPos(const QRect& cell, const QSize& mark);

signals:
    void sigCusorRow(int row);

private:
    KQ_EtpContact_WStructView* m_treeView;
};
