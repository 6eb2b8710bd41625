/*
 * Shows a list model's rows as embedded widgets and keeps them in step with the model. When rows
 * are inserted, KQ_Group_GroupViewFactory is asked for a widget for each, and a data change makes
 * the existing row widget refresh itself. A context menu request opens m_menu, whose action codes
 * leave through sigClickMenu.
 */
#include "kq_group_wgroupview.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_listmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_groupviewfactory.h"

#include <QContextMenuEvent>
#include <QCursor>

KQ_Group_WGroupView::KQ_Group_WGroupView(QWidget* parent)
    : QListView(parent)
    , m_menu(nullptr)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QListView::item{height:50px;}"));
    // The view takes ownership of the scroll bar, so it needs no parent here.
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    m_menu = new KQ_Group_GroupRightMenu(this);
    m_menu->initListMenu();
    connect(m_menu, &KQ_Group_GroupRightMenu::sigActionTriggered, this, &KQ_Group_WGroupView::sigClickMenu);
}

KQ_Group_WGroupView::~KQ_Group_WGroupView() = default;

void KQ_Group_WGroupView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class has to learn of the new rows before widgets are attached to them.
    QListView::rowsInserted(parent, start, end);
    const QSharedPointer<KQ_Group_GroupViewFactory> factory = KQ_Group_GroupViewFactory::getInstance();
    if (!factory)
        return;
    // Both ends are included: start 3 and end 5 give rows 3, 4 and 5. setIndexWidget takes
    // ownership of the parentless widget.
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        if (QWidget* widget = factory->createItemWidget(index, nullptr))
            setIndexWidget(index, widget);
    }
}

void KQ_Group_WGroupView::dataChanged(const QModelIndex& topLeft, const QModelIndex&, const QList<int>&)
{
    if (!qobject_cast<const KQ_Common_ListModel*>(topLeft.model()))
        return;
    if (!KQ_Common_AbstractItemModel::itemDataOf(topLeft))
        return;
    if (auto* row = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(topLeft)))
        row->refreshItem();
}

void KQ_Group_WGroupView::contextMenuEvent(QContextMenuEvent*)
{
    KQ_EtpContact_ModalRunner::runMenu(m_menu->mainMenu(), QCursor::pos());
}
