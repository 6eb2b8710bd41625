#include "kq_im_wimview.h"

#include "kq_im_imviewfctory.h"

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Every row as high as its row widget wants to be (a row without a widget keeps a small height).
class RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(QListView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (QWidget* widget = m_view->indexWidget(index))
            return QSize(option.rect.width(), widget->sizeHint().height());
        return QSize(option.rect.width(), 8);
    }

    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    QListView* m_view;
};

} // namespace

KQ_IM_WImView::KQ_IM_WImView(QObject* owner, QWidget* parent)
    : QListView(parent)
    , m_owner(owner)
{
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new RowDelegate(this));
}

KQ_IM_WImView::~KQ_IM_WImView()
{
    QAbstractItemModel* messages = model();
    setModel(nullptr);
    if (messages)
        messages->deleteLater();
}

void KQ_IM_WImView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    const QSharedPointer<KQ_IM_ImViewFctory> factory = KQ_IM_ImViewFctory::getInstance();
    if (!factory || !model())
        return;
    auto* window = qobject_cast<QWidget*>(m_owner.data());
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        if (QWidget* widget = factory->createItemWidget(index, viewport()->width(), window))
            setIndexWidget(index, widget);
    }
    // Row heights follow the widgets just placed.
    scheduleDelayedItemsLayout();
    scrollToBottom();
}

void KQ_IM_WImView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    scrollToBottom();
}
