#pragma once

#include "kq_peerwindows.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// The client's executable driven from outside, as a user drives it: started on folders of its own
// (its texts in Chinese), signed in and quit with the mouse and keys (xdotool), what it shows read
// from its console's "windows" and from the X server, looking into the frames of a window manager
// when one runs. The mouse goes where the X server draws a widget, so that a road goes the same
// whether or not the client knows where its windows are. The steps that can fail use QtTest's
// checks: a caller looks at QTest::currentTestFailed() after them.
class KqOutsideClient
{
public:
    using Shown = KqPeerWindows::Shown;

    KqOutsideClient();
    ~KqOutsideClient();
    KqOutsideClient(const KqOutsideClient&) = delete;
    KqOutsideClient& operator=(const KqOutsideClient&) = delete;

    // Why the client cannot be driven here (no X display, no xdotool, no folders); empty when it can.
    QString unusable() const;

    QString dataDir() const { return m_data; }
    const QProcess& process() const { return m_client; }

    void start();
    // Types the demo administrator's account and password into the login window, over an account
    // it remembers, and clicks 登录; the main window is listed then.
    void signIn();
    void startAndSignIn();
    // Drags the main window by its title as high as it goes, its top at -20 (docked at the
    // screen's top edge), its left at left. With slide the pointer then leaves it and it slides
    // up, and touches the screen's top edge above it and it slides down again.
    void dockMainWindow(int left, bool slide);
    // 主菜单 → 退出; the client ends with 0.
    void quitFromMainMenu();
    // Ends a client still running.
    void stop();

    // The main window once it has come to rest where it fits.
    std::optional<Shown> waitForMainWindow(const std::function<bool(const QRect&)>& fits) const;
    // The first thing shown that fits, once it has come to rest (windows slide).
    std::optional<Shown> waitFor(const std::function<bool(const Shown&)>& fits, int timeoutMs = 15000) const;
    std::optional<Shown> waitForWindow(const QString& name, int timeoutMs = 15000) const;
    std::optional<Shown> waitForWidget(const QString& window, const QString& name) const;
    // A widget of a window as the console lists it now, without waiting: for a window at rest.
    std::optional<Shown> shownNow(const QString& window, const QString& name) const;

    // Where the X server draws the client's window that the console lists: the one of its size;
    // none when no window or two have that size.
    std::optional<QRect> drawn(const Shown& window) const;
    // Where the X server draws a widget of a window: its place in the window, on the window as drawn.
    static QRect drawnIn(const QRect& windowDrawn, const Shown& window, const Shown& widget);
    // Clicks a widget of a window where it is drawn; false when the window is not drawn.
    bool click(const Shown& window, const Shown& widget) const;

    static void xdotool(const QStringList& args);
    static void clickAt(const QPoint& p);
    static void pointerTo(const QPoint& p);
    // Presses the left button at from, moves the pointer to to in steps as a hand does, releases.
    static void drag(const QPoint& from, const QPoint& to);

    // The main window's place as the signed-in account's user.ini keeps it ("Frame_Rect").
    QRect storedFrameRect() const;

private:
    class XScreen;

    std::unique_ptr<XScreen> m_screen;
    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QString m_data;
    QProcess m_client;
};
