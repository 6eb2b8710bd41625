/*
 * Shows a group's members as rows of real widgets over a member model that the view creates and
 * deletes itself. Inserted model rows each get a widget, and a later data change reaches that
 * widget through its refreshItem().
 */
#include "kq_group_detaimemberlistview.h"

#include "kq_common_listmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_model_groupmembermodel.h"

KQ_Group_DetaiMemberListView::KQ_Group_DetaiMemberListView(QWidget* parent)
    : QListView(parent)
    , m_model(new KQ_Model_GroupMemberModel(nullptr))
{
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QListView::item{height:30px;}"));
    setModel(m_model);
}

KQ_Group_DetaiMemberListView::~KQ_Group_DetaiMemberListView()
{
    // The model has no parent, so the view must delete it, and detaches first so that nothing
    // still refers to it.
    setModel(nullptr);
    delete m_model;
}

void KQ_Group_DetaiMemberListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0);
        // setIndexWidget() makes the view the widget's owner, so no parent is needed.
        setIndexWidget(index, new KQ_Group_DetaiMemberListItem(index, nullptr));
    }
}

void KQ_Group_DetaiMemberListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    if (!qobject_cast<const KQ_Common_ListModel*>(topLeft.model()))
        return;
    if (auto* row = qobject_cast<KQ_Group_DetaiMemberListItem*>(indexWidget(topLeft)))
        row->refreshItem();
}
