/*
 * Wraps a vertical QSlider whose range is wider than the allowed volume and pushes the handle back
 * when it goes past an end. Every value change, by drag, wheel or slotSetSliderPosition, runs
 * through slotValueChanged, which passes on only values between m_min and m_max. Enter and leave
 * are reported as sigMouseEvent so that the owner knows when the pointer is inside.
 */
#include "kq_im_wsoundslider.h"

#include "kq_common_functions.h"

#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

KQ_IM_WSoundSlider::KQ_IM_WSoundSlider(int min, int max, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_min(min)
    , m_max(max)
    , m_mainSlider(new QSlider(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("KQ_IM_WSoundSlider"));
    m_mainSlider->setObjectName(QStringLiteral("mainSlider"));
    // For 0 to 100 the handle can travel from -5 to 110; slotValueChanged takes it back to the
    // nearer limit.
    m_mainSlider->setRange(min - 5, max + 10);
    m_mainSlider->setTickPosition(QSlider::TicksBothSides);
    // Set before the connection below, so the starting value is not reported as a change.
    m_mainSlider->setValue(max);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_mainSlider);
    mainLayout->addSpacing(5);
    connect(m_mainSlider, &QSlider::valueChanged, this, &KQ_IM_WSoundSlider::slotValueChanged);
    applyQssFile(QStringLiteral(":/qss/kq_im_wsoundslider.qss"), this);
}

KQ_IM_WSoundSlider::~KQ_IM_WSoundSlider() = default;

int KQ_IM_WSoundSlider::sliderPosition() const
{
    return m_mainSlider->value();
}

// A new position is reported through sigValueChanged just like a user's move. A caller that
// doesn't want this has to block the signals of slider().
void KQ_IM_WSoundSlider::slotSetSliderPosition(int position)
{
    if (m_mainSlider->value() != position)
        m_mainSlider->setValue(position);
}

void KQ_IM_WSoundSlider::slotValueChanged(int value)
{
    // Moving the handle back reports the clamped value through this same slot.
    if (value < m_min) {
        m_mainSlider->setValue(m_min);
        return;
    }
    // With a maximum of 100, a drag to 107 calls setValue(100), which re-enters this slot and
    // emits 100; the return then keeps 107 from being emitted. Listeners can therefore get the
    // same limit value several times in a row.
    if (value > m_max) {
        m_mainSlider->setValue(m_max);
        return;
    }
    emit sigValueChanged(value);
}

void KQ_IM_WSoundSlider::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    emit sigMouseEvent(true);
}

void KQ_IM_WSoundSlider::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    emit sigMouseEvent(false);
}

// Over the slider itself the event is left to the base class. In the margin around it, one usual
// notch of 120 moves the value by 2, and a positive delta lowers it: 50 becomes 48. Deltas under
// 60 come to 0 steps, yet the event is still accepted.
void KQ_IM_WSoundSlider::wheelEvent(QWheelEvent* event)
{
    if (m_mainSlider->geometry().contains(event->position().toPoint())) {
        KQ_Common_QssWidget::wheelEvent(event);
        return;
    }
    const int position = m_mainSlider->value() - event->angleDelta().y() / 60;
    if (position != m_mainSlider->value())
        m_mainSlider->setValue(position);
    event->accept();
}
