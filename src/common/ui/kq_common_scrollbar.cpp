#include "kq_common_scrollbar.h"

#include <QGraphicsOpacityEffect>

#include "kq_common_functions.h"

namespace {
const QString kNormalSheet = QStringLiteral(":/qss/qscrollbar.qss");
const QString kHoverSheet = QStringLiteral(":/qss/qscrollbar_hover.qss");
} // namespace

KQ_Common_ScrollBar::KQ_Common_ScrollBar(int type, Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(parent)
    , m_opacityEffect(nullptr)
    , m_lastMaximum(0)
{
    setOrientation(orientation);
    setProperty("Type", type);
    setStyleSheet(readTextFile(kNormalSheet));
    m_opacityEffect = new QGraphicsOpacityEffect;
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    if (type == 1)
        setEnabled(false);
}

void KQ_Common_ScrollBar::enterEvent(QEnterEvent* event)
{
    setStyleSheet(readTextFile(kHoverSheet));
    QScrollBar::enterEvent(event);
}

void KQ_Common_ScrollBar::leaveEvent(QEvent* event)
{
    setStyleSheet(readTextFile(kNormalSheet));
    QScrollBar::leaveEvent(event);
}

void KQ_Common_ScrollBar::sliderChange(SliderChange change)
{
    if (change == QAbstractSlider::SliderRangeChange) {
        // The value is still the old one here: the slider re-bounds it after this call.
        if (value() == m_lastMaximum)
            emit sigRangeChange();
        m_lastMaximum = maximum();
    }
    QScrollBar::sliderChange(change);
}

void KQ_Common_ScrollBar::slotTimerIn()
{
    m_opacityEffect->setOpacity(m_opacityEffect->opacity() + 0.2);
}

void KQ_Common_ScrollBar::slotTimerOut()
{
    const qreal x = m_opacityEffect->opacity() - 0.2;
    // Tenths do not add up exactly in binary: allow for the rounding so the fade ends at 0.2.
    if (x >= 0.2 - 1e-9)
        m_opacityEffect->setOpacity(x);
    else
        setStyleSheet(readTextFile(kNormalSheet));
}
