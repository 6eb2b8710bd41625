/*
 * Turns the pixel steps of a dragged knob into a percentage and back. Drag steps reach
 * slotMoveSlider, which adds them to m_pos and m_knobX and hands over to moveKnobTo, where the
 * position is limited, m_value computed and sigPercentage emitted. A release takes the same path
 * with a rounded value, and setPercent takes it with the signal held back once. All of this
 * depends on m_travel, which stays 0 until the first resize.
 */
#include "kq_setting_wimgslider.h"

#include "kq_common_movelabel.h"

#include <QHBoxLayout>
#include <QLabel>

KQ_Setting_wImgSlider::KQ_Setting_wImgSlider(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("m_line"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(m_line);

    m_knob = new KQ_Common_MoveLabel(this);
    m_knob->setObjectName(QStringLiteral("m_slider"));
    m_knob->setAlignment(Qt::AlignCenter);
    m_knob->move(0, 0);
    connect(m_knob, &KQ_Common_MoveLabel::sigMove, this, &KQ_Setting_wImgSlider::slotMoveSlider);
    connect(m_knob, &KQ_Common_MoveLabel::sigRleaseMouse, this, &KQ_Setting_wImgSlider::slotRleaseMouse);
}

KQ_Setting_wImgSlider::~KQ_Setting_wImgSlider() = default;

int KQ_Setting_wImgSlider::value() const
{
    return m_value;
}

int KQ_Setting_wImgSlider::minimum() const
{
    return m_minimum;
}

int KQ_Setting_wImgSlider::travel() const
{
    return m_travel;
}

KQ_Common_MoveLabel* KQ_Setting_wImgSlider::knob() const
{
    return m_knob;
}

void KQ_Setting_wImgSlider::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWidget::resizeEvent(event);
    // The range of the knob's left edge: a 200 px slider with a 40 px knob has 160 px for 0 to 100
    // percent.
    m_travel = width() - m_knob->width();
    m_vspace = height() - m_knob->height();
    // A value set before the slider had its size is shown now, silently.
    if (m_travel > 0) {
        m_pos = m_knobX = m_travel * m_value / 100;
        m_knob->move(m_knobX, m_vspace / 2);
        slotPercentOnSlider(m_value);
    }
}

int KQ_Setting_wImgSlider::percentAt(int x) const
{
    if (m_travel <= 0)
        return 0;
    // Tenths of a percent first: with a travel of 160, x = 50 gives 312, whose last digit is not
    // 0, so the result is 32; x = 80 gives 500 and the plain division returns 50.
    const int c = x * 1000 / m_travel;
    return c % 10 != 0 ? c / 10 + 1 : x * 100 / m_travel;
}

void KQ_Setting_wImgSlider::moveKnobTo(int position)
{
    // A percent set before the first layout stays in m_value for resizeEvent to apply.
    if (m_travel == 0)
        return;
    const int lo = m_travel * m_minimum / 100;
    const int hi = m_travel * m_maximum / 100;
    int p = position;
    if (p <= lo)
        p = lo;
    if (p >= hi) {
        p = hi;
        m_knobX = hi;
    }
    m_knob->move(m_knobX, m_vspace / 2);
    m_value = percentAt(p);
    slotPercentOnSlider(percentAt(m_knobX));
    if (m_suppress)
        m_suppress = false;
    else
        emit sigPercentage(m_value);
}

void KQ_Setting_wImgSlider::slotMoveSlider(QPoint distance)
{
    m_knobX = qMax(m_knobX + distance.x(), 0);
    if (m_knobX > m_travel * m_minimum / 100)
        m_pos += distance.x();
    moveKnobTo(m_pos);
}

void KQ_Setting_wImgSlider::slotRleaseMouse()
{
    // 44 becomes 40 and 45 becomes 50; the rounded value then goes through moveKnobTo, so the
    // limits still apply.
    m_value = (m_value + 5) / 10 * 10;
    m_pos = m_travel * m_value / 100;
    moveKnobTo(m_pos);
}

void KQ_Setting_wImgSlider::setPercent(int value)
{
    m_value = value;
    // Without a track nothing is emitted anyway; the flag would swallow the user's first drag.
    m_suppress = m_travel != 0;
    m_pos = m_knobX = m_travel * value / 100;
    moveKnobTo(m_pos);
}

void KQ_Setting_wImgSlider::setMinimum(int percent)
{
    m_minimum = percent;
}

void KQ_Setting_wImgSlider::slotPercentOnSlider(int value)
{
    const int v = qMax(value, 0);
    if (v % m_step == 0)
        m_knob->setText(QString::number(v) + QLatin1Char('%'));
}
