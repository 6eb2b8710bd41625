/*
 * Builds a frameless message box in code and reports when it is dismissed. The OK button, the
 * close button and the Enter keys all end the same way: sigClosePrompt goes out first and close()
 * follows, so a directly connected receiver runs while the box is still open. The message label
 * starts out empty and is filled through setMessage.
 */
#include "kq_login_wprompt.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Login_WPrompt::KQ_Login_WPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setObjectName(QStringLiteral("KQ_Login_WPrompt"));

    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelTitle = new QLabel(tr("系统消息"), this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelMsg = new QLabel(this);
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    // Plain text keeps markup in a message from being rendered: "<b>x</b>" appears with its tags.
    m_labelMsg->setTextFormat(Qt::PlainText);
    m_labelMsg->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_labelMsg->setWordWrap(true);
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    // The line is a button that this class connects to nothing; refusing the focus keeps it out of
    // the Tab order.
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_btnOk = new QPushButton(tr("确定"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(0);

    // Each row layout is created without a parent; addLayout hands it to m_layout, which owns it
    // from then on.
    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 4, 4, 0);
    closeRow->addStretch();
    closeRow->addWidget(m_btnClose);
    m_layout->addLayout(closeRow);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 0, 0);
    titleRow->addWidget(m_labelTitle);
    titleRow->addStretch();
    m_layout->addLayout(titleRow);
    m_layout->addSpacing(10);

    auto* messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(50, 0, 50, 0);
    messageRow->addWidget(m_labelMsg);
    m_layout->addLayout(messageRow);
    m_layout->addSpacing(10);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_btnLine, 0, Qt::AlignHCenter);
    m_layout->addLayout(lineRow);
    m_layout->addSpacing(5);

    auto* okRow = new QHBoxLayout;
    okRow->setContentsMargins(0, 0, 20, 0);
    okRow->addStretch();
    okRow->addWidget(m_btnOk);
    m_layout->addLayout(okRow);
    m_layout->addSpacing(5);

    connect(m_btnOk, &QPushButton::clicked, this, &KQ_Login_WPrompt::slotClosePrompt);
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_Login_WPrompt::slotClosePrompt);
}

KQ_Login_WPrompt::~KQ_Login_WPrompt() = default;

void KQ_Login_WPrompt::setMessage(QString message)
{
    if (!message.isEmpty())
        m_labelMsg->setText(message);
}

void KQ_Login_WPrompt::slotClosePrompt()
{
    emit sigClosePrompt();
    close();
}

void KQ_Login_WPrompt::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key, Key_Enter the one on the keypad. No branch passes the event to
    // the base class, which keeps inherited key handling from running.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        emit sigClosePrompt();
        close();
    }
}
