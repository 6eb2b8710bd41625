#pragma once

#include "kq_common_itemdelegate.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

class KQ_EtpContact_WResultView;

// Paints a row of the chosen-contacts table: the person, the chosen number with its check box,
// and the delete mark at the row's right end. A press in a check box toggles that flag once
// (the table does the toggle after the press); painting only reads.
class KQ_EtpContact_ResultDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    // The check box and the delete mark are drawn at these sizes; hit areas follow them.
    static constexpr int BoxSize = 14;
    static constexpr int DeleteMarkSize = 16;
    // The delete mark's right edge in the table.
    static constexpr int DeleteMarkRight = 667;

    explicit KQ_EtpContact_ResultDelegate(QObject* parent = nullptr);
    ~KQ_EtpContact_ResultDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    // Where the check box of a cell is drawn (and pressed).
    static QRect boxRect(const QRect& cell);

signals:
    void sigResetPos(QPoint pos);
    void sigDeleteItem(int row);
    // A press in the check box of the cell: the table toggles the row's flag of that column.
    void sigToggleFlag(int row, int column);

private:
    QPixmap m_deleteNormal;
    KQ_EtpContact_WResultView* m_tableView;
};
