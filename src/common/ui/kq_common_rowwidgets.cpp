#include "kq_common_rowwidgets.h"

#include <QAbstractItemView>
#include <QTimer>

KQ_Common_RowWidgets::KQ_Common_RowWidgets(QAbstractItemView* view, std::function<void()> pass)
    : m_view(view)
    , m_pass(std::move(pass))
{
}

void KQ_Common_RowWidgets::schedule()
{
    // Many changes in one turn of the event loop (a page of rows, a scroll, a layout) make one pass.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, m_view, [this] {
        if (m_scheduled)
            m_pass();
    });
}

void KQ_Common_RowWidgets::releaseFar(int pagesAbove, int pagesBelow, const std::function<bool(const QModelIndex&, QWidget*)>& kept)
{
    // Every widget kept costs time at each layout of the view.
    const int page = qMax(1, m_view->viewport()->height());
    auto left = m_rows.begin();
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        const QModelIndex index = *it;
        QWidget* widget = index.isValid() ? m_view->indexWidget(index) : nullptr;
        if (!widget)
            continue;
        const QRect rect = m_view->visualRect(index);
        const bool far = !rect.isValid() || rect.bottom() < -pagesAbove * page || rect.top() > (1 + pagesBelow) * page;
        if (far && !kept(index, widget)) {
            // Hidden at once: the item view deletes it only later, and nothing places it meanwhile.
            widget->hide();
            m_view->setIndexWidget(index, nullptr);
            continue;
        }
        *left++ = *it;
    }
    m_rows.erase(left, m_rows.end());
}
