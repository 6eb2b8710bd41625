#include "kq_common_button.h"

#include <QMouseEvent>

KQ_Common_Button::KQ_Common_Button(QWidget* parent)
    : QPushButton(parent)
{
}

void KQ_Common_Button::enterEvent(QEnterEvent*)
{
    emit sigEnterEvent();
}

void KQ_Common_Button::leaveEvent(QEvent*)
{
    emit sigLeaveEvent();
}

void KQ_Common_Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not passed on: the default handling would press the button a second time.
    if (event->button() == Qt::LeftButton)
        emit sigDoubleClicked();
}

void KQ_Common_Button::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sigRightPressEvent();
    QAbstractButton::mousePressEvent(event);
}
