/*
 * Runs one chat window: its title and tool bars, call panels, message view, input area and
 * pop-ups. The parts send signals to this window's slots, the slots change the shared control
 * state, and refreshLayout then derives from that state which panels show, so a change of state
 * has to come before the refresh. Calls go through the call control object, whose results come
 * back as signals. A window merged into a container doesn't close, maximise, minimise or move
 * itself but emits a request signal for it. A one-to-one chat can turn into a multi-party chat in
 * place, keeping the window and swapping its id, key and attendee panel.
 */
#include "kq_im_wimwidget.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_winputgroupname.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_widgetmagnet.h"
#include "kq_common_wpanel.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_fastreplymenu.h"
#include "kq_im_picturemsg.h"
#include "kq_im_makeimwidgetkey.h"
#include "kq_im_modalseam.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wdialwidget.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfastreplylist.h"
#include "kq_im_wfontwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wsmsmodewidget.h"
#include "kq_im_wtipview.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wtoolbar.h"
#include "kq_im_wvideocontrolview.h"
#include "kq_im_wvideoview.h"
#include "kq_model_callstate.h"
#include "kq_model_uisetting.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_group.h"

#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The full area of the primary screen, task bar included. Without a screen object a 1024 x 768
// area stands in, so the placing arithmetic still has numbers to work with.
QRect primaryScreenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// Fills the control state before initUi runs, because initUi picks its connections by chat kind
// and id and hands the state to the attendee and video views. A null param is allowed and gives
// the defaults. A call asked for in param is not started here: the media mode starts at 0, and
// slotChangeParam is the way to start one.
KQ_IM_WIMWidget::KQ_IM_WIMWidget(IMParam* param, QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // Has to live to the end of the constructor, since p refers to it when param is null.
    const IMParam defaults;
    const IMParam& p = param ? *param : defaults;
    m_controlState = QSharedPointer<KQ_IM_ControlState>(new KQ_IM_ControlState(nullptr));
    KQ_IM_ControlState& state = *m_controlState;
    state.windowMode = p.windowMode;
    state.strangerTipShown = p.showStrangerTip;
    state.chatKind = p.chatKind;
    state.mediaMode = 0;
    state.id = p.id;
    state.number = p.number;
    state.displayNumber = p.displayNumber;
    // The invalid id means that no call belongs to this window. startAudioCall refuses to start
    // while the id is anything else.
    state.callId = ZELQ_INVALID_ID;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        state.contactId = contacts->findContactId(p.id);

    initUi();
    // The invite button of a multi-party chat was disabled while the chairmanship was unknown;
    // a window that opens in its final mode never switches modes, so the tool bar takes it now.
    if (state.chatKind == EN_CHAT_KIND_MULTI)
        m_toolBar->updateModeButtons();
    // Comes before refreshLayout, which ends in fitToContent and may adjust the size again.
    resize(DefaultWidth, DefaultHeight);

    refreshLayout();
    // Focus given to the window lands in the input field, so typing works as soon as the window is
    // activated.
    setFocusProxy(m_inputWidget);
    m_inputWidget->takeFocus();
    // Lets eventFilter see the key presses that go to the input field, which takes the focus and
    // so gets them before the window does.
    m_inputWidget->installEventFilter(this);
    slotSetWindowTitleName();
    setResizableByMouseDrag(!state.merged);

    // m_chatSession was set by initUi. This is the connection that connectMembersToTitle takes off
    // again before it puts another session in its place.
    if (state.chatKind == EN_CHAT_KIND_MULTI && m_chatSession)
        connect(m_chatSession.data(), SIGNAL(sigMembersUpdated(QStringList,QStringList)), m_titleBar,
                SLOT(slotMembersUpdated(QStringList,QStringList)));
}

// Ends a running call first, then deletes what has no parent to do it: the video window, the fast
// reply menu and list, and the dial pad. The dial pad may have become a child of this window in
// slotChangeDialParent; deleting it by hand is still right, as a deleted widget leaves its
// parent's child list.
KQ_IM_WIMWidget::~KQ_IM_WIMWidget()
{
    // A call still running goes with the window.
    if (m_controlState->mediaMode != 0) {
        // Cuts the signals of the control state before the call is ended, so the state changes
        // this causes no longer reach refreshLayout or the panels of a window that is being taken
        // down.
        m_controlState->disconnect();
        if (m_callControl)
            m_callControl->slotTermCall();
    }
    if (m_videoView) {
        m_videoView->close();
        delete m_videoView;
    }
    delete m_fastmenu;
    delete m_wFastReplyList;
    delete m_dialWidget;
}

// The caller's copy shares the same state object, so its changes show in this window, and it keeps
// the state alive after the window is gone.
QSharedPointer<KQ_IM_ControlState> KQ_IM_WIMWidget::getControlState() const
{
    return m_controlState;
}

// Built afresh from the present state on each call, so the key changes when the chat kind, id or
// number does. becomeMultiChat therefore emits sigWidgetKeyChanged after such a change.
QString KQ_IM_WIMWidget::widgetKey() const
{
    return makeImWidgetKey(m_controlState->chatKind, m_controlState->id, m_controlState->number);
}

// Creates the parts, lays them out, sets up what depends on the chat kind and connects last,
// because initConnections uses nearly all of the widgets without checking them for null.
void KQ_IM_WIMWidget::initUi()
{
    KQ_IM_ControlState& state = *m_controlState;
    setObjectName(QStringLiteral("KQ_IM_WIMWidget"));
    // With window context Escape works wherever the focus is inside the window, including the
    // input field.
    m_escShortcut = new QShortcut(QKeySequence(QStringLiteral("Esc")), this);
    m_escShortcut->setContext(Qt::WindowShortcut);

    // Starts without a parent. slotChangeDialParent later makes it a child of this window or a
    // free window, depending on the window mode.
    m_dialWidget = new KQ_IM_WDialWidget(nullptr);
    m_dialWidget->hide();
    m_attendeeView = KQ_IM_WAttendeeView::create(m_controlState, this);
    m_callControl = new KQ_IM_CallControl(this);
    m_wBluePanel = new KQ_Common_WPanel(this, 2);
    m_wBluePanel->setObjectName(QStringLiteral("m_wBluePanel"));
    m_wBluePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleBar = new KQ_IM_WTitleBar(this);
    m_toolBar = new KQ_IM_WToolBar(this);
    m_audioControlView = new KQ_IM_WAudioControlView(this);
    m_videoControlView = new KQ_IM_WVideoControlView(this);
    m_strangerTipView = new KQ_IM_WTipView(this);
    m_netTipView = new KQ_IM_WTipView(this);

    // The video window needs its native areas before a call can draw into them: asking for them
    // makes them without showing the window.
    m_videoView = new KQ_IM_WVideoView(m_controlState, nullptr);
    m_callControl->setVideoWindows(m_videoView->localWinId(), m_videoView->remoteWinId());

    // The message view comes from a factory found by name. Without the factory m_messageView has
    // nothing assigned here, which is why its later uses test the pointer first.
    m_viewFactory = KQ_Common_MVDFactory::findObject(QStringLiteral("imViewFactory"));
    if (m_viewFactory)
        m_messageView = m_viewFactory->createCompsiteView(this);

    m_fontWidget = new KQ_IM_WFontWidget(this);
    m_faceExpress = new KQ_IM_WFaceExpress(this);
    m_inputToolBar = new KQ_IM_WInputToolBar(this);
    m_inputWidget = new KQ_IM_WInputWidget(this);
    m_smsModeWidget = new KQ_IM_WSmsModeWidget(this);

    m_wBluePanel->layout()->addWidget(m_titleBar);
    m_wBluePanel->layout()->addWidget(m_toolBar);

    // The order of the calls is the order on screen from top to bottom. The face picker is left
    // out on purpose of placement: toggleEmoticonPicker moves it to a global position instead.
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addWidget(m_wBluePanel);
    m_mainLayout->addWidget(m_audioControlView);
    m_mainLayout->addWidget(m_videoControlView);
    m_mainLayout->addWidget(m_strangerTipView);
    m_mainLayout->addWidget(m_attendeeView);
    m_mainLayout->addWidget(m_netTipView);
    // The stretch of 1 gives the spare height to the messages; the other rows have no stretch of
    // their own.
    if (m_messageView)
        m_mainLayout->addWidget(m_messageView, 1);
    m_mainLayout->addWidget(m_fontWidget);
    m_mainLayout->addWidget(m_smsModeWidget);
    m_mainLayout->addWidget(m_inputToolBar);
    m_mainLayout->addWidget(m_inputWidget);
    // The same 20 px are taken off and added in slotSetVideoPopuPos and slotMove when they work
    // out the visible edge of a free window, so a change here has to be made there too.
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setAlignment(Qt::AlignCenter);

    m_netTipView->hide();
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (state.chatKind == EN_CHAT_KIND_SINGLE) {
        m_attendeeView->hide();
    } else if (state.chatKind == EN_CHAT_KIND_MULTI) {
        if (im) {
            connect(im.data(), &XS_ImService::sigExitTempGroup, this, &KQ_IM_WIMWidget::slotExitTempGroup);
            m_chatSession = im->getUnifiedChat(state.id);
        }
        // The user's chairmanship is not known yet.
        m_toolBar->disableAll();
    } else if (state.chatKind == EN_CHAT_KIND_GROUP) {
        // The group signals carry a group id, and slotGroupDismissed compares it with this
        // window's id before it closes anything.
        if (const XS_GroupServiceSP groups = XS_GroupFactory::getService()) {
            connect(groups.data(), &XS_GroupService::sigGroupDismissed, this, &KQ_IM_WIMWidget::slotGroupDismissed);
            connect(groups.data(), &XS_GroupService::sigMemberRemoved, this, &KQ_IM_WIMWidget::slotMemberRemoved);
        }
    }

    m_fastmenu = new KQ_IM_FastreplyMenu(nullptr);
    m_fastmenu->setObjectName(QStringLiteral("m_fastmenu"));
    m_wFastReplyList = new KQ_IM_WFastReplyList(nullptr);
    m_wFastReplyList->setObjectName(QStringLiteral("m_wFastReplyList"));
    m_netTipView->setTipText(tr("网络异常，请稍后再试！"));

    initConnections();
    QMetaObject::connectSlotsByName(this);
    repolishWidget(this);
}

// Wires three routes: the bars' requests into this window's slots, the control state's changes out
// to the call panels and refreshLayout, and the traffic between the call panels and the call
// control. Runs once, from initUi; the attendee panel's part is repeated in rebuildAttendeeView
// whenever that panel is replaced.
void KQ_IM_WIMWidget::initConnections()
{
    KQ_IM_ControlState* state = m_controlState.data();
    connect(m_wBluePanel, &KQ_Common_WPanel::sigMove, this, &KQ_IM_WIMWidget::slotMove);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigMerge, this, &KQ_IM_WIMWidget::slotMergeImWidget);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigMin, this, &KQ_IM_WIMWidget::slotShowMinimized);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigMax, this, &KQ_IM_WIMWidget::slotShowMax);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigNormal, this, &KQ_IM_WIMWidget::slotShowNormal);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigClose, this, &KQ_IM_WIMWidget::slotCloseImWidget);
    connect(m_titleBar, &KQ_IM_WTitleBar::sigTitleChange, this, &KQ_IM_WIMWidget::slotChangeWindowTitleName);
    // slotDoAction has two overloads, so the one that also takes the anchor point has to be named.
    connect(m_toolBar, &KQ_IM_WToolBar::sigDoAction, this, qOverload<int, QPoint>(&KQ_IM_WIMWidget::slotDoAction));
    connect(m_toolBar, &KQ_IM_WToolBar::sigMaxOrNormal, m_titleBar, &KQ_IM_WTitleBar::slotMaxOrNormal);
    connect(m_toolBar, &KQ_IM_WToolBar::sigSendFile, m_inputWidget, &KQ_IM_WInputWidget::slotSendFile);
    connect(m_fontWidget, &KQ_IM_WFontWidget::sigSetImTextFont, m_inputWidget, &KQ_IM_WInputWidget::slotSetFont);
    connect(m_fontWidget, &KQ_IM_WFontWidget::sigSetImTextColor, m_inputWidget, &KQ_IM_WInputWidget::slotSetColor);
    connect(m_inputToolBar, &KQ_IM_WInputToolBar::sigDoAction, this, qOverload<int, QPoint>(&KQ_IM_WIMWidget::slotDoAction));
    connect(m_inputToolBar, &KQ_IM_WInputToolBar::sigOpenFontWidget, m_fontWidget, &KQ_IM_WFontWidget::slotFontWidgetIsOpen);
    connect(m_inputToolBar, &KQ_IM_WInputToolBar::sigMoveToPosY, this, &KQ_IM_WIMWidget::slotInputToolBarMoveToPosY);
    connect(m_faceExpress, &KQ_IM_WFaceExpress::sigInputExpress, m_inputWidget, &KQ_IM_WInputWidget::slotInputExpress);
    connect(m_faceExpress, &KQ_IM_WFaceExpress::sigHide, this, &KQ_IM_WIMWidget::slotFaceExpress);
    connect(m_fastmenu, &QMenu::triggered, m_inputWidget, qOverload<QAction*>(&KQ_IM_WInputWidget::slotFastReply));
    connect(state, &KQ_IM_ControlState::sigControlStateChanged, this, &KQ_IM_WIMWidget::slotControlStateChanged);
    connect(state, &KQ_IM_ControlState::sigCallStateChanged, m_audioControlView, &KQ_IM_WAudioControlView::slotCallStateChanged);
    connect(state, &KQ_IM_ControlState::sigCallStateChanged, m_videoControlView, &KQ_IM_WVideoControlView::slotCallStateChanged);
    connect(state, &KQ_IM_ControlState::sigCallStateChanged, m_toolBar, &KQ_IM_WToolBar::slotCallStateChanged);
    connect(state, &KQ_IM_ControlState::sigCallStateChanged, m_videoView, &KQ_IM_WVideoView::slotCallStateChanged);
    connect(state, &KQ_IM_ControlState::sigSetVideoPopuPos, this, &KQ_IM_WIMWidget::slotSetVideoPopuPos);
    connect(m_audioControlView, &KQ_IM_WAudioControlView::sigReCall, m_callControl, &KQ_IM_CallControl::slotReCall);
    connect(m_audioControlView, &KQ_IM_WAudioControlView::sigTermCall, m_callControl, &KQ_IM_CallControl::slotTermCall);
    connect(m_audioControlView, &KQ_IM_WAudioControlView::sigMergeCalls, m_callControl, &KQ_IM_CallControl::slotMergeCalls);
    // Queued, so the panel hears of the end of the call once control is back in the event loop and
    // not in the middle of the call control's own method.
    connect(m_callControl, &KQ_IM_CallControl::sigCallTermed, m_audioControlView, &KQ_IM_WAudioControlView::sigCallTermed,
            Qt::QueuedConnection);
    if (const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance())
        connect(calls.data(), &KQ_Model_CallState::sigMultiCallChanged, this, &KQ_IM_WIMWidget::slotMultiCallChanged);
    connect(m_videoControlView, &KQ_IM_WVideoControlView::sigReCall, m_callControl, &KQ_IM_CallControl::slotReCall);
    connect(m_videoControlView, &KQ_IM_WVideoControlView::sigTermCall, m_callControl, &KQ_IM_CallControl::slotTermCall);
    connect(m_videoView, &KQ_IM_WVideoView::sigCloseVideo, m_callControl, &KQ_IM_CallControl::slotCloseVideo);
    connect(m_videoView, &KQ_IM_WVideoView::sigTermCall, m_callControl, &KQ_IM_CallControl::slotTermCall);
    // The call control closes the window through the forced slot, which asks no question; the
    // title bar's close button goes through slotCloseImWidget and its prompt.
    connect(m_callControl, &KQ_IM_CallControl::sigCloseIM, this, &KQ_IM_WIMWidget::slotCloseImWidgetForced);
    connect(m_callControl, &KQ_IM_CallControl::sigTwoToThree, this, &KQ_IM_WIMWidget::slotTwoToThree);
    connect(m_callControl, &KQ_IM_CallControl::sigAddMemberCtoConf, this, &KQ_IM_WIMWidget::slotAddMemberCtoConf);
    connect(m_callControl, &KQ_IM_CallControl::sigChangeTwoToThreeStatus, this, &KQ_IM_WIMWidget::slotChangeTwoToThreeStatus);
    connect(m_audioControlView, &KQ_IM_WAudioControlView::sigCloseIM, this, &QWidget::close);
    connect(m_videoControlView, &KQ_IM_WVideoControlView::sigCloseIM, this, &QWidget::close);
    connect(m_dialWidget, &KQ_IM_WDialWidget::sigDialButtonClicked, m_callControl, &KQ_IM_CallControl::slotDialClicked);
    // The IM controller relays the chat's history requests (it lives in this folder's module, found by name).
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        connect(this, SIGNAL(sigShowHistory(QString)), im.data(), SIGNAL(sigShowHistory(QString)));
    connect(m_escShortcut, &QShortcut::activated, this, &KQ_IM_WIMWidget::escapePressed);
    // A panel made later by rebuildAttendeeView doesn't inherit these connections, so an addition
    // here belongs there as well.
    if (m_attendeeView) {
        connect(m_callControl, &KQ_IM_CallControl::sigCallTermed, m_attendeeView, &KQ_IM_WAttendeeView::sigCallTermed,
                Qt::QueuedConnection);
        connect(m_callControl, &KQ_IM_CallControl::sigCalling, m_attendeeView, &KQ_IM_WAttendeeView::sigCalling,
                Qt::QueuedConnection);
        connect(m_callControl, &KQ_IM_CallControl::sigCallConnect, m_attendeeView, &KQ_IM_WAttendeeView::sigCallConnect,
                Qt::QueuedConnection);
        connect(m_callControl, &KQ_IM_CallControl::sigConfMuteRst, m_attendeeView, &KQ_IM_WAttendeeView::sigConfMuteRst,
                Qt::QueuedConnection);
        connect(m_callControl, &KQ_IM_CallControl::sigConfUnmuteRst, m_attendeeView,
                &KQ_IM_WAttendeeView::sigConfUnmuteRst, Qt::QueuedConnection);
    }
    connect(m_inputWidget, &KQ_IM_WInputWidget::sigSendFailed, this, &KQ_IM_WIMWidget::slotanomalyTipShow);
}

// Brings the visibility of the panels in line with the control state. It changes no state itself,
// so it can be called again at will, but a caller that changes the state has to call it afterwards
// or the window keeps showing the old panels.
void KQ_IM_WIMWidget::refreshLayout()
{
    const KQ_IM_ControlState& state = *m_controlState;
    if (m_attendeeView)
        m_attendeeView->setVisible(state.chatKind != EN_CHAT_KIND_SINGLE);
    // The last media mode keeps the panel up after the call: with mediaMode 0 and lastMediaMode 1
    // the audio panel still shows, until a new call sets lastMediaMode back to 0.
    m_audioControlView->setVisible(state.mediaMode == 1 || state.lastMediaMode == 1);
    m_videoControlView->setVisible(state.mediaMode == 2 || state.lastMediaMode == 2);
    const bool callPanel = state.mediaMode == 1 || state.mediaMode == 2 || state.lastMediaMode == 1
        || state.lastMediaMode == 2;
    // With a call panel up the extra button goes. It comes back in a one-to-one chat that has an
    // id; in the remaining cases it stays as it was.
    if (callPanel)
        m_toolBar->hideExtraButton();
    else if (state.chatKind == EN_CHAT_KIND_SINGLE && !state.id.isEmpty())
        m_toolBar->showExtraButton();
    // Call-only mode takes away the messages and both input parts. The audio or video panel
    // depends on the media mode, not on this flag.
    const bool chatShown = state.windowMode != EN_WINDOW_MODE_CALL;
    if (m_messageView)
        m_messageView->setVisible(chatShown);
    m_inputToolBar->setVisible(chatShown);
    m_inputWidget->setVisible(chatShown);
    m_faceExpress->setVisible(state.facePanelShown);
    m_fontWidget->setVisible(state.fontPanelShown);
    m_smsModeWidget->setVisible(state.smsPanelShown);
    m_inputToolBar->setSignatureEditMode(state.windowMode == EN_WINDOW_MODE_SMS);
    // A dial pad makes no sense without a call, so it goes when the media mode is back at 0.
    if (state.mediaMode == 0)
        m_dialWidget->hide();
    m_strangerTipView->setVisible(state.strangerTipShown);
    // Has to be last: the size that fits depends on which panels were just shown or hidden.
    fitToContent();
}

// Gives up the window's hold on the call and returns a call-only window to chat mode, where its
// messages show again. setWindowMode refreshes by itself on a change; the refresh below is for a
// window that was not in call-only mode.
void KQ_IM_WIMWidget::letCallGo()
{
    m_callControl->releaseCall();
    if (m_controlState->windowMode == EN_WINDOW_MODE_CALL)
        setWindowMode(EN_WINDOW_MODE_IM);
    refreshLayout();
}

void KQ_IM_WIMWidget::fitToContent()
{
    // A call-only window shrinks to its panels, and grows again the first time it leaves that mode.
    if (m_titleBar->isMaximised())
        return;
    // m_fitMode holds the mode of the last fit. Once it is not 0, a window outside call-only mode
    // keeps the size the user gave it, although refreshLayout comes here after each change.
    if (m_fitMode != 0 && m_controlState->windowMode != EN_WINDOW_MODE_CALL)
        return;
    m_fitMode = m_controlState->windowMode;
    updateGeometry();
    adjustSize();
}

void KQ_IM_WIMWidget::slotUpdateLayout()
{
    fitToContent();
}

void KQ_IM_WIMWidget::slotControlStateChanged()
{
    refreshLayout();
}

void KQ_IM_WIMWidget::invokeResizeView(int delta)
{
    resizeChatView(m_controlState, delta);
}

// Switches between call-only, chat and SMS mode and refreshes the panels. A switch to SMS is
// refused outside one-to-one chats, and an unknown mode changes nothing.
void KQ_IM_WIMWidget::setWindowMode(int mode)
{
    KQ_IM_ControlState& state = *m_controlState;
    // Asking for the present mode must do nothing, or the 30 px steps of the SMS banner would be
    // applied a second time.
    if (mode == state.windowMode)
        return;
    switch (mode) {
    case EN_WINDOW_MODE_CALL:
        // A merged window never becomes call only.
        if (!state.merged)
            state.windowMode = EN_WINDOW_MODE_CALL;
        break;
    case EN_WINDOW_MODE_IM:
        setFocusProxy(m_inputWidget);
        state.windowMode = EN_WINDOW_MODE_IM;
        // Gives the height back just when the banner was up, so the steps stay paired: -30 on
        // entering SMS mode, +30 on leaving it.
        if (state.smsPanelShown)
            invokeResizeView(30);
        state.smsPanelShown = false;
        m_inputWidget->refreshMode();
        break;
    case EN_WINDOW_MODE_SMS: {
        if (state.chatKind != EN_CHAT_KIND_SINGLE)
            return;
        setFocusProxy(m_inputWidget);
        const int previous = state.windowMode;
        if (previous == EN_WINDOW_MODE_CALL || previous == EN_WINDOW_MODE_IM) {
            // The banner takes its 30 px from the message view and gives them back when it goes.
            invokeResizeView(-30);
            state.smsPanelShown = true;
        }
        state.windowMode = EN_WINDOW_MODE_SMS;
        // The font panel is closed along with the flag: the flag drives refreshLayout, and
        // closeFontPanel tells the input tool bar.
        if (state.fontPanelShown) {
            state.fontPanelShown = false;
            m_inputToolBar->closeFontPanel();
        }
        m_inputWidget->refreshMode();
        break;
    }
    default:
        return;
    }
    m_toolBar->updateModeButtons();
    refreshLayout();
}

// Applies a new request to a window that is already open. An answered call is taken over at once
// and ends the method; otherwise the file dialog, the window mode and the media request are
// handled in that order. A null request is ignored, and a window mode other than SMS or chat
// leaves the present mode alone.
void KQ_IM_WIMWidget::slotChangeParam(IMParam* param)
{
    if (!param)
        return;
    KQ_IM_ControlState& state = *m_controlState;
    if (param->attachCall) {
        // An answered call joins this window; nothing else of the request applies.
        state.mediaMode = param->mediaRequest;
        state.callOrigin = param->callOrigin;
        state.callId = param->callId;
        state.number = param->number;
        state.id = param->id;
        refreshLayout();
        m_callControl->attachAnsweredCall();
        return;
    }
    // A number's chat takes no file: no dialog whose choice would go nowhere.
    if (param->openSendFile && !state.id.isEmpty())
        m_toolBar->chooseFileToSend();
    if (param->windowMode == EN_WINDOW_MODE_SMS) {
        state.number = param->number;
        setWindowMode(EN_WINDOW_MODE_SMS);
    } else if (param->windowMode == EN_WINDOW_MODE_IM) {
        state.smsPanelShown = false;
        setWindowMode(EN_WINDOW_MODE_IM);
    }
    // Inside a container there is no call-only mode, so a merged window that still has it falls
    // back to chat before a call is started.
    if (state.merged && state.windowMode == EN_WINDOW_MODE_CALL)
        state.windowMode = EN_WINDOW_MODE_IM;

    switch (param->mediaRequest) {
    // A request without media ends here and leaves a running call as it is.
    case EN_MEDIA_MODE_NONE:
        refreshLayout();
        return;
    case EN_MEDIA_MODE_AUDIO:
        // A call already runs here: no second one.
        if (state.mediaMode == 1 || state.mediaMode == 2) {
            refreshLayout();
            return;
        }
        break;
    case EN_MEDIA_MODE_VIDEO:
        if (state.mediaMode == 2) {
            refreshLayout();
            return;
        }
        if (state.mediaMode == 1) {
            // Video asked for during the audio call: the call gets video.
            slotSetVideoPopuPos();
            refreshLayout();
            m_callControl->requestAddVideo();
            return;
        }
        break;
    default:
        break;
    }
    // Reached when no call runs here, or for a media value not listed above. Such a value does no
    // lasting harm: slotMakeCall starts nothing for it and puts the media mode back to 0.
    state.mediaMode = param->mediaRequest;
    state.callOrigin = param->callOrigin;
    state.callId = param->callId;
    state.number = param->number;
    state.id = param->id;
    state.fromDialPad = param->fromDialPad;
    slotMakeCall();
}

// Starts the call described by the control state, so the media mode, number and origin have to be
// set before. started stays -1 when the mode is neither 1 nor 2 or when startCall fails; then the
// call fields are reset and the refresh takes the call panel away again.
void KQ_IM_WIMWidget::slotMakeCall()
{
    KQ_IM_ControlState& state = *m_controlState;
    state.lastMediaMode = 0;
    int started = -1;
    if (state.mediaMode == 1) {
        started = m_callControl->startCall();
    } else if (state.mediaMode == 2) {
        // Placed before the call starts, because slotSetVideoPopuPos leaves a video window alone
        // once it is visible.
        slotSetVideoPopuPos();
        started = m_callControl->startCall();
    }
    if (started == -1) {
        state.mediaMode = 0;
        state.callId = ZELQ_INVALID_ID;
        state.lastMediaMode = 0;
    }
    refreshLayout();
}

int KQ_IM_WIMWidget::freeMargin() const
{
    return settingBorderWidth();
}

// Called when the window goes into or out of a container. Merged, it gives up its margin, its
// call-only mode and its resizing by mouse. The flag is set first, since refreshLayout and the
// tool bar update come after and the mode rules depend on it.
void KQ_IM_WIMWidget::setMerged(bool merged)
{
    KQ_IM_ControlState& state = *m_controlState;
    state.merged = merged;
    setMarginWidth(merged ? 0 : freeMargin());
    if (merged && state.windowMode == EN_WINDOW_MODE_CALL)
        state.windowMode = EN_WINDOW_MODE_IM;
    setResizableByMouseDrag(!merged);
    m_titleBar->slotSetMergeBtnState(merged);
    m_toolBar->updateModeButtons();
    refreshLayout();
}

// The two parts take the flag in opposite senses: for a maximised window the title bar gets false
// and the panel gets true.
void KQ_IM_WIMWidget::setTitleNormalState(bool normal)
{
    m_titleBar->setMaxState(normal);
    m_wBluePanel->setParentMaxState(!normal);
}

void KQ_IM_WIMWidget::slotSetMergeBtnState()
{
    if (m_titleBar)
        m_titleBar->slotSetMergeBtnState();
}

void KQ_IM_WIMWidget::slotMergeImWidget()
{
    emit sigMergeImWidget(this);
}

// Maximises by resizing to the free area of the screen, not with Qt's maximised state. So the
// title bar's isMaximised is the flag that the rest of the code asks, and the old position and
// size have to be kept here for slotShowNormal. In a container just the request goes out and the
// container does the work.
void KQ_IM_WIMWidget::slotShowMax()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.merged) {
        m_normalPos = pos();
        m_normalSize = size();
        emit sigImMax();
        return;
    }
    // Leaves call-only mode before the geometry is saved, so slotShowNormal later restores a size
    // taken in chat mode.
    if (state.windowMode == EN_WINDOW_MODE_CALL) {
        state.windowMode = EN_WINDOW_MODE_IM;
        m_toolBar->updateModeButtons();
        refreshLayout();
    }
    m_normalPos = pos();
    m_normalSize = size();
    // Without its margin the content reaches the screen's edges; slotShowNormal puts the margin
    // back.
    setMarginWidth(0);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(available.size());
    move(available.topLeft());
    setTitleNormalState(false);
}

void KQ_IM_WIMWidget::slotShowNormal()
{
    if (m_controlState->merged) {
        emit sigImNoraml();
        m_normalPos = QPoint();
        m_normalSize = QSize(0, 0);
        return;
    }
    // A saved height of 0 means that the window is not maximised and there is nothing to restore.
    // Both saved values are cleared after use for that reason.
    if (m_normalSize.height() == 0)
        return;
    setMarginWidth(20);
    resize(m_normalSize);
    move(m_normalPos);
    m_normalPos = QPoint();
    m_normalSize = QSize(0, 0);
    setTitleNormalState(true);
}

void KQ_IM_WIMWidget::slotShowMinimized()
{
    if (m_controlState->merged)
        emit sigImMin();
    else
        showMinimized();
}

void KQ_IM_WIMWidget::showEvent(QShowEvent* event)
{
    KQ_Common_QssWindow::showEvent(event);
    // The video window follows the chat window out of minimised and back.
    if (m_videoView && m_videoView->isVisible()) {
        m_videoView->showNormal();
        m_videoView->activateWindow();
    }
}

void KQ_IM_WIMWidget::hideEvent(QHideEvent* event)
{
    KQ_Common_QssWindow::hideEvent(event);
    if (m_videoView && m_videoView->isVisible())
        m_videoView->showMinimized();
}

void KQ_IM_WIMWidget::changeEvent(QEvent* event)
{
    // After minimising, restoring or maximising, the focus is asked for again; through the focus
    // proxy it goes to the input field.
    if (event->type() == QEvent::WindowStateChange) {
        update();
        repaint();
        setFocus(Qt::OtherFocusReason);
    }
    KQ_Common_QssWindow::changeEvent(event);
}

// Moves the window by the distance dragged, taking a docked video window along. A maximised window
// stays put. In a container the distance is passed on, since the container is what has to move.
void KQ_IM_WIMWidget::slotMove(QPoint moveDistance)
{
    if (m_titleBar->isMaximised())
        return;
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.mediaMode == 2 && m_videoView) {
        // The video window moves along while it still sits where slotSetVideoPopuPos docked it.
        const int m = state.merged ? 0 : 20;
        // Measured before the chat window moves. After a move of 30 px to the right dx would be
        // -30, and the docked video window would be left behind.
        const QRect frame = geometry();
        const QPoint video = m_videoView->pos();
        const int dx = video.x() - (frame.x() + frame.width() - m);
        const int dy = video.y() - (frame.y() + m);
        // Example for a free window at x 100, 600 wide: the dock point is 100 + 600 - 20 = 680, so
        // a video window at x 680 to 686 counts as docked, with 2 px of play in height. One placed
        // on the left side gives a negative dx and stays where it is.
        if (dx >= 0 && dx <= 6 && qAbs(dy) <= 2) {
            // Carried along, it stops at the edge of the screen instead of leaving it with the
            // chat window (which the user may drag partly off the screen).
            QRect place = m_videoView->frameGeometry().translated(moveDistance);
            // screenAt finds nothing when the centre lies outside the screens; the screen Qt
            // assigns to the video window is used then.
            const QScreen* screen = QGuiApplication::screenAt(m_videoView->frameGeometry().center());
            if (!screen)
                screen = m_videoView->screen();
            if (screen)
                place = movedInside(place, screen->availableGeometry());
            m_videoView->move(m_videoView->pos() + place.topLeft() - m_videoView->frameGeometry().topLeft());
        }
    }
    if (state.merged)
        emit sigImContainerMove(moveDistance);
    else
        move(offsetWidgetPos(this, moveDistance.x(), moveDistance.y()));
}

// Empties the title and picks the window icon: a fixed picture for multi-party and group chats,
// the contact's avatar for a one-to-one chat. It runs again after a conversion, when the chat kind
// has changed.
void KQ_IM_WIMWidget::slotSetWindowTitleName()
{
    setWindowTitle(QString());
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.chatKind == EN_CHAT_KIND_MULTI) {
        setWindowIcon(QIcon(QStringLiteral(":/image/global/global-avatar-sms-32.png")));
    } else if (state.chatKind == EN_CHAT_KIND_GROUP) {
        setWindowIcon(QIcon(QStringLiteral(":/image/global/global-avatar-group-32.png")));
    } else if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        // Drops the earlier presence object first, so that one contact's changes don't set the
        // icon of another.
        if (m_presence)
            disconnect(m_presence.data(), nullptr, this, nullptr);
        m_presence = presence->getPresence(state.id);
        if (m_presence) {
            connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                    &KQ_IM_WIMWidget::slotPresInfoChanged);
            // The signal reports changes from now on, so the present data is applied by hand once.
            slotPresInfoChanged(m_presence->getData());
        }
    }
}

void KQ_IM_WIMWidget::slotPresInfoChanged(XS_PresData data)
{
    // A window converted to a multi-party chat is still connected to the old contact's presence;
    // without this test that contact's avatar would replace the chat's icon.
    if (m_controlState->chatKind != EN_CHAT_KIND_SINGLE)
        return;
    QPixmap avatar;
    // An avatar file that can't be loaded leaves the present icon in place.
    if (!data.avatarPath.isEmpty() && avatar.load(data.avatarPath))
        setWindowIcon(QIcon(avatar));
}

void KQ_IM_WIMWidget::slotChangeWindowTitleName()
{
    setWindowTitle(QString());
}

// Compares the modifiers for equality, so Ctrl+D counts and Ctrl+Shift+D doesn't.
bool KQ_IM_WIMWidget::isBugReportKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_D && event->modifiers() == Qt::ControlModifier;
}

void KQ_IM_WIMWidget::openBugReport()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QUrl address(setting ? setting->getBugReportUrl() : QString());
    // Only a web page: the address comes from a file outside the program.
    if (address.isValid() && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(address);
}

void KQ_IM_WIMWidget::keyPressEvent(QKeyEvent* event)
{
    if (isBugReportKey(event))
        openBugReport();
    KQ_Common_QssWindow::keyPressEvent(event);
}

bool KQ_IM_WIMWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Adds the shortcut for the time the input field has the focus. The event is not swallowed
    // here; it goes on to the base class, whose answer decides.
    if (watched == m_inputWidget && event->type() == QEvent::KeyPress && isBugReportKey(static_cast<QKeyEvent*>(event)))
        openBugReport();
    return KQ_Common_QssWindow::eventFilter(watched, event);
}

QString KQ_IM_WIMWidget::signatureText() const
{
    return m_inputToolBar ? m_inputToolBar->signatureText() : QString();
}

// Docks the video window beside the chat window: to the right if it fits, else to the left, else
// in the middle of the primary screen. A visible video window is left alone, as the user may have
// moved it.
void KQ_IM_WIMWidget::slotSetVideoPopuPos()
{
    if (!m_videoView || m_videoView->isVisible())
        return;
    const bool merged = m_controlState->merged;
    const int m = merged ? 0 : 20;
    // Merged, 150 px more are kept free on the left, the side where the container has its tab
    // list.
    const int e = merged ? 150 : 0;
    const QPoint topRight = mapToGlobal(QPoint(width(), 0));
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QSize video = m_videoView->size();
    const QRect screen = primaryScreenGeometry();
    // Example on a screen 1920 wide, free window 600 wide, video 480 wide: with the window at x
    // 100, 700 + 480 = 1180 fits and the video goes to x 680. At x 1300, 1900 + 480 doesn't fit,
    // but 1300 - 480 = 820 isn't negative, so it goes to x 820.
    if (topRight.x() + video.width() < screen.width())
        m_videoView->move(topRight.x() - m, topRight.y() + m);
    else if (topLeft.x() - video.width() - e >= 0)
        m_videoView->move(topLeft.x() - video.width() - e, topLeft.y() + m);
    else
        m_videoView->move(screen.width() / 2 - video.width() / 2, screen.height() / 2 - video.height() / 2);
}

void KQ_IM_WIMWidget::slotanomalyTipShow()
{
    if (m_netTipView)
        m_netTipView->showTip();
    refreshLayout();
}

// Runs when the face picker hides itself. The flag has to be cleared, or the next refreshLayout
// would show the picker again.
void KQ_IM_WIMWidget::slotFaceExpress()
{
    m_controlState->facePanelShown = false;
    m_inputToolBar->updateExpressionButton();
    setFocusProxy(m_inputWidget);
    m_inputWidget->takeFocus();
}

// Losing the chair disables the tool bar's buttons at once. A true value is just stored; nothing
// is enabled again here.
void KQ_IM_WIMWidget::slotIsChairman(bool chairman)
{
    m_controlState->chairman = chairman;
    // The attendee panel may report before the tool bar is built.
    if (!chairman && m_toolBar)
        m_toolBar->disableAll();
}

void KQ_IM_WIMWidget::slotChangeTwoToThreeStatus(bool on)
{
    m_controlState->twoToThree = on;
}

// ---- Closing ----

int KQ_IM_WIMWidget::closePromptType()
{
    // The first match decides, so the user gets one question at most: a running call (6) before a
    // file transfer (7) before unsent text (8). The result -1 means that nothing would be lost and
    // no prompt is needed.
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.mediaMode == 1 || state.mediaMode == 2)
        return 6;
    if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
        XS_ImUnifiedChatSP chat;
        if (state.chatKind == EN_CHAT_KIND_SINGLE)
            chat = im->createSingleChat(state.id);
        else if (state.chatKind == EN_CHAT_KIND_MULTI)
            chat = im->getUnifiedChat(state.id);
        if (chat && chat->isTransferringFile() != 0)
            return 7;
    }
    if (m_inputWidget && m_inputWidget->hasText())
        return 8;
    return -1;
}

// Asks when there is a reason to, and takes 1 as the one answer that lets the closing go on. A
// true result has side effects: the unsent text is gone and the call is ended, so the caller is
// expected to close the chat next.
bool KQ_IM_WIMWidget::confirmClose()
{
    const int type = closePromptType();
    if (type != -1) {
        auto* prompt = new KQ_Common_WExitPrompt(nullptr);
        prompt->setPromptType(type);
        const int answer = prompt->exec();
        delete prompt;
        if (answer != 1)
            return false;
    }
    m_inputWidget->clearText();
    if (m_controlState->mediaMode != 0) {
        // Set to 0 before the call is ended, so the destructor, which tests the same field,
        // doesn't end it a second time.
        m_controlState->mediaMode = 0;
        m_callControl->slotTermCall();
    }
    return true;
}

void KQ_IM_WIMWidget::slotCloseImWidget()
{
    if (m_controlState->merged)
        emit sigImClose();
    else if (confirmClose())
        close();
}

void KQ_IM_WIMWidget::escapePressed()
{
    // Escape closes what lies on top of the chat, one at a time, before the chat itself: the
    // fast replies, a picture opened from its list, the dial pad.
    if (m_wFastReplyList && m_wFastReplyList->isVisible()) {
        m_wFastReplyList->close();
        return;
    }
    // The pictures are found through the message rows that are children of this window; the first
    // one with an open view is closed and the search stops, so one Escape closes one picture.
    for (KQ_IM_PictureMsg* row : findChildren<KQ_IM_PictureMsg*>()) {
        if (row->pictureView() && row->pictureView()->isVisible()) {
            row->slotExit();
            return;
        }
    }
    if (m_dialWidget->isVisible()) {
        m_dialWidget->hide();
        m_dialWidget->clearNumber();
        return;
    }
    slotCloseImWidget();
}

void KQ_IM_WIMWidget::slotExitMultiChat()
{
    if (m_controlState->merged)
        emit sigExitMultiChat();
    else if (confirmClose())
        close();
}

// The way out without a question, used by the call control. slotExitMultiChat does the same for a
// merged window but asks first when the window is free.
void KQ_IM_WIMWidget::slotCloseImWidgetForced()
{
    if (m_controlState->merged)
        emit sigExitMultiChat();
    else
        close();
}

// The signal names a group, while state.id holds the chat id, so the group is translated into its
// chat before the comparison. Another group's end leaves this window open.
void KQ_IM_WIMWidget::slotExitTempGroup(QString groupId)
{
    QString chatId;
    if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
        if (const XS_ImUnifiedChatSP chat = im->getMultiChat(groupId))
            chatId = chat->getChatId();
    }
    if (chatId != m_controlState->id)
        return;
    if (m_controlState->merged)
        emit sigMultiImClose(this);
    else
        close();
}

void KQ_IM_WIMWidget::slotGroupDismissed(QString groupId, QString, QString)
{
    // An empty group id is turned away first, since it would equal the id of a window that has
    // none.
    if (groupId.isEmpty() || groupId != m_controlState->id)
        return;
    if (m_controlState->merged)
        emit sigMultiImClose(this);
    else
        close();
}

void KQ_IM_WIMWidget::slotMemberRemoved(QString groupId, QString name, QString admin)
{
    slotGroupDismissed(groupId, name, admin);
}

// ---- Actions of the tool bars ----

void KQ_IM_WIMWidget::slotDoAction(int action, QPoint anchor)
{
    // Carries out an action number sent by one of the tool bars. A case that ends in break gets
    // the closing refreshLayout; one that returns, or an unknown number, skips it.
    KQ_IM_ControlState& state = *m_controlState;
    // The user may have closed the font panel himself.
    if (m_fontWidget)
        state.fontPanelShown = m_fontWidget->isVisible();
    switch (action) {
    case 0:
        // Works as a switch: from call-only or SMS mode to chat, and from chat to call-only. A
        // merged window doesn't go to call-only, so its font panel is left open.
        if (state.windowMode == EN_WINDOW_MODE_CALL || state.windowMode == EN_WINDOW_MODE_SMS) {
            setWindowMode(EN_WINDOW_MODE_IM);
        } else {
            if (state.fontPanelShown && !state.merged) {
                state.fontPanelShown = false;
                m_inputToolBar->closeFontPanel();
            }
            leaveToCallOnly();
        }
        // The dial pad's parent depends on the window mode, which has just changed, so an open pad
        // is moved over to the new arrangement.
        if (m_dialWidget->isVisible()) {
            slotChangeDialParent();
            m_dialWidget->show();
        }
        break;
    case 1:
        startAudioCall();
        break;
    case 3:
        // Nothing while the call-state model holds a merged call.
        if (state.secondCallId != ZELQ_INVALID_ID && state.multiCall)
            return;
        if (state.chatKind == EN_CHAT_KIND_SINGLE)
            startVideoCall();
        else
            startConference();
        break;
    case 4:
        startDataSharing();
        break;
    case 5:
        // The same kind of switch for SMS mode. On the way out the 30 px are returned before the
        // flag is cleared, matching what setWindowMode took.
        if (state.windowMode == EN_WINDOW_MODE_CALL || state.windowMode == EN_WINDOW_MODE_IM) {
            setWindowMode(EN_WINDOW_MODE_SMS);
        } else {
            if (state.smsPanelShown && !state.merged) {
                invokeResizeView(30);
                state.smsPanelShown = false;
            }
            leaveToCallOnly();
        }
        break;
    case 8:
        if (state.chatKind == EN_CHAT_KIND_SINGLE || state.chatKind == EN_CHAT_KIND_MULTI)
            inviteMembers();
        break;
    case 11:
        // Opening the font panel closes the face picker through its flag; refreshLayout below
        // applies both.
        state.fontPanelShown = !state.fontPanelShown;
        state.facePanelShown = false;
        break;
    case 12:
        toggleEmoticonPicker();
        break;
    case 13:
        showFastReplyList(anchor);
        break;
    case 14: {
        QString id;
        if (state.chatKind == EN_CHAT_KIND_MULTI) {
            const XS_ImServiceSP im = XS_ImFactory::getService();
            if (!im)
                break;
            if (const XS_ImUnifiedChatSP chat = im->getUnifiedChat(state.id))
                id = chat->getGroupId();
            emit sigShowHistory(id);
            break;
        }
        // A chat with a bare number has no id and asks for its history by the display number.
        id = state.id.isEmpty() ? state.displayNumber : state.id;
        if (id.isEmpty())
            qCritical("[TRELVNAE] %s id is null and mobilenumber is null", "KQ_IM_WIMWidget::slotDoAction");
        else
            emit sigShowHistory(id);
        break;
    }
    default:
        return;
    }
    refreshLayout();
}

// For callers without a position. The anchor matters to action 13 alone, which places the fast
// reply list by it.
void KQ_IM_WIMWidget::slotDoAction(int action)
{
    slotDoAction(action, QPoint(0, 0));
}

void KQ_IM_WIMWidget::leaveToCallOnly()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.windowMode != EN_WINDOW_MODE_CALL) {
        // A merged window stays in IM mode.
        if (!state.merged)
            state.windowMode = EN_WINDOW_MODE_CALL;
        m_toolBar->updateModeButtons();
        refreshLayout();
    }
    // A call-only window shrinks to its panels, and fitToContent doesn't touch a maximised window,
    // so the maximised state has to end.
    if (m_titleBar->isMaximised()) {
        m_titleBar->setMaxState(false);
        m_wBluePanel->setParentMaxState(true);
        slotShowNormal();
    }
}

// Starts an outgoing audio call from the tool bar. A call id already present means a call is under
// way here, and the request is dropped.
void KQ_IM_WIMWidget::startAudioCall()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.number.isEmpty()) {
        // Without a number nothing can be dialled; the signal makes the listening panels and the
        // tool bar take over the unchanged state again.
        state.emitCallStateChanged();
        return;
    }
    if (state.callId != ZELQ_INVALID_ID)
        return;
    if (state.mediaMode != 1) {
        state.lastMediaMode = 0;
        state.mediaMode = 1;
        state.callOrigin = EN_CALL_ORIGIN_OUTGOING;
    }
    // In a container the window can't grow for the audio panel, so the message view gives up 30
    // px.
    if (state.merged)
        invokeResizeView(-30);
    refreshLayout();
    m_callControl->startCall();
}

// Covers three cases: a connected audio call gets video added, a window without a call starts a
// new one, and a video window whose call is idle dials again. The rest is ignored; an audio call
// that is still ringing, for instance, has mode 1 but isn't connected and falls out at the second
// test.
void KQ_IM_WIMWidget::startVideoCall()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.mediaMode == 1 && state.callState == EN_CALL_STATE_CONNECTED) {
        state.mediaMode = 2;
        slotSetVideoPopuPos();
        refreshLayout();
        m_callControl->requestAddVideo();
        return;
    }
    if (state.mediaMode == 0) {
        state.lastMediaMode = 0;
        state.mediaMode = 2;
        state.callOrigin = EN_CALL_ORIGIN_OUTGOING;
        state.callId = ZELQ_INVALID_ID;
    } else if (!(state.mediaMode == 2 && state.callState == EN_CALL_STATE_IDLE)) {
        return;
    }
    slotSetVideoPopuPos();
    refreshLayout();
    m_callControl->startCall();
}

namespace {

// Found by name at run time, so the chat needs nothing of the meeting module at build time. The
// callers test the result for null.
QSharedPointer<QObject> meetingController()
{
    return KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Meeting"));
}

} // namespace

// Hands this chat over to the meeting module as a conference and closes the window. An audio call
// here, a refusal by the call-state model or an empty id stops it before that.
void KQ_IM_WIMWidget::startConference()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.mediaMode == 1)
        return;
    const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance();
    if (calls && calls->checkCanStart(3, true) != 0) {
        state.emitCallStateChanged();
        return;
    }
    if (state.id.isEmpty())
        return;
    // A video conference (media type 2); until the meeting module is there the request goes nowhere.
    if (const QSharedPointer<QObject> meeting = meetingController())
        QMetaObject::invokeMethod(meeting.data(), "slotScheduleConference", Qt::QueuedConnection, Q_ARG(int, 2),
                                  Q_ARG(QString, state.id), Q_ARG(int, state.chatKind));
    // The window can go at once: the queued request above holds copies of its arguments.
    if (state.merged)
        emit sigExitMultiChat();
    else
        close();
}

void KQ_IM_WIMWidget::startDataSharing()
{
    KQ_IM_ControlState& state = *m_controlState;
    const XS_CallServiceSP callService = XS_CallFactory::getService();
    // True when a call runs somewhere but not in this window. Then the call-state model has to
    // agree, and having no model counts as a no.
    if (callService && callService->isInCall() != 0 && state.callId == ZELQ_INVALID_ID) {
        const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance();
        if (!calls || calls->checkCanStart(3, true) != 0)
            return;
    }
    if (state.id.isEmpty())
        return;
    // Without a call the meeting module is asked, with a separate entry point for one-to-one
    // chats. With an audio call the call control turns the running call into a meeting. A video
    // call has no branch, so nothing happens.
    if (state.mediaMode == 0) {
        if (const QSharedPointer<QObject> meeting = meetingController()) {
            if (state.chatKind == EN_CHAT_KIND_SINGLE)
                QMetaObject::invokeMethod(meeting.data(), "slotSingleModeToDataConference", Qt::QueuedConnection,
                                          Q_ARG(QString, state.id));
            else
                QMetaObject::invokeMethod(meeting.data(), "slotScheduleConference", Qt::QueuedConnection, Q_ARG(int, 4),
                                          Q_ARG(QString, state.id), Q_ARG(int, state.chatKind));
        }
    } else if (state.mediaMode == 1) {
        if (state.chatKind == EN_CHAT_KIND_SINGLE)
            m_callControl->startTwoToThree();
        else
            m_callControl->moveAudioToMeeting();
    }
}

QList<KQ_Model_EtpContactData> KQ_IM_WIMWidget::pickContacts()
{
    return KQ_IM_ModalSeam::pickContacts();
}

// Collects one entry for each kind of number that was chosen, so a contact picked with both its
// main and its mobile number adds two numbers to the list.
QStringList KQ_IM_WIMWidget::pickedNumbers(const QList<KQ_Model_EtpContactData>& picked)
{
    QStringList numbers;
    for (const KQ_Model_EtpContactData& entry : picked) {
        if (entry.primaryChosen)
            numbers << entry.contactData.number;
        if (entry.mobileChosen)
            numbers << entry.contactData.mobileNumber;
        if (entry.companyChosen)
            numbers << entry.contactData.companyNumber;
        if (entry.checked)
            numbers << entry.chosenNumber;
    }
    return numbers;
}

// Like pickedNumbers but with the name and service number along. A contact chosen with two numbers
// gives two members that share the name; the second name stands in when the first is empty.
QList<XS_ImChatMemberInfo> KQ_IM_WIMWidget::pickedMemberInfos(const QList<KQ_Model_EtpContactData>& picked)
{
    QList<XS_ImChatMemberInfo> members;
    for (const KQ_Model_EtpContactData& entry : picked) {
        const XS_ContactData& c = entry.contactData;
        const QString name = c.name.isEmpty() ? c.secondName : c.name;
        const auto add = [&](const QString& number) {
            XS_ImChatMemberInfo info;
            info.account = number;
            info.serviceNumber = c.serviceNumber;
            info.name = name;
            members << info;
        };
        if (entry.primaryChosen)
            add(c.number);
        if (entry.mobileChosen)
            add(c.mobileNumber);
        if (entry.companyChosen)
            add(c.companyNumber);
    }
    return members;
}

// Lets the user pick contacts and adds them. A one-to-one chat is converted into a new multi-party
// chat; an existing multi-party chat just grows. Cancelling the picker, which gives an empty list,
// changes nothing.
void KQ_IM_WIMWidget::inviteMembers()
{
    KQ_IM_ControlState& state = *m_controlState;
    QList<KQ_Model_EtpContactData> picked = pickContacts();
    if (picked.isEmpty())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    XS_ImUnifiedChatSP session;
    if (state.chatKind == EN_CHAT_KIND_MULTI && im)
        session = im->getUnifiedChat(state.id);
    // The limit counts picked contacts, not numbers: 38 members and 2 picked make 40 and pass,
    // while 3 picked make 41 and are refused as a whole.
    if (session && session->getMembers().size() + picked.size() > 40) {
        auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), tr("人数超过上限，无法再添加成员"), nullptr);
        KQ_IM_ModalSeam::runDialog(tip);
        delete tip;
        return;
    }
    if (state.chatKind == EN_CHAT_KIND_SINGLE) {
        convertToMultiChat(picked);
        return;
    }
    if (state.chatKind != EN_CHAT_KIND_MULTI)
        return;
    // Connected before the members are added, so the title bar is listening when the update
    // arrives.
    connectMembersToTitle();
    if (!session)
        return;
    if (m_attendeeView)
        m_attendeeView->setMembers(picked);
    if (picked.isEmpty())
        return;
    // During a call the new members join the conference and need their names; otherwise the plain
    // numbers are enough for the chat.
    if (state.mediaMode != 0) {
        const QList<XS_ImChatMemberInfo> members = pickedMemberInfos(picked);
        if (!members.isEmpty())
            session->addConfMembers(members);
    } else {
        const QStringList numbers = pickedNumbers(picked);
        if (!numbers.isEmpty())
            session->addMembers(numbers);
    }
}

// Points the title bar at the session that belongs to the present id. The old session is
// disconnected before the pointer is replaced, as there would be no way to reach it afterwards.
// Without a session the title bar is left unconnected.
void KQ_IM_WIMWidget::connectMembersToTitle()
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP session = im ? im->getUnifiedChat(m_controlState->id) : XS_ImUnifiedChatSP();
    if (m_chatSession)
        disconnect(m_chatSession.data(), SIGNAL(sigMembersUpdated(QStringList,QStringList)), m_titleBar,
                   SLOT(slotMembersUpdated(QStringList,QStringList)));
    m_chatSession = session;
    // One connection whatever happened before.
    if (m_chatSession)
        connect(m_chatSession.data(), SIGNAL(sigMembersUpdated(QStringList,QStringList)), m_titleBar,
                SLOT(slotMembersUpdated(QStringList,QStringList)), Qt::UniqueConnection);
}

// Adds the picked numbers to the one-to-one session and turns this window into the resulting
// multi-party chat. The user's own number and the present partner are taken out first, since both
// are in the chat already; if nobody is left, the window stays as it is.
void KQ_IM_WIMWidget::convertToMultiChat(const QList<KQ_Model_EtpContactData>& picked)
{
    KQ_IM_ControlState& state = *m_controlState;
    QStringList numbers = pickedNumbers(picked);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    XS_ContactData me;
    contacts->getMyContactData(me);
    numbers.removeOne(me.number);
    for (int i = 0; i < numbers.size(); ++i) {
        // Compares with numberContainsNumber and not for equality. The loop stops after the first
        // hit, so the shifted indexes after removeAt do no harm.
        if (numberContainsNumber(numbers.at(i), state.id)) {
            numbers.removeAt(i);
            break;
        }
    }
    if (numbers.isEmpty())
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP session = im ? im->createSingleChat(state.id) : XS_ImUnifiedChatSP();
    if (!session)
        return;
    auto* subject = new KQ_Common_WInputGroupName(nullptr);
    KQ_IM_ModalSeam::runDialog(subject);
    // An empty answer sets no subject and doesn't cancel the conversion.
    if (!subject->text().isEmpty())
        session->setSubject(subject->text());
    delete subject;
    // A result other than 0 is a failure: the window stays a one-to-one chat, since its state
    // hasn't been touched yet.
    if (session->addMembers(numbers) != 0)
        return;
    slotCreateGroupIM(session->getChatId());
    if (state.callId != ZELQ_INVALID_ID && state.mediaMode == 1) {
        // Kept for slotAddMemberCtoConf, which hands them to the session when the call control
        // asks for it.
        m_pendingConfMembers = picked;
        state.twoToThree = true;
    }
}

// Replaces the attendee panel after the chat became another one. Deleting the old panel also ends
// its connections and its place in the layout, so the new one is inserted and connected again. The
// connect signal is left out when the flag is false, as slotTwoToThree asks for.
void KQ_IM_WIMWidget::rebuildAttendeeView(bool withConnect)
{
    delete m_attendeeView;
    m_attendeeView = KQ_IM_WAttendeeView::create(m_controlState, this);
    if (!m_attendeeView)
        return;
    // Just above the message view.
    const int at = m_messageView ? m_mainLayout->indexOf(m_messageView) : m_mainLayout->indexOf(m_fontWidget);
    m_mainLayout->insertWidget(at, m_attendeeView);
    connect(m_callControl, &KQ_IM_CallControl::sigCallTermed, m_attendeeView, &KQ_IM_WAttendeeView::sigCallTermed,
            Qt::QueuedConnection);
    connect(m_callControl, &KQ_IM_CallControl::sigCalling, m_attendeeView, &KQ_IM_WAttendeeView::sigCalling,
            Qt::QueuedConnection);
    if (withConnect)
        connect(m_callControl, &KQ_IM_CallControl::sigCallConnect, m_attendeeView,
                &KQ_IM_WAttendeeView::sigCallConnect, Qt::QueuedConnection);
    connect(m_callControl, &KQ_IM_CallControl::sigConfMuteRst, m_attendeeView, &KQ_IM_WAttendeeView::sigConfMuteRst,
            Qt::QueuedConnection);
    connect(m_callControl, &KQ_IM_CallControl::sigConfUnmuteRst, m_attendeeView,
            &KQ_IM_WAttendeeView::sigConfUnmuteRst, Qt::QueuedConnection);
}

// The state is changed before the signal goes out, because a receiver that asks for widgetKey has
// to get the new key.
void KQ_IM_WIMWidget::becomeMultiChat(const QString& chatId)
{
    KQ_IM_ControlState& state = *m_controlState;
    state.chatKind = EN_CHAT_KIND_MULTI;
    state.id = chatId;
    m_inputWidget->refreshMode();
    m_toolBar->updateButtonsForChatKind();
    // The person's key is free again for a one-to-one window of its own.
    emit sigWidgetKeyChanged(this);
}

// Turns the window into the multi-party chat with this id. becomeMultiChat has to come first: the
// title connection, the new attendee panel and the call step below work with the new id and kind
// in the state. A running audio call is taken along near the end.
void KQ_IM_WIMWidget::slotCreateGroupIM(QString chatId)
{
    const KQ_IM_ControlState& state = *m_controlState;
    becomeMultiChat(chatId);
    if (m_titleBar) {
        connectMembersToTitle();
        m_titleBar->slotSetModeChange();
    }
    if (state.merged)
        emit sigModeChange(this);
    rebuildAttendeeView(true);
    // The old chat's messages go.
    QMetaObject::invokeMethod(m_controlState.data(), "sigRemoveAllMsg", Qt::DirectConnection);
    // initUi made this connection just for windows opened as multi-party chats. The unique flag
    // keeps such a window from getting it twice.
    if (const XS_ImServiceSP im = XS_ImFactory::getService())
        connect(im.data(), &XS_ImService::sigExitTempGroup, this, &KQ_IM_WIMWidget::slotExitTempGroup,
                Qt::UniqueConnection);
    fitToContent();
    escalateCallToMultiChat();
    slotSetWindowTitleName();
}

void KQ_IM_WIMWidget::escalateCallToMultiChat()
{
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.callId == ZELQ_INVALID_ID || state.mediaMode != 1)
        return;
    if (state.merged)
        invokeResizeView(-30);
    refreshLayout();
    m_callControl->startTwoToThree();
}

// The same change of chat, but started by the call control. It therefore doesn't call
// escalateCallToMultiChat, which would start the step to three parties a second time.
void KQ_IM_WIMWidget::slotTwoToThree(QString groupId)
{
    const KQ_IM_ControlState& state = *m_controlState;
    becomeMultiChat(groupId);
    if (m_titleBar)
        m_titleBar->slotSetModeChange();
    if (state.merged)
        emit sigModeChange(this);
    rebuildAttendeeView(false);
    // The old chat's messages go.
    QMetaObject::invokeMethod(m_controlState.data(), "sigRemoveAllMsg", Qt::DirectConnection);
    if (const XS_ImServiceSP im = XS_ImFactory::getService())
        connect(im.data(), &XS_ImService::sigExitTempGroup, this, &KQ_IM_WIMWidget::slotExitTempGroup,
                Qt::UniqueConnection);
    fitToContent();
    slotSetWindowTitleName();
}

void KQ_IM_WIMWidget::slotAddMemberCtoConf()
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (const XS_ImUnifiedChatSP session = im ? im->getUnifiedChat(m_controlState->id) : XS_ImUnifiedChatSP())
        session->getConfMembers(pickedMemberInfos(m_pendingConfMembers));
}

// Takes over the state of a merged call. A valid id marks the window as being in a connected audio
// call; the invalid id means the merged call is over and sets the call fields back, including
// callId, without which startAudioCall would refuse the next call.
void KQ_IM_WIMWidget::slotMultiCallChanged(ZELQ_ULONG callId)
{
    KQ_IM_ControlState& state = *m_controlState;
    if (callId != ZELQ_INVALID_ID) {
        state.secondCallId = callId;
        state.multiCall = true;
        state.mediaMode = 1;
        state.callState = EN_CALL_STATE_CONNECTED;
    } else {
        state.secondCallId = ZELQ_INVALID_ID;
        state.multiCall = false;
        state.callId = ZELQ_INVALID_ID;
        state.lastMediaMode = 0;
        state.mediaMode = 0;
        state.callOrigin = 0;
        state.endReason = 0;
        state.callState = EN_CALL_STATE_IDLE;
    }
    // Two signals for two groups of listeners: the first reaches the call panels, tool bar and
    // video window, the second leads to refreshLayout.
    state.emitCallStateChanged();
    state.emitControlStateChanged();
}

// ---- Pop-ups ----

void KQ_IM_WIMWidget::toggleEmoticonPicker()
{
    KQ_IM_ControlState& state = *m_controlState;
    // Goes by what is on screen, not by the old flag. The picker is just placed here;
    // refreshLayout at the end of slotDoAction shows or hides it.
    state.facePanelShown = !m_faceExpress->isVisible();
    if (state.facePanelShown) {
        // Its bottom-left corner on the input tool bar's top-left corner.
        const QPoint corner = mapToGlobal(m_inputToolBar->pos());
        m_faceExpress->move(corner.x(), corner.y() - m_faceExpress->height());
    }
}

// Builds a new list each time, so it opens with fresh contents. It is shown before it is placed,
// because the position depends on its height.
void KQ_IM_WIMWidget::showFastReplyList(QPoint anchor)
{
    delete m_wFastReplyList;
    m_wFastReplyList = new KQ_IM_WFastReplyList(nullptr);
    connect(m_wFastReplyList, &KQ_IM_WFastReplyList::sigPressedText, m_inputWidget,
            qOverload<QString>(&KQ_IM_WInputWidget::slotFastReply));
    connect(m_wFastReplyList, &KQ_IM_WFastReplyList::sigItemsChanged, this, &KQ_IM_WIMWidget::slotFastReplyPosChange);
    m_fastReplyAnchor = anchor;
    m_wFastReplyList->show();
    slotFastReplyPosChange();
}

void KQ_IM_WIMWidget::slotFastReplyPosChange()
{
    // Keeps the bottom edge at the anchor: with the anchor at y 700 a list 180 high starts at 520,
    // and after growing to 220 it starts at 480. This is why the list's change signal leads here.
    if (m_wFastReplyList)
        m_wFastReplyList->move(m_fastReplyAnchor.x(), m_fastReplyAnchor.y() - m_wFastReplyList->height());
}

void KQ_IM_WIMWidget::slotSetDialVisble()
{
    // The parent and place are settled before the pad is shown. The typed number is cleared both
    // on showing and on hiding.
    slotChangeDialParent();
    m_dialWidget->setVisible(!m_dialWidget->isVisible());
    m_dialWidget->clearNumber();
}

// Outside call-only mode the dial pad is a child inside this window. In call-only mode the window
// is too small for it, so it becomes a window of its own that a magnet ties to this one. Does
// nothing to the parent when it is right already, and sets the position in both cases.
void KQ_IM_WIMWidget::slotChangeDialParent()
{
    if (m_controlState->windowMode != EN_WINDOW_MODE_CALL) {
        delete m_dialMagnet;
        m_dialMagnet = nullptr;
        if (m_dialWidget->parentWidget() != this) {
            // setParent hides a widget, so the visibility is noted before and put back after.
            const bool shown = m_dialWidget->isVisible();
            // Clearing the window type bits makes the pad a real child; with them set it would
            // stay a separate window despite its parent.
            m_dialWidget->setParent(this, m_dialWidget->windowFlags() & ~Qt::WindowType_Mask);
            m_dialWidget->setVisible(shown);
        }
    } else {
        if (m_dialWidget->parentWidget()) {
            const bool shown = m_dialWidget->isVisible();
            m_dialWidget->setParent(nullptr, m_dialWidget->windowFlags() | Qt::Window);
            m_dialWidget->setVisible(shown);
        }
        if (!m_dialMagnet)
            m_dialMagnet = new KQ_Common_WidgetMagnet(this, m_dialWidget);
    }
    slotSetDialShowPos();
}

// Works out the pad's place from the panel of the running call. With the audio panel at y 120, 40
// high, and dialPadX at 200, a child pad goes to (211, 150) inside the window. A free pad uses the
// same x but hangs 30 px above the window's bottom: for a window at (300, 100), 200 high, that is
// (511, 270) on screen.
void KQ_IM_WIMWidget::slotSetDialShowPos()
{
    const KQ_IM_ControlState& state = *m_controlState;
    int x = 0;
    int y = 0;
    if (state.mediaMode == 2) {
        x = m_videoControlView->dialPadX() + 11;
        y = m_videoControlView->y() + m_videoControlView->height() - 10;
    } else if (state.mediaMode == 1) {
        x = m_audioControlView->dialPadX() + 11;
        y = m_audioControlView->y() + m_audioControlView->height() - 10;
    }
    if (m_dialWidget->parentWidget())
        m_dialWidget->placeAt(QPoint(x, y));
    else
        m_dialWidget->placeAt(QPoint(this->x() + x, this->y() + height() - 30));
}

// Splits the height anew when the user drags the input tool bar to y. Example with height 600,
// panel 90, border 20, tool bar 30 and y 400: the messages get 400 - 90 - 20 = 290 and the input
// gets 600 - 30 - 20 - 400 = 150, which together with both borders makes 600 again.
void KQ_IM_WIMWidget::slotInputToolBarMoveToPosY(int y)
{
    const bool free = !m_controlState->merged && !m_titleBar->isMaximised();
    const QSharedPointer<KQ_Model_UISetting> setting =
        qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
    // Merged or maximised windows have no margin, so the border counts as 0 there.
    const int b = free && setting ? setting->getBorderWidth() : 0;
    // Both checks are made before either part is resized, so the flags passed on below describe
    // the heights at the start of the step. A part already at its minimum height is not resized.
    const bool viewAbove = m_messageView && m_messageView->height() > m_messageView->minimumHeight();
    const bool inputAbove = m_inputWidget->height() > m_inputWidget->minimumHeight();
    if (viewAbove)
        QMetaObject::invokeMethod(m_messageView, "slotResizeViewHeight", Qt::DirectConnection,
                                  Q_ARG(int, y - m_wBluePanel->height() - b));
    if (inputAbove)
        m_inputWidget->slotResizeViewHeight(height() - m_inputToolBar->height() - b - y);
    // The message view's check first, then the input's, each call passing the other flag as set.
    m_inputToolBar->setFlags(viewAbove, true);
    m_inputToolBar->setFlags(true, inputAbove);
}
