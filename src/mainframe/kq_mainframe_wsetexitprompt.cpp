/*
 * Builds a modal, frameless dialog with two opposite choices, a check box and OK, cancel and close
 * buttons, laid out in code. The choice is loaded from the UI settings when the dialog is built,
 * kept only in the two radio buttons while it is open, and written back by slotOK() alone. The
 * check box bypasses this and writes its setting directly. The caller learns the outcome from the
 * dialog result, 1 for OK and 0 otherwise, and can read the choice through isMinimizeChosen().
 */
#include "kq_mainframe_wsetexitprompt.h"

#include "kq_common_wspacer.h"
#include "kq_model_uisetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives each gap its own object name, so that a style sheet can address it separately; the parent
// owns the widget.
KQ_Common_WSpacer* spacer(QWidget* parent, const char* name)
{
    auto* widget = new KQ_Common_WSpacer(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

KQ_MainFrame_WSetExitPrompt::KQ_MainFrame_WSetExitPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    initUi();
}

KQ_MainFrame_WSetExitPrompt::~KQ_MainFrame_WSetExitPrompt() = default;

void KQ_MainFrame_WSetExitPrompt::initUi()
{
    setObjectName(QStringLiteral("KQ_MainFrame_WSetExitPrompt"));
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);

    const auto flatButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        return button;
    };
    m_closeBtn = flatButton("m_closeBtn");
    m_okBtn = flatButton("m_okBtn");
    m_cancelBtn = flatButton("m_cancelBtn");
    m_Segmentation = new QLabel(this);
    m_Segmentation->setObjectName(QStringLiteral("m_Segmentation"));
    m_closeCheck = new QRadioButton(this);
    m_closeCheck->setObjectName(QStringLiteral("m_closeCheck"));
    m_minCheck = new QRadioButton(this);
    m_minCheck->setObjectName(QStringLiteral("m_minCheck"));
    m_notPromptCheck = new QCheckBox(this);
    m_notPromptCheck->setObjectName(QStringLiteral("m_notPromptCheck"));
    // The two choices stay exclusive through the slots; no button group decides for them.
    m_closeCheck->setAutoExclusive(false);
    m_minCheck->setAutoExclusive(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);

    auto* closeRow = new QHBoxLayout();
    // The left margin pushes the button to the right: with the outer margin, at least 20 + 376 =
    // 396 px lie to its left.
    closeRow->setContentsMargins(376, 4, 4, 0);
    closeRow->addWidget(m_closeBtn);
    layout->addLayout(closeRow);
    layout->addWidget(spacer(this, "m_closeToinfo"));

    auto* body = new QVBoxLayout();
    body->setContentsMargins(36, 0, 20, 0);
    body->setSpacing(0);
    auto* choiceRow = new QHBoxLayout();
    choiceRow->addWidget(m_minCheck);
    choiceRow->addWidget(m_closeCheck);
    choiceRow->addWidget(spacer(this, "m_infoCenter"));
    body->addWidget(spacer(this, "m_controlTop"));
    body->addLayout(choiceRow);
    body->addWidget(m_notPromptCheck);
    body->addWidget(spacer(this, "m_controlbottom"));
    layout->addLayout(body);
    layout->addWidget(spacer(this, "m_infoToSegmentation"));

    auto* lineRow = new QHBoxLayout();
    lineRow->setContentsMargins(20, 0, 20, 0);
    lineRow->addWidget(m_Segmentation);
    layout->addLayout(lineRow);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(20, 0, 20, 0);
    // At the right, where the line above ends, 8 px apart.
    buttonRow->setSpacing(8);
    buttonRow->addStretch();
    buttonRow->addWidget(m_okBtn);
    buttonRow->addWidget(m_cancelBtn);
    layout->addLayout(buttonRow);
    layout->addWidget(spacer(this, "m_setBottomcenter"));

    // The texts must be set before adjustSize() below, which measures them.
    retranslateUi();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (setting && setting->getLanguage() == QLatin1String("es_ES")) {
        m_closeCheck->adjustSize();
        m_closeCheck->setFixedWidth(130);
    }

    // Without the settings object the dialog starts on minimising. The two buttons get opposite
    // values here, and the slots keep them opposite from then on.
    const bool hide = setting ? setting->getMainFrameHide() : true;
    m_minCheck->setChecked(hide);
    m_closeCheck->setChecked(!hide);
    m_notPromptCheck->setChecked(false);

    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotClose);
    connect(m_okBtn, &QPushButton::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotOK);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotCancel);
    // The slots hang on clicked, which setChecked() does not emit, so neither the initial values
    // above nor the setChecked() calls inside the slots run them again.
    connect(m_minCheck, &QRadioButton::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotSelectHide);
    connect(m_closeCheck, &QRadioButton::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotSelectClose);
    connect(m_notPromptCheck, &QCheckBox::clicked, this, &KQ_MainFrame_WSetExitPrompt::slotSetPrompt);
}

void KQ_MainFrame_WSetExitPrompt::retranslateUi()
{
    m_okBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    m_closeCheck->setText(tr("关闭程序"));
    m_minCheck->setText(tr("最小化窗口"));
    m_notPromptCheck->setText(tr("不再提示"));
}

// Reads the opposite button from the one slotOK() stores; both give the same answer as long as
// exactly one of the two is checked.
bool KQ_MainFrame_WSetExitPrompt::isMinimizeChosen() const
{
    return !m_closeCheck->isChecked();
}

void KQ_MainFrame_WSetExitPrompt::slotClose()
{
    done(0);
}

void KQ_MainFrame_WSetExitPrompt::slotCancel()
{
    done(0);
}

// Stores the choice before done(1), so a caller that reads the setting after the dialog returns
// sees the new value. Without the settings object nothing is stored, yet the result is still 1.
void KQ_MainFrame_WSetExitPrompt::slotOK()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setMainFrameHide(m_minCheck->isChecked());
    done(1);
}

// Sets both buttons, not just the other one: with auto-exclusion off, a click on the button
// already checked unchecks it before this slot runs, and without the first line neither choice
// would remain selected.
void KQ_MainFrame_WSetExitPrompt::slotSelectHide()
{
    m_minCheck->setChecked(true);
    m_closeCheck->setChecked(false);
}

void KQ_MainFrame_WSetExitPrompt::slotSelectClose()
{
    m_closeCheck->setChecked(true);
    m_minCheck->setChecked(false);
}

// The setting has the opposite sense to the box: checking "不再提示" stores false, unchecking it
// stores true again.
void KQ_MainFrame_WSetExitPrompt::slotSetPrompt()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setMFClosePrompt(!m_notPromptCheck->isChecked());
}
