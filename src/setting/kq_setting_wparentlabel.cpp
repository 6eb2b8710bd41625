/*
 * Emits sigClicked on the press, not the release, whichever the button, after QLabel has handled
 * the event.
 */
#include "kq_setting_wparentlabel.h"

KQ_Setting_WParentLabel::KQ_Setting_WParentLabel(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WParentLabel"));
}

KQ_Setting_WParentLabel::~KQ_Setting_WParentLabel() = default;

void KQ_Setting_WParentLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit sigClicked();
}
