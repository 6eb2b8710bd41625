#pragma once

#include "kq_common_qsswidget.h"
#include "zelq.h"

#include <QSharedPointer>

#include <initializer_list>

class KQ_IM_ControlState;
class KQ_IM_WNetstatWidget;
class KQ_Model_CallState;
class KQ_IM_WSoundButtonAndSlider;
class KQ_IM_WTimerWidget;
class QBoxLayout;
class QLabel;
class QMovie;
class QPushButton;
class QTimer;

// What the audio call panel, the video call strip and the full-screen video bar share: the calling
// picture and text, the microphone and speaker buttons, the record and dial buttons, the timer,
// the quality indicator and hang-up; the mute, volume and recording requests to the call-state
// model and their results; and the rebuild that puts the panel back into its calling look. Each
// panel lays the controls out in its own order and adds its own controls.
class KQ_IM_WCallPanel : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    ~KQ_IM_WCallPanel() override;

    // The x of the dial button in the panel; 0 without one.
    int dialPadX() const;
    // The pending close of a failed call's look (10 s); null in a panel that shows no such look.
    QTimer* closeTimer() const { return m_closeTimer; }

signals:
    void sigTermCall();

public slots:
    void slotMuteClicked(bool isMute, int volumeType);
    void slotVolumeChanged(int volumeValue, int volumeType);
    void slotCallIsMute(ZELQ_ULONG dwCallId, bool isMute, int volumeType);
    void slotCallVolumeChanged(ZELQ_ULONG dwCallId, int callVolume, int volumeType);
    void slotRecordTriggered();
    void slotRecordingStateChanged(ZELQ_ULONG dwCallId, bool isRecording);

protected:
    // name: the word the debug lines carry ("audioControlView" ...).
    KQ_IM_WCallPanel(QWidget* parent, const char* name);

    // The control state of the call the panel drives (the chat window's).
    virtual QSharedPointer<KQ_IM_ControlState> controlState() const;
    // Whether a recording request may go out now, and for which call.
    virtual bool recordingTarget(ZELQ_ULONG* callId) const;
    // The call whose recording results the record button follows.
    virtual ZELQ_ULONG recordingResultCallId() const;
    // Builds the children and the layout of the calling look.
    virtual void initUi() = 0;

    // The children every panel has, not laid out yet: calling picture (running), missed-call mark,
    // calling text, volume buttons at 80, record and dial buttons, timer, quality and hang-up.
    void createCommonChildren();
    QBoxLayout* newRowLayout();
    // The shown filler that pushes the row's right-hand widgets to the end.
    QWidget* newSpacer();
    // The single-shot timer of 10 s that closes a failed call's look, kept as closeTimer().
    QTimer* newCloseTimer();
    // The dial button opens the window's dial pad, where the window has one.
    void connectDialToWindow();
    // The failed call's look: the reason in place of the calling picture, the missed-call mark and
    // the redial button shown; the call's own controls and alsoHidden hidden. The close timer
    // starts, unless it already runs for this failure (the look shown again after a refused
    // redial), so that the look closes 10 s after the call failed.
    void showEndLook(const QString& text, QPushButton* reCallButton, std::initializer_list<QWidget*> alsoHidden);
    // Deletes the picture, every child and the layout, then builds the calling look again. The
    // old children go later, so that a click that caused the rebuild can finish. A pending close
    // of the look replaced is dropped.
    void resetPanel();
    // Connects (once) or disconnects the model's recording, mute and volume results.
    void connectModelResults();
    void disconnectModelResults();
    void debugLine(const char* function, const QString& text) const;

    const char* m_name;
    QMovie* m_movie = nullptr;
    QLabel* callingGifLabel = nullptr;
    QLabel* missCallLabel = nullptr;
    QLabel* callingLabel = nullptr;
    KQ_IM_WSoundButtonAndSlider* micButton = nullptr;
    KQ_IM_WSoundButtonAndSlider* soundButton = nullptr;
    QPushButton* recordButton = nullptr;
    QPushButton* dialButton = nullptr;
    KQ_IM_WTimerWidget* timerWidget = nullptr;
    KQ_IM_WNetstatWidget* netStatWidget = nullptr;
    QPushButton* hangupButton = nullptr;

private:
    QTimer* m_closeTimer = nullptr;

    // The model and the call id when the panel drives a call; logs when the model is gone.
    QSharedPointer<KQ_Model_CallState> modelForOwnCall(const char* function, ZELQ_ULONG* callId) const;
    // The volume button a model result for this call and volume type is meant for, or null.
    KQ_IM_WSoundButtonAndSlider* ownVolumeButton(ZELQ_ULONG dwCallId, int volumeType) const;
};
