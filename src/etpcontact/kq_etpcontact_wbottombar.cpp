/*
 * Lays out two buttons at the right end of a row and turns each click into a command number sent
 * through one signal. The bar decides nothing itself: the picker dialog receives the number in
 * slotRecvCommands and accepts or rejects. The constructor creates the buttons before it sets
 * their texts and connects them, since both later steps use the pointers unchecked.
 */
#include "kq_etpcontact_wbottombar.h"

#include <QHBoxLayout>
#include <QPushButton>

KQ_EtpContact_WBottomBar::KQ_EtpContact_WBottomBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_layout(nullptr)
    , m_leftSpace(nullptr)
    , m_finishButton(nullptr)
    , m_cancelButton(nullptr)
{
    initUi();
    retranslateUi();
    initConnections();
}

KQ_EtpContact_WBottomBar::~KQ_EtpContact_WBottomBar() = default;

void KQ_EtpContact_WBottomBar::initUi()
{
    setObjectName(QStringLiteral("KQ_EtpContact_WBottomBar"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(20, 5, 20, 5);
    m_leftSpace = new QWidget(this);
    m_leftSpace->setObjectName(QStringLiteral("leftSpace"));
    // The empty widget takes all the spare width, which keeps the buttons at the right edge when
    // the dialog grows.
    m_leftSpace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_finishButton = new QPushButton(this);
    m_finishButton->setObjectName(QStringLiteral("finishButton"));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_layout->addWidget(m_leftSpace);
    m_layout->addWidget(m_finishButton);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_cancelButton);
}

void KQ_EtpContact_WBottomBar::retranslateUi()
{
    m_finishButton->setText(tr("完成"));
    m_cancelButton->setText(tr("取消"));
}

void KQ_EtpContact_WBottomBar::initConnections()
{
    connect(m_finishButton, &QPushButton::clicked, this, &KQ_EtpContact_WBottomBar::slotOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &KQ_EtpContact_WBottomBar::slotCancel);
}

void KQ_EtpContact_WBottomBar::slotOK()
{
    // Sends 755, on which the dialog calls accept().
    emit sigSendCommand(CommandOk);
}

void KQ_EtpContact_WBottomBar::slotCancel()
{
    emit sigSendCommand(CommandCancel);
}
