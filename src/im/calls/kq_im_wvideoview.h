#pragma once

#include "kq_common_qssvideowindow.h"
#include "zelq.h"

#include <QPointer>
#include <QRect>
#include <QSharedPointer>

class KQ_Common_Action;
class KQ_Common_Menu;
class KQ_IM_ControlState;
class KQ_IM_WDialWidget;
class KQ_IM_WFullVideoControl;
class KQ_IM_WLocalVideo;
class KQ_IM_WRemoteVideo;
class KQ_IM_WTitleVideo;
class KQ_IM_WVideoPicture;
class QPushButton;
class QTimer;

// The video window of a chat window's call: the peer's picture big and the own camera small (or
// swapped), a title strip, overlay buttons (swap, full screen, hide the small picture), a menu per
// picture, the full-screen bar and the dial pad. It shows itself exactly while the call carries
// video and gives the call controller the native windows the call service draws into.
class KQ_IM_WVideoView : public KQ_Common_QssVideoWindow
{
    Q_OBJECT

public:
    KQ_IM_WVideoView(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent = nullptr);
    ~KQ_IM_WVideoView() override;

    WId localWinId() const;
    WId remoteWinId() const;

    bool isFullScreenMode() const { return fullScreen; }
    bool localIsSmall() const { return m_localIsSmall; }
    KQ_IM_WLocalVideo* localVideo() const { return m_localVideo; }
    KQ_IM_WRemoteVideo* remoteVideo() const { return m_remoteVideo; }
    KQ_IM_WTitleVideo* titleStrip() const { return m_title; }
    KQ_IM_WFullVideoControl* fullBar() const { return m_fullBar; }
    KQ_IM_WDialWidget* dialPad() const { return m_dialPad; }
    // The pending hide of the overlay controls; null when none runs.
    QTimer* hideTimer() const;
    KQ_Common_Menu* localMenu() const { return m_localMenu; }
    KQ_Common_Menu* remoteMenu() const { return m_remoteMenu; }

signals:
    void sigCloseVideo();
    void sigTermCall();
    // A picture's menu is about to run (tests and the walk-through read it).
    void sigMenuAboutToRun(KQ_Common_Menu* menu);

public slots:
    void slotMove(QPoint movePoint) override;
    void slotScreenSize();
    void slotFullScreen();
    void slotNoramSrceen();
    void slotExchange();
    void slotControlLocal();
    void slotHideSmallVideo();
    void slotShowSmallVideo();
    void slotMenu(int iScreen, QPoint pt);
    void slotCallStateChanged();
    void slotCallSuccessfully(ulong callId);
    void slotShowExChangeControl();
    void slotShowOrHideDial();
    void slotDialWindowDeactivate();
    void slotDialButtonClicked(int key);
    void slotTimeOutHideWidget();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutPictures();
    void relayout();
    void showControls(bool shown, bool rearm);
    // Shows the window whole on its screen, above the other windows (its chat window among them).
    void showOnTop();
    void scheduleHide(bool atOnce);
    void updatePeerName();
    KQ_IM_WVideoPicture* smallPicture() const;
    bool isOverlayControl(QObject* o) const;

    QSharedPointer<KQ_IM_ControlState> m_state;
    bool connectedSeen = false;
    bool m_localIsSmall = true;
    bool fullScreen = false;
    // Where the normal window was before full screen: put back on the way out, also where no
    // window manager does it.
    QRect m_normalGeometry;
    KQ_IM_WTitleVideo* m_title;
    KQ_IM_WRemoteVideo* m_remoteVideo;
    KQ_IM_WLocalVideo* m_localVideo;
    KQ_IM_WFullVideoControl* m_fullBar;
    KQ_IM_WDialWidget* m_dialPad;
    bool dialClosedByDeactivation = false;
    QPushButton* m_exChangeWind;
    QPushButton* m_maxWin;
    QPushButton* m_hideLoaclVideo;
    KQ_Common_Menu* m_remoteMenu;
    KQ_Common_Menu* m_localMenu;
    KQ_Common_Action* m_hideSmallAction;
    KQ_Common_Action* m_exchangeAction;
    KQ_Common_Action* m_fullScreenAction;
    KQ_Common_Action* m_normalScreenAction;
    KQ_Common_Action* m_showSmallAction;
    KQ_Common_Action* m_closeVideoAction;
    QPointer<QTimer> m_hideTimer;
};
