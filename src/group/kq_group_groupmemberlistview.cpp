/*
 * Shows the members chosen for a new group, with a live widget over each row. The view owns its
 * model. A row the model announces reaches rowsInserted, which builds the widget, and a later
 * change reaches dataChanged, which refreshes it. The constructor attaches the model before adding
 * the signed-in user, so that first row takes the same path.
 */
#include "kq_group_groupmemberlistview.h"

#include "kq_common_listmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_common_serviceaccess.h"
#include "kq_group_groupmemberitemwidget.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_groupmembermodel.h"

KQ_Group_GroupMemberListView::KQ_Group_GroupMemberListView(QWidget* parent)
    : QListView(parent)
    , m_model(new KQ_Model_GroupMemberModel(nullptr))
{
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QListView::item{height:30px;}"));
    setModel(m_model);
    // The creator is the first member and the group's administrator.
    if (const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        m_model->addContacts({KQ_Model_EtpContactData(own)});
    }
}

KQ_Group_GroupMemberListView::~KQ_Group_GroupMemberListView()
{
    // The model has no parent, so it is deleted here, after the view has let go of it.
    setModel(nullptr);
    delete m_model;
}

void KQ_Group_GroupMemberListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0);
        // The view takes ownership of the widget.
        setIndexWidget(index, new KQ_Group_GroupMemberItemWidget(index, nullptr));
    }
}

void KQ_Group_GroupMemberListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    if (!qobject_cast<const KQ_Common_ListModel*>(topLeft.model()))
        return;
    if (auto* row = qobject_cast<KQ_Group_GroupMemberItemWidget*>(indexWidget(topLeft)))
        row->refreshItem();
}
