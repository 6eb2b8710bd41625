/*
 * Shows a call's network quality as one page of a stack and opens a window with the detailed
 * figures on a left click. attachCall() has to come first: it binds the widget to one call, whose
 * quality reports then choose the page and refresh the open figures.
 */
#include "kq_im_wnetstatwidget.h"

#include "kq_common_widgetgeometry.h"
#include "kq_im_wqosdetail.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

KQ_IM_WNetstatWidget::KQ_IM_WNetstatWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_stackWidget(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("KQ_IM_WNetstatWidget"));
    m_stackWidget->setObjectName(QStringLiteral("m_stackWidget"));
    // The order fixes the page indexes: label1 is 0, label5 is 4 and labelUnknown is 5.
    // slotStateChange() selects pages by these numbers.
    for (const char* name : {"label1", "label2", "label3", "label4", "label5", "labelUnknown"}) {
        auto* page = new QLabel(m_stackWidget);
        page->setObjectName(QLatin1String(name));
        m_stackWidget->addWidget(page);
    }
    // Nothing is known of the network before the call's first report: grey bars, not "poor".
    m_stackWidget->setCurrentIndex(UnknownPage);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stackWidget);
}

// The detail window is created without a parent, so Qt does not delete it along with this widget.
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
    // Without this, reports of the earlier call would go on changing the page.
    if (m_call)
        disconnect(m_call.data(), &XS_CallCall::sigQosReport, this, &KQ_IM_WNetstatWidget::slotStateChange);
    m_call = service ? service->getCall(callId) : XS_CallCallSP();
    // An earlier call's level says nothing of this one.
    m_stackWidget->setCurrentIndex(UnknownPage);
    setToolTip(QString());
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

// Level 0 is the best and selects page 4, level 1 selects page 2, and every higher level counts as
// poor and selects page 0.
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
    // A window already open keeps its place and is only brought forward and refreshed.
    if (!m_detail->isVisible())
        placeDetail();
    m_detail->show();
    m_detail->activateWindow();
    XS_QosInfoData info;
    m_call->getQos(info);
    m_detail->setQosInfo(info);
}

void KQ_IM_WNetstatWidget::placeDetail()
{
    // The figures open against the indicator: their drawn frame (inside the dialog's transparent
    // margins) just below it, left edges together; above it where the screen ends below, and
    // moved along as little as needed to stay on the screen.
    m_detail->adjustSize();
    int left = 0, top = 0, right = 0, bottom = 0;
    getWidgetContentsMargins(m_detail, &left, &top, &right, &bottom);
    const QRect icon(mapToGlobal(QPoint(0, 0)), size());
    // The margins are taken off, so the placing below works with the drawn frame alone.
    const QSize frame = m_detail->size() - QSize(left + right, top + bottom);
    const QScreen* screen = QGuiApplication::screenAt(icon.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect bounds = screen ? screen->availableGeometry() : QRect();
    const int gap = 4;
    // An indicator in rows 100 to 119 puts the frame's top at 124, leaving 4 rows free. Above it,
    // the frame's bottom comes to 95, again with 4 rows between.
    QRect shown(QPoint(icon.left(), icon.bottom() + 1 + gap), frame);
    if (bounds.isValid() && shown.bottom() > bounds.bottom())
        shown.moveBottom(icon.top() - 1 - gap);
    if (bounds.isValid())
        shown = movedInside(shown, bounds);
    // Goes back from the frame to the whole window: with margins of 10, the window starts 10
    // pixels further left and up.
    m_detail->move(shown.topLeft() - QPoint(left, top));
}
