/*
 * Holds the people chosen in the picker and lets the user remove them or switch the flags of their
 * columns. The model keeps the rows, the delegate reports presses as signals, and the slots here
 * turn both these and the signals from the other picker parts into model calls. Flag changes reset
 * the model, so the code works with row numbers and restores the selection afterwards where it is
 * needed.
 */
#include "kq_etpcontact_wresultview.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_resultdelegate.h"
#include "kq_model_etpcontactresultmodel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

KQ_EtpContact_WResultView::KQ_EtpContact_WResultView(QWidget* parent)
    : KQ_Common_WTableView(parent)
    , m_model(nullptr)
    , m_delegate(nullptr)
    , m_menu(nullptr)
    , m_deleteAction(nullptr)
{
    initView();
}

KQ_EtpContact_WResultView::~KQ_EtpContact_WResultView() = default;

void KQ_EtpContact_WResultView::initView()
{
    setObjectName(QStringLiteral("KQ_EtpContact_WResultView"));
    setRightSpace(20);
    m_model = new KQ_Model_EtpContactResultModel(this);
    m_delegate = new KQ_EtpContact_ResultDelegate(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    // Only after setModel does the header have sections to resize.
    horizontalHeader()->resizeSection(0, 200);
    horizontalHeader()->resizeSection(1, 200);
    m_menu = new KQ_Common_Menu(this);
    m_deleteAction = new KQ_Common_Action(m_menu);
    m_menu->addAction(m_deleteAction);
    // Connecting uses the delegate and the action unchecked, so both must exist by now.
    initConnections();
    initActions();
}

void KQ_EtpContact_WResultView::initActions()
{
    if (m_deleteAction)
        m_deleteAction->setText(tr("删除"));
}

void KQ_EtpContact_WResultView::initConnections()
{
    // The base constructor calls this before the members exist.
    if (!m_model)
        return;
    connect(m_deleteAction, &QAction::triggered, this, &KQ_EtpContact_WResultView::slotDeleteTriggered);
    connect(m_delegate, &KQ_EtpContact_ResultDelegate::sigResetPos, this, &KQ_EtpContact_WResultView::slotResetPos);
    connect(m_delegate, &KQ_EtpContact_ResultDelegate::sigDeleteItem, this, &KQ_EtpContact_WResultView::slotDeleteItem);
    // After the press: the toggle resets the model, which the press handling must not see.
    connect(m_delegate, &KQ_EtpContact_ResultDelegate::sigToggleFlag, this, &KQ_EtpContact_WResultView::slotToggleFlag,
            Qt::QueuedConnection);
}

int KQ_EtpContact_WResultView::deleteAreaLeft() const
{
    // The mark is placed by its right edge. With a right edge of 30 and a size of 16, the area
    // would run from x = 14 to x = 30, both ends included.
    return KQ_EtpContact_ResultDelegate::DeleteMarkRight - KQ_EtpContact_ResultDelegate::DeleteMarkSize;
}

int KQ_EtpContact_WResultView::deleteAreaRight() const
{
    return KQ_EtpContact_ResultDelegate::DeleteMarkRight;
}

void KQ_EtpContact_WResultView::slotRecvSelectDoubleClicked(int, XS_ContactEabData contactData)
{
    if (!m_model)
        return;
    // The picker hands on a person without an account only where a number will do.
    if (firstBundleNumber(contactData.contactData).isEmpty())
        m_model->addNumberPerson(contactData);
    else
        m_model->addPerson(contactData);
}

void KQ_EtpContact_WResultView::slotAddTmpContact(XS_ContactEabData contactData)
{
    if (m_model)
        m_model->addTempContact(contactData);
}

void KQ_EtpContact_WResultView::slotDeleteTriggered()
{
    if (!m_model || !selectionModel())
        return;
    // Rows are gathered before any is removed, because removal shifts the ones behind. Taking out
    // rows 1 and 2 one at a time would remove row 1 and then the former row 3.
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(0)) {
        if (index.isValid())
            rows.append(index.row());
    }
    m_model->removeRowList(rows);
}

void KQ_EtpContact_WResultView::slotResetPos(QPoint pos)
{
    if (itemDelegate())
        itemDelegate()->setPressPos(pos);
}

void KQ_EtpContact_WResultView::slotDeleteItem(int row)
{
    if (m_model)
        m_model->removeRowList({row});
}

void KQ_EtpContact_WResultView::slotClicked(QModelIndex index)
{
    // Flags are switched in columns 2 to 5 only; a click in columns 0 and 1 changes nothing.
    if (!index.isValid() || !m_model || index.column() < 2 || index.column() > 5)
        return;
    m_model->setRowFlag(index.row(), index.column(), !m_model->rowFlag(index.row(), index.column()));
}

void KQ_EtpContact_WResultView::slotToggleFlag(int row, int column)
{
    // The call is queued, so rows may have gone since the press; the row number is checked against
    // the present count.
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    m_model->setRowFlag(row, column, !m_model->rowFlag(row, column));
    // The model is reset by the change: the row stays the chosen one.
    selectWholeRow(row);
}

void KQ_EtpContact_WResultView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Only x is compared with the mark, as it has the same place in each row. indexAt finds the
    // row, and a release below the last row removes nothing.
    if (pos.x() >= deleteAreaLeft() && pos.x() <= deleteAreaRight()) {
        const QModelIndex index = indexAt(pos);
        if (index.isValid())
            slotDeleteItem(index.row());
    }
    // Calls Qt's item view directly, so a release handler in the table base class is passed over.
    QAbstractItemView::mouseReleaseEvent(event);
}

void KQ_EtpContact_WResultView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens only over a row, but its delete action works on the selected rows, not on the
    // row under the pointer.
    if (m_model && m_model->rowCount() > 0 && indexAt(event->pos()).isValid())
        KQ_EtpContact_ModalRunner::runMenu(m_menu, event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}
