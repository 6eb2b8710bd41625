/*
 * Frames the table of chosen contacts and passes requests through to it: the slots hand an
 * incoming record or a delete request straight to the table, and collectResults reads the rows
 * back through the table's model. The pane holds no contact data itself.
 */
#include "kq_etpcontact_wresultwidget.h"

#include "kq_etpcontact_wresultview.h"
#include "kq_model_etpcontactresultmodel.h"

#include <QHBoxLayout>

KQ_EtpContact_WResultWidget::KQ_EtpContact_WResultWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_layout(nullptr)
    , m_resultView(nullptr)
{
    // These virtual calls run from the constructor, so they reach this class's versions even when
    // a subclass overrides them.
    initUi();
    retranslateUi();
    initConnections();
}

KQ_EtpContact_WResultWidget::~KQ_EtpContact_WResultWidget() = default;

void KQ_EtpContact_WResultWidget::initUi()
{
    setObjectName(QStringLiteral("KQ_EtpContact_WResultWidget"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent: addWidget below reparents it to this pane, which then owns and
    // deletes it.
    m_resultView = new KQ_EtpContact_WResultView(nullptr);
    m_resultView->setObjectName(QStringLiteral("mKQ_EtpContact_WResultView"));
    m_layout->addSpacing(20);
    m_layout->addWidget(m_resultView);
    m_layout->addSpacing(20);
}

void KQ_EtpContact_WResultWidget::retranslateUi() {}

void KQ_EtpContact_WResultWidget::initConnections() {}

void KQ_EtpContact_WResultWidget::collectResults(QList<KQ_Model_EtpContactData>& out)
{
    // Without a model, out stays exactly as the caller passed it.
    if (KQ_Model_EtpContactResultModel* model = m_resultView->resultModel())
        model->collectRows(out);
}

void KQ_EtpContact_WResultWidget::slotRecvSelectDoubleClicked(int column, XS_ContactEabData contactData)
{
    m_resultView->slotRecvSelectDoubleClicked(column, contactData);
}

void KQ_EtpContact_WResultWidget::slotAddTmpContact(XS_ContactEabData contactData)
{
    m_resultView->slotAddTmpContact(contactData);
}

void KQ_EtpContact_WResultWidget::slotDelContact()
{
    m_resultView->slotDeleteTriggered();
}
