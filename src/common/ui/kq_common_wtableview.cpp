#include "kq_common_wtableview.h"

#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "kq_common_itemdelegate.h"
#include "kq_common_scrollbar.h"

KQ_Common_WTableView::KQ_Common_WTableView(QWidget* parent)
    : QTableView(parent)
    , m_delegate(nullptr)
    , m_model(nullptr)
    , m_rightSpace(0)
    , m_headLine(nullptr)
    , m_rightLabel(nullptr)
{
    KQ_Common_WTableView::initView();
}

KQ_Common_WTableView::~KQ_Common_WTableView() = default;

void KQ_Common_WTableView::setModel(QAbstractItemModel* model)
{
    m_model = model;
    QTableView::setModel(model);
}

void KQ_Common_WTableView::setItemDelegate(KQ_Common_ItemDelegate* delegate)
{
    m_delegate = delegate;
    QTableView::setItemDelegate(delegate);
}

void KQ_Common_WTableView::initView()
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_Hover);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);
    // Moves without a button reach mouseMoveEvent only with tracking on the viewport too.
    viewport()->setMouseTracking(true);
    setShowGrid(false);

    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(true);

    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    setHorizontalScrollBar(new KQ_Common_ScrollBar(0, Qt::Horizontal, nullptr));

    m_headLine = new QLabel(this);
    m_headLine->setObjectName(QStringLiteral("m_headLine"));
    m_rightLabel = new QLabel(this);
    m_rightLabel->setObjectName(QStringLiteral("m_rightLabel"));
    m_rightLabel->setAutoFillBackground(true);

    initActions();
    initConnections();
}

void KQ_Common_WTableView::initActions() {}

void KQ_Common_WTableView::initConnections() {}

void KQ_Common_WTableView::layoutHeadLine()
{
    const int W = width();
    const int H = height();
    const int VW = scrollBarWidth();
    const int HH = horizontalScrollBar()->height();
    const int HD = horizontalHeader()->height();
    const int R = m_rightSpace;
    const int labelWidth = verticalScrollBar()->isVisible() ? R : VW + R;
    const int labelHeight = horizontalScrollBar()->isVisible() ? H - HH : H;
    m_rightLabel->setGeometry(W - (VW + R), 0, labelWidth, labelHeight);
    m_headLine->setGeometry(0, HD - 1, W, 1);
}

void KQ_Common_WTableView::selectWholeRow(int row)
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection || !m_model || row < 0 || row >= m_model->rowCount(QModelIndex()))
        return;
    const int columns = m_model->columnCount(QModelIndex());
    for (int column = 0; column < columns; ++column) {
        const QModelIndex index = m_model->index(row, column, QModelIndex());
        if (index.isValid())
            selection->select(index, QItemSelectionModel::Select);
    }
    viewport()->update();
}

void KQ_Common_WTableView::setRightSpace(int pixels)
{
    m_rightSpace = pixels;
}

int KQ_Common_WTableView::columnCount() const
{
    return m_model ? m_model->columnCount(QModelIndex()) : 0;
}

bool KQ_Common_WTableView::isCursorOverRows() const
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    return rect().contains(p) && p.y() > horizontalHeader()->height()
        && p.x() < width() - m_rightLabel->width() - scrollBarWidth();
}

void KQ_Common_WTableView::mousePressEvent(QMouseEvent* event)
{
    if (m_delegate)
        m_delegate->setPressPos(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void KQ_Common_WTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_delegate)
        m_delegate->setHoverRow(indexAt(event->position().toPoint()).row());
    QTableView::mouseMoveEvent(event);
}

void KQ_Common_WTableView::leaveEvent(QEvent* event)
{
    if (m_delegate)
        m_delegate->setHoverRow(-1);
    viewport()->update();
    QTableView::leaveEvent(event);
}

void KQ_Common_WTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutHeadLine();
    updateDelegateWidth();
}

void KQ_Common_WTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    layoutHeadLine();
    updateDelegateWidth();
}

void KQ_Common_WTableView::updateDelegateWidth()
{
    if (m_delegate)
        m_delegate->setViewWidth(width() - scrollBarWidth() - m_rightSpace);
}

int KQ_Common_WTableView::scrollBarWidth() const
{
    // A bar that was never shown has no laid-out width yet: its sheet's width is the one meant.
    const QScrollBar* bar = verticalScrollBar();
    return bar->isVisible() ? bar->width() : bar->sizeHint().width();
}
