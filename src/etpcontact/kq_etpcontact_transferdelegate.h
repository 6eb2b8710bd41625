#pragma once

#include "kq_common_itemdelegate.h"

#include <QPixmap>

// Paints a row of the call-transfer table and turns a press on one of the four number cells
// into the choice of that number. The radio mark shows on the selected and the hovered row.
class KQ_EtpContact_TransferDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    static constexpr int RadioSize = 18;

    explicit KQ_EtpContact_TransferDelegate(QObject* parent = nullptr);
    ~KQ_EtpContact_TransferDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

signals:
    void sigFilterClicked(int row, int column);

private:
    QPixmap m_radioDefault;
    QPixmap m_radioSelected;
};
