#include "kq_im_wsystemmsgwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_IM_WSystemMsgWidget::KQ_IM_WSystemMsgWidget(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WSystemMsgWidget"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* title = new QLabel(tr("系统消息"), this);
    title->setObjectName(QStringLiteral("m_titleLabel"));
    auto* closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("m_bCloseButton"));
    closeButton->setFlat(true);
    connect(closeButton, &QPushButton::clicked, this, &KQ_IM_WSystemMsgWidget::sigClose);
    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(closeButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addLayout(top);
    column->addStretch(1);
    resize(480, 400);
}

KQ_IM_WSystemMsgWidget::~KQ_IM_WSystemMsgWidget() = default;
