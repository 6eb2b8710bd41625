/*
 * Lists the members of a meeting, each row being a live widget set on its index. rowsInserted
 * makes and wires the widgets, dataChanged refills them, and setEditStatus reaches present and
 * future rows. Removing a member or changing the admin goes from the row's signal through this
 * view to the model.
 */
#include "kq_meeting_partlistview.h"

#include "kq_common_scrollbar.h"
#include "kq_meeting_personinfoitem.h"
#include "kq_model_meetingmembermodel.h"

#include <QCursor>

KQ_Meeting_PartListView::KQ_Meeting_PartListView(QWidget* parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_Meeting_PartListView::~KQ_Meeting_PartListView()
{
    // The rows go before their model.
    QAbstractItemModel* model = m_memberModel;
    // Detached before the delete, so the view does not hold a model that is being destroyed. The
    // view owns its member model.
    QListView::setModel(nullptr);
    delete model;
}

void KQ_Meeting_PartListView::setEditStatus(bool editable)
{
    // Stored for rows still to come, which read it in rowsInserted; the signal tells those already
    // there.
    m_editStatus = editable;
    emit sigEditStatusChange(editable);
}

void KQ_Meeting_PartListView::setModel(QAbstractItemModel* model)
{
    // Null for a model of another type, and the member commands then do nothing. Row widgets are
    // made in rowsInserted only, so the model should be filled after it is set.
    m_memberModel = qobject_cast<KQ_Model_MeetingMemberModel*>(model);
    QListView::setModel(model);
}

void KQ_Meeting_PartListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    if (!model())
        return;
    // The range includes end: 2 to 4 makes three widgets.
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        auto* item = new KQ_Meeting_PersonInfoItem(index);
        item->slotEditStatusChange(m_editStatus);
        connect(this, &KQ_Meeting_PartListView::sigEditStatusChange, item, &KQ_Meeting_PersonInfoItem::slotEditStatusChange);
        connect(item, &KQ_Meeting_PersonInfoItem::sigDelContact, this, &KQ_Meeting_PartListView::slotRemoveMember);
        connect(item, &KQ_Meeting_PersonInfoItem::sigChangAdmin, this, &KQ_Meeting_PartListView::slotChangeAdmin);
        // The view takes ownership of the widget here and deletes it with its row.
        setIndexWidget(index, item);
        // The new row fills itself at once.
        item->dataIsChanged(index);
    }
}

void KQ_Meeting_PartListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // Refills the row of topLeft; a row without a widget gives null and is skipped.
    if (auto* item = qobject_cast<KQ_Meeting_PersonInfoItem*>(indexWidget(topLeft)))
        item->dataIsChanged(topLeft);
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void KQ_Meeting_PartListView::slotRemoveMember(QString number)
{
    if (m_memberModel)
        m_memberModel->removeMemberByAccount(number);
    // The row that slid under the pointer shows its buttons as if entered.
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    // Looked up after the removal. With no row under the pointer the index is invalid, the cast
    // gives null and nothing happens.
    if (auto* item = qobject_cast<KQ_Meeting_PersonInfoItem*>(indexWidget(indexAt(at))))
        item->showHoverButtons();
    if (QWidget* child = viewport()->childAt(at)) {
        child->hide();
        child->show();
    }
}

void KQ_Meeting_PartListView::slotChangeAdmin(QString number)
{
    // The view marks nothing itself; the change is the model's to make.
    if (m_memberModel)
        m_memberModel->changeAdmin(number);
}
