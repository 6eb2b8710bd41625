/*
 * Fills a list with one widget per stored message. The constructor creates the model from the
 * search conditions and places widgets on the rows it already holds; rows the model adds later
 * arrive through rowsInserted. Both paths use placeRowWidget, which picks the widget by item type,
 * and both then schedule a new layout, because the delegate sizes a row by asking its widget.
 */
#include "kq_history_msgview.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_scrollbar.h"
#include "kq_history_callmsg.h"
#include "kq_history_locationmsg.h"
#include "kq_history_msgdelegate.h"
#include "kq_history_smsmsg.h"
#include "kq_history_textmsg.h"
#include "kq_history_vcardmsg.h"
#include "kq_history_voicemsg.h"
#include "kq_history_wfilerecive.h"
#include "kq_history_wfilesend.h"
#include "kq_history_wpicmsg.h"
#include "kq_model_historymsgmodel.h"

KQ_History_MsgView::KQ_History_MsgView(const XS_ImHistorySearchConds& conds, ZELQ_ULONG* total, QWidget* parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A row's height follows the width its widget gets (wrapped text): laid out again on a resize.
    setResizeMode(QListView::Adjust);
    setItemDelegate(new KQ_History_MsgDelegate(this));
    // Stands in for the count the model's constructor is given when the caller passes no total.
    ZELQ_ULONG ignored = 0;
    m_model = new KQ_Model_historyMsgModel(conds, total ? *total : ignored);
    setModel(m_model);
    // View and model share a thread, so the slot runs before the emit returns and the total
    // reference still points at the caller's variable.
    connect(this, &KQ_History_MsgView::sigGetHistoryMsg, m_model, &KQ_Model_historyMsgModel::slotGetHistoryMsg);
    connect(this, &KQ_History_MsgView::sigClearAllData, m_model, &KQ_Model_historyMsgModel::slotClearAllData);
    for (int row = 0; row < m_model->rowCount(); ++row)
        placeRowWidget(row, FirstFillWidth);
    // The heights are measured again now that the rows are there to ask.
    scheduleDelayedItemsLayout();
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    setHorizontalScrollBar(new KQ_Common_ScrollBar(0, Qt::Horizontal, this));
}

KQ_History_MsgView::~KQ_History_MsgView()
{
    // Detaches the view first, so that it no longer refers to the model being deleted.
    setModel(nullptr);
    delete m_model;
}

KQ_Common_AbstractItemWidget* KQ_History_MsgView::createRowWidget(const QModelIndex& index, int itemType, int width)
{
    // Only the kinds 5, 9, 10 and 13 are given the width. A type not listed, such as 11, yields
    // null, and its row is left to the delegate's own painting.
    switch (itemType) {
    case 5: return new KQ_History_TextMsg(index, width);
    case 6: return new KQ_History_WFileSend(index);
    case 7: return new KQ_History_WFileRecive(index);
    case 8: return new KQ_History_WPicMsg(index);
    case 9: return new KQ_History_LocationMsg(index, width);
    case 10: return new KQ_History_SMSMsg(index, width);
    case 12: return new KQ_History_VoiceMsg(index);
    case 13: return new KQ_History_VcardMsg(index, width);
    case 14: return new KQ_History_CallMsg(index);
    default: return nullptr;
    }
}

void KQ_History_MsgView::placeRowWidget(int row, int width)
{
    const QModelIndex index = m_model->index(row, 0);
    const QSharedPointer<KQ_Common_AbstractItemData> item = m_model->itemData(index);
    if (!item)
        return;
    // setIndexWidget hands the widget to the view, which places it over the row and deletes it.
    if (KQ_Common_AbstractItemWidget* widget = createRowWidget(index, item->type(), width))
        setIndexWidget(index, widget);
}

void KQ_History_MsgView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class runs first, so the list knows the new rows before widgets are set on them.
    QListView::rowsInserted(parent, start, end);
    // The first fill happens before the model is set; rows that come later are this view's.
    if (!m_model || parent.isValid())
        return;
    // The end is inclusive: start 3 and end 5 place three widgets. A view 600 wide passes them
    // 572.
    for (int row = start; row <= end; ++row)
        placeRowWidget(row, width() - LaterWidthMargin);
    scheduleDelayedItemsLayout();
}
