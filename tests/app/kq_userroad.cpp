#include "kq_userroad.h"

#include "kq_common_widgetgeometry.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_recent_wrecentview.h"
#include "kq_setting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_titlebutton.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

KQ_Recent_WRecentView* recentList()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (auto* list : top->findChildren<KQ_Recent_WRecentView*>()) {
            if (list->isVisible())
                return list;
        }
    }
    return nullptr;
}

QString labelText(QWidget* row, const char* name)
{
    const auto* label = row ? row->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

namespace KqUserRoad {

bool click(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    // A click on a window activates it (the window manager's part, missing on a bare X server).
    QWidget* window = widget->window();
    if (window->windowType() != Qt::Popup && QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
        // The X server's focus events of an earlier activation may still come: settled first.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
            return false;
        QTest::qWait(150);
        if (QApplication::activeWindow() != window)
            return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

bool chooseFromMenu(QWidget* opener, const QString& entry)
{
    bool chosen = false;
    // The menu runs its own loop: the entry is clicked from there once the menu shows.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isVisible() && action->isEnabled()) {
                poll.stop();
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        }
    });
    poll.start();
    if (!click(opener))
        return false;
    return QTest::qWaitFor([&] { return chosen && !QApplication::activePopupWidget(); }, 3000);
}

bool chooseMainMenu(const QString& entry)
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
    if (!window)
        return false;
    window->show();
    return chooseFromMenu(window->findChild<QPushButton*>(QStringLiteral("m_bMenuButton")), entry);
}

KQ_Setting_WMainWidget* openSettings(const char* pageButton)
{
    if (!chooseMainMenu(QStringLiteral("设置")))
        return nullptr;
    KQ_Setting_WMainWidget* window = nullptr;
    if (!QTest::qWaitFor([&] {
            const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
            window = setting ? setting->settingWindow() : nullptr;
            return window && window->isVisible();
        }, 3000))
        return nullptr;
    if (!QTest::qWaitForWindowExposed(window) || !click(window->findChild<KQ_TitleButton*>(QLatin1String(pageButton))))
        return nullptr;
    return window;
}

QWidget* recentRow(const QString& name)
{
    KQ_Recent_WRecentView* list = recentList();
    if (!list || !list->model())
        return nullptr;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QWidget* widget = list->indexWidget(list->model()->index(row, 0));
        if (widget && rowName(widget) == name)
            return widget;
    }
    return nullptr;
}

QString rowName(QWidget* row)
{
    return labelText(row, "m_psonInfoLab");
}

QString rowMessage(QWidget* row)
{
    return labelText(row, "m_sigInfoLab");
}

QString rowTime(QWidget* row)
{
    return labelText(row, "m_timeLab");
}

int rowPlace(QWidget* row)
{
    KQ_Recent_WRecentView* list = recentList();
    if (!list || !list->model())
        return -1;
    for (int at = 0; at < list->model()->rowCount(); ++at) {
        if (list->indexWidget(list->model()->index(at, 0)) == row)
            return at;
    }
    return -1;
}

KQ_IM_WIMWidget* openChatFromRecent(const QString& name)
{
    QWidget* row = recentRow(name);
    if (!row)
        return nullptr;
    KQ_Recent_WRecentView* list = recentList();
    list->scrollTo(list->indexAt(row->geometry().center()));
    const QList<QSharedPointer<KQ_IM_WIMWidget>> before = KQ_IM_IMWidgetMgr::getInstance()->imWidgets();
    // The row's name, where a user aims.
    QWidget* target = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
    QTest::mouseDClick(target ? target : row, Qt::LeftButton);
    KQ_IM_WIMWidget* window = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (const auto& shown : KQ_IM_IMWidgetMgr::getInstance()->imWidgets()) {
            if (shown && shown->isVisible() && (!before.contains(shown) || shown->isActiveWindow()))
                window = shown.data();
        }
        return window != nullptr;
    }, 5000);
    if (!shown || !QTest::qWaitForWindowExposed(window->window()))
        return nullptr;
    return window;
}

QWidget* visibleChild(QWidget* parent, const char* objectName)
{
    if (!parent)
        return nullptr;
    for (QWidget* w : parent->findChildren<QWidget*>(QLatin1String(objectName))) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

bool click(QWidget* parent, const char* objectName)
{
    return click(visibleChild(parent, objectName));
}

void screenshot(const QString& name, int settleMs)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(settleMs);
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name);
}

QString unreachable(QWidget* w)
{
    if (!w)
        return QStringLiteral("no widget");
    const QString name = w->objectName();
    if (!w->isVisible())
        return name + QStringLiteral(" is not visible");
    QWidget* window = w->window();
    int l = 0, t = 0, r = 0, b = 0;
    getWidgetContentsMargins(window, &l, &t, &r, &b);
    const QRect inside = window->rect().adjusted(l, t, -r, -b);
    const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!inside.contains(rect))
        return QStringLiteral("%1 at (%2,%3 %4x%5) is cut off by its window's edge (%6,%7 %8x%9)")
            .arg(name)
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .arg(inside.x())
            .arg(inside.y())
            .arg(inside.width())
            .arg(inside.height());
    const QRect own = w->rect().adjusted(2, 2, -3, -3);
    for (const QPoint& p : {own.center(), own.topLeft(), own.topRight(), own.bottomLeft(), own.bottomRight()}) {
        QWidget* found = QApplication::widgetAt(w->mapToGlobal(p));
        if (found != w && !w->isAncestorOf(found))
            return QStringLiteral("%1 is covered at (%2,%3) by %4 \"%5\"")
                .arg(name)
                .arg(p.x())
                .arg(p.y())
                .arg(found ? QString::fromLatin1(found->metaObject()->className()) : QStringLiteral("nothing of the client"))
                .arg(found ? found->objectName() : QString());
    }
    return QString();
}

} // namespace KqUserRoad

KqMapWatcher::KqMapWatcher()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_screen = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // From here on every map at the top level reaches this connection.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

KqMapWatcher::~KqMapWatcher()
{
    xcb_disconnect(m_connection);
}

void KqMapWatcher::drain()
{
    if (xcb_connection_has_error(m_connection))
        return;
    // Whatever the client asked for has reached the server.
    QCoreApplication::processEvents();
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            m_places.insert(created->window, QRect(created->x, created->y, created->width, created->height));
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            m_places.insert(configured->window, QRect(configured->x, configured->y, configured->width, configured->height));
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            m_mapped.append({mapped->window, m_places.value(mapped->window)});
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

QList<QPair<quint32, QRect>> KqMapWatcher::offScreen()
{
    drain();
    QList<QPair<quint32, QRect>> outside;
    for (const auto& [window, place] : std::as_const(m_mapped)) {
        if (!place.intersects(m_screen))
            outside.append({window, place});
    }
    return outside;
}
