/*
 * Asks a question in a small dialog and reports the answer through the QDialog result. setText
 * fills in the message; the two answer buttons go through their slots to accept() or reject(), and
 * Enter takes the accept path directly. The close button calls close(), which QDialog turns into a
 * rejection.
 */
#include "kq_group_wprompt.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Group_WPrompt::KQ_Group_WPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::SubWindow)
    , m_btnClose(new QPushButton(this))
    , m_labelMsg(new QLabel(this))
    , m_btnLine(new QPushButton(this))
    , m_btnOk(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
{
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    // Without this QLabel guesses the format, and a message that looks like HTML would be rendered
    // as such.
    m_labelMsg->setTextFormat(Qt::PlainText);
    m_labelMsg->setWordWrap(true);
    m_labelMsg->setAlignment(Qt::AlignCenter);
    m_btnOk->setText(tr("确定"));
    m_btnCancel->setText(tr("取消"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    auto* closeRow = new QHBoxLayout();
    closeRow->setContentsMargins(0, 4, 4, 0);
    closeRow->addStretch();
    closeRow->addWidget(m_btnClose);
    layout->addLayout(closeRow);
    layout->addSpacing(20);
    auto* message = new QHBoxLayout();
    message->setContentsMargins(20, 0, 20, 0);
    message->addWidget(m_labelMsg);
    layout->addLayout(message);
    layout->addStretch();
    auto* line = new QHBoxLayout();
    line->addSpacing(20);
    // m_btnLine gets no text and no connection; it only fills the row between the message and the
    // buttons.
    line->addWidget(m_btnLine);
    line->addSpacing(20);
    layout->addLayout(line);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(20, 5, 20, 5);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addSpacing(4);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);

    connect(m_btnOk, &QPushButton::clicked, this, &KQ_Group_WPrompt::slotClickBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_Group_WPrompt::slotClickBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    setObjectName(QStringLiteral("KQ_Group_WPrompt"));
}

KQ_Group_WPrompt::~KQ_Group_WPrompt() = default;

void KQ_Group_WPrompt::setText(QString text)
{
    // An empty text leaves the previous message in place, so this method cannot clear the label.
    if (!text.isEmpty())
        m_labelMsg->setText(text);
}

QString KQ_Group_WPrompt::text() const
{
    return m_labelMsg->text();
}

void KQ_Group_WPrompt::slotClickBtnOk()
{
    accept();
}

void KQ_Group_WPrompt::slotClickBtnCancel()
{
    reject();
}

void KQ_Group_WPrompt::keyPressEvent(QKeyEvent* event)
{
    // Handled before the base class, because QDialog would pass Enter to its default button, which
    // need not be m_btnOk. The main and the keypad key both count; other keys, such as Escape,
    // keep the base behaviour.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        accept();
        return;
    }
    KQ_Common_QssDialog::keyPressEvent(event);
}
