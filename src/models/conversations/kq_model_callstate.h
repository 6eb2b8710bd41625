#pragma once

#include "kq_callinfo.h"
#include "xs_call.h"
#include "zelq.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class KQ_Common_TipsDialog;
class QMutex;

// Bits of KQ_Model_CallState's flag word, and the two device selectors of mute and volume
// requests (never stored in the flag word).
enum EnCallFlag {
    CALL_FLAG_TRANSFER = 0x2,       // a transfer waits for the hold or the consultation call
    CALL_FLAG_CONSULT = 0x4,        // that transfer is consultative; clear means blind
    CALL_FLAG_NEWCALL = 0x100,      // a call was announced and has not connected yet
    CALL_FLAG_OUTGOING = 0x200,     // the announced call is outgoing
    CALL_FLAG_MIC = 0x400,          // selects the microphone
    CALL_FLAG_SPEAKER = 0x800,      // selects the speaker
};

class KQ_Model_CallState;
typedef QSharedPointer<KQ_Model_CallState> KQ_Model_CallStateSP;

// The one holder of the client's view of its calls: which call is current, which are held, which
// is being set up, the consultation call of a transfer and the merged conference call. It follows
// the call service and every call object it hands out, changes its records in place and re-emits
// each change with the shared record. Call surfaces ask its start checks before they start, answer
// or join media, and drive hold, resume, transfer, hang-up, recording, mute and volume through it.
// Every notice goes to one non-modal tips dialog. GUI thread only.
class KQ_Model_CallState : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Model_CallState(QObject* parent = nullptr);
    ~KQ_Model_CallState() override;

    // The registered model, made and registered on first use; every user fetches it anew.
    static KQ_Model_CallStateSP getInstance();

    // ---- Flags and records ----
    int callFlags() const;
    // Sets or clears the value 1 << bit of the flag word.
    void setCallFlag(int bit);
    void clearCallFlag(int bit);
    bool hasHeldCalls() const;
    // The current record; marked lost (16, not valid) when the service no longer knows its call.
    KQ_CallInfoSP currentCallInfo();
    // The user's own call that still rings at the peer (placed, not connected, still known to the
    // service); null when there is none.
    KQ_CallInfoSP placedCallRinging();
    // True while the service still knows the record's call. A record found gone is marked ended
    // with endCode and reported once through sigCallTermed.
    bool callInfoSPIsValid(KQ_CallInfoSP info, int endCode);
    // The record with that id: the current one, a held one (oldest first), the consultation call.
    KQ_CallInfoSP findCallInfo(ZELQ_ULONG callId) const;
    // The validity pass over every record; ended held records leave the held-call list.
    void checkCalls(int endCode);

    // ---- Hold, resume, transfer, merge, hang-up ----
    void holdCall();
    void unholdCall(ZELQ_ULONG callId);
    void holdSuccessfully();
    void holdFailed();
    // mode 1 consultative, 2 blind; other modes do nothing after the target check.
    void transferCall(int mode, QString number, QString account);
    bool checkTransfer(QString number, QString account);
    void quickTransfer();
    // The consultation call asked for with sigMakeAudioCall could not be placed (the service
    // cannot dial the target): the transfer request ends, the held call is resumed and the user
    // told. Nothing happens unless a consultation waits for its call; says whether one did.
    bool consultCallFailed();
    void normalTransferCall();
    void collectCallIds(QList<ZELQ_ULONG>& callIds) const;
    void setMultiCallId(ZELQ_ULONG callId);
    void hangUp(ZELQ_ULONG callId);
    void hangUpAll();

    // ---- Start checks ----
    // 0 = a new call may start; 6 a call is being set up, 5 the current call is not an audio call,
    // 1 the current call is not held, 4 a transfer is under way, 2 two calls are held.
    int checkCanMakeCall(bool showTips);
    // kind 1 video call, 2 data sharing, 3 conference: 0 or a refusal code.
    int checkCanStart(int kind, bool showTips);

    // ---- Recording, mute, volume, call type ----
    bool startRecording(ZELQ_ULONG callId);
    void stopRecording(ZELQ_ULONG callId);
    void setMute(ZELQ_ULONG callId, bool mute, int devices);
    void setVolume(ZELQ_ULONG callId, int volume, int devices);
    // EnCallType, 5 when the service does not know the call.
    int callKind(ZELQ_ULONG callId);
    void refreshCallType(KQ_CallInfoSP info);

signals:
    void sigMultiCallChanged(ZELQ_ULONG callId);
    void sigMakeAudioCall(QString number, QString account = QString());
    void sigCallStarted(KQ_CallInfoSP info);
    void sigCallArrived(KQ_CallInfoSP info);
    void sigCallConnected(KQ_CallInfoSP info);
    void sigCallTermed(KQ_CallInfoSP info);
    void sigCallHeld(KQ_CallInfoSP info);
    void sigCallUnHeld(KQ_CallInfoSP info);
    void sigTransferCallStarted(KQ_CallInfoSP info);
    void sigTransferCallConnected(KQ_CallInfoSP info);
    void sigTransferCallTermed(KQ_CallInfoSP info);
    void sigTransferCallHeld(bool held);
    void sigShowDlgInfo(QString text);
    void sigRecordingStateChanged(ZELQ_ULONG callId, bool recording);
    void sigCallMute(ZELQ_ULONG callId, bool mute, int device);
    void sigCallVolumeChanged(ZELQ_ULONG callId, int volume, int device);
    // A hold or resume request was refused or failed (delivered later, beside the notice): the
    // record it was meant for, null when none. Nothing else reports such a request.
    void sigHoldFailed(KQ_CallInfoSP info);

public slots:
    void slotMakeAudioCall(QString number, QString account = QString());
    void slotIsAcceptCall(bool accept = true);
    void slotShowDlgInfo(QString text);
    void slotCallArrived(ZELQ_ULONG callId);
    void slotCallStarted(ZELQ_ULONG callId);
    void slotCallTransferNormallyRts(ZELQ_INT result);
    void slotCallConnected(ZELQ_INT callType);
    void slotCallTermedEx(ZELQ_INT iStateCode, ZELQ_ULONG dwCallId);
    void slotCallTermed(ZELQ_INT code);
    void slotTransferCallTermed(ZELQ_INT code);
    void slotHoldRst(ZELQ_INT result);
    void slotUnHoldRst(ZELQ_INT result);
    void slotCallTransferQuicklyRts(ZELQ_INT result);
    void slotRecordFinished(XS_RecordInfoData info);
    void slotHelded();
    void slotUnHelded();
    void slotInfoDlgFinished(int result);
    void slotVideoAdded();
    void slotVideoRemoved();

protected:
    QMutex* m_pFlagMutex;           // guards m_callFlags
    QMutex* m_pListMutex;           // guards m_heldCalls
    int m_callFlags = 0;
    QString m_transferNumber;
    QString m_transferAccount;
    KQ_CallInfoSP m_currentCall;
    KQ_CallInfoSP m_transferCall;
    ZELQ_ULONG m_multiCallId = ZELQ_INVALID_ID;
    KQ_CallInfoSP m_startedCall;
    // The calls announced to the user and not yet connected or ended, oldest first: one that
    // rings on while another arrives is still known when it is answered.
    QList<KQ_CallInfoSP> m_arrivedCalls;
    QList<KQ_CallInfoSP> m_heldCalls;
    XS_RecordInfoData m_recordInfo;
    KQ_Common_TipsDialog* m_pInfoDlg = nullptr;

private:
    void initConnections();
    void connectCallSignals(const XS_CallCallSP& call);
    void holdSuccessfully(const KQ_CallInfoSP& info);
    void holdFailed(const KQ_CallInfoSP& info);
    // The record among candidates whose live call object sent the running slot's signal.
    KQ_CallInfoSP recordOfSender(const QList<KQ_CallInfoSP>& candidates) const;
    QList<KQ_CallInfoSP> knownRecords() const;
    // A call other than callId that talks, or that the user placed and rings, so that callId may
    // not be resumed; null when there is none.
    KQ_CallInfoSP liveCallBeside(ZELQ_ULONG callId);
    // Drops a pending transfer request: both flags, target number and account.
    void clearTransferRequest();
    void restoreTransferStates();
    void reportHoldFailed(const KQ_CallInfoSP& info);
    // dir + "/" + start time + ".wav", with "(k)" before ".wav" while that file exists.
    static QString newRecordPath(const QString& dir);
    static void logLine(const char* operation, const QString& text);

    // The states the two calls of a normal transfer had before it, put back when it fails.
    QList<QPair<KQ_CallInfoSP, int>> m_statesBeforeTransfer;
};
