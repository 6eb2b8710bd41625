/*
 * Shows a group name as a tick box whose state can be read with isChecked; the label may differ
 * from m_groupName, which keeps the name as passed in.
 */
#include "kq_contact_wloaditemwidget.h"

#include "kq_platform_plaintext.h"

#include <QCheckBox>
#include <QHBoxLayout>

KQ_Contact_WLoadItemWidget::KQ_Contact_WLoadItemWidget(QString groupName, QWidget* parent)
    : QWidget(parent)
    , m_groupName(groupName)
{
    // Shown without control characters and bidirectional controls, as the group's row shows it.
    m_checkbox = new QCheckBox(KQ_Platform_PlainText::withoutControls(groupName), this);
    m_checkbox->setObjectName(QStringLiteral("m_checkbox"));
    // Keeps the box out of the keyboard focus; a mouse click still toggles it.
    m_checkbox->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(5);
    layout->addWidget(m_checkbox);
}

KQ_Contact_WLoadItemWidget::~KQ_Contact_WLoadItemWidget() = default;

bool KQ_Contact_WLoadItemWidget::isChecked() const
{
    return m_checkbox->isChecked();
}
