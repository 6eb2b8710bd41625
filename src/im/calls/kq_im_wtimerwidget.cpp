/*
 * Counts seconds with a repeating timer and shows the total in a label. startCounting creates the
 * timer, slotTimerDone adds one per tick and hands the count to slotTimerChange for display, and
 * slotCallTermed deletes the timer. The timer's existence is itself the running state that
 * isCounting reports.
 */
#include "kq_im_wtimerwidget.h"

#include "xs_call.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

KQ_IM_WTimerWidget::KQ_IM_WTimerWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_timeLabel(new QLabel(QStringLiteral("00:00:00"), this))
{
    setObjectName(QStringLiteral("KQ_IM_WTimerWidget"));
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_timeLabel);
}

KQ_IM_WTimerWidget::~KQ_IM_WTimerWidget() = default;

// 3725 gives "01:02:05": 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60 is 5.
// Seconds are expected to be 0 or more.
QString KQ_IM_WTimerWidget::formatDuration(int seconds)
{
    const auto part = [](int value) {
        return value <= 9 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
    };
    return part(seconds / 3600) + QLatin1Char(':') + part(seconds % 3600 / 60) + QLatin1Char(':') + part(seconds % 60);
}

void KQ_IM_WTimerWidget::startCounting(ZELQ_ULONG callId)
{
    m_count = 0;
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service || !service->getCall(callId))
        return;
    // The old timer has to go first, or two timers would tick and the count would run at double
    // speed. On the first start the pointer is null and the delete does nothing.
    delete m_timer;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &KQ_IM_WTimerWidget::slotTimerDone);
    m_timer->start(1000);
}

QString KQ_IM_WTimerWidget::text() const
{
    return m_timeLabel->text();
}

// Changes the label only. While the timer runs, the next tick overwrites the text with m_count.
void KQ_IM_WTimerWidget::slotTimerChange(int iTime)
{
    m_timeLabel->setText(formatDuration(iTime));
}

void KQ_IM_WTimerWidget::slotCallTermed(ZELQ_INT)
{
    slotCallTermed();
}

// Clearing the pointer makes isCounting false and a second call harmless. The label keeps the last
// duration on show.
void KQ_IM_WTimerWidget::slotCallTermed()
{
    delete m_timer;
    m_timer = nullptr;
}

void KQ_IM_WTimerWidget::slotTimerDone()
{
    ++m_count;
    slotTimerChange(m_count);
}
