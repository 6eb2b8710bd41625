#include "kq_im_wimview.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_scrollbar.h"
#include "kq_im_imviewfctory.h"
#include "kq_im_immsgdelegate.h"
#include "kq_im_menuimview.h"
#include "kq_im_rowkinds.h"
#include "kq_model_immessagemodel.h"
#include "kq_platform_freepages.h"
#include "kqw_im_winputediter.h"
#include "xs_im.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace {

bool hasSlot(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSlot(signature) >= 0;
}

} // namespace

KQ_IM_WImView::KQ_IM_WImView(QObject* owner, QWidget* parent)
    : QListView(parent)
    , m_delegate(nullptr)
    , m_owner(owner)
    , m_menu(nullptr)
{
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging scrolls by the list's own rule only (10 px per move at the bottom).
    setAutoScroll(false);
    auto* bar = new KQ_Common_ScrollBar(1, Qt::Vertical, nullptr);
    bar->setSingleStep(1);
    setVerticalScrollBar(bar);
    bar->setEnabled(false);
    m_delegate = new KQ_IM_IMMsgDelegate(this);
    setItemDelegate(m_delegate);
    connect(bar, &KQ_Common_ScrollBar::sigRangeChange, this, &KQ_IM_WImView::slotNewMsgArrived);
    connect(bar, &QScrollBar::valueChanged, this, &KQ_IM_WImView::noteReadRow);
    connect(this, &KQ_IM_WImView::sigResizeEvent, m_delegate, &KQ_IM_IMMsgDelegate::slotResizeEvent);
    m_menu = new KQ_IM_MenuImView(this);
    connect(m_menu, &KQ_IM_MenuImView::sigImViewRightMenuAction, this, &KQ_IM_WImView::slotClickViewMenu);
    m_selectAllShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+A")), this);
    m_selectAllShortcut->setContext(Qt::WindowShortcut);
    m_copyShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), this);
    m_copyShortcut->setContext(Qt::WindowShortcut);
    connect(m_selectAllShortcut, &QShortcut::activated, this, &KQ_IM_WImView::slotShortCutSelectAll);
    connect(m_copyShortcut, &QShortcut::activated, this, &KQ_IM_WImView::slotShortCutCopy);
}

KQ_IM_WImView::~KQ_IM_WImView()
{
    QAbstractItemModel* messages = model();
    setModel(nullptr);
    if (messages)
        messages->deleteLater();
    delete m_menu;
    // What the rows and their widgets took goes back to the system, not only to the allocator.
    KQ_Platform_FreePages::giveBackSoon();
}

// ---- Rows ----

void KQ_IM_WImView::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &KQ_IM_WImView::restoreReadRow);
    m_deferredRows.clear();
    m_deferredFlood = false;
    m_madeRows.clear();
    m_readRow = QPersistentModelIndex();
    QListView::setModel(model);
    // After the view's own handling of a removal.
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &KQ_IM_WImView::restoreReadRow);
    // Rows the model holds already get their widgets as inserted rows do.
    if (model && model->rowCount(rootIndex()) > 0)
        createRowWidgets(rootIndex(), 0, model->rowCount(rootIndex()) - 1);
}

void KQ_IM_WImView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    createRowWidgets(parent, start, end);
}

void KQ_IM_WImView::createRowWidgets(const QModelIndex& parent, int start, int end)
{
    if (!model() || parent.isValid())
        return;
    const int count = end - start + 1;
    // A row's widget reads its message: on a page the user cannot see (a merged chat behind
    // another) it is made when the page shows, so the chat's unread count stays until then.
    if (!isVisible()) {
        // Past EagerRows the page reads them all when it shows (see below): no more need be kept,
        // however long a busy chat stays behind another.
        if (m_deferredFlood)
            return;
        if (m_deferredRows.size() + count > EagerRows) {
            m_deferredRows.clear();
            m_deferredFlood = true;
            return;
        }
        for (int row = start; row <= end; ++row)
            m_deferredRows.append(QPersistentModelIndex(model()->index(row, 0)));
        return;
    }
    // Hundreds of rows at once (a chat opened with that many unread messages, a flood told in one
    // go): a widget each only as it comes into view, so that the chat answers at once (the first
    // ones once the list is laid out, in updateGeometries); the chat has read them all, as a chat
    // opened with them has.
    if (count > EagerRows) {
        if (auto* messages = qobject_cast<KQ_Model_ImMessageModel*>(model()))
            messages->markUnreadShown();
        return;
    }
    for (int row = start; row <= end; ++row) {
        const auto* item = qobject_cast<KQ_Common_AbstractItemWidget*>(rowWidget(model()->index(row, 0)));
        if (item && item->m_isSend)
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void KQ_IM_WImView::createDeferredRowWidgets()
{
    const QList<QPersistentModelIndex> deferred = std::exchange(m_deferredRows, {});
    const bool flood = std::exchange(m_deferredFlood, false);
    // Hundreds came while hidden (a flood on a page behind another): as for hundreds inserted at
    // once, those in view get theirs, the others as they come into view, and the chat now shown
    // has read them all, as a chat opened with them has.
    if (flood) {
        if (auto* messages = qobject_cast<KQ_Model_ImMessageModel*>(model()))
            messages->markUnreadShown();
        return;
    }
    for (const QPersistentModelIndex& index : deferred) {
        if (index.isValid() && model() && index.model() == model())
            rowWidget(index);
    }
}

void KQ_IM_WImView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    createDeferredRowWidgets();
    createShownRowWidgets();
}

QWidget* KQ_IM_WImView::rowWidget(const QModelIndex& index)
{
    if (QWidget* made = indexWidget(index))
        return made;
    const QSharedPointer<KQ_IM_ImViewFctory> factory = KQ_IM_ImViewFctory::getInstance();
    QWidget* widget = factory ? factory->createItemWidget(index, width(), m_owner.data()) : nullptr;
    if (!widget)
        return nullptr;
    setIndexWidget(index, widget);
    m_madeRows.append(QPersistentModelIndex(index));
    connectRow(widget, index);
    return widget;
}

bool KQ_IM_WImView::holdsLiveState(QWidget* widget)
{
    const auto* row = qobject_cast<const KQ_Common_AbstractItemWidget*>(widget);
    return row && row->keepsState();
}

void KQ_IM_WImView::createShownRowWidgets()
{
    if (!model() || !isVisible() || m_placingRows)
        return;
    // Laid out first, and once: a place asked for midway would lay the list out then, and the
    // layout would come back here while the rows are being looked through.
    const QScopedValueRollback<bool> placing(m_placingRows, true);
    executeDelayedItemsLayout();
    const int rows = model()->rowCount(rootIndex());
    const int height = viewport()->height();
    const QRect near = viewport()->rect().adjusted(0, -height, 0, height);
    // The rows are all found before any widget is made: a new index widget lays the list out
    // again, and a place asked for after it would wait for that each time.
    QList<QModelIndex> missing;
    const auto note = [&](int row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (!indexWidget(index))
            missing.append(index);
    };
    // From the row at the top of the view up and down while the rows lie near it; every row when
    // none is there yet.
    const QModelIndex top = indexAt(QPoint(viewport()->width() / 2, 0));
    if (!top.isValid()) {
        for (int row = 0; row < rows; ++row) {
            if (visualRect(model()->index(row, 0, rootIndex())).intersects(near))
                note(row);
        }
    } else {
        for (int row = top.row(); row >= 0 && visualRect(model()->index(row, 0, rootIndex())).bottom() >= near.top(); --row)
            note(row);
        for (int row = top.row() + 1; row < rows && visualRect(model()->index(row, 0, rootIndex())).top() <= near.bottom(); ++row)
            note(row);
    }
    for (const QModelIndex& index : std::as_const(missing))
        rowWidget(index);
    giveBackFarWidgets();
}

void KQ_IM_WImView::giveBackFarWidgets()
{
    const int page = qMax(1, viewport()->height());
    struct Far
    {
        int distance;
        QPersistentModelIndex row;
    };
    QList<Far> far;
    QSet<QWidget*> made;
    for (auto it = m_madeRows.begin(); it != m_madeRows.end();) {
        // A row gone took its widget along.
        QWidget* widget = it->isValid() ? indexWidget(*it) : nullptr;
        if (!widget || made.contains(widget)) {
            it = m_madeRows.erase(it);
            continue;
        }
        made.insert(widget);
        const QRect at = visualRect(*it);
        const int distance = at.bottom() < 0 ? -at.bottom() : at.top() - page;
        if (distance > KeptPages * page && !holdsLiveState(widget))
            far.append({distance, *it});
        ++it;
    }
    // The farthest go first, until the list holds no more than it keeps.
    qsizetype kept = made.size();
    if (kept <= KeptWidgets)
        return;
    std::sort(far.begin(), far.end(), [](const Far& a, const Far& b) { return a.distance > b.distance; });
    for (const Far& row : std::as_const(far)) {
        if (kept-- <= KeptWidgets)
            break;
        // Hidden at once: the list deletes it only later, and nothing places it meanwhile.
        indexWidget(row.row)->hide();
        setIndexWidget(row.row, nullptr);
    }
}

void KQ_IM_WImView::createAllRowWidgets()
{
    for (int row = 0; model() && row < model()->rowCount(rootIndex()); ++row)
        rowWidget(model()->index(row, 0, rootIndex()));
}

void KQ_IM_WImView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    createShownRowWidgets();
}

void KQ_IM_WImView::updateGeometries()
{
    QListView::updateGeometries();
    createShownRowWidgets();
}

QModelIndex KQ_IM_WImView::topRow() const
{
    // The view-more row is no message the user reads: the row under it is.
    const QModelIndex top = indexAt(QPoint(viewport()->width() / 2, 0));
    const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(top);
    if (data && data->type() == ITEM_TYPE_IM_MORE_MSG && top.row() + 1 < model()->rowCount(rootIndex()))
        return model()->index(top.row() + 1, 0, rootIndex());
    return top;
}

void KQ_IM_WImView::noteReadRow()
{
    auto* messages = qobject_cast<KQ_Model_ImMessageModel*>(model());
    if (!messages)
        return;
    const QScrollBar* bar = verticalScrollBar();
    if (bar->value() >= bar->maximum()) {
        messages->setReadFrom(QModelIndex());
        return;
    }
    const QModelIndex top = topRow();
    messages->setReadFrom(top.isValid() ? top : model()->index(0, 0, rootIndex()));
}

void KQ_IM_WImView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Rows going above the row the user reads would pull it up by their height: it is put back.
    const QScrollBar* bar = verticalScrollBar();
    const QModelIndex top = parent.isValid() || bar->value() >= bar->maximum() ? QModelIndex() : topRow();
    if (top.isValid() && top.row() >= start) {
        const bool goes = top.row() <= end;
        // The row read going with the oldest rows (the list trimmed behind the view-more row), the
        // list follows the newest again; going from among others, the next row takes its place.
        m_followNewest = goes && start <= 1;
        m_readRow = !goes ? top : m_followNewest ? QModelIndex() : model()->index(end + 1, 0, parent);
        m_readRowTop = visualRect(top).top();
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void KQ_IM_WImView::restoreReadRow()
{
    if (!m_followNewest && !m_readRow.isValid())
        return;
    const QPersistentModelIndex read = std::exchange(m_readRow, QPersistentModelIndex());
    QScrollBar* bar = verticalScrollBar();
    executeDelayedItemsLayout();
    if (std::exchange(m_followNewest, false))
        bar->setValue(bar->maximum());
    else if (read.isValid())
        bar->setValue(bar->value() + visualRect(read).top() - m_readRowTop);
}

void KQ_IM_WImView::connectRow(QWidget* row, const QModelIndex& index)
{
    if (hasSlot(row, "slotDeselect()"))
        connect(this, SIGNAL(sigDeselect()), row, SLOT(slotDeselect()));
    const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
    const KQ_IM_RowKind* kind = data ? findRowKind(data->type()) : nullptr;
    if (!kind)
        return;
    const QMetaObject* meta = row->metaObject();
    if ((kind->links & KQ_IM_LINK_WIDTH) && hasSlot(row, "slotResizeEvent(int)"))
        connect(this, SIGNAL(sigResizeEvent(int)), row, SLOT(slotResizeEvent(int)));
    if ((kind->links & KQ_IM_LINK_SCROLL) && meta->indexOfSignal("sigMoveScroller()") >= 0)
        connect(row, SIGNAL(sigMoveScroller()), this, SLOT(slotMoveScroller()));
    if ((kind->links & KQ_IM_LINK_SELECTION) && meta->indexOfSignal("sigSelectText(QString)") >= 0)
        connect(row, SIGNAL(sigSelectText(QString)), this, SLOT(slotSelectText(QString)));
    if ((kind->links & KQ_IM_LINK_LOAD_MORE) && meta->indexOfSignal("sigGetMoreMsg()") >= 0)
        connect(row, SIGNAL(sigGetMoreMsg()), this, SLOT(slotGetMoreMsg()));
}

void KQ_IM_WImView::slotNewMsgArrived()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void KQ_IM_WImView::slotGetMoreMsg()
{
    if (auto* messages = qobject_cast<KQ_Model_ImMessageModel*>(model()))
        messages->loadMoreMessages();
}

void KQ_IM_WImView::slotMoveScroller()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + 10);
}

// ---- Selection ----

void KQ_IM_WImView::setCopyEnabled(bool enabled)
{
    m_menu->setCopyEnabled(enabled);
}

void KQ_IM_WImView::slotSelectText(QString text)
{
    m_selectedText = text;
    m_hasSelection = true;
    setCopyEnabled(true);
}

void KQ_IM_WImView::toggleRow(const QModelIndex& index, const QPoint& at)
{
    if (auto* row = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(index)))
        row->selectAllText(m_pressPos.x(), m_pressPos.y(), at.x(), at.y());
    setCopyEnabled(true);
}

void KQ_IM_WImView::mousePressEvent(QMouseEvent* event)
{
    const bool shift = m_shiftPressed || (event->modifiers() & Qt::ShiftModifier);
    if (event->button() == Qt::LeftButton && !shift) {
        m_dragRows.clear();
        m_hasSelection = false;
        setCopyEnabled(false);
        emit sigDeselect();
    }
    m_pressPos = event->position().toPoint();
    m_mousePressed = true;
    QListView::mousePressEvent(event);
}

void KQ_IM_WImView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Dragging down into the bottom of the frame scrolls on, 10 px per move.
    const QWidget* frame = parentWidget();
    if (m_mousePressed && event->buttons() != Qt::NoButton && at.y() >= 0 && at.y() <= height()
        && at.y() > m_pressPos.y() && frame && at.y() > frame->height() - 10)
        slotMoveScroller();
    const QModelIndex index = m_mousePressed ? indexAt(at) : QModelIndex();
    if (index.isValid()) {
        int found = -1;
        for (int i = 0; i < m_dragRows.size(); ++i) {
            if (m_dragRows.at(i).row() == index.row()) {
                found = i;
                break;
            }
        }
        if (found >= 0 && found == m_dragRows.size() - 1)
            return;
        if (found >= 0) {
            // Back over rows already crossed: the last one crossed is given up again.
            toggleRow(m_dragRows.last(), at);
            m_dragRows.removeLast();
            return;
        }
        m_dragRows.append(QPersistentModelIndex(index));
        toggleRow(index, at);
    }
    QListView::mouseMoveEvent(event);
}

void KQ_IM_WImView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragRows.clear();
    m_mousePressed = false;
    QListView::mouseReleaseEvent(event);
}

void KQ_IM_WImView::slotShortCutSelectAll()
{
    m_hasSelection = false;
    setCopyEnabled(false);
    emit sigDeselect();
    slotClickViewMenu(1);
}

void KQ_IM_WImView::slotClickViewMenu(int value)
{
    if (value == 0) {
        slotShortCutCopy();
        return;
    }
    if (value != 1 || !model())
        return;
    createAllRowWidgets();
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        if (auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(model()->index(row, 0, rootIndex()))))
            widget->selectAllText(0, 0, 0, 0);
    }
    setCopyEnabled(true);
}

void KQ_IM_WImView::slotShortCutCopy()
{
    QString text;
    if (m_hasSelection) {
        text = m_selectedText;
    } else if (model()) {
        createAllRowWidgets();
        for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
            if (auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(model()->index(row, 0, rootIndex()))))
                widget->appendSelectedText(text);
        }
        text.chop(1);
    }
    // Nothing selected: what the clipboard holds stays there.
    if (text.isEmpty())
        return;
    const QString markup = copyMarkup(text);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("TextfromIm"), markup.toUtf8());
    data->setText(KQW_IM_WINPUTEDITER::removeEmotionTags(markup));
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

QString KQ_IM_WImView::copyMarkup(const QString& text)
{
    return KQW_IM_WINPUTEDITER::imagesToTags(text);
}

// ---- Menu, keys, scroll bar, size ----

void KQ_IM_WImView::contextMenuEvent(QContextMenuEvent*)
{
    m_menu->exec(QCursor::pos());
}

void KQ_IM_WImView::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || event->key() != Qt::Key_Shift) {
        event->ignore();
        return;
    }
    m_shiftPressed = true;
}

void KQ_IM_WImView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || event->key() != Qt::Key_Shift) {
        event->ignore();
        return;
    }
    m_shiftPressed = false;
}

void KQ_IM_WImView::enterEvent(QEnterEvent* event)
{
    QListView::enterEvent(event);
    verticalScrollBar()->setEnabled(true);
}

void KQ_IM_WImView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    verticalScrollBar()->setEnabled(false);
}

void KQ_IM_WImView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    emit sigResizeEvent(event->size().width());
    // Rows measured from their text take new heights at a new width; a list flowing top to
    // bottom lays itself out again by itself only when its height changes.
    if (event->size().width() != event->oldSize().width())
        scheduleDelayedItemsLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
