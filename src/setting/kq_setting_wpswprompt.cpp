/*
 * Builds a small frameless-style box from a close button, a wrapped and centred text, a split line
 * and one confirm button. The caller sets the text with setTipText and then shows the box.
 */
#include "kq_setting_wpswprompt.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WPswPrompt::KQ_Setting_WPswPrompt(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WPswPrompt"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wpswprompt.qss")));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_tips = newLabel(this, "m_Tips");
    m_tips->setAlignment(Qt::AlignHCenter);
    m_tips->setWordWrap(true);
    m_sureBtn = newButton(this, "m_sureBtn", tr("确定"));

    auto* tipsRow = new QHBoxLayout;
    tipsRow->setContentsMargins(50, 3, 50, 23);
    tipsRow->addWidget(m_tips);
    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(20, 0, 20, 0);
    splitRow->addWidget(newLabel(this, "m_splitLine"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 5, 20, 5);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_sureBtn);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(tipsRow);
    main->addLayout(splitRow);
    main->addLayout(buttonRow);

    // Both buttons accept, so the caller cannot tell from the dialog's result which one was
    // clicked. Escape still rejects, as in any QDialog.
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_sureBtn, &QPushButton::clicked, this, &QDialog::accept);
}

KQ_Setting_WPswPrompt::~KQ_Setting_WPswPrompt() = default;

// Replaces the text shown before. The label is resized right away, so its height fits the newly
// wrapped text without waiting for the layout.
void KQ_Setting_WPswPrompt::setTipText(QString text)
{
    m_tips->setText(text);
    m_tips->adjustSize();
}
