/*
 * Puts the member table into a layout whose only gap is 20 px at the left. The constructor builds
 * the table and then connects it. After that each slot call goes straight to the table, and the
 * table's double click leaves as this widget's own signal.
 */
#include "kq_etpcontact_wselectwidget.h"

#include "kq_etpcontact_wselectview.h"

#include <QHBoxLayout>

KQ_EtpContact_WSelectWidget::KQ_EtpContact_WSelectWidget(int mode, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_mode(mode)
    , m_layout(nullptr)
    , m_selectView(nullptr)
{
    // The order matters: initConnections uses m_selectView, which is null until initUi has run.
    initUi();
    retranslateUi();
    initConnections();
}

KQ_EtpContact_WSelectWidget::~KQ_EtpContact_WSelectWidget() = default;

void KQ_EtpContact_WSelectWidget::initUi()
{
    setObjectName(QStringLiteral("KQ_EtpContact_WSelectWidget"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addWidget below hands it to this widget, which then deletes it.
    m_selectView = new KQ_EtpContact_WSelectView(m_mode, nullptr);
    m_layout->addSpacing(20);
    m_layout->addWidget(m_selectView);
}

void KQ_EtpContact_WSelectWidget::retranslateUi() {}

void KQ_EtpContact_WSelectWidget::initConnections()
{
    connect(m_selectView, &KQ_EtpContact_WSelectView::sigDoubleClicked, this, &KQ_EtpContact_WSelectWidget::sigDoubleClicked);
}

void KQ_EtpContact_WSelectWidget::slotShowDepartment(QString departmentId)
{
    m_selectView->slotShowDepartment(departmentId);
}

void KQ_EtpContact_WSelectWidget::slotSearchContentChanged(QString text)
{
    m_selectView->slotSearchContentChanged(text);
}

void KQ_EtpContact_WSelectWidget::slotAddContact()
{
    m_selectView->slotAddContact();
}

void KQ_EtpContact_WSelectWidget::slotShowStruct(bool bResult)
{
    m_selectView->slotShowStruct(bResult);
}
