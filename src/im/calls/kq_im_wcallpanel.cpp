/*
 * Builds the controls the call panels have in common and carries their requests to the call-state
 * model. A subclass's initUi makes the children through createCommonChildren and lays them out;
 * resetPanel throws them away and calls initUi again, so the child pointers change on a rebuild.
 * Clicks and slider moves go to the model with a call id, and the model's signals come back
 * through slots that drop results for other calls. Those results reach the panel only after
 * connectModelResults and until disconnectModelResults.
 */
#include "kq_im_wcallpanel.h"

#include "kq_im_controlstate.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wtimerwidget.h"
#include "kq_model_callstate.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

KQ_IM_WCallPanel::KQ_IM_WCallPanel(QWidget* parent, const char* name)
    : KQ_Common_QssWidget(parent)
    , m_name(name)
{
}

// The picture is created without a parent and a QLabel does not own its movie, so it has to be
// deleted here. The child widgets and the close timer go with the panel.
KQ_IM_WCallPanel::~KQ_IM_WCallPanel()
{
    delete m_movie;
}

// Looked up afresh on each call instead of being kept, so the answer follows the current parent.
// It can be null, and the callers here test for that.
QSharedPointer<KQ_IM_ControlState> KQ_IM_WCallPanel::controlState() const
{
    return getChatControlState(parentWidget());
}

// On false *callId is left as it was, so a caller must test the result before using the id.
bool KQ_IM_WCallPanel::recordingTarget(ZELQ_ULONG* callId) const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return false;
    *callId = state->callId;
    return true;
}

ZELQ_ULONG KQ_IM_WCallPanel::recordingResultCallId() const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    return state ? state->callId : ZELQ_INVALID_ID;
}

int KQ_IM_WCallPanel::dialPadX() const
{
    return dialButton ? dialButton->x() : 0;
}

void KQ_IM_WCallPanel::debugLine(const char* function, const QString& text) const
{
    qDebug().noquote() << metaObject()->className() << function << m_name << ":" << text;
}

// Passing the panel to the constructor installs the layout at once. Qt refuses a second layout on
// a widget that already has one, which is why resetPanel deletes the old one before initUi runs.
QBoxLayout* KQ_IM_WCallPanel::newRowLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(4);
    return layout;
}

QWidget* KQ_IM_WCallPanel::newSpacer()
{
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spacer->show();
    return spacer;
}

// resetPanel removes only child widgets and a QTimer is not one, so the timer of the previous
// build still exists and is deleted here. Its connections die with it: the caller must connect
// timeout on the timer returned.
QTimer* KQ_IM_WCallPanel::newCloseTimer()
{
    delete m_closeTimer;
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(10000);
    return m_closeTimer;
}

void KQ_IM_WCallPanel::connectDialToWindow()
{
    QWidget* window = parentWidget();
    // The slot is looked up by name at run time, so the panel need not know the window's class. In
    // a window without it no connection is tried.
    if (window && window->metaObject()->indexOfSlot("slotSetDialVisble()") >= 0)
        connect(dialButton, SIGNAL(clicked()), window, SLOT(slotSetDialVisble()));
}

void KQ_IM_WCallPanel::showEndLook(const QString& text, QPushButton* reCallButton,
                                   std::initializer_list<QWidget*> alsoHidden)
{
    callingGifLabel->hide();
    missCallLabel->show();
    callingLabel->setText(text);
    callingLabel->show();
    reCallButton->show();
    for (QWidget* w : {static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                       static_cast<QWidget*>(recordButton), static_cast<QWidget*>(dialButton),
                       static_cast<QWidget*>(netStatWidget), static_cast<QWidget*>(timerWidget),
                       static_cast<QWidget*>(hangupButton)})
        w->hide();
    for (QWidget* w : alsoHidden)
        w->hide();
    // A second call 4 s into the count leaves the remaining 6 s alone, while a failure after
    // resetPanel, which stops the timer, gets the full 10 s. A panel without a timer keeps this
    // look until something else changes it.
    if (m_closeTimer && !m_closeTimer->isActive())
        m_closeTimer->start();
}

// Runs once per build, after the previous children and picture are gone: it overwrites the
// pointers, and a movie still held in m_movie would be lost without being deleted.
void KQ_IM_WCallPanel::createCommonChildren()
{
    m_movie = new QMovie(QStringLiteral(":/image/im/g-i-iscalling.gif"));
    callingGifLabel = new QLabel(this);
    callingGifLabel->setObjectName(QStringLiteral("callingGifLabel"));
    callingGifLabel->setMovie(m_movie);
    missCallLabel = new QLabel(this);
    missCallLabel->setObjectName(QStringLiteral("missCallLabel"));
    missCallLabel->hide();
    callingLabel = new QLabel(this);
    callingLabel->setObjectName(QStringLiteral("callingLabel"));
    // The text may carry a peer's name.
    callingLabel->setTextFormat(Qt::PlainText);
    micButton = new KQ_IM_WSoundButtonAndSlider(KQ_IM_WSoundButtonAndSlider::MicType, nullptr);
    soundButton = new KQ_IM_WSoundButtonAndSlider(KQ_IM_WSoundButtonAndSlider::SpeakerType, nullptr);
    // Both buttons are adopted by the panel here, so resetPanel finds them among its children. The
    // level of 80 is set before sigValueChanged is connected further down, so nothing emitted at
    // this point can reach the model as a volume request.
    for (KQ_IM_WSoundButtonAndSlider* button : {micButton, soundButton}) {
        button->setParent(this);
        button->hide();
        button->slotVolumeChanged(button->volumeType(), 80, false);
    }
    micButton->setToolTip(tr("麦克风"));
    soundButton->setToolTip(tr("扬声器"));
    recordButton = new QPushButton(this);
    recordButton->setObjectName(QStringLiteral("recordButton"));
    recordButton->setCheckable(true);
    recordButton->setProperty("value", 5);
    recordButton->setToolTip(tr("录音"));
    recordButton->hide();
    dialButton = new QPushButton(this);
    dialButton->setObjectName(QStringLiteral("dialButton"));
    dialButton->setCheckable(true);
    dialButton->setToolTip(tr("拨号盘"));
    dialButton->hide();
    timerWidget = new KQ_IM_WTimerWidget(this);
    timerWidget->setObjectName(QStringLiteral("timerWidget"));
    netStatWidget = new KQ_IM_WNetstatWidget(this);
    netStatWidget->setObjectName(QStringLiteral("netStatWidget"));
    hangupButton = new QPushButton(this);
    hangupButton->setObjectName(QStringLiteral("hangupButton"));
    hangupButton->setToolTip(tr("挂断"));
    callingLabel->setText(tr("正在呼叫..."));
    // A rebuild happens while the panel shows: its new children are shown explicitly.
    for (QWidget* w : {static_cast<QWidget*>(callingGifLabel), static_cast<QWidget*>(callingLabel),
                       static_cast<QWidget*>(timerWidget), static_cast<QWidget*>(netStatWidget),
                       static_cast<QWidget*>(hangupButton)})
        w->show();

    connect(hangupButton, &QPushButton::clicked, this, &KQ_IM_WCallPanel::sigTermCall);
    connect(recordButton, &QPushButton::clicked, this, &KQ_IM_WCallPanel::slotRecordTriggered);
    for (KQ_IM_WSoundButtonAndSlider* button : {micButton, soundButton}) {
        connect(button, &KQ_IM_WSoundButtonAndSlider::sigValueChanged, this, &KQ_IM_WCallPanel::slotVolumeChanged);
        connect(button, &KQ_IM_WSoundButtonAndSlider::sigMuteChanged, this, &KQ_IM_WCallPanel::slotMuteClicked);
    }
    m_movie->start();
}

void KQ_IM_WCallPanel::resetPanel()
{
    if (m_closeTimer)
        m_closeTimer->stop();
    // The pointer is cleared because the movie is destroyed later by the event loop; the
    // destructor must not delete it a second time.
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    // Taking the parent away at once keeps the old children out of the new build and out of the
    // search of a further reset, even though they are destroyed only when the event loop gets to
    // them.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    delete layout();
    initUi();
}

// The unique connections let this be called for each connected call without one result running a
// slot twice. The receiver is the panel, not its buttons, so the connections outlast resetPanel
// and the slots then act on the new buttons.
void KQ_IM_WCallPanel::connectModelResults()
{
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model)
        return;
    KQ_Model_CallState* m = model.data();
    connect(m, &KQ_Model_CallState::sigRecordingStateChanged, this, &KQ_IM_WCallPanel::slotRecordingStateChanged,
            Qt::UniqueConnection);
    debugLine(__func__, QStringLiteral("connect KQ_Model_CallStateSP::sigRecordingStateChanged"));
    connect(m, &KQ_Model_CallState::sigCallMute, this, &KQ_IM_WCallPanel::slotCallIsMute, Qt::UniqueConnection);
    debugLine(__func__, QStringLiteral("connect KQ_Model_CallStateSP::sigCallMute"));
    connect(m, &KQ_Model_CallState::sigCallVolumeChanged, this, &KQ_IM_WCallPanel::slotCallVolumeChanged,
            Qt::UniqueConnection);
    debugLine(__func__, QStringLiteral("connect KQ_Model_CallStateSP::sigCallVolumeChanged"));
}

void KQ_IM_WCallPanel::disconnectModelResults()
{
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model)
        return;
    KQ_Model_CallState* m = model.data();
    disconnect(m, &KQ_Model_CallState::sigRecordingStateChanged, this, &KQ_IM_WCallPanel::slotRecordingStateChanged);
    debugLine(__func__, QStringLiteral("disconnect KQ_Model_CallStateSP::sigRecordingStateChanged"));
    disconnect(m, &KQ_Model_CallState::sigCallMute, this, &KQ_IM_WCallPanel::slotCallIsMute);
    debugLine(__func__, QStringLiteral("disconnect KQ_Model_CallStateSP::sigCallMute"));
    disconnect(m, &KQ_Model_CallState::sigCallVolumeChanged, this, &KQ_IM_WCallPanel::slotCallVolumeChanged);
    debugLine(__func__, QStringLiteral("disconnect KQ_Model_CallStateSP::sigCallVolumeChanged"));
}

// The caller passes its own name for the log line. A null result leaves *callId untouched, so
// callers start from ZELQ_INVALID_ID and test the model before using the id. A missing control
// state returns without a log line.
KQ_Model_CallStateSP KQ_IM_WCallPanel::modelForOwnCall(const char* function, ZELQ_ULONG* callId) const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return {};
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model) {
        debugLine(function, QStringLiteral("call state is null !"));
        return {};
    }
    *callId = state->callId;
    return model;
}

// The model's signals carry a call id because they are not limited to this panel's call; a result
// for another call, or for an unknown volume type, gives null and is dropped by the two slots that
// ask.
KQ_IM_WSoundButtonAndSlider* KQ_IM_WCallPanel::ownVolumeButton(ZELQ_ULONG dwCallId, int volumeType) const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state || dwCallId != state->callId)
        return nullptr;
    if (volumeType == KQ_IM_WSoundButtonAndSlider::MicType)
        return micButton;
    if (volumeType == KQ_IM_WSoundButtonAndSlider::SpeakerType)
        return soundButton;
    return nullptr;
}

// Only sends the request. The outcome comes back through sigCallMute and slotCallIsMute, which
// sets the button.
void KQ_IM_WCallPanel::slotMuteClicked(bool isMute, int volumeType)
{
    ZELQ_ULONG callId = ZELQ_INVALID_ID;
    if (const KQ_Model_CallStateSP model = modelForOwnCall(__func__, &callId))
        model->setMute(callId, isMute, volumeType);
}

void KQ_IM_WCallPanel::slotVolumeChanged(int volumeValue, int volumeType)
{
    // A slider that changes while the panel is hidden does not alter the call's volume.
    if (!isVisible())
        return;
    ZELQ_ULONG callId = ZELQ_INVALID_ID;
    const KQ_Model_CallStateSP model = modelForOwnCall(__func__, &callId);
    if (!model)
        return;
    model->setVolume(callId, volumeValue, volumeType);
    if (micButton->isVisible() || soundButton->isVisible())
        window()->activateWindow();
}

void KQ_IM_WCallPanel::slotCallIsMute(ZELQ_ULONG dwCallId, bool isMute, int volumeType)
{
    if (KQ_IM_WSoundButtonAndSlider* button = ownVolumeButton(dwCallId, volumeType))
        button->slotCallMute(isMute);
}

void KQ_IM_WCallPanel::slotCallVolumeChanged(ZELQ_ULONG dwCallId, int callVolume, int volumeType)
{
    if (KQ_IM_WSoundButtonAndSlider* button = ownVolumeButton(dwCallId, volumeType))
        button->slotSetSliderPosition(callVolume);
}

void KQ_IM_WCallPanel::slotRecordTriggered()
{
    ZELQ_ULONG callId = ZELQ_INVALID_ID;
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model || !recordingTarget(&callId))
        return;
    // The button shows what the model reports, not the click.
    const bool start = recordButton->isChecked();
    // A checkable button has already flipped when clicked arrives, so isChecked gives the state
    // asked for. From idle, a click checks it, start is true, the button goes back to unchecked
    // and startRecording is sent; slotRecordingStateChanged checks it once the model reports true.
    // setChecked does not emit clicked, so this slot is not entered again.
    recordButton->setChecked(!start);
    if (start)
        model->startRecording(callId);
    else
        model->stopRecording(callId);
}

// The id comes from a virtual method, so a subclass can let the button follow a call other than
// the control state's.
void KQ_IM_WCallPanel::slotRecordingStateChanged(ZELQ_ULONG dwCallId, bool isRecording)
{
    if (dwCallId == recordingResultCallId())
        recordButton->setChecked(isRecording);
}
