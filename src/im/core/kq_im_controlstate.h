#pragma once

#include "kq_common_types.h"
#include "zelq.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The call state of a chat window (never compared with the call-state model's call states).
enum EnCallState : int {
    EN_CALL_STATE_IDLE = 0,
    EN_CALL_STATE_CALLING = 1,
    EN_CALL_STATE_CONNECTED = 2,
    EN_CALL_STATE_ADDING_VIDEO = 3,
    EN_CALL_STATE_HELD = 4,        // held by the peer
    EN_CALL_STATE_RESUMED = 5,
    EN_CALL_STATE_TERMINATED = 6,
};

// Why the last call of a chat window ended.
enum EnCallEndReason : int {
    EN_CALL_END_NORMAL = 0,
    EN_CALL_END_BUSY = 1,
    EN_CALL_END_REJECTED = 2,
    EN_CALL_END_UNREACHABLE = 3,
};

// What one chat window shows and what its call is doing. The window makes it from its opening
// request and holds it for its whole life; the window's children (tool bars, input, call
// controller and panels, message view, attendee panel) read and write the fields and listen to
// the signals instead of talking to each other. They find it with getChatControlState. Plain
// fields: the record keeps no rules of its own. GUI thread only.
class KQ_IM_ControlState : public QObject
{
    Q_OBJECT

public:
    explicit KQ_IM_ControlState(QObject* parent = nullptr);
    ~KQ_IM_ControlState() override;

    int chatKind = 0;                       // EnChatKind
    int windowMode = 0;                     // EnWindowMode
    int mediaMode = 0;                      // media of the running call: 0 none, 1 audio, 2 video
    int callOrigin = 0;                     // 1 placed here, 2 answered here, 0 none
    QString id;                             // peer account, or the chat id of a multi-party or group chat
    ZELQ_ULONG contactId = 0;               // the peer's contact id; ZELQ_INVALID_ID when not a contact
    QString number;                         // peer number
    ZELQ_ULONG callId = ZELQ_INVALID_ID;    // the window's call
    QString displayNumber;                  // number shown for the peer
    ZELQ_ULONG secondCallId = ZELQ_INVALID_ID;   // the merged call while multiCall holds
    bool multiCall = false;
    bool merged = false;                    // the window sits in the chat container
    bool twoToThree = false;                // an escalation to three parties runs
    bool chairman = false;                  // the user chairs the chat's multi-party call
    bool fontPanelShown = false;
    bool facePanelShown = false;
    bool smsPanelShown = false;
    bool strangerTipShown = false;
    int callState = EN_CALL_STATE_IDLE;     // EnCallState
    int endReason = EN_CALL_END_NORMAL;     // EnCallEndReason of the last ended call
    int lastMediaMode = 0;                  // media of the last ended call while its panel stays open
    bool fromDialPad = false;               // the running call was asked for on the dial pad

    // The chat id of a multi-party or group chat; empty for a one-to-one chat.
    QString groupChatId() const;

    void emitControlStateChanged();
    void emitSetVideoPopuPos();
    void emitCallStateChanged();

signals:
    void sigControlStateChanged();
    void sigSetVideoPopuPos();
    void sigCallMute(EnVolumeType volumeType, bool isMute);
    void sigCallStateChanged();
    // Invoked by name by the message-view factory for every row widget it makes.
    void sigNewMsgArrived();
    // Invoked by name: the message view's height changes by the argument (pixels).
    void sigResizeView(int);
    // Invoked by name when the chat turns into a new multi-party chat.
    void sigRemoveAllMsg();

public slots:
    // A stored microphone (0) or speaker (1) volume reaches the window's call; isMute plays no part.
    void slotSetVolume(EnVolumeType volumeType, int value, bool isMute = false);
};

typedef QSharedPointer<KQ_IM_ControlState> KQ_IM_ControlStateSP;

// The control state of a chat window (an object whose class is, or derives from, KQ_IM_WIMWidget);
// null for null and for any other object. Children pass their chat window.
QSharedPointer<KQ_IM_ControlState> getChatControlState(QObject* window);

// Asks the message view of the state's chat window to change its height by delta pixels: the
// state's sigResizeView raised by name, directly. Nothing for a null state.
void resizeChatView(const QSharedPointer<KQ_IM_ControlState>& state, int delta);
