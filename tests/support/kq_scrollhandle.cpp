/*
 * Copies the bar's current range, position and page step into a style option and asks the bar's
 * own style for the slider's rectangle, so the result holds until the bar moves or resizes.
 */
#include "kq_scrollhandle.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace KqTest {

QRect scrollHandle(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

} // namespace KqTest
