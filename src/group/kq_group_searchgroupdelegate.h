#pragma once

#include "xs_group.h"

#include "kq_common_itemdelegate.h"

#include <QModelIndex>
#include <QPixmap>

// Paints the group search table (avatar, texts, join policy, join button or "已加入") and turns a
// left press on the avatar into the group's details and on the join button into a join request.
class KQ_Group_SearchGroupDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT
public:
    explicit KQ_Group_SearchGroupDelegate(QObject* parent = nullptr);
    ~KQ_Group_SearchGroupDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    // The policy text of column 4.
    static QString policyText(int policy);

private:
    void joinClickedGroup();
    // The group object of the last pressed join cell; null without one.
    XS_GroupSP clickedGroup() const;

    QPixmap m_avatar;
    QPixmap m_join;
    QModelIndex m_clicked;
};
