/*
 * Turns presses on a department tree into a pair of signals, the department's name and its id. A
 * press records its row and starts a timer; when that runs out the pair is emitted, while a double
 * click stops the timer and emits it at once. Opening a branch takes a separate path, which asks
 * the model for the sub-departments once and changes the icon but emits nothing.
 */
#include "kq_etpcontact_wstructview.h"

#include "kq_common_scrollbar.h"
#include "kq_etpcontact_structdelegate.h"
#include "kq_model_etpcontactstructitemdata.h"
#include "kq_model_etpcontactstructmodel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Long enough for the second click of a double click to cancel the first one's search.
constexpr int kClickDelayMs = 200;

} // namespace

KQ_EtpContact_WStructView::KQ_EtpContact_WStructView(QWidget* parent)
    : QTreeView(parent)
    , m_structModel(nullptr)
    , m_delegate(nullptr)
    , m_clickTimer(nullptr)
    , m_collapsedIcon(QStringLiteral(":/image/etpcontact/b-etpcontact-struct-shrink.png"))
    , m_expandedIcon(QStringLiteral(":/image/etpcontact/b-etpcontact-struct-stretch-white.png"))
{
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    initView();
    connect(this, &QTreeView::expanded, this, &KQ_EtpContact_WStructView::slotExpanded);
    connect(this, &QTreeView::collapsed, this, &KQ_EtpContact_WStructView::slotCollapsed);
}

KQ_EtpContact_WStructView::~KQ_EtpContact_WStructView() = default;

void KQ_EtpContact_WStructView::initView()
{
    // The model asks for the first level at once.
    m_structModel = new KQ_Model_EtpContactStructModel(this);
    m_delegate = new KQ_EtpContact_StructDeleGate(this);
    m_clickTimer = new QTimer(this);
    setModel(m_structModel);
    setItemDelegate(m_delegate);
    // The column is as wide as its contents instead of being stretched to the view, so long or
    // deeply nested names can be reached with the horizontal scroll bar.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    setHorizontalScrollBar(new KQ_Common_ScrollBar(0, Qt::Horizontal, nullptr));
    initConnections();
}

void KQ_EtpContact_WStructView::initActions() {}

void KQ_EtpContact_WStructView::initConnections()
{
    connect(this, &QAbstractItemView::doubleClicked, this, &KQ_EtpContact_WStructView::slotDoubleClicked);
    connect(m_structModel, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished, this,
            &KQ_EtpContact_WStructView::slotOneSearchStructFinished);
    connect(m_clickTimer, &QTimer::timeout, this, &KQ_EtpContact_WStructView::mouseClicked);
}

void KQ_EtpContact_WStructView::slotSearchStructFinished(bool) {}

void KQ_EtpContact_WStructView::slotOneSearchStructFinished(QModelIndex index)
{
    // For a row that was closed this also raises expanded(), so slotExpanded sets its icon and, if
    // the row is not marked loaded, asks for its children.
    expand(index);
}

void KQ_EtpContact_WStructView::loadOnce(const QModelIndex& index)
{
    KQ_Model_EtpContactStructItemData* item = m_structModel->itemOf(index);
    if (!item || item->isLoaded())
        return;
    // Marked before the answer, so that a second expand does not ask again.
    m_structModel->searchStructure(item->departmentId());
    item->setLoaded(true);
}

// Chooses the department without the delay. The timer is stopped first, or the pending click would
// emit the same two signals again.
void KQ_EtpContact_WStructView::slotDoubleClicked(QModelIndex index)
{
    m_clickTimer->stop();
    if (!index.isValid())
        return;
    KQ_Model_EtpContactStructItemData* item = m_structModel->itemOf(index);
    if (!item)
        return;
    // The same double click may also open the row; whichever of this and slotExpanded runs first
    // asks, and the other finds the row marked as loaded.
    loadOnce(index);
    emit sigSearchEabContacts(item->name());
    emit sigShowDepartment(item->departmentId());
}

void KQ_EtpContact_WStructView::slotExpanded(QModelIndex index)
{
    // Opening a branch chooses nothing: the highlight stays on the department the list shows
    // (the first levels open by themselves as they load).
    loadOnce(index);
    m_structModel->setData(index, m_expandedIcon, Qt::DecorationRole);
}

void KQ_EtpContact_WStructView::slotCollapsed(QModelIndex index)
{
    m_structModel->setData(index, m_collapsedIcon, Qt::DecorationRole);
}

void KQ_EtpContact_WStructView::slotClearChoice()
{
    // A click still waiting is dropped here, so it cannot choose a department again after the
    // choice was cleared.
    m_clickTimer->stop();
    setCurrentIndex(QModelIndex());
    clearSelection();
}

void KQ_EtpContact_WStructView::mouseClicked()
{
    // The timer is a repeating one: left running, it would start the same search every 200 ms.
    m_clickTimer->stop();
    // With A current, a press on B's branch mark sets m_pressed to B and leaves A current, so the
    // two differ and nothing is emitted.
    const QModelIndex index = currentIndex();
    if (!index.isValid() || index != m_pressed)
        return;
    if (KQ_Model_EtpContactStructItemData* item = m_structModel->itemOf(index)) {
        emit sigSearchEabContacts(item->name());
        emit sigShowDepartment(item->departmentId());
    }
}

void KQ_EtpContact_WStructView::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base class runs, which may open or close a branch and move the rows. A
    // press on empty space starts no timer; a press on another row within the 200 ms restarts it,
    // so only the later row is searched.
    m_pressed = indexAt(event->position().toPoint());
    if (m_pressed.isValid())
        m_clickTimer->start(kClickDelayMs);
    QTreeView::mousePressEvent(event);
}
