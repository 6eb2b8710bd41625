/*
 * Stacks the page's widgets in one column without margins: the constructor adds the bar and the
 * line, and setView appends the list, so the order of these calls is the order on screen.
 */
#include "kq_recent_wrecentcompsiteview.h"

#include "kq_recent_wtopbar.h"

#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Recent_WRecentCompsiteView::KQ_Recent_WRecentCompsiteView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
{
    setObjectName(QStringLiteral("KQ_Recent_WRecentCompsiteView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_topBar = new KQ_Recent_WTopBar(this);
    m_layout->addWidget(m_topBar);
    // A line drawn by the style sheet.
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(m_btnLine);
    QMetaObject::connectSlotsByName(this);
}

KQ_Recent_WRecentCompsiteView::~KQ_Recent_WRecentCompsiteView() = default;

void KQ_Recent_WRecentCompsiteView::setView(QWidget* view)
{
    KQ_Common_WCompsiteView::setView(view);
    if (!view)
        return;
    m_layout->addWidget(view);
    // The view is known only as a QWidget, so its slotClick(int) is looked up by name at run time;
    // the compiler does not check that it exists.
    connect(m_topBar, SIGNAL(sigClickMenu(int)), view, SLOT(slotClick(int)));
}
