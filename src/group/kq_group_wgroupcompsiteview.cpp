/*
 * Stacks a top bar, a line and one content view vertically, and links the view's menu signal to
 * the bar when that view is a group view.
 */
#include "kq_group_wgroupcompsiteview.h"

#include "kq_group_wgroupview.h"
#include "kq_group_wtopbar.h"

#include <QPushButton>
#include <QVBoxLayout>

KQ_Group_WGroupCompsiteView::KQ_Group_WGroupCompsiteView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
    , m_layout(new QVBoxLayout(this))
    , m_topBar(new KQ_Group_WTopBar(this))
    , m_btnLine(new QPushButton(this))
{
    setObjectName(QStringLiteral("KQ_Group_WGroupCompsiteView"));
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(m_topBar);
    m_layout->addWidget(m_btnLine);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

KQ_Group_WGroupCompsiteView::~KQ_Group_WGroupCompsiteView() = default;

void KQ_Group_WGroupCompsiteView::setView(QWidget* view)
{
    // A null view is ignored, so the base class and the layout are left untouched.
    if (!view)
        return;
    KQ_Common_WCompsiteView::setView(view);
    m_layout->addWidget(view);
    // Other kinds of view are still shown; they just get no menu connection.
    if (auto* groups = qobject_cast<KQ_Group_WGroupView*>(view))
        connect(groups, &KQ_Group_WGroupView::sigClickMenu, m_topBar, &KQ_Group_WTopBar::slotClickViewMenu);
}
