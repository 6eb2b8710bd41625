#include "kq_userroad.h"

#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_setting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_titlebutton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

bool chooseMainMenu(const QString& entry)
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
    if (!window)
        return false;
    window->show();
    auto* button = window->findChild<QPushButton*>(QStringLiteral("m_bMenuButton"));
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
    if (!click(button))
        return false;
    return QTest::qWaitFor([&] { return chosen && !QApplication::activePopupWidget(); }, 3000);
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

} // namespace KqUserRoad
