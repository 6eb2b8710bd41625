/*
 * Puts the message list in a column without margins and lets callers force its height: a step
 * becomes an absolute height, which is imposed and then released to the limits saved beforehand.
 */
#include "kq_im_wimmsgview.h"

#include <QVBoxLayout>

KQ_IM_WIMMsgView::KQ_IM_WIMMsgView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("KQ_IM_WIMMsgView"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

KQ_IM_WIMMsgView::~KQ_IM_WIMMsgView() = default;

void KQ_IM_WIMMsgView::setView(QWidget* view)
{
    KQ_Common_WCompsiteView::setView(view);
    if (view)
        m_layout->addWidget(view);
}

QSize KQ_IM_WIMMsgView::sizeHint() const
{
    // Only the first hint asks for 300 px; later ones return the current size.
    if (m_firstSizeHint) {
        m_firstSizeHint = false;
        return QSize(width(), 300);
    }
    return size();
}

void KQ_IM_WIMMsgView::rememberLimits()
{
    if (m_limitsSaved)
        return;
    m_limitsSaved = true;
    m_savedMinHeight = minimumHeight();
    m_savedMaxHeight = maximumHeight();
}

void KQ_IM_WIMMsgView::slotResizeView(int delta)
{
    slotResizeViewHeight(height() + delta);
}

void KQ_IM_WIMMsgView::slotResizeViewHeight(int height)
{
    rememberLimits();
    // Fixing the height resizes at once; height 30 with a step of -50 gives 0, not -20.
    setFixedHeight(qMax(0, height));
    setMinimumHeight(m_savedMinHeight);
    setMaximumHeight(m_savedMaxHeight);
}
