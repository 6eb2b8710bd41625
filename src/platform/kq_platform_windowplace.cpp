#include "kq_platform_windowplace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include <xcb/xcb.h>

namespace {

const char* const ExposeWatchName = "kqFollowWhenExposed";

// Lives with the native window it watches; armed at each show, spent at the next exposure.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow* handle, QWidget* window)
        : QObject(handle)
        , m_window(window)
    {
        setObjectName(QLatin1String(ExposeWatchName));
        handle->installEventFilter(this);
    }

    void arm() { m_armed = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the widget paints what the exposure asks for, so that its first frame already
        // has the real place.
        if (m_armed && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            m_armed = false;
            if (m_window)
                KQ_Platform_WindowPlace::followRealPosition(m_window);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_armed = false;
};

bool placedByWindowManager(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return false;
    default:
        return !window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
    }
}

} // namespace

bool KQ_Platform_WindowPlace::realPosition(const QWidget* window, QPoint* position)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto id = xcb_window_t(window->effectiveWinId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!id || !screen)
        return false;
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
    if (!reply)
        return false;
    if (position)
        *position = QPoint(reply->dst_x, reply->dst_y);
    std::free(reply);
    return true;
}

bool KQ_Platform_WindowPlace::followRealPosition(QWidget* window)
{
    QPoint real;
    if (!window || !window->isVisible() || !realPosition(window, &real))
        return false;
    // Qt keeps the place twice: as the widget's geometry, and as its native window's, from which
    // it maps to the screen (and so places menus). A stale report can reach the native window
    // alone: one that repeats the place Qt last told the widget moves nothing in the widget.
    const QPoint known = window->geometry().topLeft();
    const QPoint mapped = window->mapToGlobal(QPoint(0, 0));
    QWindow* handle = window->windowHandle();
    const bool frameStale = handle && window->frameGeometry() != handle->frameGeometry();
    if (real == known && real == mapped && !frameStale)
        return false;
    // The window manager is asked to keep the frame where it is; Qt's geometry is right at once.
    if (real != known)
        window->move(window->pos() + (real - known));
    if (handle && window->mapToGlobal(QPoint(0, 0)) != real)
        handle->setPosition(real);
    // The widget keeps the frame's margins it last read with a move or resize of its native
    // window. One read while the manager held the window in a frame not yet sized (1 x 1, its
    // extents not yet told) stays until the next such report, which a window the manager left
    // where it asked to be never gets: a report of the place it has makes the widget read them
    // again, now that the native window has the manager's word.
    if (handle && window->frameGeometry() != handle->frameGeometry()) {
        QMoveEvent report(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &report);
    }
    return true;
}

void KQ_Platform_WindowPlace::followWhenExposed(QWidget* window)
{
    if (!window || !window->isWindow() || !placedByWindowManager(window))
        return;
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    auto* watch = dynamic_cast<ExposeWatch*>(handle->findChild<QObject*>(QLatin1String(ExposeWatchName), Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new ExposeWatch(handle, window);
    watch->arm();
}
