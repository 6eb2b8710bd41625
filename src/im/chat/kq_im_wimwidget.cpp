#include "kq_im_wimwidget.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_widgetmagnet.h"
#include "kq_common_wpanel.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_fastreplymenu.h"
#include "kq_im_makeimwidgetkey.h"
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

QRect primaryScreenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

KQ_IM_WIMWidget::KQ_IM_WIMWidget(IMParam* param, QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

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
    state.callId = ZELQ_INVALID_ID;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        state.contactId = contacts->findContactId(p.id);

    initUi();
    resize(DefaultWidth, DefaultHeight);

    refreshLayout();
    setFocusProxy(m_inputWidget);
    m_inputWidget->takeFocus();
    m_inputWidget->installEventFilter(this);
    slotSetWindowTitleName();
    setResizableByMouseDrag(!state.merged);

    if (state.chatKind == EN_CHAT_KIND_MULTI && m_chatSession)
        connect(m_chatSession.data(), SIGNAL(sigMembersUpdated(QStringList,QStringList)), m_titleBar,
                SLOT(slotMembersUpdated(QStringList,QStringList)));
}

KQ_IM_WIMWidget::~KQ_IM_WIMWidget()
{
    // A call still running goes with the window.
    if (m_controlState->mediaMode != 0) {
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

QSharedPointer<KQ_IM_ControlState> KQ_IM_WIMWidget::getControlState() const
{
    return m_controlState;
}

QString KQ_IM_WIMWidget::widgetKey() const
{
    return makeImWidgetKey(m_controlState->chatKind, m_controlState->id, m_controlState->number);
}

void KQ_IM_WIMWidget::initUi()
{
    KQ_IM_ControlState& state = *m_controlState;
    setObjectName(QStringLiteral("KQ_IM_WIMWidget"));
    m_escShortcut = new QShortcut(QKeySequence(QStringLiteral("Esc")), this);
    m_escShortcut->setContext(Qt::WindowShortcut);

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

    // The video window needs its native areas before a call can draw into them.
    m_videoView = new KQ_IM_WVideoView(m_controlState, nullptr);
    m_videoView->move(-m_videoView->width(), -m_videoView->height());
    m_videoView->show();
    m_videoView->hide();
    m_callControl->setVideoWindows(m_videoView->localWinId(), m_videoView->remoteWinId());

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

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addWidget(m_wBluePanel);
    m_mainLayout->addWidget(m_audioControlView);
    m_mainLayout->addWidget(m_videoControlView);
    m_mainLayout->addWidget(m_strangerTipView);
    m_mainLayout->addWidget(m_attendeeView);
    m_mainLayout->addWidget(m_netTipView);
    if (m_messageView)
        m_mainLayout->addWidget(m_messageView, 1);
    m_mainLayout->addWidget(m_fontWidget);
    m_mainLayout->addWidget(m_smsModeWidget);
    m_mainLayout->addWidget(m_inputToolBar);
    m_mainLayout->addWidget(m_inputWidget);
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
    connect(m_callControl, &KQ_IM_CallControl::sigCallTermed, m_audioControlView, &KQ_IM_WAudioControlView::sigCallTermed,
            Qt::QueuedConnection);
    if (const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance())
        connect(calls.data(), &KQ_Model_CallState::sigMultiCallChanged, this, &KQ_IM_WIMWidget::slotMultiCallChanged);
    connect(m_videoControlView, &KQ_IM_WVideoControlView::sigReCall, m_callControl, &KQ_IM_CallControl::slotReCall);
    connect(m_videoControlView, &KQ_IM_WVideoControlView::sigTermCall, m_callControl, &KQ_IM_CallControl::slotTermCall);
    connect(m_videoView, &KQ_IM_WVideoView::sigCloseVideo, m_callControl, &KQ_IM_CallControl::slotCloseVideo);
    connect(m_videoView, &KQ_IM_WVideoView::sigTermCall, m_callControl, &KQ_IM_CallControl::slotTermCall);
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
    connect(m_escShortcut, &QShortcut::activated, this, &KQ_IM_WIMWidget::slotCloseImWidget);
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

void KQ_IM_WIMWidget::refreshLayout()
{
    const KQ_IM_ControlState& state = *m_controlState;
    if (m_attendeeView)
        m_attendeeView->setVisible(state.chatKind != EN_CHAT_KIND_SINGLE);
    m_audioControlView->setVisible(state.mediaMode == 1 || state.lastMediaMode == 1);
    m_videoControlView->setVisible(state.mediaMode == 2 || state.lastMediaMode == 2);
    const bool callPanel = state.mediaMode == 1 || state.mediaMode == 2 || state.lastMediaMode == 1
        || state.lastMediaMode == 2;
    if (callPanel)
        m_toolBar->hideExtraButton();
    else if (state.chatKind == EN_CHAT_KIND_SINGLE && !state.id.isEmpty())
        m_toolBar->showExtraButton();
    const bool chatShown = state.windowMode != EN_WINDOW_MODE_CALL;
    if (m_messageView)
        m_messageView->setVisible(chatShown);
    m_inputToolBar->setVisible(chatShown);
    m_inputWidget->setVisible(chatShown);
    m_faceExpress->setVisible(state.facePanelShown);
    m_fontWidget->setVisible(state.fontPanelShown);
    m_smsModeWidget->setVisible(state.smsPanelShown);
    m_inputToolBar->setSignatureEditMode(state.windowMode == EN_WINDOW_MODE_SMS);
    if (state.mediaMode == 0)
        m_dialWidget->hide();
    m_strangerTipView->setVisible(state.strangerTipShown);
    fitToContent();
}

void KQ_IM_WIMWidget::fitToContent()
{
    // A call-only window shrinks to its panels, and grows again the first time it leaves that mode.
    if (m_titleBar->isMaximised())
        return;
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

void KQ_IM_WIMWidget::setWindowMode(int mode)
{
    KQ_IM_ControlState& state = *m_controlState;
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
    if (param->openSendFile)
        m_toolBar->chooseFileToSend();
    if (param->windowMode == EN_WINDOW_MODE_SMS) {
        state.number = param->number;
        setWindowMode(EN_WINDOW_MODE_SMS);
    } else if (param->windowMode == EN_WINDOW_MODE_IM) {
        state.smsPanelShown = false;
        setWindowMode(EN_WINDOW_MODE_IM);
    }
    if (state.merged && state.windowMode == EN_WINDOW_MODE_CALL)
        state.windowMode = EN_WINDOW_MODE_IM;

    switch (param->mediaRequest) {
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
    state.mediaMode = param->mediaRequest;
    state.callOrigin = param->callOrigin;
    state.callId = param->callId;
    state.number = param->number;
    state.id = param->id;
    state.fromDialPad = param->fromDialPad;
    slotMakeCall();
}

void KQ_IM_WIMWidget::slotMakeCall()
{
    KQ_IM_ControlState& state = *m_controlState;
    state.lastMediaMode = 0;
    int started = -1;
    if (state.mediaMode == 1) {
        started = m_callControl->startCall();
    } else if (state.mediaMode == 2) {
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

void KQ_IM_WIMWidget::slotShowMax()
{
    KQ_IM_ControlState& state = *m_controlState;
    if (state.merged) {
        m_normalPos = pos();
        m_normalSize = size();
        emit sigImMax();
        return;
    }
    if (state.windowMode == EN_WINDOW_MODE_CALL) {
        state.windowMode = EN_WINDOW_MODE_IM;
        m_toolBar->updateModeButtons();
        refreshLayout();
    }
    m_normalPos = pos();
    m_normalSize = size();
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
    if (event->type() == QEvent::WindowStateChange) {
        update();
        repaint();
        setFocus(Qt::OtherFocusReason);
    }
    KQ_Common_QssWindow::changeEvent(event);
}

void KQ_IM_WIMWidget::slotMove(QPoint moveDistance)
{
    if (m_titleBar->isMaximised())
        return;
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.mediaMode == 2 && m_videoView) {
        // The video window moves along while it still sits where slotSetVideoPopuPos docked it.
        const int m = state.merged ? 0 : 20;
        const QRect frame = geometry();
        const QPoint video = m_videoView->pos();
        const int dx = video.x() - (frame.x() + frame.width() - m);
        const int dy = video.y() - (frame.y() + m);
        if (dx >= 0 && dx <= 6 && qAbs(dy) <= 2)
            m_videoView->KQ_Common_QssWidget::slotMove(moveDistance);
    }
    if (state.merged)
        emit sigImContainerMove(moveDistance);
    else
        move(offsetWidgetPos(this, moveDistance.x(), moveDistance.y()));
}

void KQ_IM_WIMWidget::slotSetWindowTitleName()
{
    setWindowTitle(QString());
    const KQ_IM_ControlState& state = *m_controlState;
    if (state.chatKind == EN_CHAT_KIND_MULTI) {
        setWindowIcon(QIcon(QStringLiteral(":/image/global/global-avatar-sms-32.png")));
    } else if (state.chatKind == EN_CHAT_KIND_GROUP) {
        setWindowIcon(QIcon(QStringLiteral(":/image/global/global-avatar-group-32.png")));
    } else if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        if (m_presence)
            disconnect(m_presence.data(), nullptr, this, nullptr);
        m_presence = presence->getPresence(state.id);
        if (m_presence) {
            connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                    &KQ_IM_WIMWidget::slotPresInfoChanged);
            slotPresInfoChanged(m_presence->getData());
        }
    }
}

void KQ_IM_WIMWidget::slotPresInfoChanged(XS_PresData data)
{
    if (m_controlState->chatKind != EN_CHAT_KIND_SINGLE)
        return;
    QPixmap avatar;
    if (!data.avatarPath.isEmpty() && avatar.load(data.avatarPath))
        setWindowIcon(QIcon(avatar));
}

void KQ_IM_WIMWidget::slotChangeWindowTitleName()
{
    setWindowTitle(QString());
}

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
    if (watched == m_inputWidget && event->type() == QEvent::KeyPress && isBugReportKey(static_cast<QKeyEvent*>(event)))
        openBugReport();
    return KQ_Common_QssWindow::eventFilter(watched, event);
}

QString KQ_IM_WIMWidget::signatureText() const
{
    return m_inputToolBar ? m_inputToolBar->signatureText() : QString();
}

void KQ_IM_WIMWidget::slotSetVideoPopuPos()
{
    if (!m_videoView || m_videoView->isVisible())
        return;
    const bool merged = m_controlState->merged;
    const int m = merged ? 0 : 20;
    const int e = merged ? 150 : 0;
    const QPoint topRight = mapToGlobal(QPoint(width(), 0));
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QSize video = m_videoView->size();
    const QRect screen = primaryScreenGeometry();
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

void KQ_IM_WIMWidget::slotFaceExpress()
{
    m_controlState->facePanelShown = false;
    m_inputToolBar->updateExpressionButton();
    setFocusProxy(m_inputWidget);
    m_inputWidget->takeFocus();
}

void KQ_IM_WIMWidget::slotIsChairman(bool chairman)
{
    m_controlState->chairman = chairman;
    if (!chairman)
        m_toolBar->disableAll();
}

void KQ_IM_WIMWidget::slotChangeTwoToThreeStatus(bool on)
{
    m_controlState->twoToThree = on;
}

// ---- Closing ----

int KQ_IM_WIMWidget::closePromptType()
{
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

void KQ_IM_WIMWidget::slotExitMultiChat()
{
    if (m_controlState->merged)
        emit sigExitMultiChat();
    else if (confirmClose())
        close();
}

void KQ_IM_WIMWidget::slotCloseImWidgetForced()
{
    if (m_controlState->merged)
        emit sigExitMultiChat();
    else
        close();
}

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

// ---- Actions of the tool bars and the pop-ups that come with them ----

void KQ_IM_WIMWidget::slotDoAction(int action, QPoint anchor)
{
    Q_UNUSED(action)
    Q_UNUSED(anchor)
}

void KQ_IM_WIMWidget::slotDoAction(int action)
{
    slotDoAction(action, QPoint(0, 0));
}

void KQ_IM_WIMWidget::slotTwoToThree(QString) {}

void KQ_IM_WIMWidget::slotAddMemberCtoConf() {}

void KQ_IM_WIMWidget::slotCreateGroupIM(QString) {}

void KQ_IM_WIMWidget::slotMultiCallChanged(ZELQ_ULONG) {}

void KQ_IM_WIMWidget::slotSetDialVisble() {}

void KQ_IM_WIMWidget::slotChangeDialParent() {}

void KQ_IM_WIMWidget::slotSetDialShowPos() {}

void KQ_IM_WIMWidget::slotInputToolBarMoveToPosY(int) {}

void KQ_IM_WIMWidget::slotFastReplyPosChange() {}
