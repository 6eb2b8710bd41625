#include "kq_history_contactview.h"

#include "kq_common_scrollbar.h"
#include "kq_history_wcontactitemwidget.h"
#include "kq_history_wgroupwidget.h"

#include <QMouseEvent>

KQ_History_ContactView::KQ_History_ContactView(QWidget* parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setIndentation(0);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_History_ContactView::~KQ_History_ContactView()
{
    replaceModel(nullptr);
}

void KQ_History_ContactView::replaceModel(QAbstractItemModel* model)
{
    QAbstractItemModel* old = QTreeView::model();
    setModel(model);
    delete old;
}

void KQ_History_ContactView::slotNodeEvent(QModelIndex index, bool expand)
{
    if (expand)
        this->expand(index);
    else
        collapse(index);
}

void KQ_History_ContactView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    QWidget* child = childAt(event->position().toPoint());
    if (!child || event->button() != Qt::LeftButton)
        return;
    QWidget* parent = child->parentWidget();
    auto pick = [&](auto* none) -> decltype(none) {
        using T = std::remove_pointer_t<decltype(none)>;
        if (auto* w = qobject_cast<T*>(child))
            return w;
        return qobject_cast<T*>(parent);
    };
    if (auto* contact = pick(static_cast<KQ_History_WContactItemWidget*>(nullptr)))
        emit sigContactHistoryShow(contact->historyId(), contact->historyKind());
    else if (auto* chat = pick(static_cast<KQ_History_WGroupWidget*>(nullptr)))
        emit sigContactHistoryShow(chat->groupIdentifier(), chat->historyKind());
}
