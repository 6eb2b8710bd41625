#include "kq_common_wmessagebox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Common_WMessageBox::KQ_Common_WMessageBox(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelMsg = new QLabel(this);
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    m_labelMsg->setAlignment(Qt::AlignCenter);
    m_labelMsg->setTextFormat(Qt::PlainText);
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));

    m_topLayout = new QHBoxLayout;
    m_topLayout->addWidget(m_btnClose);
    m_topLayout->setAlignment(Qt::AlignRight);
    m_topLayout->setContentsMargins(0, 4, 4, 0);
    m_topLayout->setSpacing(0);

    m_messageLayout = new QHBoxLayout;
    m_messageLayout->addWidget(m_labelMsg);
    m_messageLayout->setAlignment(Qt::AlignCenter);
    m_messageLayout->setContentsMargins(50, 0, 50, 0);
    m_messageLayout->setSpacing(0);

    m_lineLayout = new QHBoxLayout;
    m_lineLayout->addWidget(m_btnLine);
    m_lineLayout->setAlignment(Qt::AlignCenter);
    m_lineLayout->setContentsMargins(0, 0, 0, 0);
    m_lineLayout->setSpacing(0);

    m_bottomLayout = new QHBoxLayout;
    m_bottomLayout->addStretch();
    m_bottomLayout->addWidget(m_btnOk);
    m_bottomLayout->setAlignment(Qt::AlignRight);
    m_bottomLayout->setContentsMargins(0, 5, 20, 5);
    m_bottomLayout->setSpacing(0);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addLayout(m_topLayout);
    m_mainLayout->addLayout(m_messageLayout);
    m_mainLayout->addLayout(m_lineLayout);
    m_mainLayout->addLayout(m_bottomLayout);
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    m_mainLayout->setSpacing(0);

    setObjectName(QStringLiteral("KQ_Common_WMessageBox"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    m_btnOk->setText(tr("确定"));
    connect(m_btnOk, &QPushButton::clicked, this, &KQ_Common_WMessageBox::slotClickBtnOk);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
}

KQ_Common_WMessageBox::~KQ_Common_WMessageBox() = default;

void KQ_Common_WMessageBox::setText(QString text)
{
    if (!text.isEmpty())
        m_labelMsg->setText(text);
}

void KQ_Common_WMessageBox::slotClickBtnOk()
{
    QDialog::accept();
}

void KQ_Common_WMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        accept();
}
