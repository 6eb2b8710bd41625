/*
 * Builds a frameless confirmation dialog and fills it with one of nine fixed questions. A caller
 * picks the question through setPromptType, directly or by way of the two methods that turn a
 * close reason into a type, and then runs exec(). Picking the text also fixes the heights of the
 * label and the dialog, so it belongs before the dialog is shown. The three buttons end in
 * accept() or reject(), so the dialog result is the whole answer.
 */
#include "kq_common_wexitprompt.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kq_common_qsswidget.h"
#include "kq_common_tipsdialog.h"

KQ_Common_WExitPrompt::KQ_Common_WExitPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("KQ_Common_WExitPrompt"));
    // Replaces the whole flag set, including what the base constructor chose. On a dialog already
    // on screen this call would also hide it.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);

    m_exitHint = new QLabel(this);
    m_exitHint->setObjectName(QStringLiteral("m_exitHint"));
    m_exitHint->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_exitHint->setWordWrap(true);
    m_Segmentation = new QLabel(this);
    m_Segmentation->setObjectName(QStringLiteral("m_Segmentation"));
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("m_okBtn"));
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));
    m_closeToinfo = new KQ_Common_QssWidget(this);
    m_closeToinfo->setObjectName(QStringLiteral("m_closeToinfo"));
    m_infoToSegmentation = new KQ_Common_QssWidget(this);
    m_infoToSegmentation->setObjectName(QStringLiteral("m_infoToSegmentation"));

    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(m_closeBtn);
    // The wide left margin pushes the close button to the right edge and sets a lower bound on the
    // width: 380 + 4 here and 20 + 20 in the main layout ask for 424 pixels plus the button.
    closeRow->setContentsMargins(380, 4, 4, 0);

    auto* hintRow = new QVBoxLayout;
    hintRow->addWidget(m_exitHint, 1);
    hintRow->setContentsMargins(20, 0, 20, 0);
    hintRow->setSpacing(0);

    auto* separatorRow = new QHBoxLayout;
    separatorRow->addWidget(m_Segmentation);
    separatorRow->setContentsMargins(20, 0, 20, 0);

    auto* buttonRow = new QHBoxLayout;
    // Aligns the row as a whole within the main layout, so the buttons stay together at the right
    // instead of spreading over the width.
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->addWidget(m_okBtn);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(20, 5, 20, 5);

    auto* mainLayout = new QVBoxLayout(this);
    // The rows were made without a parent; adding them here hands them to the main layout, which
    // deletes them with the dialog.
    mainLayout->addLayout(closeRow);
    mainLayout->addWidget(m_closeToinfo);
    mainLayout->addLayout(hintRow);
    mainLayout->addWidget(m_infoToSegmentation);
    mainLayout->addLayout(separatorRow);
    mainLayout->addLayout(buttonRow);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(20, 20, 20, 20);

    m_okBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_Common_WExitPrompt::slotClose);
    connect(m_okBtn, &QPushButton::clicked, this, &KQ_Common_WExitPrompt::slotOK);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_Common_WExitPrompt::slotCancel);
}

void KQ_Common_WExitPrompt::setPromptType(int type)
{
    switch (type) {
    case 0:
        m_exitHint->setText(tr("您正在通话或会议中。退出程序将使您结束通话或退出会议，确定退出？"));
        break;
    case 1:
        m_exitHint->setText(tr("您正在传输文件。退出程序将中止文件传输，确定退出？ "));
        break;
    case 2:
        m_exitHint->setText(tr("您有未发送的消息。退出程序将放弃已输入的内容，确定退出？ "));
        break;
    case 3:
        m_exitHint->setText(tr("您正在通话或会议中。注销将使您结束通话或退出会议，确定注销？"));
        break;
    case 4:
        m_exitHint->setText(tr("您正在传输文件。注销将中止文件传输，确定注销？ "));
        break;
    case 5:
        m_exitHint->setText(tr("  您有未发送的消息。注销将放弃已输入的内容，确定注销？"));
        break;
    case 6:
        m_exitHint->setText(tr("您正在通话或会议中，关闭窗口将结束通话或退出会议，确定关闭？"));
        break;
    case 7:
        m_exitHint->setText(tr("您正在传输文件，关闭窗口将中止文件传输，确定关闭？"));
        break;
    case 8:
        m_exitHint->setText(tr("您有未发送的消息，关闭窗口将放弃已输入的内容，确定关闭？"));
        break;
    // The text stays, but the sizing below still runs, on whatever the label holds; on a fresh
    // dialog that is an empty text of width 0.
    default:
        break;
    }
    // The width is that of the text on a single unwrapped line, in the dialog's own font; the
    // label then wraps within the height chosen from it.
    const auto sizing = KQ_Common_TipsDialog::sizingForTextWidth(fontMetrics().horizontalAdvance(m_exitHint->text()));
    m_exitHint->setFixedHeight(sizing.labelHeight);
    setFixedHeight(sizing.dialogHeight);
    if (sizing.leftAligned)
        m_exitHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Shifts reasons 6 to 8 onto the three consecutive types starting at first: reason 7 with first 3
// gives 3 + 7 - 6 = 4, the file transfer question for logging out.
static int promptTypeForReason(int reason, int first)
{
    if (reason >= 6 && reason <= 8)
        return first + reason - 6;
    // Matches no case in setPromptType, so the label keeps its text.
    return -1;
}

void KQ_Common_WExitPrompt::setExitPromptType(int reason)
{
    setPromptType(promptTypeForReason(reason, 0));
}

// The log-out questions start at type 3, in the same order as the exit ones, so the order of the
// cases in setPromptType must not change.
void KQ_Common_WExitPrompt::setLogoutPromptType(int reason)
{
    setPromptType(promptTypeForReason(reason, 3));
}

void KQ_Common_WExitPrompt::slotClose()
{
    reject();
}

void KQ_Common_WExitPrompt::slotOK()
{
    accept();
}

// Same result as the close button: exec() returns 0, and the caller can't tell the two apart.
void KQ_Common_WExitPrompt::slotCancel()
{
    reject();
}
