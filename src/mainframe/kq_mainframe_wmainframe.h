#pragma once

#include "kq_common_qsswindow.h"

#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class QKeyEvent;
class QPropertyAnimation;
class QVBoxLayout;
class KQ_Common_WPanel;
class KQ_Common_WSpacer;
class KQ_Common_WTitleBar;
class KQ_MainFrame_WBottomBar;
class KQ_MainFrame_WCenterWidget;
class KQ_MainFrame_WTabBar;

// The frameless main window: title bar, personal header, search bar and tab bar above the page
// area and a bottom bar; it hosts the dial pad and the search results and owns the hover strip
// of the edge docking. It decides how a close request ends (hidden to the tray, closed for exit,
// closed for logout) after the prompts that apply, reacts to the service logging the user out,
// and turns the command codes of the main menu and the tray menu into requests to the
// controller. A named singleton ("KQ_MainFrame_WMainFrame"), built at the first successful login.
//
// The personal header, the search bar, the search result host and the dial pad have classes of
// their own and are made through KQ_MainFrame_Parts (kq_mainframe_parts.h); a hook that gives
// null leaves its place empty, and every connection to such a widget is made by signature only
// when it exists. The edge docking (hover strip,
// slide animations, topmost state, the move/leave/activation handling) lives in
// kq_mainframe_wmainframe_docking.cpp.
class KQ_MainFrame_WMainFrame : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_WMainFrame(QWidget* parent = nullptr);
    ~KQ_MainFrame_WMainFrame() override;

    static QSharedPointer<KQ_MainFrame_WMainFrame> getInstance();

    // Sets the exit request, then close().
    void closeForExit();

    // The hosted widgets; the hooked ones may be null.
    KQ_Common_WTitleBar* titleBar() const { return m_titleBar; }
    KQ_Common_WPanel* topPanel() const { return m_topPanel; }
    KQ_MainFrame_WTabBar* tabBar() const { return m_tabBar; }
    KQ_MainFrame_WCenterWidget* centerWidget() const { return m_centerWidget; }
    KQ_MainFrame_WBottomBar* bottomBar() const { return m_bottomBar; }
    QWidget* personInfo() const { return m_personInfo; }
    QWidget* searchBar() const { return m_searchBar; }
    // The search results, built now if they were not yet (the first search builds them).
    QWidget* searchWidget();
    // The dial pad, built now if it was not yet.
    QWidget* dialWidget();
    QWidget* bogusWidget() const { return m_bogusWidget; }
    bool isDialWanted() const { return m_dialWanted; }

signals:
    void sigExit();
    void sigLogout();
    void sigMakeCall(QVariant number);
    void sigMainMenuTrigger(int command);
    void sigMainFrameMove(QPoint position);
    void sigShowHistoryMsg();
    void sigClearSearchBar();

public slots:
    void slotMove(QPoint moveDistance) override;
    void slotLogout();
    bool slotClose();
    void slotMainMenuTrigger(int command);
    void slotShowDialWidget(bool show);
    void slotSearchChange(QString text);
    void slotShowSetting(int page);
    void slotSetAwaysOnTop(bool on);
    void slotAnimationShow();
    void slotEnterBogusWidget();
    void slotLeaveBogusWidget();
    void slotUserStatusChanged(int oldState, int newState, int reason);

protected:
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void FrameMouseReleaseEvent(QMouseEvent* event, int edge) override;

private:
    void initUi();
    void initConnections();
    void applyEditionLayout();
    // The widest close type of the chat windows (-1 none, 6 call, 7 transfer, 8 unsent text).
    int getImCloseType();
    // true without a prompt for close type -1, else the activity prompt's answer.
    bool confirmImClose(int closeType, bool logout);
    // Places the bottom bar over the pseudo bottom bar, and the search results over the pages.
    void placeBottomBar();
    void placeSearchWidget();

    // Edge docking (kq_mainframe_wmainframe_docking.cpp).
    void createBogusWidget();
    void setTopmost(bool on, QWidget* other = nullptr);

    QVBoxLayout* m_mainLayout = nullptr;
    KQ_Common_WPanel* m_topPanel = nullptr;
    KQ_Common_WTitleBar* m_titleBar = nullptr;
    QWidget* m_personInfo = nullptr;
    QWidget* m_searchBar = nullptr;
    KQ_MainFrame_WTabBar* m_tabBar = nullptr;
    KQ_MainFrame_WCenterWidget* m_centerWidget = nullptr;
    QWidget* m_searchWidget = nullptr;
    KQ_MainFrame_WBottomBar* m_bottomBar = nullptr;
    KQ_Common_WSpacer* m_pseudoBottomBar = nullptr;
    QWidget* m_dialWidget = nullptr;
    QWidget* m_bogusWidget = nullptr;
    bool m_logoutRequest = false;
    bool m_exitRequest = false;
    QPoint m_lastDragPos;
    QPropertyAnimation* m_showAnimation = nullptr;
    QPropertyAnimation* m_hideAnimation = nullptr;
    bool m_dialWanted = false;
    QString m_windowTitle;
    bool m_slidOut = false;
    bool m_docked = false;
    bool m_firstHide = true;
};
