/*
 * Stacks the list header above the view that setView supplies, without gaps or margins, and passes
 * the header's menu choices on to that view.
 */
#include "kq_contact_wcontactcompsiteview.h"

#include "kq_contact_wtopbar.h"

#include <QVBoxLayout>

KQ_Contact_WContactCompsiteView::KQ_Contact_WContactCompsiteView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("contactCompsiteView"));
    m_layout = new QVBoxLayout(this);
    m_topBar = new KQ_Contact_WTopBar(this);
    m_layout->addWidget(m_topBar);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    QMetaObject::connectSlotsByName(this);
}

KQ_Contact_WContactCompsiteView::~KQ_Contact_WContactCompsiteView() = default;

void KQ_Contact_WContactCompsiteView::setView(QWidget* view)
{
    KQ_Common_WCompsiteView::setView(view);
    if (!view)
        return;
    m_layout->addWidget(view);
    // The string form accepts a plain QWidget: the slot is looked up by name at run time.
    connect(m_topBar, SIGNAL(sigClickMenu(int)), view, SLOT(slotContactWTopBarMenu(int)));
}
