#pragma once

#include <QPersistentModelIndex>

#include <functional>
#include <vector>

class QAbstractItemView;
class QWidget;

// The row widgets an item view makes itself for the rows near its viewport (the widget list view,
// the history window's tree): the rows that have one, the pass that makes them run once on the
// next turn of the event loop however many changes ask for it, and the widgets of rows far out of
// view given back, so that lists of tens of thousands of rows stay cheap.
class KQ_Common_RowWidgets
{
public:
    // pass makes the widgets of the rows near the view; it calls passStarted() first.
    KQ_Common_RowWidgets(QAbstractItemView* view, std::function<void()> pass);

    // The pass on the next turn of the event loop, once however often asked meanwhile.
    void schedule();
    // A pass runs now: the one asked for meanwhile is not needed.
    void passStarted() { m_scheduled = false; }

    // The row got its widget from the view's pass.
    void add(const QModelIndex& index) { m_rows.emplace_back(index); }
    // The rows with a widget of the view's making (some may have gone with their rows).
    const std::vector<QPersistentModelIndex>& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

    // Gives back the widgets of the rows more than pagesAbove viewport heights above the view or
    // pagesBelow below it, and of those not shown (under a closed node), unless kept(index, widget)
    // says otherwise; a row gone took its widget along.
    void releaseFar(int pagesAbove, int pagesBelow, const std::function<bool(const QModelIndex&, QWidget*)>& kept);

private:
    QAbstractItemView* m_view;
    std::function<void()> m_pass;
    bool m_scheduled = false;
    std::vector<QPersistentModelIndex> m_rows;
};
