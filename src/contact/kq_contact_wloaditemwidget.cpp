#include "kq_contact_wloaditemwidget.h"

#include <QCheckBox>
#include <QHBoxLayout>

KQ_Contact_WLoadItemWidget::KQ_Contact_WLoadItemWidget(QString groupName, QWidget* parent)
    : QWidget(parent)
    , m_groupName(groupName)
{
    m_checkbox = new QCheckBox(groupName, this);
    m_checkbox->setObjectName(QStringLiteral("m_checkbox"));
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
