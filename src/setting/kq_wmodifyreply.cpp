/*
 * Edits the text of one automatic reply, new or existing; the add flag only chooses the headline.
 * Each change of the text runs slotSumCharacters(), which holds it to the limit. OK hands the text
 * out by signal and then accepts, while cancel only rejects, so the caller gets text from the
 * signal and not from a getter.
 */
#include "kq_wmodifyreply.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The number also stands in the caption of the content field, so the two have to change together.
const int kReplyLimit = 200;

} // namespace

KQ_WModifyReply::KQ_WModifyReply(bool add, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_add(add)
{
    setObjectName(QStringLiteral("KQ_WModifyReply"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wreplyedit.qss")));

    m_headLine = newLabel(this, "m_headLine", m_add ? tr("增加自动回复") : tr("修改自动回复"));
    m_contentTitle = newLabel(this, "m_contentTitle", tr("回复内容(200字以内)"));
    m_replyEditer = new QTextEdit(this);
    m_replyEditer->setObjectName(QStringLiteral("m_replyEditer"));
    m_replyEditer->setContextMenuPolicy(Qt::NoContextMenu);
    // Pasted text loses its formatting, which toPlainText() would drop on OK anyway.
    m_replyEditer->setAcceptRichText(false);
    auto* split = new QLabel(this);
    split->setProperty("type", QStringLiteral("split"));
    m_sureBtn = newButton(this, "m_sureBtn", tr("确定"));
    m_cancleBtn = newButton(this, "m_cancleBtn", tr("取消"));
    // Reads the headline back, so it has to follow the label's creation.
    setWindowTitle(m_headLine->text());

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 5, 0, 5);
    buttons->setSpacing(5);
    buttons->addStretch(1);
    buttons->addWidget(m_sureBtn);
    buttons->addWidget(m_cancleBtn);

    // The window's own margins are its 20 px shadow, which is all a window without a compositor
    // leaves out of itself; the white face keeps 20 px of its own around the content.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(20, 20, 20, 20);
    frame->setSpacing(0);
    auto* main = new QVBoxLayout;
    main->setContentsMargins(20, 20, 20, 0);
    main->setSpacing(0);
    frame->addLayout(main);
    main->addWidget(m_headLine);
    main->addSpacing(10);
    main->addWidget(m_contentTitle);
    main->addSpacing(12);
    main->addWidget(m_replyEditer);
    main->addSpacing(10);
    main->addWidget(split);
    main->addLayout(buttons);

    connect(m_sureBtn, &QPushButton::clicked, this, &KQ_WModifyReply::slotAccept);
    connect(m_cancleBtn, &QPushButton::clicked, this, &KQ_WModifyReply::slotReject);
    connect(m_replyEditer, &QTextEdit::textChanged, this, &KQ_WModifyReply::slotSumCharacters);
}

KQ_WModifyReply::~KQ_WModifyReply() = default;

// setPlainText() emits textChanged, so a preset text passes through slotSumCharacters() just as
// typed text does.
void KQ_WModifyReply::setReplyText(QString text)
{
    m_replyEditer->setPlainText(text);
}

void KQ_WModifyReply::slotReject()
{
    reject();
}

void KQ_WModifyReply::slotAccept()
{
    // Emitted before accept(), so directly connected receivers have the text before the dialog
    // closes. An empty reply is sent too.
    emit siggetEditedReply(m_replyEditer->toPlainText());
    accept();
}

void KQ_WModifyReply::slotSumCharacters()
{
    cutTextBeforeCursor(m_replyEditer, kReplyLimit);
}
