#pragma once

#include <QRect>

class QScrollBar;

namespace KqTest {

// Where the scroll bar's style draws its handle, in the bar's own coordinates: what a hand
// presses to drag the bar.
QRect scrollHandle(const QScrollBar* bar);

} // namespace KqTest
