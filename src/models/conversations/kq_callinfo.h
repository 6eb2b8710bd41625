#pragma once

#include "zelq.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// KQ_CallInfo::iCallState. A record counts as held in 8 and in 9 (callers test the bit value 8).
enum EnCallInfoState {
    CALLINFO_STATE_NEW = 2,             // announced, not connected
    CALLINFO_STATE_CONNECTED = 4,       // talking
    CALLINFO_STATE_HOLDING = 8,         // first step of a successful hold
    CALLINFO_STATE_HELD = 9,            // held, in the held-call list
    CALLINFO_STATE_LOST = 16,           // the current-call query found the call gone
    CALLINFO_STATE_ENDED = 32,          // a validity check found the call gone
    CALLINFO_STATE_TRANSFERRING = 128,  // both calls of a normal transfer
};

// KQ_CallInfo::iCallType, and what KQ_Model_CallState::callKind answers.
enum EnCallType {
    CALL_TYPE_AUDIO = 0,
    CALL_TYPE_VIDEO = 1,
    CALL_TYPE_VIDEO_CONFERENCE = 2,
    CALL_TYPE_CONFERENCE = 3,
    CALL_TYPE_UNKNOWN = 5,
};

// The call-state model's record of one call. The model makes it when the call service announces
// the call and changes it in place; the model, its held-call list and every receiver of its
// signals share the one record, so it is never copied.
class KQ_CallInfo
{
public:
    KQ_CallInfo();
    ~KQ_CallInfo();

    bool bOutgoing = false;         // started by this client
    int bValid = 0;                 // 1 while the call service still knows the call
    int iCallState = 0;             // EnCallInfoState
    int iEndCode = 0;               // the code the call ended with
    int iCallType = 0;              // EnCallType
    ZELQ_ULONG dwCallId = 0;
    QString strPeerNumber;

private:
    Q_DISABLE_COPY_MOVE(KQ_CallInfo)
};

typedef QSharedPointer<KQ_CallInfo> KQ_CallInfoSP;
Q_DECLARE_METATYPE(KQ_CallInfoSP)
