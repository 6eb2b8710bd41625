#include "kq_im_wsmsmodewidget.h"

#include <QHBoxLayout>
#include <QLabel>

KQ_IM_WSmsModeWidget::KQ_IM_WSmsModeWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WSmsModeWidget"));
    auto* label = new QLabel(tr("当前为短信模式"), this);
    label->setObjectName(QStringLiteral("m_labelSmsMode"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    // The banner takes 30 px of the message view while it shows.
    setFixedHeight(30);
}

KQ_IM_WSmsModeWidget::~KQ_IM_WSmsModeWidget() = default;
