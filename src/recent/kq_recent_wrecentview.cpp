/*
 * Shows conversations as widgets set on the model's rows and turns list-wide commands into
 * requests to the conversation service. Inserted rows get a widget from the factory, and later
 * model changes or a new day call refreshItem on it. A delete goes from indexes to conversation
 * ids and then to the service, without touching the model. A right press on a multiple selection
 * opens the batch menu, after which an event filter on the whole application waits briefly for the
 * menu event of the same press.
 */
#include "kq_recent_wrecentview.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_daywatch.h"
#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_menurecent.h"
#include "kq_model_recentabstractitemdata.h"
#include "kq_recent.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_recentviewfctory.h"
#include "kq_recent_rowlayout.h"
#include "xs_conversation.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

KQ_Recent_WRecentView::KQ_Recent_WRecentView(QWidget* parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    // The rows' looks, parsed once for the list rather than once per row.
    setStyleSheet(KQ_Recent_RowLayout::rowsSheet());
    m_menu = new QMenu(this);
    m_deleteAction = m_menu->addAction(tr("批量删除"));
    connect(m_deleteAction, &QAction::triggered, this, &KQ_Recent_WRecentView::slotDelSelectItem);
    connect(KQ_Recent::getInstance().data(), &KQ_Recent::sigUpdateContact, this, &KQ_Recent_WRecentView::slotUpdateContact);
    connect(KQ_Common_DayWatch::instance(), &KQ_Common_DayWatch::dayChanged, this, &KQ_Recent_WRecentView::slotRedrawDays);
}

KQ_Recent_WRecentView::~KQ_Recent_WRecentView() = default;

void KQ_Recent_WRecentView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class takes in the new rows before widgets are set on them.
    QListView::rowsInserted(parent, start, end);
    const QSharedPointer<KQ_Recent_RecentViewFctory> factory = KQ_Recent_RecentViewFctory::getInstance();
    for (int row = start; row <= end; ++row) {
        const QModelIndex at = model()->index(row, 0, QModelIndex());
        // setIndexWidget reports the row changed, which gives the new row its first refresh.
        if (QWidget* widget = factory->createItemWidget(at))
            setIndexWidget(at, widget);
    }
}

// Only topLeft is read, so a change reported for rows 2 to 5 would refresh row 2 alone.
void KQ_Recent_WRecentView::dataChanged(const QModelIndex& topLeft, const QModelIndex&, const QList<int>&)
{
    // Rows are drawn by their widgets alone; the model reports one row per change.
    if (auto* row = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(topLeft)))
        row->refreshItem();
}

void KQ_Recent_WRecentView::slotRedrawDays()
{
    // The model is asked for its row count on every pass, and a view without a model redraws
    // nothing.
    for (int row = 0; model() && row < model()->rowCount(); ++row)
        if (auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(model()->index(row, 0))))
            widget->refreshItem();
}

void KQ_Recent_WRecentView::mousePressEvent(QMouseEvent* event)
{
    // With one row selected or none, the press goes straight to the base class and the row can
    // still open its own menu.
    if (event->button() == Qt::RightButton && selectionModel() && selectionModel()->selectedIndexes().size() > 1) {
        KQ_Recent_ModalRunner::execMenu(m_menu, QCursor::pos());
        // The batch menu answered this press: the row under it opens no menu of its own after it,
        // least of all a row just deleted.
        swallowPressMenu();
    }
    QAbstractItemView::mousePressEvent(event);
}

void KQ_Recent_WRecentView::swallowPressMenu()
{
    // The filter and the timer of an earlier call are still in place.
    if (m_swallowMenu)
        return;
    m_swallowMenu = true;
    qApp->installEventFilter(this);
    // The zero timer fires once the events already waiting are handled. Without it, a press that
    // no menu event follows would leave the filter on, and it would eat the next unrelated menu.
    QTimer::singleShot(0, this, [this] {
        m_swallowMenu = false;
        qApp->removeEventFilter(this);
    });
}

bool KQ_Recent_WRecentView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_swallowMenu && event->type() == QEvent::ContextMenu) {
        // One menu event is eaten per press; the timer still fires later, but then finds nothing
        // left to undo.
        m_swallowMenu = false;
        qApp->removeEventFilter(this);
        return true;
    }
    return QListView::eventFilter(watched, event);
}

void KQ_Recent_WRecentView::slotDelSelectItem()
{
    if (!selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() <= 1)
        return;
    removeConversations(conversationIds(selected));
}

void KQ_Recent_WRecentView::slotClick(int command)
{
    switch (command) {
    case KQ_MenuRecent::ClearListCommand: {
        if (!model())
            return;
        // All rows are gathered before the first removal: if row 0 left the model during the loop,
        // the old row 1 would become row 0 and be skipped.
        QModelIndexList rows;
        for (int row = 0; row < model()->rowCount(); ++row)
            rows.append(model()->index(row, 0));
        removeConversations(conversationIds(rows));
        return;
    }
    case KQ_MenuRecent::IgnoreAllUnreadCommand:
        if (const XS_ConversationServiceSP service = XS_ConversationFactory::getService())
            service->ignoreAllUnread();
        return;
    default:
        return;
    }
}

// The view holds its model as a plain item model, so the slot is called by name, and the queued
// call carries its own copy of the id.
void KQ_Recent_WRecentView::slotUpdateContact(QString id)
{
    // After the current event: the contact controller may still be changing the contact.
    if (model())
        QMetaObject::invokeMethod(model(), "slotConversationUpdated", Qt::QueuedConnection, Q_ARG(QString, id));
}

QStringList KQ_Recent_WRecentView::conversationIds(const QModelIndexList& indexes) const
{
    QStringList ids;
    for (const QModelIndex& index : indexes) {
        // The cast gives null for an item of another class, so the result can be shorter than the
        // index list.
        const auto item = qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
        if (item)
            ids.append(item->conversationId());
    }
    return ids;
}

void KQ_Recent_WRecentView::removeConversations(const QStringList& ids)
{
    // The ids are strings, not indexes, so a removal that changes the model leaves the rest of the
    // list usable.
    for (const QString& id : ids) {
        if (const XS_ConversationServiceSP service = XS_ConversationFactory::getService())
            service->removeConversation(id);
    }
}
