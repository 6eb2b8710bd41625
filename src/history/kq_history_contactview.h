#pragma once

#include "kq_common_rowwidgets.h"
#include "zelq.h"

#include <QTreeView>

// The tree of everyone with stored chat history in the message tab. Each row is drawn by its row
// widget (a top node, a contact group, a contact or stranger, a chat), made when the row comes
// within a page of the view and given back once it is more than a page out of it, so that a book
// of tens of thousands of contacts opens and scrolls as quickly as a short one; the current row
// keeps its widget. A node's arrow follows whether the tree has it open. A left press on a
// contact, stranger or chat row asks for that peer's history; group and top rows open and close
// through their own row widgets. The view owns the model it is given.
class KQ_History_ContactView : public QTreeView
{
    Q_OBJECT

public:
    explicit KQ_History_ContactView(QWidget* parent = nullptr);
    ~KQ_History_ContactView() override;

    // Sets the model, deleting the one held before.
    void replaceModel(QAbstractItemModel* model);
    // The row's widget, made now when it has none.
    QWidget* rowWidget(const QModelIndex& index);
    // Makes the widgets of the rows in and near the view (and gives back the far ones) now
    // rather than on the next turn of the event loop.
    void fitRowWidgets();

signals:
    void sigContactHistoryShow(QString id, ZELQ_INT kind);

public slots:
    void slotNodeEvent(QModelIndex index, bool expand);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The widget of the row's kind; null for a row without one.
    static QWidget* makeRowWidget(const QModelIndex& index, int childCount, bool open);
    void showOpen(const QModelIndex& index, bool open);

    // The rows that have a widget of this view's making.
    KQ_Common_RowWidgets m_rowWidgets;
    bool m_fitting = false;
};
