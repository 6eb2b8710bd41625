/*
 * Holds one replaceable child view through a QPointer, which becomes null if the view is deleted
 * elsewhere.
 */
#include "kq_common_wcompsiteview.h"

KQ_Common_WCompsiteView::KQ_Common_WCompsiteView(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
{
}

KQ_Common_WCompsiteView::~KQ_Common_WCompsiteView() = default;

void KQ_Common_WCompsiteView::setView(QWidget* view)
{
    // Setting the current view again must not delete it.
    if (!view || view == m_view)
        return;
    delete m_view.data();
    m_view = view;
    view->setParent(this);
}

void KQ_Common_WCompsiteView::slotResizeViewHeight(int) {}
