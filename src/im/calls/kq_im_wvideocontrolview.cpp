/*
 * Switches the video call's control row between its calling, connected, held and ended looks.
 * slotCallStateChanged reads the shared control state and hands over to the slot for that state;
 * what each slot does is mostly show and hide widgets of one common row. Connecting also attaches
 * the quality indicator and starts the timer, once per connectedOnce cycle. When the close timer
 * fires, slotCloseAudio returns the shared state to idle and either resets the panel or asks for
 * the window to close.
 */
#include "kq_im_wvideocontrolview.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_im_controlstate.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wtimerwidget.h"
#include "kq_model_callstate.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kVideoControlStyleSheet = ":/qss/kq_im_wvideocontrolview.qss";

} // namespace

KQ_IM_WVideoControlView::KQ_IM_WVideoControlView(QWidget* parent)
    : KQ_IM_WCallPanel(parent, "videoControlView")
{
    setObjectName(QStringLiteral("KQ_IM_WVideoControlView"));
    connect(newCloseTimer(), &QTimer::timeout, this, &KQ_IM_WVideoControlView::slotCloseAudio);
    initUi();
}

KQ_IM_WVideoControlView::~KQ_IM_WVideoControlView() = default;

void KQ_IM_WVideoControlView::initUi()
{
    connectedOnce = false;
    // The row below uses the buttons and labels made here, so this has to come before the layout
    // is filled.
    createCommonChildren();
    reCallButton = new QPushButton(this);
    reCallButton->setObjectName(QStringLiteral("reCallButton"));
    reCallButton->setToolTip(tr("重拨"));
    reCallButton->hide();
    m_spacer = newSpacer();
    QBoxLayout* row = newRowLayout();
    // The list order is the order in the row. Widgets of all the looks sit in it together, and
    // hidden ones take no room, so changing the look needs no new layout.
    for (QWidget* w : {static_cast<QWidget*>(callingGifLabel), static_cast<QWidget*>(missCallLabel),
                       static_cast<QWidget*>(callingLabel), static_cast<QWidget*>(micButton),
                       static_cast<QWidget*>(soundButton), static_cast<QWidget*>(recordButton),
                       static_cast<QWidget*>(dialButton), m_spacer, static_cast<QWidget*>(timerWidget),
                       static_cast<QWidget*>(netStatWidget), static_cast<QWidget*>(hangupButton),
                       static_cast<QWidget*>(reCallButton)})
        row->addWidget(w);
    applyQssFile(QString::fromLatin1(kVideoControlStyleSheet), this);
    connect(reCallButton, &QPushButton::clicked, this, &KQ_IM_WVideoControlView::slotReCall);
    connectDialToWindow();
}

void KQ_IM_WVideoControlView::slotCall(ZELQ_ULONG callId)
{
    slotCallConnected(callId);
}

void KQ_IM_WVideoControlView::slotCallingButtonClicked() {}

// The state object has to be up to date before this runs, as nothing is passed in. States without
// a case, idle among them, leave the panel as it is, which is why slotCloseAudio resets the panel
// itself.
void KQ_IM_WVideoControlView::slotCallStateChanged()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return;
    switch (state->callState) {
    case EN_CALL_STATE_CALLING:
        resetPanel();
        break;
    case EN_CALL_STATE_CONNECTED:
        slotCallConnected(state->callId);
        break;
    // The peer's hold and resume drive the held look.
    case EN_CALL_STATE_HELD:
        slotCallKeep(true);
        break;
    case EN_CALL_STATE_RESUMED:
        slotCallKeep(false);
        break;
    case EN_CALL_STATE_TERMINATED:
        slotCallTermed(state->endReason);
        break;
    default:
        break;
    }
}

// A repeated report of the connected state must not get past this check: startCounting would set
// the running time back to 0. initUi clears the flag.
void KQ_IM_WVideoControlView::slotCallConnected(ZELQ_ULONG callId)
{
    if (connectedOnce)
        return;
    for (QWidget* w : {static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                       static_cast<QWidget*>(dialButton), static_cast<QWidget*>(hangupButton)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(recordButton), static_cast<QWidget*>(callingGifLabel),
                       static_cast<QWidget*>(callingLabel), static_cast<QWidget*>(reCallButton)})
        w->hide();
    // The label with the animation is hidden now, so the movie would go on running unseen.
    m_movie->stop();
    dialButton->setEnabled(true);
    netStatWidget->attachCall(callId);
    timerWidget->startCounting(callId);
    applyQssFile(QString::fromLatin1(kVideoControlStyleSheet), this);
    connectedOnce = true;
    connectModelResults();
}

// Hang-up, timer and quality indicator stay as they are during a hold, so a held call can still be
// ended and its time runs on.
void KQ_IM_WVideoControlView::slotCallKeep(bool isKept)
{
    if (isKept) {
        callingLabel->setText(tr("当前通话已被保持"));
        callingLabel->show();
        for (QWidget* w : {static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                           static_cast<QWidget*>(recordButton), static_cast<QWidget*>(dialButton)})
            w->hide();
    } else {
        // The record button is hidden by a hold but not shown again here, which matches the
        // connected look, where it is hidden too.
        callingLabel->hide();
        micButton->show();
        soundButton->show();
        dialButton->show();
    }
}

// The figures window is closed before the reason is looked at, so this happens for unlisted
// reasons as well. A normal end only disconnects the model results; busy, rejected and unreachable
// show their text through showEndReason with the redial button.
void KQ_IM_WVideoControlView::slotCallTermed(ZELQ_INT iStateCode)
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state || !KQ_Model_CallState::getInstance())
        return;
    netStatWidget->closeDetail();
    switch (iStateCode) {
    case EN_CALL_END_NORMAL:
        disconnectModelResults();
        break;
    case EN_CALL_END_BUSY:
        showEndReason(tr("对方正忙"));
        break;
    case EN_CALL_END_REJECTED:
        showEndReason(tr("对方已拒绝"));
        break;
    case EN_CALL_END_UNREACHABLE:
        showEndReason(tr("呼叫无法到达"));
        break;
    default:
        break;
    }
}

void KQ_IM_WVideoControlView::showEndReason(const QString& text)
{
    showEndLook(text, reCallButton, {});
}

void KQ_IM_WVideoControlView::slotCloseAudio()
{
    // The local shared pointer keeps the state object alive while the signals below are handled.
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    // Goes on only if no media mode is active and the last one was 2. A call that has set
    // mediaMode before the timer fires is thus left alone, and since lastMediaMode is zeroed
    // below, a second run does nothing.
    if (!state || state->mediaMode != 0 || state->lastMediaMode != 2)
        return;
    state->mediaMode = 0;
    state->callOrigin = 0;
    state->callId = ZELQ_INVALID_ID;
    state->callState = EN_CALL_STATE_IDLE;
    state->lastMediaMode = 0;
    // All fields are reset before anything is emitted, so receivers see the finished idle state.
    // Outside the call window mode the window stays and its panel is reset; in call mode only
    // sigCloseIM is emitted, and the panel is left as it is.
    if (state->windowMode != EN_WINDOW_MODE_CALL) {
        resetPanel();
        state->emitCallStateChanged();
        state->emitControlStateChanged();
    } else {
        emit sigCloseIM();
    }
}

// Only passes the wish on; the panel keeps its ended look until a new call state arrives.
void KQ_IM_WVideoControlView::slotReCall()
{
    emit sigReCall();
}
