/*
 * Builds a modal question with a check box, laid out in rows from top to bottom. The caller sets
 * the account, runs exec() and afterwards reads isDeleteAllChecked, which still answers once the
 * dialog has closed because the check box lives as long as the dialog object. The buttons just
 * accept or reject; the deleting itself is left to the caller.
 */
#include "kq_login_wdeleteuserprompt.h"

#include "kq_common_functions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The title and the check box stand this far in from the panel's left edge.
constexpr int DeletePromptIndent = 36;

} // namespace

KQ_Login_WDeleteUserPrompt::KQ_Login_WDeleteUserPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setObjectName(QStringLiteral("KQ_Login_WDeleteUserPrompt"));

    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // The account comes from the service or the user: never read as rich text.
    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelTitle->setAlignment(Qt::AlignCenter);
    m_labelTitle->setWordWrap(true);
    m_ckDeleteUser = new QCheckBox(tr("确定删除此账号的所有记录"), this);
    m_ckDeleteUser->setObjectName(QStringLiteral("m_ckDeleteUser"));
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    // This button serves as a separating line: no slot is connected to it, and without focus the
    // Tab key passes over it.
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_btnOk = new QPushButton(tr("确定"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnCancel = new QPushButton(tr("取消"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(0);

    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 4, 4, 0);
    closeRow->addStretch();
    closeRow->addWidget(m_btnClose);
    m_layout->addLayout(closeRow);
    m_layout->addSpacing(5);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(DeletePromptIndent, 0, 0, 0);
    titleRow->addWidget(m_labelTitle);
    // The stretch takes the spare width, so a short title stays at the indent and lines up with
    // the check box below.
    titleRow->addStretch();
    m_layout->addLayout(titleRow);
    m_layout->addSpacing(10);

    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(DeletePromptIndent, 0, 0, 0);
    checkRow->addWidget(m_ckDeleteUser);
    checkRow->addStretch();
    m_layout->addLayout(checkRow);
    m_layout->addSpacing(20);

    auto* lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(20, 0, 20, 0);
    lineRow->addWidget(m_btnLine);
    m_layout->addLayout(lineRow);
    m_layout->addSpacing(5);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 20, 0);
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnOk);
    buttonRow->addWidget(m_btnCancel);
    m_layout->addLayout(buttonRow);
    m_layout->addSpacing(5);

    connect(m_btnOk, &QPushButton::clicked, this, &KQ_Login_WDeleteUserPrompt::slotClickBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_Login_WDeleteUserPrompt::slotClickBtnCancel);
    // Closing by this button gives the same result as Cancel, so the caller sees a rejected
    // dialog.
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_Login_WDeleteUserPrompt::slotClickBtnCancel);
}

KQ_Login_WDeleteUserPrompt::~KQ_Login_WDeleteUserPrompt() = default;

void KQ_Login_WDeleteUserPrompt::setAccount(QString account)
{
    if (account.isEmpty())
        return;
    m_labelTitle->setText(tr("确定删除账号%1").arg(account));
    // Broken only where the panel ends, 20 px inside its edge, not at the narrow width a
    // wrapping label takes by itself (the window's width: the sheet's, with its shadow border).
    ensurePolished();
    // maximumWidth() is read after ensurePolished because the style sheet's limit is not in force
    // before; until then it can still be Qt's very large default. With a maximum of 400 and
    // margins of 20 the label may take 400 - 20 - 20 - 36 - 20 = 304 px.
    const QMargins margins = m_layout->contentsMargins();
    widenWrappedLabel(m_labelTitle, maximumWidth() - margins.left() - margins.right() - DeletePromptIndent - 20);
}

bool KQ_Login_WDeleteUserPrompt::isDeleteAllChecked() const
{
    return m_ckDeleteUser->isChecked();
}

void KQ_Login_WDeleteUserPrompt::slotClickBtnOk()
{
    accept();
}

void KQ_Login_WDeleteUserPrompt::slotClickBtnCancel()
{
    reject();
}
