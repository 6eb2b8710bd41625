#include "kq_setting_wsettingframe.h"

#include "kq_common_functions.h"
#include "kq_platform_compositor.h"

#include <QRegion>

KQ_Setting_WSettingFrame::KQ_Setting_WSettingFrame(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WSettingFrame"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wsettingframe.qss")));
    // A frameless tool window; opaque, as only its ring shows.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

KQ_Setting_WSettingFrame::~KQ_Setting_WSettingFrame() = default;

void KQ_Setting_WSettingFrame::slotMove(QPoint windowPos)
{
    move(windowPos.x() - RingWidth, windowPos.y() - RingWidth);
}

void KQ_Setting_WSettingFrame::slotShowActivate()
{
}

void KQ_Setting_WSettingFrame::slotShowMinSize()
{
}

void KQ_Setting_WSettingFrame::setVisible(bool visible)
{
    // The ring is the settings window's shadow: without a compositor it would be an opaque grey
    // band around the window, so it stays hidden there, as other frames drop their shadow margin.
    KQ_Common_QssWindow::setVisible(visible && KQ_Platform_Compositor::isRunning());
}

bool KQ_Setting_WSettingFrame::event(QEvent* event)
{
    return KQ_Common_QssWindow::event(event);
}

void KQ_Setting_WSettingFrame::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWindow::resizeEvent(event);
    // The frame may be stacked above the settings window (a tool window of it): the middle,
    // where the settings window lies, is not part of it.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth))));
}
