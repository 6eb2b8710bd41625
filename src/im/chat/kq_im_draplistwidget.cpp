/*
 * Keeps a list of chat entries in step with the container's pages and turns drags into moves,
 * merges and splits. Row number and page index are separate things: dragging reorders rows but
 * leaves page indexes alone, so entries are looked up by the pageIndex they carry. m_currentItem
 * and m_currentIndex hold the selection, and the signals name the page to show, close or split
 * out. A drag runs beginDrag, then dropEvent if it ends on this list, then finishDrag, which needs
 * what beginDrag stored.
 */
#include "kq_im_draplistwidget.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_im_draplistitem.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wpersoninfo.h"
#include "qmydrag.h"

#include <QCursor>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>

namespace {

constexpr int kRowHeight = 48;

} // namespace

KQ_IM_DrapListWidget::KQ_IM_DrapListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_DrapListWidget"));
    // Set before the drag options, because changing the view mode also resets dragging and
    // dropping to that mode's defaults.
    setViewMode(QListView::ListMode);
    setMovement(QListView::Free);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Drops arrive at the viewport.
    viewport()->setAcceptDrops(true);
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_draplistwidget.qss")));
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_IM_DrapListWidget::~KQ_IM_DrapListWidget() = default;

KQ_IM_DrapListItem* KQ_IM_DrapListWidget::entry(int row) const
{
    // A row out of range, including the -1 of currentRow() without a current row, gives null, so
    // callers test the result instead of the row.
    return qobject_cast<KQ_IM_DrapListItem*>(itemWidget(item(row)));
}

KQ_IM_DrapListItem* KQ_IM_DrapListWidget::currentEntry() const
{
    return m_currentItem.data();
}

QString KQ_IM_DrapListWidget::readPayload(const QByteArray& data)
{
    QDataStream in(data);
    // The stream version is pinned so that the reading does not follow the default of the Qt
    // release in use.
    in.setVersion(QDataStream::Qt_4_8);
    QString text;
    in >> text;
    return text;
}

void KQ_IM_DrapListWidget::insertChatItem(int row, dragItemInfo info)
{
    if (m_currentItem)
        m_currentItem->updateItem(false);
    auto* listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, kRowHeight));
    // The item has to be in the list before setItemWidget, which finds its place through the
    // item's model index.
    insertItem(row, listItem);
    auto* widget = new KQ_IM_DrapListItem(info, nullptr);
    setItemWidget(listItem, widget);
    connect(widget, &KQ_IM_DrapListItem::closeListItem, this, &KQ_IM_DrapListWidget::slotCloseListItem);
    setCurrentItem(listItem);
    widget->updateItem(true);
    m_currentItem = widget;
    m_currentIndex = info.pageIndex;
}

// Page indexes stay gapless: with pages 0, 1, 2 and page 1 removed, the entry of page 2 becomes 1.
// If page 1 was current, the entry now at the removed row takes over and its page is announced.
void KQ_IM_DrapListWidget::removeChatItem(int pageIndex)
{
    int removedRow = -1;
    for (int row = 0; row < count(); ++row) {
        KQ_IM_DrapListItem* e = entry(row);
        if (!e)
            continue;
        // Each entry is tested once, so one just lowered to pageIndex is not mistaken for the
        // entry to remove.
        if (e->info().pageIndex > pageIndex)
            e->setPageIndex(e->info().pageIndex - 1);
        else if (e->info().pageIndex == pageIndex && removedRow < 0)
            removedRow = row;
    }
    if (removedRow >= 0) {
        // The widget outlives its row until its deferred deletion, so the guarded pointer would
        // not yet be null by itself.
        if (m_currentItem && itemWidget(item(removedRow)) == m_currentItem)
            m_currentItem = nullptr;
        QListWidgetItem* gone = takeItem(removedRow);
        delete gone;
    }
    if (pageIndex == m_currentIndex) {
        if (count() == 0) {
            m_currentItem = nullptr;
        } else if (removedRow >= 0) {
            // The last row has no successor: after removing row 2 of three, qMin(2, 1) picks row
            // 1.
            const int row = qMin(removedRow, count() - 1);
            if (KQ_IM_DrapListItem* next = entry(row)) {
                if (m_currentItem)
                    m_currentItem->updateItem(false);
                setCurrentRow(row);
                next->updateItem(true);
                m_currentItem = next;
                m_currentIndex = next->info().pageIndex;
                emit sigSetCurIMWidget(m_currentIndex);
            }
        }
    } else if (pageIndex < m_currentIndex) {
        // The same chat stays selected under its lowered number, so no signal is needed.
        --m_currentIndex;
    }
}

int KQ_IM_DrapListWidget::activateCurrentItem()
{
    if (m_currentItem)
        m_currentItem->updateItem(false);
    KQ_IM_DrapListItem* e = entry(currentRow());
    if (!e)
        return 0;
    e->updateItem(true);
    m_currentItem = e;
    m_currentIndex = e->info().pageIndex;
    return m_currentIndex;
}

// Called with the page already shown, so it emits nothing. A page without an entry still becomes
// m_currentIndex, with no entry highlighted.
void KQ_IM_DrapListWidget::setCurrentChatIndex(int pageIndex)
{
    if (pageIndex == m_currentIndex)
        return;
    if (m_currentItem)
        m_currentItem->updateItem(false);
    for (int row = 0; row < count(); ++row) {
        KQ_IM_DrapListItem* e = entry(row);
        if (e && e->info().pageIndex == pageIndex) {
            e->updateItem(true);
            m_currentItem = e;
            break;
        }
    }
    m_currentIndex = pageIndex;
}

void KQ_IM_DrapListWidget::clearItems()
{
    clear();
    m_currentItem = nullptr;
}

void KQ_IM_DrapListWidget::showUnreadItem(int pageIndex)
{
    for (int row = 0; row < count(); ++row)
        if (KQ_IM_DrapListItem* e = entry(row); e && e->info().pageIndex == pageIndex)
            e->showUnreadMark();
}

void KQ_IM_DrapListWidget::showTemporaryGroupItem(int pageIndex)
{
    for (int row = 0; row < count(); ++row)
        if (KQ_IM_DrapListItem* e = entry(row); e && e->info().pageIndex == pageIndex)
            e->showTemporaryGroup();
}

// Only passes the request on; the row stays until removeChatItem is called.
void KQ_IM_DrapListWidget::slotCloseListItem(int pageIndex)
{
    emit sigCloseListItem(pageIndex);
}

void KQ_IM_DrapListWidget::startDrag(Qt::DropActions)
{
    if (cursor().shape() != Qt::ArrowCursor)
        return;
    if (!entry(currentRow()))
        return;
    // Must come before exec(), which blocks while dropEvent may already read m_dragInfo.
    beginDrag(currentRow());
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(DragFormat), KQ_IM_WPersonInfo::dragPayload(QString::fromLatin1(OwnPayload)));
    auto* drag = new QMyDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png")));
    drag->setHotSpot(QPoint(0, 0));
    drag->setIgnoreCursor();
    // The drag ends before the pointer is read: where it was let go, not where it set out.
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    finishDrag(result, QCursor::pos());
}

void KQ_IM_DrapListWidget::beginDrag(int row)
{
    if (KQ_IM_DrapListItem* e = entry(row)) {
        m_dragInfo = e->info();
        m_draggedItem = item(row);
    }
}

// The row is looked up again here because the drop may have shifted it: dragging row 2 of three
// onto row 0 inserts the copy there, and the old entry is now row 3.
void KQ_IM_DrapListWidget::finishDrag(Qt::DropAction result, QPoint cursor)
{
    if (result == Qt::MoveAction) {
        // The drop inserted a copy: the dragged row goes.
        const int row = m_draggedItem ? this->row(m_draggedItem) : -1;
        if (row >= 0) {
            // After a drop on this list the selection is already the copy; this applies when the
            // dragged entry is still the selected one.
            if (m_currentItem && itemWidget(item(row)) == m_currentItem)
                m_currentItem = nullptr;
            delete takeItem(row);
        }
    } else {
        // Letting go at (500, 300) asks for the split window at (460, 230).
        emit sigSplitIMWidgets(m_dragInfo.pageIndex, cursor - QPoint(40, 70));
    }
    m_draggedItem = nullptr;
}

void KQ_IM_DrapListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(DragFormat)))
        event->accept();
    else
        event->ignore();
}

void KQ_IM_DrapListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(DragFormat))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// An entry of this list is inserted again from m_dragInfo, before the row under the pointer or at
// the end if there is none. Until finishDrag removes the old row, two rows carry the same page
// index. Any other text is taken as a chat key for the parent container.
void KQ_IM_DrapListWidget::dropEvent(QDropEvent* event)
{

    if (!event->mimeData()->hasFormat(QString::fromLatin1(DragFormat))) {
        event->ignore();
        return;
    }
    const QString text = readPayload(event->mimeData()->data(QString::fromLatin1(DragFormat)));
    if (text == QLatin1String(OwnPayload)) {
        QListWidgetItem* under = itemAt(event->position().toPoint());
        const int row = under ? this->row(under) : count();
        insertChatItem(row, m_dragInfo);
        emit sigSetCurIMWidget(m_dragInfo.pageIndex);
    } else if (auto* container = qobject_cast<KQ_IM_WIMContainer*>(parentWidget())) {
        container->addChatWindowByKey(text);
    }
    // This action is what exec() returns to startDrag, and finishDrag removes the old row only on
    // a move.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
