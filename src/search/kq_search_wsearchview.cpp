#include "kq_search_wsearchview.h"

#include "kq_common_scrollbar.h"
#include "kq_model_searchmodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_searchviewfactory.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Rows of one height, whose background (selected, under the mouse) is drawn under the row
// widget, which is transparent: the current row stays visible while keys move through the list.
class RowBackgroundDelegate : public QStyledItemDelegate
{
public:
    explicit RowBackgroundDelegate(QObject* parent)
        : QStyledItemDelegate(parent)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(1, KQ_Search_WSearchView::RowHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    }
};

} // namespace

KQ_Search_WSearchView::KQ_Search_WSearchView(QWidget* parent)
    : KQ_Common_WItemListView(parent)
{
    setObjectName(QStringLiteral("KQ_Search_WSearchView"));
    setFactory(KQ_Search_SearchViewFactory::getInstance().data());
    setRowHeight(RowHeight);
    setItemDelegate(new RowBackgroundDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KQ_Search_WSearchView::slotScrollBarIsChanged);
}

KQ_Search_WSearchView::~KQ_Search_WSearchView() = default;

bool KQ_Search_WSearchView::showsDirectoryRows() const
{
    const auto* model = qobject_cast<const KQ_Model_SearchModel*>(this->model());
    return model && model->searchType() == SEARCH_TYPE_ENTERPRISE;
}

void KQ_Search_WSearchView::slotScrollBarIsChanged(int value)
{
    const QScrollBar* bar = verticalScrollBar();
    if (value >= (bar->maximum() - bar->minimum()) / 2 && showsDirectoryRows())
        emit sigEtpSearchIsHalf();
    if (value == bar->maximum() && showsDirectoryRows())
        emit sigEtpSearchIsBottom();
}

void KQ_Search_WSearchView::selectRowAt(int row)
{
    if (!model() || !selectionModel())
        return;
    const QModelIndex index = model()->index(row, 0);
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

void KQ_Search_WSearchView::keyPressEvent(QKeyEvent* event)
{
    // Other keys, and keys without a current row, do nothing (not even the base's handling).
    // Taken in any case: the key came from the search bar through the panel, which would
    // otherwise get it back from here as the list's parent.
    event->accept();
    if (!model() || !selectionModel())
        return;
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const int rows = model()->rowCount();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The current row is in view; its widget may still be on its way.
        createVisibleWidgets();
        if (auto* item = qobject_cast<KQ_Search_ContactItemWidget*>(indexWidget(current)))
            item->openChat();
        break;
    case Qt::Key_Up:
        selectRowAt(row > 0 ? row - 1 : rows - 1);
        break;
    case Qt::Key_Down:
        selectRowAt(row + 1 == rows ? 0 : row + 1);
        break;
    default:
        break;
    }
}

void KQ_Search_WSearchView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The rows in view get their widgets from the factory (the base makes them once the rows are
    // laid out); rows further down get theirs when they are scrolled to.
    KQ_Common_WItemListView::rowsInserted(parent, start, end);
}
