#pragma once

#include <QListView>
#include <QPointer>

#include "kq_common_rowwidgets.h"

class KQ_Common_MVDFactory;

// A list view whose rows are shown by row widgets of a view factory. A row gets its widget when it
// comes into view and gives it back once it is more than a page out of view, so lists of thousands
// of rows stay cheap however far they are scrolled. The factory still decides the widget by the
// row's item type (createItemWidget), and a row it gives none stays empty. Row widgets therefore
// keep their state in their item data and show it in refreshItem, which the view calls when the
// row's data changed; a row widget whose state cannot be rebuilt so (keepsState) is kept while it
// says so.
//
// Row heights: with the view's own delegate every row has rowHeight(). A view given a delegate of
// its own (setItemDelegate) asks that delegate for each row's size, again when the view's width
// changes and when a row's data changed, so rows have their own heights.
class KQ_Common_WItemListView : public QListView
{
    Q_OBJECT

public:
    explicit KQ_Common_WItemListView(QWidget* parent = nullptr);
    ~KQ_Common_WItemListView() override;

    // Not owned.
    void setFactory(KQ_Common_MVDFactory* factory);
    KQ_Common_MVDFactory* factory() const { return m_factory; }

    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }
    // False while a delegate other than the view's own sizes the rows.
    bool hasUniformRowHeights() const;

    // Makes the widgets of the rows in view (and gives back the far ones) now rather than on the
    // next turn of the event loop.
    void createVisibleWidgets();

    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<KQ_Common_MVDFactory> m_factory;
    QAbstractItemDelegate* m_rowHeightDelegate;
    int m_rowHeight;
    // The rows that have a widget of this view's making.
    KQ_Common_RowWidgets m_rowWidgets;
};
