/*
 * Shows the system chat as a list in which a real widget sits on each recognised row. The model
 * announces new rows, rowsInserted() picks a widget by the item's type, and dataChanged() later
 * asks that widget to refresh itself. A click on the view-more row runs back through
 * slotGetMoreMsg() to the model.
 */
#include "kq_im_wsystemmsgview.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_listmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_im_immsgdelegate.h"
#include "kq_im_wsysmsgmore.h"
#include "kq_im_wsystemmsggroupitem.h"
#include "kq_im_wsystemmsgitem.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_immsgsysmsgitemdata.h"

KQ_Im_WSystemMsgView::KQ_Im_WSystemMsgView(QWidget* parent)
    : QListView(parent)
    , m_model(new KQ_Model_ImMessageModel(QString(), EN_CHAT_TYPE_SYSTEM, this))
{
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its delegate, so the parent given here is what gets it
    // deleted.
    setItemDelegate(new KQ_IM_IMMsgDelegate(this));
    // Must come before init(): setModel() does not call rowsInserted() for rows already in the
    // model, so those would get no widget.
    setModel(m_model);
    m_model->init();
}

KQ_Im_WSystemMsgView::~KQ_Im_WSystemMsgView()
{
    // The model is a child and outlives this destructor's body; detaching it now stops its signals
    // from reaching a half-destroyed view.
    setModel(nullptr);
}

void KQ_Im_WSystemMsgView::slotGetMoreMsg()
{
    m_model->loadMoreMessages();
}

void KQ_Im_WSystemMsgView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    auto* list = qobject_cast<KQ_Common_ListModel*>(model());
    if (!list)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model()->index(row, 0, topLeft.parent());
        if (!list->itemData(index))
            continue;
        if (auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(index)))
            widget->refreshItem();
    }
}

void KQ_Im_WSystemMsgView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class must register the new rows before widgets are placed on them. Both ends of
    // the range count: start 0 and end 2 make three passes.
    QListView::rowsInserted(parent, start, end);
    auto* list = qobject_cast<KQ_Common_ListModel*>(model());
    if (!list)
        return;
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        const QSharedPointer<KQ_Common_AbstractItemData> data = list->itemData(index);
        if (!data)
            continue;
        QWidget* widget = nullptr;
        if (data->type() == ITEM_TYPE_IM_MORE_MSG) {
            auto* more = new KQ_IM_WSysMsgMore(index);
            connect(more, &KQ_IM_WSysMsgMore::sigGetMoreMsg, this, &KQ_Im_WSystemMsgView::slotGetMoreMsg);
            widget = more;
        } else if (data->type() == ITEM_TYPE_IM_SYS_MSG) {
            const auto system = qSharedPointerObjectCast<KQ_Model_ImMsgSysMsgItemData>(data);
            if (!system)
                continue;
            if (system->systemInfo().iSystemType == EN_SYSTEM_MSG_GROUP)
                widget = new KQ_Im_WSystemMsgGroupItem(index);
            else
                widget = new KQ_Im_WSystemMsgItem(index);
        }
        // The widgets are made without a parent because setIndexWidget() hands them to the view.
        // An item of another type gets none and is left to the delegate.
        if (widget)
            setIndexWidget(index, widget);
    }
}
