#include "kq_im_wtipview.h"

#include <QHBoxLayout>
#include <QLabel>

KQ_IM_WTipView::KQ_IM_WTipView(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_tipLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_IM_WTipView"));
    m_tipLabel->setObjectName(QStringLiteral("m_tipLabel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->addWidget(m_tipLabel, 1);
}

KQ_IM_WTipView::~KQ_IM_WTipView() = default;

void KQ_IM_WTipView::setTipText(const QString& text)
{
    m_tipLabel->setText(text);
}

QString KQ_IM_WTipView::tipText() const
{
    return m_tipLabel->text();
}

void KQ_IM_WTipView::showTip()
{
    show();
}
