/*
 * Builds the box once and wires its buttons to the dialog result. The constructor calls initUi,
 * which creates the widgets and the layout, then updateContent, which fills in the texts and fixes
 * the heights, then initConnections. The hide and set methods act on the finished widgets and do
 * not compute the size again.
 */
#include "kq_common_tipsdialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"

KQ_Common_TipsDialog::KQ_Common_TipsDialog(int borderWidth, QString text, QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
    , m_borderWidth(borderWidth)
    , m_text(text)
    , m_certainBtn(nullptr)
    , m_cancelBtn(nullptr)
    , m_contentLab(nullptr)
    , m_lineLab(nullptr)
    , m_titleBar(nullptr)
{
    // Must come first: the buttons are null until initUi has created them.
    initUi();
    setFocusProxy(m_certainBtn);
    m_certainBtn->setFocus();
}

KQ_Common_TipsDialog::~KQ_Common_TipsDialog() = default;

// A width of 299 gives q = 0 and the fixed minimum. 300 is one line: label 40, dialog 180,
// centred. 301 counts as two lines: 60 and 200, left-aligned. 650 makes three: 80 and 220.
KQ_Common_TipsDialog::Sizing KQ_Common_TipsDialog::sizingForTextWidth(int textWidth)
{
    const int q = textWidth / 300;
    if (q < 1)
        return {41, 180, false};
    const int lines = q + (textWidth % 300 != 0 ? 1 : 0);
    return {20 * lines + 20, 20 * lines + 160, textWidth > 300};
}

void KQ_Common_TipsDialog::initUi()
{
    setObjectName(QStringLiteral("KQ_Common_TipsDialog"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_tipsdialog.qss")));

    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));

    m_contentLab = new QLabel(this);
    m_contentLab->setObjectName(QStringLiteral("m_contentLab"));
    m_contentLab->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_contentLab->setWordWrap(true);
    // Messages often carry names from outside.
    m_contentLab->setTextFormat(Qt::PlainText);

    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));

    m_certainBtn = new QPushButton(this);
    m_certainBtn->setObjectName(QStringLiteral("m_certainBtn"));
    m_certainBtn->setFlat(true);
    // Focus by Tab only, so a mouse click on a button does not move the keyboard focus.
    m_certainBtn->setFocusPolicy(Qt::TabFocus);

    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));
    m_cancelBtn->setFlat(true);
    m_cancelBtn->setFocusPolicy(Qt::TabFocus);

    QWidget::setTabOrder(m_certainBtn, m_cancelBtn);
    setFocusProxy(m_certainBtn);

    auto* contentRow = new QHBoxLayout;
    contentRow->addWidget(m_contentLab);
    contentRow->setSpacing(0);
    contentRow->setContentsMargins(50, 0, 50, 0);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_lineLab);
    lineRow->setSpacing(0);
    lineRow->setContentsMargins(20, 0, 20, 0);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(20, 5, 20, 5);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(m_titleBar);
    mainLayout->addSpacing(6);
    mainLayout->addLayout(contentRow);
    // Takes up the height that the fixed-height label leaves over, keeping the line and the
    // buttons at the bottom.
    mainLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    mainLayout->addLayout(lineRow);
    mainLayout->addLayout(buttonRow);
    mainLayout->setSpacing(0);
    const int b = m_borderWidth;
    mainLayout->setContentsMargins(b, b - 3, b, b);

    // Needs the label and both buttons, so it runs after they are created.
    updateContent();
    initConnections();
}

void KQ_Common_TipsDialog::updateContent()
{
    m_certainBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    m_contentLab->setText(m_text);

    // Measured as a single line in the dialog's own font; the sizing then estimates how many lines
    // it wraps into.
    const Sizing sizing = sizingForTextWidth(fontMetrics().horizontalAdvance(m_text));
    m_contentLab->setFixedHeight(sizing.labelHeight);
    setFixedHeight(sizing.dialogHeight);
    // Only the longer texts change the alignment; the others keep the centring set in initUi.
    if (sizing.leftAligned)
        m_contentLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Slots run in the order they are connected. On OK, accept comes first, so receivers of sigCertain
// already find the result set to Accepted. The close connected last meets a hidden dialog, and
// QDialog's close handling rejects only a visible one, so the result stands.
void KQ_Common_TipsDialog::initConnections()
{
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_certainBtn, &QPushButton::clicked, this, &KQ_Common_TipsDialog::sigCertain);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::close);
    connect(m_certainBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

void KQ_Common_TipsDialog::hideCancelButton()
{
    m_cancelBtn->hide();
}

void KQ_Common_TipsDialog::hideCertainButton()
{
    m_certainBtn->hide();
}

// The dialog's height is fixed, so it does not shrink; the expanding spacer takes the freed room.
void KQ_Common_TipsDialog::hideLineLabel()
{
    m_lineLab->hide();
}

// Holds for the dialog's lifetime, as the default caption is set only during construction.
void KQ_Common_TipsDialog::setCertainText(QString text)
{
    m_certainBtn->setText(text);
}

void KQ_Common_TipsDialog::setCancelText(QString text)
{
    m_cancelBtn->setText(text);
}
