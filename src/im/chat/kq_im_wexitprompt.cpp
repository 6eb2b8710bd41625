/*
 * Lays out the prompt in code, preselects a choice from the stored UI setting and ends with result
 * 1 for OK or 0 for cancel and close. The two radio buttons are kept opposite by a pair of slots,
 * so one of them is checked at any time. OK writes the choice to the setting before it ends the
 * dialog, while the tick against further prompts is written at once and is not undone by a later
 * cancel.
 */
#include "kq_im_wexitprompt.h"

#include "kq_common_functions.h"
#include "kq_common_wspacer.h"
#include "kq_model_uisetting.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

KQ_Im_WExitPrompt::KQ_Im_WExitPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Im_WExitPrompt"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wexitprompt.qss")));
    // Frameless, so the dialog has no title bar and needs its own close button. The translucent
    // background set below lets areas the style does not paint show through.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    // Names a widget and hands it back as QWidget*. The static_casts below are valid because each
    // one names the type created in the same expression.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    m_closeBtn = static_cast<QPushButton*>(named(new QPushButton(this), "m_closeBtn"));
    m_okBtn = static_cast<QPushButton*>(named(new QPushButton(tr("确定"), this), "m_okBtn"));
    m_cancelBtn = static_cast<QPushButton*>(named(new QPushButton(tr("取消"), this), "m_cancelBtn"));
    // The dividing line between the choices and the buttons; it has no text.
    m_Segmentation = static_cast<QLabel*>(named(new QLabel(this), "m_Segmentation"));
    m_closeAllCheck = static_cast<QRadioButton*>(named(new QRadioButton(tr("关闭所有窗口"), this), "m_closeAllCheck"));
    m_closeCurCheck = static_cast<QRadioButton*>(named(new QRadioButton(tr("关闭当前窗口"), this), "m_closeCurCheck"));
    m_notPromptCheck = static_cast<QCheckBox*>(named(new QCheckBox(tr("下次不再提醒"), this), "m_notPromptCheck"));
    for (QPushButton* b : {m_closeBtn, m_okBtn, m_cancelBtn})
        b->setFlat(true);
    // The two choices are set by hand, not by an exclusive group.
    m_closeAllCheck->setAutoExclusive(false);
    m_closeCurCheck->setAutoExclusive(false);
    // Spacers get object names too, so that a style sheet can address each gap separately.
    const auto spacer = [this](const char* name) {
        auto* s = new KQ_Common_WSpacer(this);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    KQ_Common_WSpacer* bottomCenter = spacer("m_setBottomcenter");
    KQ_Common_WSpacer* bottomRight = spacer("m_setBottomRight");
    KQ_Common_WSpacer* infoCenter = spacer("m_infoCenter");
    KQ_Common_WSpacer* closeToInfo = spacer("m_closeToinfo");
    KQ_Common_WSpacer* infoToSegmentation = spacer("m_infoToSegmentation");
    KQ_Common_WSpacer* controlTop = spacer("m_controlTop");
    KQ_Common_WSpacer* controlBottom = spacer("m_controlbottom");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    // Layout spacing is zero, so the vertical gaps come from the margins and the named spacers
    // alone.
    column->setSpacing(0);
    auto* closeRow = new QHBoxLayout;
    // The wide left margin pushes the close button to the right edge; the layout holds nothing
    // else that would.
    closeRow->setContentsMargins(376, 4, 4, 0);
    closeRow->setSpacing(0);
    closeRow->addWidget(m_closeBtn);
    column->addLayout(closeRow);
    column->addWidget(closeToInfo);
    auto* info = new QVBoxLayout;
    info->setContentsMargins(36, 0, 20, 0);
    info->setSpacing(0);
    auto* radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    radios->setSpacing(0);
    radios->addWidget(m_closeCurCheck);
    radios->addWidget(bottomCenter);
    radios->addWidget(m_closeAllCheck);
    radios->addWidget(bottomRight);
    info->addLayout(radios);
    info->addWidget(infoCenter);
    info->addWidget(m_notPromptCheck);
    column->addLayout(info);
    column->addWidget(infoToSegmentation);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(20, 0, 20, 0);
    line->setSpacing(0);
    line->addWidget(m_Segmentation);
    column->addLayout(line);
    column->addWidget(controlTop);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    // At the right, where the line above ends, 8 px apart.
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    column->addLayout(buttons);
    column->addWidget(controlBottom);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without a setting object this is false, so closing the current chat is preselected.
    const bool closeAll = setting && setting->getMergeCloseAllWidget();
    // Exactly one of the two starts checked: a stored true gives current off and all on, a stored
    // false the reverse.
    m_closeCurCheck->setChecked(!closeAll);
    m_closeAllCheck->setChecked(closeAll);
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_Im_WExitPrompt::slotClose);
    connect(m_okBtn, &QPushButton::clicked, this, &KQ_Im_WExitPrompt::slotOK);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_Im_WExitPrompt::slotCancel);
    // Connected to clicked, which setChecked does not emit, so the slots can set both buttons
    // without calling each other.
    connect(m_closeCurCheck, &QRadioButton::clicked, this, &KQ_Im_WExitPrompt::slotSelectHide);
    connect(m_closeAllCheck, &QRadioButton::clicked, this, &KQ_Im_WExitPrompt::slotSelectClose);
    connect(m_notPromptCheck, &QCheckBox::clicked, this, &KQ_Im_WExitPrompt::slotSetPrompt);
}

KQ_Im_WExitPrompt::~KQ_Im_WExitPrompt() = default;

bool KQ_Im_WExitPrompt::closeAllChecked() const
{
    // Reads the button, not the stored setting, so it still gives the selection after the dialog
    // has ended, also after a cancel.
    return m_closeAllCheck->isChecked();
}

void KQ_Im_WExitPrompt::slotClose()
{
    // Ends with 0 like slotCancel: the selected radio button is not stored.
    done(0);
}

void KQ_Im_WExitPrompt::slotOK()
{
    // If there is no setting object the choice is not stored, but the dialog still ends with 1 and
    // closeAllChecked gives the answer.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setMergeCloseAllWidget(m_closeAllCheck->isChecked());
    done(1);
}

void KQ_Im_WExitPrompt::slotCancel()
{
    done(0);
}

void KQ_Im_WExitPrompt::slotSelectClose()
{
    // Set explicitly because, without auto-exclusion, a click on the button that is already
    // checked unchecks it. Setting both restores the pair whichever state the click left.
    m_closeAllCheck->setChecked(true);
    m_closeCurCheck->setChecked(false);
}

void KQ_Im_WExitPrompt::slotSelectHide()
{
    // The mirror of slotSelectClose, for the current chat only.
    m_closeAllCheck->setChecked(false);
    m_closeCurCheck->setChecked(true);
}

void KQ_Im_WExitPrompt::slotSetPrompt()
{
    // Only ticking writes. Removing the tick leaves the stored value as it is.
    if (!m_notPromptCheck->isChecked())
        return;
    // Stored on the click itself, so it holds whichever way the dialog is then closed.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setMergePromptShow(false);
}
