/*
 * Puts the call kinds and the call log side by side without a gap and joins them: a kind clicked
 * on the left arrives in slotHistoryTypeChanged and goes on to the table inside m_center. Both
 * halves start on missed calls by themselves, the left with its checked button and the right with
 * its own query, so no signal is needed at the start.
 */
#include "kq_history_wtelwidget.h"

#include "kq_history_wtelcenter.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"

#include <QHBoxLayout>

KQ_History_WTelWidget::KQ_History_WTelWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_History_WTelWidget"));
    m_left = new KQ_History_WTelLeft(this);
    m_left->setObjectName(QStringLiteral("m_left"));
    m_center = new KQ_History_WTelCenter(this);
    m_center->setObjectName(QStringLiteral("m_center"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);
    layout->addWidget(m_center);
    connect(m_left, &KQ_History_WTelLeft::sigHistoryTypeChanged, this, &KQ_History_WTelWidget::slotHistoryTypeChanged);
}

KQ_History_WTelWidget::~KQ_History_WTelWidget() = default;

void KQ_History_WTelWidget::slotHistoryTypeChanged(int kind)
{
    if (m_center && m_center->m_telView)
        m_center->m_telView->slotTypeChanged(kind);
}
