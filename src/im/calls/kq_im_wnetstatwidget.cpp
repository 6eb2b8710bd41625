#include "kq_im_wnetstatwidget.h"

#include "kq_im_wqosdetail.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

KQ_IM_WNetstatWidget::KQ_IM_WNetstatWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_stackWidget(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("KQ_IM_WNetstatWidget"));
    m_stackWidget->setObjectName(QStringLiteral("m_stackWidget"));
    for (const char* name : {"label1", "label2", "label3", "label4", "label5"}) {
        auto* page = new QLabel(m_stackWidget);
        page->setObjectName(QLatin1String(name));
        m_stackWidget->addWidget(page);
    }
    m_stackWidget->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stackWidget);
}

KQ_IM_WNetstatWidget::~KQ_IM_WNetstatWidget()
{
    if (m_detail) {
        m_detail->close();
        delete m_detail;
    }
}

void KQ_IM_WNetstatWidget::attachCall(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (m_call)
        disconnect(m_call.data(), &XS_CallCall::sigQosReport, this, &KQ_IM_WNetstatWidget::slotStateChange);
    m_call = service ? service->getCall(callId) : XS_CallCallSP();
    if (!m_call)
        return;
    attached = true;
    connect(m_call.data(), &XS_CallCall::sigQosReport, this, &KQ_IM_WNetstatWidget::slotStateChange, Qt::QueuedConnection);
}

void KQ_IM_WNetstatWidget::closeDetail()
{
    if (m_detail)
        m_detail->close();
}

KQ_IM_WQosDetail* KQ_IM_WNetstatWidget::detail() const
{
    return m_detail.data();
}

int KQ_IM_WNetstatWidget::currentPage() const
{
    return m_stackWidget->currentIndex();
}

void KQ_IM_WNetstatWidget::slotStateChange(ZELQ_ULONG dwQos)
{
    if (m_detail && m_call) {
        XS_QosInfoData info;
        m_call->getQos(info);
        m_detail->setQosInfo(info);
    }
    if (dwQos == 0) {
        m_stackWidget->setCurrentIndex(4);
        setToolTip(tr("网络质量：强"));
    } else if (dwQos == 1) {
        m_stackWidget->setCurrentIndex(2);
        setToolTip(tr("网络质量：一般"));
    } else {
        m_stackWidget->setCurrentIndex(0);
        setToolTip(tr("网络质量：差"));
    }
}

void KQ_IM_WNetstatWidget::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !attached || !m_call)
        return;
    if (!m_detail)
        m_detail = new KQ_IM_WQosDetail(nullptr);
    m_detail->show();
    m_detail->activateWindow();
    XS_QosInfoData info;
    m_call->getQos(info);
    m_detail->setQosInfo(info);
}
