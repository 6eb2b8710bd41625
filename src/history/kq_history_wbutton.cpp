/*
 * Shows a button's text through two labels and swaps the visible one when the checked state is set
 * through setChecked() or changed by a click.
 */
#include "kq_history_wbutton.h"

#include <QHBoxLayout>
#include <QLabel>

KQ_History_WButton::KQ_History_WButton(QWidget* parent)
    : QPushButton(parent)
{
    m_unChecked = new QLabel(this);
    m_unChecked->setObjectName(QStringLiteral("m_unChecked"));
    m_checked = new QLabel(this);
    m_checked->setObjectName(QStringLiteral("m_checked"));
    m_checked->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(30);
    layout->addWidget(m_unChecked);
    layout->addWidget(m_checked);
    connect(this, &QPushButton::clicked, this, &KQ_History_WButton::slotClicked);
}

KQ_History_WButton::~KQ_History_WButton() = default;

void KQ_History_WButton::setText(const QString& text)
{
    m_unChecked->setText(text);
    m_checked->setText(text);
}

// Hides the base class's non-virtual setter, so call it through KQ_History_WButton; through a
// QAbstractButton pointer the labels would not swap.
void KQ_History_WButton::setChecked(bool checked)
{
    showState(checked);
    QAbstractButton::setChecked(checked);
}

// Qt emits clicked after a checkable button has toggled, so isChecked() already gives the new
// state.
void KQ_History_WButton::slotClicked()
{
    showState(isChecked());
}

void KQ_History_WButton::showState(bool checked)
{
    m_checked->setVisible(checked);
    m_unChecked->setVisible(!checked);
}
