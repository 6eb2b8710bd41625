#pragma once

class QEvent;
class QWidget;

// For an event filter on a popup window (a combo box's list, a calendar): Escape or a press
// outside the popup hides it. The press goes on to where it landed, except on the popup's own
// opener (its field or button): that press only closes it, so the opener's next click opens it
// again. True when the event was taken.
bool kqClosePopupOnOutside(QWidget* popup, const QWidget* opener, QEvent* event);
