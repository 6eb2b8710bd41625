/*
 * Keeps the video window in step with the shared call state: slotCallStateChanged reads m_state
 * and from it sets the pictures, the full-screen bar, the title and whether the window shows at
 * all. Two flags, fullScreen and m_localIsSmall, decide the whole layout, so code that changes one
 * of them calls relayout afterwards. showControls brings up the overlay controls and a 5 s timer
 * takes them away again, both driven by an event filter on the pictures and on the controls
 * themselves. The dial pad is a window of its own and reports its loss of focus back here.
 */
#include "kq_im_wvideoview.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_common_widgetgeometry.h"
#include "kq_im_controlstate.h"
#include "kq_im_peername.h"
#include "kq_im_wdialwidget.h"
#include "kq_im_wfullvideocontrol.h"
#include "kq_im_wlocalvideo.h"
#include "kq_im_wremotevideo.h"
#include "kq_im_wtitlevideo.h"
#include "xs_call.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const char* const kVideoViewStyleSheet = ":/qss/kq_im_wvideoview.qss";

// An id selector in a Qt style sheet matches the object name given here, so a rename has to be
// made in both places.
QPushButton* overlayButton(QWidget* parent, const char* name, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFlat(true);
    b->setCheckable(checkable);
    // Native, so that they stay above the pictures' native windows.
    b->setAttribute(Qt::WA_NativeWindow);
    return b;
}

// isVisible is also false for a child of a hidden window, so a request to show still goes through
// then and takes effect once the window shows.
void setShown(QWidget* w, bool shown)
{
    if (w->isVisible() != shown)
        w->setVisible(shown);
}

} // namespace

KQ_IM_WVideoView::KQ_IM_WVideoView(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent)
    : KQ_Common_QssVideoWindow(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("KQ_IM_WVideoView"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setBorderResizable(true, 10);
    setContentsMargins(10, 10, 10, 10);

    m_title = new KQ_IM_WTitleVideo(this);
    m_title->setAttribute(Qt::WA_NativeWindow);
    m_remoteVideo = new KQ_IM_WRemoteVideo(this);
    m_localVideo = new KQ_IM_WLocalVideo(this);
    m_fullBar = new KQ_IM_WFullVideoControl(state, this);
    m_fullBar->setAttribute(Qt::WA_NativeWindow);
    m_fullBar->hide();
    m_exChangeWind = overlayButton(this, "m_exChangeWind", false);
    m_maxWin = overlayButton(this, "m_maxWin", true);
    m_hideLoaclVideo = overlayButton(this, "m_hideLoaclVideo", true);
    // Checked means that the small picture is showing, which is how the window starts.
    m_hideLoaclVideo->setChecked(true);
    // No parent: the pad is a top-level window that can lie outside this one and lose activation
    // by itself. Qt does not delete it along with this window, so the destructor does.
    m_dialPad = new KQ_IM_WDialWidget(nullptr);
    m_dialPad->hide();

    m_remoteMenu = new KQ_Common_Menu(this);
    m_remoteMenu->setObjectName(QStringLiteral("m_remoteMenu"));
    m_localMenu = new KQ_Common_Menu(this);
    m_localMenu->setObjectName(QStringLiteral("m_localMenu"));
    m_hideSmallAction = new KQ_Common_Action(tr("隐藏本方画面"), this);
    m_exchangeAction = new KQ_Common_Action(tr("切换成大视频"), this);
    m_fullScreenAction = new KQ_Common_Action(tr("全屏显示"), this);
    m_normalScreenAction = new KQ_Common_Action(tr("退出全屏"), this);
    m_showSmallAction = new KQ_Common_Action(tr("显示本方画面"), this);
    m_closeVideoAction = new KQ_Common_Action(tr("退出视频"), this);
    m_hideSmallAction->setObjectName(QStringLiteral("m_hideSmallAction"));
    m_exchangeAction->setObjectName(QStringLiteral("m_exchangeAction"));
    m_fullScreenAction->setObjectName(QStringLiteral("m_fullScreenAction"));
    m_normalScreenAction->setObjectName(QStringLiteral("m_normalScreenAction"));
    m_showSmallAction->setObjectName(QStringLiteral("m_showSmallAction"));
    m_closeVideoAction->setObjectName(QStringLiteral("m_closeVideoAction"));
    m_normalScreenAction->setVisible(false);
    m_showSmallAction->setVisible(false);
    // One action sits in both menus, so making it invisible takes it out of both at once. Its
    // counterpart, which shows the picture again, is only in the big picture's menu, since a
    // hidden small picture cannot be clicked.
    m_localMenu->addAction(m_hideSmallAction);
    m_localMenu->addAction(m_exchangeAction);
    m_remoteMenu->addAction(m_fullScreenAction);
    m_remoteMenu->addAction(m_normalScreenAction);
    m_remoteMenu->addAction(m_hideSmallAction);
    m_remoteMenu->addAction(m_showSmallAction);
    m_remoteMenu->addAction(m_closeVideoAction);
    m_exChangeWind->setToolTip(tr("切换成大视频"));
    m_maxWin->setToolTip(tr("全屏显示"));
    m_hideLoaclVideo->setToolTip(tr("隐藏本方画面"));

    // Mouse events over a child go to the child, and so do its enter and leave events; the filter
    // is how this window gets to see them.
    for (QWidget* w : {static_cast<QWidget*>(m_localVideo), static_cast<QWidget*>(m_remoteVideo),
                       static_cast<QWidget*>(m_fullBar), static_cast<QWidget*>(m_exChangeWind),
                       static_cast<QWidget*>(m_maxWin), static_cast<QWidget*>(m_hideLoaclVideo)})
        w->installEventFilter(this);
    // Top to bottom: bar, swap, full screen, hide, peer, own picture.
    for (QWidget* w : {static_cast<QWidget*>(m_localVideo), static_cast<QWidget*>(m_remoteVideo),
                       static_cast<QWidget*>(m_hideLoaclVideo), static_cast<QWidget*>(m_maxWin),
                       static_cast<QWidget*>(m_exChangeWind), static_cast<QWidget*>(m_fullBar)})
        w->raise();

    connect(m_title, &KQ_IM_WTitleVideo::sigVideoMove, this, &KQ_IM_WVideoView::slotMove);
    for (KQ_IM_WVideoPicture* picture : {static_cast<KQ_IM_WVideoPicture*>(m_localVideo),
                                         static_cast<KQ_IM_WVideoPicture*>(m_remoteVideo)}) {
        connect(picture, &KQ_IM_WVideoPicture::sigVideoMove, this, &KQ_IM_WVideoView::slotMove);
        connect(picture, &KQ_IM_WVideoPicture::sigMenu, this, &KQ_IM_WVideoView::slotMenu);
    }
    // clicked comes from the user and not from setChecked, so the slots can correct the check
    // state without being called again by it.
    connect(m_maxWin, &QPushButton::clicked, this, &KQ_IM_WVideoView::slotScreenSize);
    connect(m_exChangeWind, &QPushButton::clicked, this, &KQ_IM_WVideoView::slotExchange);
    connect(m_hideLoaclVideo, &QPushButton::clicked, this, &KQ_IM_WVideoView::slotControlLocal);
    connect(m_fullBar, &KQ_IM_WFullVideoControl::sigTermCall, this, &KQ_IM_WVideoView::sigTermCall);
    connect(m_fullBar, &KQ_IM_WFullVideoControl::sigDialBtnClick, this, &KQ_IM_WVideoView::slotShowOrHideDial);
    connect(m_dialPad, &KQ_IM_WDialWidget::sigDialButtonClicked, this, &KQ_IM_WVideoView::slotDialButtonClicked);
    connect(m_dialPad, &KQ_IM_WDialWidget::sigWindowDeactivate, this, &KQ_IM_WVideoView::slotDialWindowDeactivate);
    connect(m_title, &KQ_IM_WTitleVideo::sigCloseVideo, this, &KQ_IM_WVideoView::sigCloseVideo);
    connect(m_hideSmallAction, &QAction::triggered, this, &KQ_IM_WVideoView::slotHideSmallVideo);
    connect(m_exchangeAction, &QAction::triggered, this, &KQ_IM_WVideoView::slotExchange);
    connect(m_fullScreenAction, &QAction::triggered, this, &KQ_IM_WVideoView::slotFullScreen);
    connect(m_normalScreenAction, &QAction::triggered, this, &KQ_IM_WVideoView::slotNoramSrceen);
    connect(m_showSmallAction, &QAction::triggered, this, &KQ_IM_WVideoView::slotShowSmallVideo);
    connect(m_closeVideoAction, &QAction::triggered, this, &KQ_IM_WVideoView::sigCloseVideo);

    setStyleSheet(readTextFile(QString::fromLatin1(kVideoViewStyleSheet)));
    setWindowTitle(tr("视频"));
    // Its border resizes it: no smaller than the own picture in the corner of the peer's and the
    // title strip above them, or the window shrinks to a dot that shows and offers nothing.
    setMinimumSize(320, 240);
    resize(640, 480);
    // Qt holds back the resize event of a window that is not shown yet, so the first layout is
    // asked for here.
    relayout();
}

KQ_IM_WVideoView::~KQ_IM_WVideoView()
{
    delete m_dialPad;
    m_state.reset();
}

QTimer* KQ_IM_WVideoView::hideTimer() const
{
    return m_hideTimer.data();
}

// Asking for winId makes the native window if there is none yet. Qt can give a widget a new id
// later, for instance when it is reparented, so read it again rather than keep it for long.
WId KQ_IM_WVideoView::localWinId() const
{
    return m_localVideo->winId();
}

WId KQ_IM_WVideoView::remoteWinId() const
{
    return m_remoteVideo->winId();
}

KQ_IM_WVideoPicture* KQ_IM_WVideoView::smallPicture() const
{
    return m_localIsSmall ? static_cast<KQ_IM_WVideoPicture*>(m_localVideo)
                          : static_cast<KQ_IM_WVideoPicture*>(m_remoteVideo);
}

// Places both pictures from the window's size and the two flags. At 640 x 480 in the normal window
// the big one gets (1, 26) with 638 x 453, below the title strip, and the small one (498, 373)
// with 140 x 105, in the lower right corner. In full screen at 1920 x 1080 they get (1, 1) with
// 1918 x 1078 and (1598, 838) with 320 x 240.
void KQ_IM_WVideoView::layoutPictures()
{
    KQ_IM_WVideoPicture* big = m_localIsSmall ? static_cast<KQ_IM_WVideoPicture*>(m_remoteVideo)
                                              : static_cast<KQ_IM_WVideoPicture*>(m_localVideo);
    KQ_IM_WVideoPicture* small = smallPicture();
    // After a swap the new big picture would otherwise cover the small one. Only the order of
    // these two changes; both stay below the overlay controls raised in the constructor.
    big->stackUnder(small);
    const int W = width();
    const int H = height();
    if (fullScreen) {
        big->setGeometry(1, 1, W - 2, H - 2);
        small->setGeometry(W - 322, H - 242, 320, 240);
        big->setMode(2);
        small->setMode(3);
    } else {
        big->setGeometry(1, 26, W - 2, H - 27);
        small->setGeometry(W - 142, H - 107, 140, 105);
        big->setMode(0);
        small->setMode(1);
    }
}

void KQ_IM_WVideoView::relayout()
{
    layoutPictures();
    const int W = width();
    const int H = height();
    if (fullScreen) {
        m_maxWin->move(W - m_maxWin->width() - 1, 1);
        m_hideLoaclVideo->move(m_maxWin->x() - m_hideLoaclVideo->width(), 1);
        m_hideLoaclVideo->setProperty("HideSmallVideo", QStringLiteral("full"));
        // One pixel inside the small picture's corner: at 1920 x 1080 the picture starts at (1598,
        // 838) and the button at (1599, 839).
        m_exChangeWind->move(W - 321, H - 241);
    } else {
        m_title->setGeometry(1, 1, W - 2, m_title->height());
        m_maxWin->move(W - m_maxWin->width() - 10, 34);
        m_hideLoaclVideo->move(m_maxWin->x() - 4 - m_hideLoaclVideo->width(), 34);
        m_hideLoaclVideo->setProperty("HideSmallVideo", QStringLiteral("nomarl"));
        m_exChangeWind->move(W - 141, H - 106);
    }
    // Qt does not evaluate a style rule on a dynamic property again when the property changes, so
    // the sheet is applied anew to this button, after HideSmallVideo has been set.
    applyQssFile(QString::fromLatin1(kVideoViewStyleSheet), m_hideLoaclVideo);
}

void KQ_IM_WVideoView::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssVideoWindow::resizeEvent(event);
    relayout();
}

void KQ_IM_WVideoView::slotMove(QPoint movePoint)
{
    if (fullScreen)
        return;
    move(offsetWidgetPos(this, movePoint.x(), movePoint.y()));
}

void KQ_IM_WVideoView::slotScreenSize()
{
    // The button is checkable and has already toggled when clicked arrives, so its state is the
    // wanted mode, not the present one.
    if (m_maxWin->isChecked())
        slotFullScreen();
    else
        slotNoramSrceen();
}

void KQ_IM_WVideoView::slotFullScreen()
{
    m_maxWin->setChecked(true);
    m_maxWin->setToolTip(tr("退出全屏"));
    m_fullScreenAction->setVisible(false);
    m_normalScreenAction->setVisible(true);
    m_title->hide();
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    // The centring needs the bar's final width, hence adjustSize first. It goes by the screen's
    // width because the window is not that wide yet: a bar of 600 on a screen of 1920 starts at
    // 660.
    m_fullBar->adjustSize();
    m_fullBar->move(screenWidth / 2 - m_fullBar->width() / 2, 0);
    showControls(false, false);
    // Only on the way in from the normal window: a second call in full screen would store the
    // screen's geometry, and leaving would then restore that.
    if (!fullScreen)
        m_normalGeometry = geometry();
    // Set before the geometry changes below, so that the resize events they cause are laid out for
    // full screen.
    fullScreen = true;
    activateWindow();
    // The full-screen state is the window manager's to carry out; where none runs the window
    // would stay as it was under a full-screen layout. Covering the screen first is the same
    // result (a change of geometry after the state would end it).
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    raise();
    relayout();
}

void KQ_IM_WVideoView::slotNoramSrceen()
{
    // Cleared first, so that the resizes below already use the normal layout.
    fullScreen = false;
    m_maxWin->setChecked(false);
    m_maxWin->setToolTip(tr("全屏显示"));
    m_normalScreenAction->setVisible(false);
    m_fullBar->hide();
    m_fullScreenAction->setVisible(true);
    m_title->show();
    m_maxWin->show();
    if (m_dialPad->isVisible())
        m_dialPad->hide();
    showNormal();
    if (m_normalGeometry.isValid())
        setGeometry(m_normalGeometry);
    relayout();
    // No hide may stay pending, since the next line hides the overlay controls at once. They stay
    // away until the mouse or the call brings them back, or a queued slotShowExChangeControl shows
    // the swap button.
    delete m_hideTimer;
    slotTimeOutHideWidget();
}

void KQ_IM_WVideoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_state && m_state->callState == EN_CALL_STATE_CONNECTED) {
        if (fullScreen)
            slotNoramSrceen();
        else
            slotFullScreen();
        // Both mode switches end with the swap button hidden; queued, this runs after the handler
        // has returned and shows it again. The slot is called by its name, so a different spelling
        // would fail only at run time.
        QMetaObject::invokeMethod(this, "slotShowExChangeControl", Qt::QueuedConnection);
        return;
    }
    KQ_Common_QssVideoWindow::mouseDoubleClickEvent(event);
}

void KQ_IM_WVideoView::keyPressEvent(QKeyEvent* event)
{
    // Escape counts in full screen alone; in the normal window the base class gets the key.
    if (event->key() == Qt::Key_Escape && fullScreen) {
        slotNoramSrceen();
        QMetaObject::invokeMethod(this, "slotShowExChangeControl", Qt::QueuedConnection);
        return;
    }
    KQ_Common_QssVideoWindow::keyPressEvent(event);
}

// Hides whichever picture is small, which after a swap is the peer's, and takes the menu actions,
// the check state and the tooltip along so that they agree with it.
void KQ_IM_WVideoView::slotHideSmallVideo()
{
    smallPicture()->hide();
    m_exChangeWind->hide();
    m_hideSmallAction->setVisible(false);
    m_showSmallAction->setVisible(true);
    m_hideLoaclVideo->setChecked(false);
    m_hideLoaclVideo->setToolTip(tr("显示本方画面"));
}

void KQ_IM_WVideoView::slotShowSmallVideo()
{
    smallPicture()->show();
    m_exChangeWind->show();
    m_showSmallAction->setVisible(false);
    m_hideSmallAction->setVisible(true);
    m_hideLoaclVideo->setChecked(true);
    m_hideLoaclVideo->setToolTip(tr("隐藏本方画面"));
}

void KQ_IM_WVideoView::slotControlLocal()
{
    // The small picture itself decides: the swap button also hides with the other overlays.
    if (smallPicture()->isVisible())
        slotHideSmallVideo();
    else
        slotShowSmallVideo();
}

// A swap changes place, size and mode, not the widgets: each side keeps its native window, so the
// ids from localWinId and remoteWinId go on meaning the same side.
void KQ_IM_WVideoView::slotExchange()
{
    m_localIsSmall = !m_localIsSmall;
    relayout();
}

void KQ_IM_WVideoView::slotShowExChangeControl()
{
    if (smallPicture()->isVisible())
        m_exChangeWind->show();
}

// The menus go by size, not by side: the small picture has m_localMenu, the big one m_remoteMenu.
// After a swap m_localIsSmall is false, so a right click on the own camera (iScreen 0), which is
// now big, gives m_remoteMenu. An iScreen other than 0 or 1 gives no menu.
void KQ_IM_WVideoView::slotMenu(int iScreen, QPoint pt)
{
    if (!m_state || m_state->callState != EN_CALL_STATE_CONNECTED)
        return;
    KQ_Common_Menu* menu = nullptr;
    if (iScreen == 0)
        menu = m_localIsSmall ? m_localMenu : m_remoteMenu;
    else if (iScreen == 1)
        menu = m_localIsSmall ? m_remoteMenu : m_localMenu;
    if (!menu)
        return;
    emit sigMenuAboutToRun(menu);
    // exec runs an event loop of its own until the menu closes, so the call can end or change its
    // state meanwhile; code added after it cannot rely on the check above.
    menu->exec(pt);
}

bool KQ_IM_WVideoView::isOverlayControl(QObject* o) const
{
    return o == m_fullBar || o == m_exChangeWind || o == m_maxWin || o == m_hideLoaclVideo;
}

// Cancels the pending hide in every case. With rearm a new 5 s begins; without it the controls
// stay, which hovering needs: entering a control calls this with rearm false, and leaving it
// schedules the hide.
void KQ_IM_WVideoView::showControls(bool shown, bool rearm)
{
    delete m_hideTimer;
    if (fullScreen)
        setShown(m_fullBar, shown);
    else
        setShown(m_fullBar, false);
    setShown(m_maxWin, shown);
    setShown(m_hideLoaclVideo, shown);
    // The swap button belongs to the small picture: none while it is hidden.
    setShown(m_exChangeWind, shown && smallPicture()->isVisible());
    if (shown && rearm)
        scheduleHide(false);
}

// Deleting the old timer keeps at most one hide pending, counted from the latest call. m_hideTimer
// is a QPointer and turns null when its timer is deleted, so a further delete acts on null.
void KQ_IM_WVideoView::scheduleHide(bool atOnce)
{
    delete m_hideTimer;
    if (atOnce) {
        slotTimeOutHideWidget();
        return;
    }
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer.data(), &QTimer::timeout, this, &KQ_IM_WVideoView::slotTimeOutHideWidget);
    m_hideTimer->start(5000);
}

void KQ_IM_WVideoView::slotTimeOutHideWidget()
{
    for (QWidget* w : {static_cast<QWidget*>(m_fullBar), static_cast<QWidget*>(m_exChangeWind),
                       static_cast<QWidget*>(m_maxWin), static_cast<QWidget*>(m_hideLoaclVideo)}) {
        if (w->isVisible())
            w->hide();
    }
    qDebug() << "KQ_IM_WVideoView::slotTimeOutHideWidget" << m_fullBar->size() << m_exChangeWind->size()
             << m_maxWin->size() << m_hideLoaclVideo->size();
}

bool KQ_IM_WVideoView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // While the bar is hidden, a move whose position lies in the bar's rows, across the full
        // width of the window, brings the controls up for 5 s. In the normal window showControls
        // never shows the bar, so each such move starts the 5 s anew; in full screen further moves
        // change nothing until the bar has gone again.
        if (!m_fullBar->isVisible()) {
            const QRect bar = m_fullBar->geometry();
            const QRect band(0, bar.top(), width(), bar.height());
            if (band.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                showControls(true, true);
        }
        break;
    case QEvent::Enter:
        if (isOverlayControl(watched))
            showControls(true, false);
        break;
    case QEvent::Leave:
        if (isOverlayControl(watched))
            scheduleHide(false);
        break;
    default:
        break;
    }
    // The filter only watches: what it returns is the base class's answer, so the pictures and
    // buttons still get their events.
    return KQ_Common_QssVideoWindow::eventFilter(watched, event);
}

void KQ_IM_WVideoView::slotShowOrHideDial()
{
    // The pad is a top-level window and needs screen coordinates. It opens below the dial button
    // and overlaps the bar's lower edge by 10 pixels.
    m_dialPad->move(mapToGlobal(QPoint(m_fullBar->x() + m_fullBar->dialButtonX(),
                                       m_fullBar->y() + m_fullBar->height() - 10)));
    if (dialClosedByDeactivation) {
        // The click that closed the pad by taking its focus must not open it again.
        dialClosedByDeactivation = false;
        m_dialPad->clearNumber();
        return;
    }
    m_dialPad->show();
    m_dialPad->clearNumber();
}

void KQ_IM_WVideoView::slotDialWindowDeactivate()
{
    // A press on the dial button takes the pad's focus before the button's own click arrives. So
    // the pad is hidden here and the flag set, and slotShowOrHideDial uses the flag up instead of
    // opening the pad. When the focus goes elsewhere no such click follows, so the button is
    // unchecked here.
    if (m_fullBar->isCursorOnDialButton()) {
        dialClosedByDeactivation = true;
        m_dialPad->hide();
        return;
    }
    m_fullBar->uncheckDialButton();
    dialClosedByDeactivation = false;
    m_dialPad->hide();
}

void KQ_IM_WVideoView::slotDialButtonClicked(int key)
{
    // Looked up afresh for each key, since the call may have ended while the pad was open; with no
    // service, state or call the key is dropped.
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service && m_state ? service->getCall(m_state->callId) : XS_CallCallSP();
    if (call)
        call->sendDtmf(key);
}

void KQ_IM_WVideoView::updatePeerName()
{
    if (!m_state)
        return;
    const QString name = peerDisplayName(*m_state);
    // Without a name the title keeps what it showed before.
    if (!name.isEmpty())
        m_title->setTitle(name);
}

void KQ_IM_WVideoView::slotCallSuccessfully(ulong callId)
{
    m_fullBar->slotCallSuccessfully(callId);
    updatePeerName();
}

// Works from what m_state holds now, not from a change passed in, so it can run several times for
// one state. The media mode is judged last, whatever the state: 2 (video) shows the window, any
// other value hides it.
void KQ_IM_WVideoView::slotCallStateChanged()
{
    if (!m_state)
        return;
    switch (m_state->callState) {
    case EN_CALL_STATE_IDLE:
    case EN_CALL_STATE_TERMINATED:
        // An ended call puts the pictures and the size back for the next one: both pictures shown,
        // the peer's waiting, the normal window, the own camera small. Full screen is left here,
        // before the window may be hidden below.
        m_fullBar->slotCallTermed(m_state->endReason);
        if (m_localVideo->isHidden())
            m_localVideo->show();
        m_localVideo->setNoCamera(false);
        if (m_remoteVideo->isHidden())
            m_remoteVideo->show();
        m_remoteVideo->setWaiting(true);
        if (fullScreen)
            slotNoramSrceen();
        if (!m_localIsSmall) {
            m_localIsSmall = true;
            relayout();
        }
        break;
    case EN_CALL_STATE_CALLING:
        m_fullBar->resetForCall(m_state->callId);
        updatePeerName();
        for (QWidget* w : {static_cast<QWidget*>(m_exChangeWind), static_cast<QWidget*>(m_maxWin),
                           static_cast<QWidget*>(m_hideLoaclVideo), static_cast<QWidget*>(m_fullBar)})
            w->hide();
        if (fullScreen)
            showControls(true, false);
        connectedSeen = false;
        m_remoteVideo->setWaiting(true);
        break;
    case EN_CALL_STATE_CONNECTED:
        // The first pass in this state informs the bar and refreshes the name. Further passes redo
        // only the video part below, until a new EN_CALL_STATE_CALLING clears the flag.
        if (!connectedSeen) {
            slotCallSuccessfully(m_state->callId);
            connectedSeen = true;
        }
        if (m_state->mediaMode == 2) {
            showControls(true, true);
            const XS_CallServiceSP service = XS_CallFactory::getService();
            // A missing camera or call service marks the own picture alone; the peer's picture
            // stops waiting all the same.
            if (!service || service->getVideoDevices().isEmpty())
                m_localVideo->setNoCamera(true);
            else
                m_localVideo->setPreviewActive();
            m_remoteVideo->setWaiting(false);
        }
        break;
    // The control strip under this window cannot be seen: the title says the peer holds.
    case EN_CALL_STATE_HELD:
        m_title->setHeld(true);
        break;
    case EN_CALL_STATE_RESUMED:
        m_title->setHeld(false);
        break;
    default:
        break;
    }
    if (m_state->mediaMode == 2) {
        // Only a hidden window is placed: one already on view stays where the user dragged it,
        // however often the state is reported.
        if (!isVisible())
            showOnTop();
    } else {
        hide();
    }
}

void KQ_IM_WVideoView::showOnTop()
{
    // screenAt gives null when the window's centre lies on no screen, as after a monitor was
    // unplugged; the primary screen then counts. A frame that does not touch the available area at
    // all is centred there before movedInside gets it.
    const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect bounds = screen->availableGeometry();
        QRect place = frameGeometry();
        if (!place.intersects(bounds))
            place.moveCenter(bounds.center());
        move(movedInside(place, bounds).topLeft());
    }
    show();
    // Made before its chat window, it would stay under it where no window manager stacks it.
    raise();
    activateWindow();
}
