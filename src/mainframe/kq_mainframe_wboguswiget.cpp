/*
 * Reports the pointer's coming and going over a strip through one pair of signals, from one of two
 * sources. With a compositor they follow the window's own enter and leave events; without one, a
 * timer that runs only between show and hide compares the cursor position with the strip's
 * geometry.
 */
#include "kq_mainframe_wboguswiget.h"

#include "kq_platform_compositor.h"

#include <QCursor>
#include <QEnterEvent>
#include <QTimer>

namespace {

// How often the strip looks for the pointer when it cannot show itself.
constexpr int PointerWatchMs = 50;

} // namespace

KQ_MainFrame_WBogusWiget::KQ_MainFrame_WBogusWiget(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WBogusWiget"));
    setWindowOpacity(0.02);
    if (!KQ_Platform_Compositor::isRunning()) {
        // Qt still treats the widget as shown, so showEvent and hideEvent keep driving the timer.
        setAttribute(Qt::WA_DontShowOnScreen);
        m_pointerWatch = new QTimer(this);
        m_pointerWatch->setInterval(PointerWatchMs);
        connect(m_pointerWatch, &QTimer::timeout, this, &KQ_MainFrame_WBogusWiget::checkPointer);
    }
}

KQ_MainFrame_WBogusWiget::~KQ_MainFrame_WBogusWiget() = default;

void KQ_MainFrame_WBogusWiget::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    emit sigEnterBogusWidget();
}

void KQ_MainFrame_WBogusWiget::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    emit sigLeaveBogusWidget();
}

void KQ_MainFrame_WBogusWiget::showEvent(QShowEvent* event)
{
    KQ_Common_QssWidget::showEvent(event);
    if (m_pointerWatch) {
        // Starting from outside lets a pointer that is already over the strip be told as entering
        // at the first tick.
        m_pointerInside = false;
        m_pointerWatch->start();
    }
}

void KQ_MainFrame_WBogusWiget::hideEvent(QHideEvent* event)
{
    KQ_Common_QssWidget::hideEvent(event);
    if (m_pointerWatch)
        m_pointerWatch->stop();
    m_pointerInside = false;
}

void KQ_MainFrame_WBogusWiget::checkPointer()
{
    // Both are in screen coordinates, because the strip is a top-level window.
    const bool inside = geometry().contains(QCursor::pos());
    // Signals go out on a change only, not every 50 ms.
    if (inside == m_pointerInside)
        return;
    m_pointerInside = inside;
    if (inside)
        emit sigEnterBogusWidget();
    else
        emit sigLeaveBogusWidget();
}
