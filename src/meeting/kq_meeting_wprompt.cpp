/*
 * Lays out a frameless message dialog and shows one text in it. The caller sets the text with
 * setText and then shows the dialog; both buttons lead to slotClose, so there is a single way out
 * for them.
 */
#include "kq_meeting_wprompt.h"

#include "kq_common_functions.h"
#include "kq_meeting_formlayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Meeting_wPrompt::KQ_Meeting_wPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_wPrompt"));
    // A parentless sub-window would not be a window of its own: a frameless dialog instead.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Blocks input to the other windows of the application while the message is up.
    setWindowModality(Qt::ApplicationModal);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("m_image"));
    m_promptInfo = new QLabel(this);
    m_promptInfo->setObjectName(QStringLiteral("m_promptInfo"));
    m_promptInfo->setWordWrap(true);
    // This label and m_image get no content in code; their object names let the style sheet
    // address them.
    m_Segmentation = new QLabel(this);
    m_Segmentation->setObjectName(QStringLiteral("m_Segmentation"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("m_ok"));

    QHBoxLayout* closeRow = formCloseRow(m_close);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_image);
    textRow->addWidget(m_promptInfo);
    textRow->setSpacing(0);
    textRow->setContentsMargins(20, 0, 20, 0);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_Segmentation);
    lineRow->setSpacing(0);
    lineRow->setContentsMargins(0, 0, 0, 0);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(m_ok);
    // The wide left margin pushes the OK button to the right side of the dialog.
    okRow->setContentsMargins(257, 0, 20, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addLayout(closeRow);
    layout->addSpacing(4);
    layout->addLayout(textRow);
    layout->addSpacing(10);
    layout->addLayout(lineRow);
    layout->addLayout(okRow);
    layout->addSpacing(5);

    m_ok->setText(tr("确定"));
    connect(m_close, &QPushButton::clicked, this, &KQ_Meeting_wPrompt::slotClose);
    connect(m_ok, &QPushButton::clicked, this, &KQ_Meeting_wPrompt::slotClose);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wprompt.qss")));
}

KQ_Meeting_wPrompt::~KQ_Meeting_wPrompt() = default;

void KQ_Meeting_wPrompt::setText(QString text)
{
    // Messages are the client's own texts; outside text never becomes markup here.
    m_promptInfo->setTextFormat(Qt::PlainText);
    // The format is fixed first because QLabel by default guesses from the content whether a text
    // is rich text. As plain text, tags appear as typed characters.
    m_promptInfo->setText(text);
}

void KQ_Meeting_wPrompt::slotClose()
{
    // Ends exec() with the rejected result and hides the dialog, so callers cannot tell from the
    // result which button was used.
    reject();
}
