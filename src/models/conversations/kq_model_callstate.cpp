/*
 * Keeps one shared KQ_CallInfo record for each call and carries out hold, resume, transfer,
 * recording and hang-up. Service and call signals enter through slots, which change the records
 * and pass them on in the model's own signals. A record goes from started or arrived to current
 * when its call connects, and into the held list after a hold. It is marked ended once the service
 * no longer knows the call. A transfer is a chain: transferCall stores flags and target, holdCall
 * asks for the hold, and the hold's answer starts the quick transfer or the consultation call.
 */
#include "kq_model_callstate.h"

#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Bit numbers of the flag word's values.
constexpr int kTransferBit = 1;     // CALL_FLAG_TRANSFER
// Transfer and consult together are 2 + 4 = 6 in the flag word and mean a consultative transfer;
// transfer alone, 2, means a quick one.
constexpr int kConsultBit = 2;      // CALL_FLAG_CONSULT
constexpr int kNewCallBit = 8;      // CALL_FLAG_NEWCALL
constexpr int kOutgoingBit = 9;     // CALL_FLAG_OUTGOING

// Given to both microphone and speaker of a call when it connects.
constexpr int kConnectVolume = 80;

// Both hold steps count, 8 and 9; a null record is simply not held.
bool isHeldState(const KQ_CallInfoSP& info)
{
    return info && (info->iCallState == CALLINFO_STATE_HOLDING || info->iCallState == CALLINFO_STATE_HELD);
}

QString idText(ZELQ_ULONG callId)
{
    return QString::number(callId);
}

} // namespace

KQ_Model_CallState::KQ_Model_CallState(QObject* parent)
    : QObject(parent)
    , m_pFlagMutex(new QMutex)
    , m_pListMutex(new QMutex)
{
    // A queued connection stores its arguments by their registered type, so the record pointer is
    // registered before any signal here can carry it.
    qRegisterMetaType<KQ_CallInfoSP>("KQ_CallInfoSP");
    initConnections();
}

KQ_Model_CallState::~KQ_Model_CallState()
{
    // Comes before the mutexes are deleted: a call that reports its end directly can lead back
    // into checkCalls, which may lock the flag mutex.
    hangUpAll();
    delete m_pInfoDlg;
    m_pInfoDlg = nullptr;
    delete m_pFlagMutex;
    delete m_pListMutex;
}

KQ_Model_CallStateSP KQ_Model_CallState::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Model_CallState>();
}

void KQ_Model_CallState::initConnections()
{
    if (const XS_CallServiceSP service = XS_CallFactory::getService()) {
        // Queued, so the slot runs from the event loop and not inside the service's own work. The
        // call may be gone by then, which is why the slots look it up again by its id.
        connect(service.data(), &XS_CallService::sigCallArrived, this, &KQ_Model_CallState::slotCallArrived, Qt::QueuedConnection);
        connect(service.data(), &XS_CallService::sigCallStarted, this, &KQ_Model_CallState::slotCallStarted, Qt::QueuedConnection);
        connect(service.data(), &XS_CallService::sigCallTransferNormallyRts, this, &KQ_Model_CallState::slotCallTransferNormallyRts,
                Qt::QueuedConnection);
        connect(service.data(), &XS_CallService::sigRecordFinished, this, &KQ_Model_CallState::slotRecordFinished);
    }
    // Notices appear after the code that raised them has returned to the event loop.
    connect(this, &KQ_Model_CallState::sigShowDlgInfo, this, &KQ_Model_CallState::slotShowDlgInfo, Qt::QueuedConnection);
}

void KQ_Model_CallState::connectCallSignals(const XS_CallCallSP& call)
{
    XS_CallCall* c = call.data();
    // UniqueConnection keeps a repeated announcement of the same call object from running each
    // slot twice per signal.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(c, &XS_CallCall::sigCallConnected, this, &KQ_Model_CallState::slotCallConnected, queued);
    connect(c, &XS_CallCall::sigCallTransferQuicklyRts, this, &KQ_Model_CallState::slotCallTransferQuicklyRts, queued);
    connect(c, &XS_CallCall::sigHoldRst, this, &KQ_Model_CallState::slotHoldRst, queued);
    connect(c, &XS_CallCall::sigUnHoldRst, this, &KQ_Model_CallState::slotUnHoldRst, queued);
    connect(c, &XS_CallCall::sigHelded, this, &KQ_Model_CallState::slotHelded, queued);
    connect(c, &XS_CallCall::sigUnHelded, this, &KQ_Model_CallState::slotUnHelded, queued);
    connect(c, &XS_CallCall::sigVideoAdded, this, &KQ_Model_CallState::slotVideoAdded, queued);
    // A request to add video and its refusal use the same slots as the finished change, because
    // those slots read the type from the call and do not derive it from the event.
    connect(c, &XS_CallCall::sigAddVideoRequest, this, &KQ_Model_CallState::slotVideoAdded, queued);
    connect(c, &XS_CallCall::sigVideoRemoved, this, &KQ_Model_CallState::slotVideoRemoved, queued);
    connect(c, &XS_CallCall::sigAddVideoReject, this, &KQ_Model_CallState::slotVideoRemoved, queued);
}

void KQ_Model_CallState::logLine(const char* operation, const QString& text)
{
    // Both places are filled by one arg call, so a percent sign inside the text, as a file path
    // may have, is printed unchanged.
    qDebug().noquote() << QStringLiteral("KQ_Model_CallState::%1 CALL : %2").arg(QLatin1String(operation), text);
}

// ---- Flags and records ----

int KQ_Model_CallState::callFlags() const
{
    return m_callFlags;
}

void KQ_Model_CallState::setCallFlag(int bit)
{
    // Shifting a 32-bit value by a negative number or by more than 31 is undefined, so such bits
    // are ignored. Bit 31 itself works because the shifted 1 is unsigned.
    if (bit < 0 || bit > 31)
        return;
    QMutexLocker lock(m_pFlagMutex);
    m_callFlags |= int(1u << bit);
}

void KQ_Model_CallState::clearCallFlag(int bit)
{
    if (bit < 0 || bit > 31)
        return;
    QMutexLocker lock(m_pFlagMutex);
    // With transfer and consult set the word is 6; clearing bit 2 gives 6 & ~4 = 2, and the
    // transfer bit stays.
    m_callFlags &= ~int(1u << bit);
}

bool KQ_Model_CallState::hasHeldCalls() const
{
    return !m_heldCalls.isEmpty();
}

// Compares the current record with the service before handing it out. A call that is gone is
// marked LOST without a signal, and its record is still returned, so callers have to test bValid
// as well as null.
KQ_CallInfoSP KQ_Model_CallState::currentCallInfo()
{
    if (m_currentCall) {
        if (const XS_CallServiceSP service = XS_CallFactory::getService(); service && !service->getCall(m_currentCall->dwCallId)) {
            m_currentCall->bValid = 0;
            m_currentCall->iCallState = CALLINFO_STATE_LOST;
        }
    }
    return m_currentCall;
}

// Answers the started record while it is NEW and its call still exists, otherwise null. Asking can
// have an effect: a placed call found gone is ended with code 0, and sigCallTermed goes out.
KQ_CallInfoSP KQ_Model_CallState::placedCallRinging()
{
    if (!m_startedCall || m_startedCall->iCallState != CALLINFO_STATE_NEW || !callInfoSPIsValid(m_startedCall, 0))
        return {};
    return m_startedCall;
}

// Tells whether the record's call still exists, and is also where its end is noticed. The first
// check that finds the call gone sets bValid to 0 and emits sigCallTermed; later checks stop at
// bValid, so a record that sits in several places reports its end once. The pointer comes by
// value, which keeps the record alive even if a receiver resets the member it came from.
bool KQ_Model_CallState::callInfoSPIsValid(KQ_CallInfoSP info, int endCode)
{
    if (!info || info->bValid != 1)
        return false;
    // Without a service the answer is false, but the record is left as it was: nothing shows that
    // the call has ended.
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return false;
    if (service->getCall(info->dwCallId))
        return true;
    info->bValid = 0;
    info->iEndCode = endCode;
    info->iCallState = CALLINFO_STATE_ENDED;
    // Sent after the fields are changed, since receivers read the same record and must find it
    // ended.
    emit sigCallTermed(info);
    logLine("callInfoSPIsValid", QStringLiteral(" : sigCallTermed is emited ! callid:") + idText(info->dwCallId));
    return false;
}

// Looks through the current, held and transfer records in this order. A call that is only started
// or arrived is not found and gives null.
KQ_CallInfoSP KQ_Model_CallState::findCallInfo(ZELQ_ULONG callId) const
{
    if (m_currentCall && m_currentCall->dwCallId == callId)
        return m_currentCall;
    for (const KQ_CallInfoSP& held : m_heldCalls)
        if (held && held->dwCallId == callId)
            return held;
    if (m_transferCall && m_transferCall->dwCallId == callId)
        return m_transferCall;
    return {};
}

// One pass over all the records, giving the same end code to each call found gone. Ended records
// leave the arrived and held lists, but the started, current and transfer pointers stay set, so
// their readers go by bValid and state.
void KQ_Model_CallState::checkCalls(int endCode)
{
    callInfoSPIsValid(m_startedCall, endCode);
    for (const KQ_CallInfoSP& info : QList<KQ_CallInfoSP>(m_arrivedCalls))
        if (!callInfoSPIsValid(info, endCode))
            m_arrivedCalls.removeAll(info);
    // A transfer cannot go on without its caller, so the request ends here, also when there is no
    // current record at all. Clearing the transfer bit is enough: the consult bit is looked at
    // only together with it.
    if (!callInfoSPIsValid(m_currentCall, endCode))
        clearCallFlag(kTransferBit);
    callInfoSPIsValid(m_transferCall, endCode);
    // A copy: every held record is visited once, also while ended ones leave the list.
    const QList<KQ_CallInfoSP> held = m_heldCalls;
    for (const KQ_CallInfoSP& info : held)
        if (!callInfoSPIsValid(info, endCode))
            m_heldCalls.removeAll(info);
}

// The list may hold nulls, and a held call that is also current appears twice, so users test each
// entry. The current record stands first and is met first in a search.
QList<KQ_CallInfoSP> KQ_Model_CallState::knownRecords() const
{
    QList<KQ_CallInfoSP> all{m_currentCall};
    all += m_heldCalls;
    all << m_transferCall << m_startedCall;
    all += m_arrivedCalls;
    return all;
}

// Finds which candidate's call object emitted the signal now being handled. It works only inside a
// slot run by a signal; elsewhere sender() is null and so is the answer.
KQ_CallInfoSP KQ_Model_CallState::recordOfSender(const QList<KQ_CallInfoSP>& candidates) const
{
    // The sender is only compared, never used: a call object may be gone by the time a queued
    // report arrives, and then the service hands out nothing for its id.
    const QObject* from = sender();
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!from || !service)
        return {};
    for (const KQ_CallInfoSP& info : candidates) {
        if (!info)
            continue;
        const XS_CallCallSP call = service->getCall(info->dwCallId);
        if (call && static_cast<const QObject*>(call.data()) == from)
            return info;
    }
    return {};
}

// ---- Announcements, connections and ends ----

void KQ_Model_CallState::slotCallArrived(ZELQ_ULONG callId)
{
    // An incoming call gets a record only if the service still knows it when the queued report is
    // handled; otherwise nothing is kept and no signal is sent.
    const KQ_CallInfoSP info = KQ_CallInfoSP::create();
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service) {
        logLine("slotCallArrived", QStringLiteral(" call service is NULL !"));
        return;
    }
    const XS_CallCallSP call = service->getCall(callId);
    if (!call) {
        logLine("slotCallArrived", QStringLiteral(" call call is NULL !"));
        return;
    }
    info->dwCallId = callId;
    info->bValid = 1;
    info->iCallState = CALLINFO_STATE_NEW;
    info->bOutgoing = false;
    info->strPeerNumber = call->getPeerNumber();
    // Several calls can ring at once, so they wait in a list. The current record is not touched
    // until slotCallConnected moves one of them there.
    m_arrivedCalls.append(info);
    // The two bits describe the latest announcement: 256 without 512 is a new incoming call, while
    // slotCallStarted sets both, 768.
    setCallFlag(kNewCallBit);
    clearCallFlag(kOutgoingBit);
    connectCallSignals(call);
    connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_Model_CallState::slotCallTermed,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Sent last, when the record is filled in and the call's signals are connected, so a receiver
    // that acts on the call at once misses no answer.
    emit sigCallArrived(info);
    logLine("slotCallArrived", QStringLiteral(" sigCallArrived is emited !"));
}

// Makes the record of a call placed by this client. While a consultative transfer is pending, the
// new call is taken as the consultation call and goes to m_transferCall, and the held caller stays
// current. Any other call becomes m_startedCall.
void KQ_Model_CallState::slotCallStarted(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return;
    const XS_CallCallSP call = service->getCall(callId);
    if (!call)
        return;
    const KQ_CallInfoSP info = KQ_CallInfoSP::create();
    info->dwCallId = callId;
    info->iCallState = CALLINFO_STATE_NEW;
    info->bValid = 1;
    info->bOutgoing = true;
    info->strPeerNumber = call->getPeerNumber();
    // Holds until the call connects; slotCallConnected then stores the type its report carries.
    info->iCallType = call->isVideo() != 0 ? CALL_TYPE_VIDEO : CALL_TYPE_AUDIO;
    setCallFlag(kNewCallBit);
    setCallFlag(kOutgoingBit);
    connectCallSignals(call);
    // With a consultative transfer pending the word is now 2 + 4 + 256 + 512 = 774 and both tests
    // hold. Without the transfer bits it is 768, and the ordinary path below is taken.
    const int flags = callFlags();
    if ((flags & CALL_FLAG_TRANSFER) && (flags & CALL_FLAG_CONSULT)) {
        connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_Model_CallState::slotTransferCallTermed, Qt::UniqueConnection);
        m_transferCall = info;
        emit sigTransferCallStarted(m_transferCall);
        logLine("slotCallStarted", QStringLiteral("sigTransferCallStarted is emited ! callid:") + idText(callId));
        return;
    }
    // This signal brings the call's id along, which slotCallTermedEx needs to recognise the end of
    // the merged conference call.
    connect(call.data(), &XS_CallCall::sigCallTermedEx, this, &KQ_Model_CallState::slotCallTermedEx, Qt::UniqueConnection);
    // No call is current until the new one connects. An earlier call on hold stays reachable
    // through m_heldCalls.
    m_currentCall.reset();
    m_startedCall = info;
    emit sigCallStarted(m_startedCall);
    logLine("slotCallStarted", QStringLiteral("sigCallStarted is emited ! callid:") + idText(callId));
}

// Three cases in this order: a merged conference call, which has no record of its own here; the
// consultation call of a transfer; and an ordinary call, which moves from started or arrived to
// current. In each case the new-call bit is cleared and both volumes are set.
void KQ_Model_CallState::slotCallConnected(ZELQ_INT callType)
{
    if (m_multiCallId != ZELQ_INVALID_ID) {
        // A merged conference call: only its own report counts.
        const XS_CallServiceSP service = XS_CallFactory::getService();
        const XS_CallCallSP multi = service ? service->getCall(m_multiCallId) : XS_CallCallSP();
        if (!multi || !sender() || static_cast<const QObject*>(multi.data()) != sender())
            return;
        clearCallFlag(kNewCallBit);
        setVolume(m_multiCallId, kConnectVolume, CALL_FLAG_MIC);
        setVolume(m_multiCallId, kConnectVolume, CALL_FLAG_SPEAKER);
        return;
    }

    // The report belongs to the call that sent it, not to whichever call was announced last:
    // with a held call and a new one, or a transfer leg, only that call connects.
    KQ_CallInfoSP connected;
    const int flags = callFlags();
    // With a single candidate, recordOfSender answers whether the consultation call itself sent
    // the report. If another call connects while both bits are set, the ordinary branch takes it.
    if ((flags & CALL_FLAG_TRANSFER) && (flags & CALL_FLAG_CONSULT) && m_transferCall && recordOfSender({m_transferCall})) {
        m_transferCall->iCallState = CALLINFO_STATE_CONNECTED;
        m_transferCall->bValid = 1;
        m_transferCall->iCallType = callType;
        emit sigTransferCallConnected(m_transferCall);
        logLine("slotCallConnected", QStringLiteral("sigTransferCallConnected is emited  !"));
        connected = m_transferCall;
    } else {
        const KQ_CallInfoSP info = recordOfSender(QList<KQ_CallInfoSP>{m_startedCall} + m_arrivedCalls);
        // A record already marked ended is turned away here, so a late report cannot make it
        // current again.
        if (!info || !callInfoSPIsValid(info, 0)) {
            logLine("slotCallConnected", QStringLiteral("no announced call sent this connection"));
            return;
        }
        // The local pointer keeps the record alive between leaving the arrived list and becoming
        // current.
        m_arrivedCalls.removeAll(info);
        m_currentCall = info;
        m_currentCall->iCallState = CALLINFO_STATE_CONNECTED;
        m_currentCall->bValid = 1;
        m_currentCall->iCallType = callType;
        emit sigCallConnected(m_currentCall);
        logLine("slotCallConnected", QStringLiteral("sigCallConnected is emited  !"));
        connected = m_currentCall;
    }
    clearCallFlag(kNewCallBit);
    // The volume follows the connected signal, so receivers already know the call when
    // sigCallVolumeChanged names its id.
    setVolume(connected->dwCallId, kConnectVolume, CALL_FLAG_MIC);
    setVolume(connected->dwCallId, kConnectVolume, CALL_FLAG_SPEAKER);
}

void KQ_Model_CallState::slotCallTermed(ZELQ_INT code)
{
    // The signal gives a code but no id, so all records are checked and whichever call is gone
    // takes the code.
    checkCalls(code);
}

void KQ_Model_CallState::slotCallTermedEx(ZELQ_INT iStateCode, ZELQ_ULONG dwCallId)
{
    qDebug().noquote() << QStringLiteral("KQ_Model_CallState::slotCallTermedEx") << QStringLiteral(": dwCallId: ") << dwCallId
                       << QStringLiteral(", iStateCode:") << iStateCode;
    // When the merged conference ends, the calls that went into it are hung up as well. The id is
    // reset first, so that end reports set off by hangUpAll take the ordinary way through
    // checkCalls.
    if (m_multiCallId != ZELQ_INVALID_ID && dwCallId == m_multiCallId) {
        m_multiCallId = ZELQ_INVALID_ID;
        emit sigMultiCallChanged(ZELQ_INVALID_ID);
        logLine("slotCallTermedEx", QStringLiteral(" enter multiCall termed! dwCallId: ") + idText(dwCallId));
        hangUpAll();
        return;
    }
    checkCalls(iStateCode);
}

// ---- Notices ----

void KQ_Model_CallState::slotShowDlgInfo(QString text)
{
    // One notice at a time: a newer text replaces the dialog still open. Deleting null does
    // nothing, so the first notice needs no special case.
    delete m_pInfoDlg;
    m_pInfoDlg = nullptr;
    auto* dialog = new KQ_Common_TipsDialog(settingBorderWidth(), text, nullptr);
    dialog->hideCancelButton();
    // Queued, because slotInfoDlgFinished deletes the dialog, which must not happen while the
    // dialog is still emitting its own signal.
    connect(dialog, &QDialog::finished, this, &KQ_Model_CallState::slotInfoDlgFinished, Qt::QueuedConnection);
    m_pInfoDlg = dialog;
    // show() returns at once, unlike exec(), so this slot does not wait for the user to close the
    // notice.
    dialog->show();
}

void KQ_Model_CallState::slotInfoDlgFinished(int result)
{
    Q_UNUSED(result)
    // A closed dialog is hidden. One still on screen is a newer notice that replaced the closed
    // one after its close was sent: it stays.
    if (m_pInfoDlg && m_pInfoDlg->isVisible())
        return;
    delete m_pInfoDlg;
    m_pInfoDlg = nullptr;
}

// ---- Hold and resume ----

void KQ_Model_CallState::reportHoldFailed(const KQ_CallInfoSP& info)
{
    // Later, like the notices, so that a caller that disables its button after asking sees it.
    QMetaObject::invokeMethod(this, [this, info] { emit sigHoldFailed(info); }, Qt::QueuedConnection);
}

// Flag bits and target are dropped together, because holdSuccessfully uses the stored number
// whenever it finds the transfer bit set.
void KQ_Model_CallState::clearTransferRequest()
{
    clearCallFlag(kTransferBit);
    clearCallFlag(kConsultBit);
    m_transferNumber.clear();
    m_transferAccount.clear();
}

// Asks for a hold; the record changes only when slotHoldRst gets the answer. It is also the second
// step of transferCall, so a call already held goes straight on to what the hold would have led
// to: the consultation call with both bits set, the quick transfer with the transfer bit alone.
// With neither, the request is reported as failed.
void KQ_Model_CallState::holdCall()
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    // The validity check stands first because it also rejects a null record, which the lookup by
    // id relies on.
    const XS_CallCallSP call = (callInfoSPIsValid(m_currentCall, 0) && service) ? service->getCall(m_currentCall->dwCallId) : XS_CallCallSP();
    if (!call) {
        clearTransferRequest();
        // The record may be null here, so receivers of sigHoldFailed have to allow for that.
        reportHoldFailed(m_currentCall);
        return;
    }
    if (isHeldState(m_currentCall)) {
        logLine("holdCall", QStringLiteral("call is already held !"));
        const int flags = callFlags();
        if ((flags & CALL_FLAG_TRANSFER) && (flags & CALL_FLAG_CONSULT))
            emit sigMakeAudioCall(m_transferNumber, m_transferAccount);
        else if (flags & CALL_FLAG_TRANSFER)
            quickTransfer();
        else
            reportHoldFailed(m_currentCall);
        return;
    }
    call->hold();
}

void KQ_Model_CallState::slotHoldRst(ZELQ_INT result)
{
    // Applied to the call that answered.
    const KQ_CallInfoSP info = recordOfSender(knownRecords());
    // Null also when the call ended before its queued answer was handled; there is then no record
    // to change.
    if (!info) {
        logLine("slotHoldRst", QStringLiteral("hold result of an unknown call ignored ! iResult = ") + QString::number(result));
        return;
    }
    if (result == 0) {
        logLine("slotHoldRst", QStringLiteral("call hold successfully ! iResult = ") + QString::number(result));
        holdSuccessfully(info);
    } else {
        logLine("slotHoldRst", QStringLiteral("call hold failed ! iResult = ") + QString::number(result));
        holdFailed(info);
    }
}

void KQ_Model_CallState::holdSuccessfully()
{
    holdSuccessfully(m_currentCall);
}

// Files the record as held, announces it and carries on a waiting transfer. The record must be
// held before the transfer goes on, since checkCanMakeCall refuses a new call while the current
// one is still CONNECTED.
void KQ_Model_CallState::holdSuccessfully(const KQ_CallInfoSP& info)
{
    if (!callInfoSPIsValid(info, 0)) {
        logLine("holdSuccessfully", QStringLiteral("current call info pointer is null or current call is not valid !"));
        return;
    }
    {
        // The block releases the lock before sigCallHeld goes out. QMutex is not recursive by
        // default, so a receiver that led back to code taking this lock would block for good.
        QMutexLocker lock(m_pListMutex);
        info->iCallState = CALLINFO_STATE_HOLDING;
        m_heldCalls.append(info);
        info->iCallState = CALLINFO_STATE_HELD;
    }
    emit sigCallHeld(info);
    logLine("holdSuccessfully", QStringLiteral("emit sigCallHeld!"));
    logLine("holdSuccessfully", QStringLiteral("a call is added to call queue !"));

    const int flags = callFlags();
    if (!(flags & CALL_FLAG_TRANSFER))
        return;
    if (!(flags & CALL_FLAG_CONSULT)) {
        logLine("holdSuccessfully", QStringLiteral("quick transfer call is called !"));
        quickTransfer();
        return;
    }
    // With this call as the only one held the check can give 0 and the consultation call is
    // requested. With another one already waiting the list has two entries, the answer is 2, and
    // the true argument lets the user see why.
    if (checkCanMakeCall(true) == 0) {
        emit sigMakeAudioCall(m_transferNumber, m_transferAccount);
        logLine("holdSuccessfully", QStringLiteral("sigMakeAudioCall is emited !"));
        return;
    }
    // The consultation call may not start: the call just held is resumed.
    clearTransferRequest();
    unholdCall(info->dwCallId);
}

void KQ_Model_CallState::holdFailed()
{
    holdFailed(m_currentCall);
}

// A refused hold leaves the call talking, so its state becomes CONNECTED again. Without a record
// the notice and the failure report still go out.
void KQ_Model_CallState::holdFailed(const KQ_CallInfoSP& info)
{
    if (info)
        info->iCallState = CALLINFO_STATE_CONNECTED;
    // Nothing is held, so a pending transfer must not run at some later hold.
    clearTransferRequest();
    emit sigShowDlgInfo(tr("呼叫保持失败，请检查后再试！"));
    reportHoldFailed(info);
}

KQ_CallInfoSP KQ_Model_CallState::liveCallBeside(ZELQ_ULONG callId)
{
    // Every record, not only the current one: during a consultative transfer the call that talks
    // (or rings) is the consultation call, while the current record is the held caller. A call
    // the user placed talks as soon as it is answered; one that rings for the user does not
    // until the user answers it, so it does not count.
    for (const KQ_CallInfoSP& info : knownRecords()) {
        // Example: caller 7 is held and consultation call 9 talks. Asked for 7, the loop skips 7,
        // finds 9 CONNECTED and returns it, so unholdCall(7) is refused.
        const bool live = info
            && (info->iCallState == CALLINFO_STATE_CONNECTED || (info->iCallState == CALLINFO_STATE_NEW && info->bOutgoing));
        // The validity check comes last because it may end a record and emit sigCallTermed. The
        // loop walks a list of its own, so receivers may change the members meanwhile.
        if (live && info->dwCallId != callId && callInfoSPIsValid(info, 0))
            return info;
    }
    return {};
}

// Asks the service to resume a held call, unless another one is live, so that two calls are not
// heard at once. The call becomes the current one before the service answers; its state and the
// held list change only in slotUnHoldRst. Each refusal is reported through sigHoldFailed.
void KQ_Model_CallState::unholdCall(ZELQ_ULONG callId)
{
    if (liveCallBeside(callId)) {
        emit sigShowDlgInfo(tr("当前有通话未保持，不能解除保持本路通话！"));
        reportHoldFailed(findCallInfo(callId));
        return;
    }
    // An id that is not found makes this null; the validity check then fails, and the failure
    // report carries null.
    m_currentCall = findCallInfo(callId);
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = (callInfoSPIsValid(m_currentCall, 0) && service) ? service->getCall(m_currentCall->dwCallId) : XS_CallCallSP();
    if (!call) {
        reportHoldFailed(m_currentCall);
        return;
    }
    if (isHeldState(m_currentCall)) {
        call->unhold();
    } else {
        logLine("unholdCall", QStringLiteral("call is already unhold !"));
        reportHoldFailed(m_currentCall);
    }
}

void KQ_Model_CallState::slotUnHoldRst(ZELQ_INT result)
{
    // Only held records can be resumed, so only they are searched. The answer is null when the
    // call has ended in the meantime.
    const KQ_CallInfoSP info = recordOfSender(m_heldCalls);
    if (result != 0) {
        logLine("slotUnHoldRst", QStringLiteral("unhold call failed ! iResult = ") + QString::number(result));
        emit sigShowDlgInfo(tr("呼叫保持解除失败，请检查后再试！"));
        // The record stays in the held list with its state unchanged, so the user can try to
        // resume it again.
        reportHoldFailed(info);
        return;
    }
    logLine("slotUnHoldRst", QStringLiteral("unhold call successfully ! iResult = ") + QString::number(result));
    if (!info)
        return;
    {
        QMutexLocker lock(m_pListMutex);
        // State and list change together: an audio call now stops a new call as talking, code 1,
        // and no longer counts towards the two held ones.
        m_currentCall = info;
        m_currentCall->iCallState = CALLINFO_STATE_CONNECTED;
        m_heldCalls.removeAll(info);
    }
    logLine("slotUnHoldRst", QStringLiteral("a call removed from call queue !"));
    emit sigCallUnHeld(m_currentCall);
    logLine("slotUnHoldRst", QStringLiteral("emit sigCallUnHeld !"));
}

void KQ_Model_CallState::slotHelded()
{
    // Only logged. The records follow the answers to this client's own requests, in slotHoldRst
    // and slotUnHoldRst.
    logLine("slotHelded", QStringLiteral(" receive sigHelded !"));
}

void KQ_Model_CallState::slotUnHelded()
{
    logLine("slotUnHelded", QStringLiteral(" receive sigUnHelded !"));
}

// ---- Transfers ----

void KQ_Model_CallState::transferCall(int mode, QString number, QString account)
{
    // Mode 1 asks for a consultation call first and mode 2 for a quick transfer; the consult bit
    // is the whole difference. Any other mode returns before a flag or the stored target changes.
    if (!checkTransfer(number, account))
        return;
    if (mode == 1)
        setCallFlag(kConsultBit);
    else if (mode == 2)
        clearCallFlag(kConsultBit);
    else
        return;
    // Flags and target must be in place before holdCall, because for a call already held it goes
    // on with the transfer at once, inside this very call.
    setCallFlag(kTransferBit);
    m_transferNumber = number;
    m_transferAccount = account;
    holdCall();
}

// Decides whether the current call can go to this target, and tells the user the reason for a
// refusal, except when there is no service.
bool KQ_Model_CallState::checkTransfer(QString number, QString account)
{
    if (number.isEmpty()) {
        emit sigShowDlgInfo(tr("转接的号码不能为空！"));
        return false;
    }
    if (!callInfoSPIsValid(m_currentCall, 0)) {
        emit sigShowDlgInfo(tr("当前通话已挂断，无法转接！"));
        return false;
    }
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return false;
    const XS_CallCallSP call = service->getCall(m_currentCall->dwCallId);
    if (!call) {
        emit sigShowDlgInfo(tr("当前通话已挂断，无法转接！"));
        return false;
    }
    const QString peer = call->getPeerNumber();
    // The target may not be the person on the line. Accounts are compared only when one is given,
    // since two empty ones would look equal and block the transfer. With peer 8001, a transfer to
    // 8001 is refused, while 8002 without an account passes.
    if (peer == number || peer == account || (!account.isEmpty() && call->getPeerAccount() == account)) {
        emit sigShowDlgInfo(tr("不能转接当前通话！"));
        return false;
    }
    return true;
}

// Passes the stored number to the current call, which holdCall or holdSuccessfully has found on
// hold. The stored account is not needed here; the answer comes to slotCallTransferQuicklyRts.
void KQ_Model_CallState::quickTransfer()
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!callInfoSPIsValid(m_currentCall, 0) || !service)
        return;
    if (const XS_CallCallSP call = service->getCall(m_currentCall->dwCallId))
        call->transferTo(m_transferNumber);
}

void KQ_Model_CallState::slotCallTransferQuicklyRts(ZELQ_INT result)
{
    // Success clears nothing here: checkCalls drops the transfer bit once it finds the current
    // call gone.
    if (result == 0) {
        logLine("slotCallTransferQuicklyRts", QStringLiteral("quick transfer call successfully ! iResult = ") + QString::number(result));
        return;
    }
    // The request is over; only the held call is given back.
    clearTransferRequest();
    if (callInfoSPIsValid(m_currentCall, 0))
        unholdCall(m_currentCall->dwCallId);
    logLine("slotCallTransferQuicklyRts", QStringLiteral("quick transfer call failed ! iResult = ") + QString::number(result));
    emit sigShowDlgInfo(tr("转接受限，快速呼叫转接失败，请联系管理员！"));
}

// Undoes a consultative transfer whose second call never came about. It answers true only if both
// bits were set and no valid transfer call exists; the held caller is then resumed and the user
// told. False means there was nothing to undo.
bool KQ_Model_CallState::consultCallFailed()
{
    const int flags = callFlags();
    if (!(flags & CALL_FLAG_TRANSFER) || !(flags & CALL_FLAG_CONSULT) || callInfoSPIsValid(m_transferCall, 0))
        return false;
    // Left set, the request would take the user's next call for a consultation call.
    clearTransferRequest();
    if (callInfoSPIsValid(m_currentCall, 0) && isHeldState(m_currentCall))
        unholdCall(m_currentCall->dwCallId);
    logLine("consultCallFailed", QStringLiteral("consultation call could not be placed !"));
    emit sigShowDlgInfo(tr("普通呼叫转接失败，请检查后再试！"));
    return true;
}

// Puts back only records still marked TRANSFERRING. Say the caller was 9 and the consultation call
// 4, both became 128, and the consultation call then ended with 32: the caller returns to 9, and
// the ended call keeps 32.
void KQ_Model_CallState::restoreTransferStates()
{
    for (const auto& [info, state] : std::as_const(m_statesBeforeTransfer))
        if (info && info->iCallState == CALLINFO_STATE_TRANSFERRING)
            info->iCallState = state;
    m_statesBeforeTransfer.clear();
}

// Asks the service to join the held caller with the consultation call. Both must still exist; both
// show TRANSFERRING until slotCallTransferNormallyRts brings the result.
void KQ_Model_CallState::normalTransferCall()
{
    if (!callInfoSPIsValid(m_currentCall, 0) || !callInfoSPIsValid(m_transferCall, 0)) {
        emit sigShowDlgInfo(tr("当前通话已挂断，无法转接！"));
        return;
    }
    // Saved before the next lines overwrite them, commonly 9 for the caller on hold and 4 for the
    // talking consultation call.
    m_statesBeforeTransfer = {{m_currentCall, m_currentCall->iCallState}, {m_transferCall, m_transferCall->iCallState}};
    m_currentCall->iCallState = CALLINFO_STATE_TRANSFERRING;
    m_transferCall->iCallState = CALLINFO_STATE_TRANSFERRING;
    const XS_CallServiceSP service = XS_CallFactory::getService();
    // From here on each early return has to restore the states. Left at 128, the records would
    // count neither as held nor as talking, and the caller could not be resumed.
    if (!service) {
        restoreTransferStates();
        return;
    }
    const XS_CallCallSP consult = service->getCall(m_transferCall->dwCallId);
    const XS_CallCallSP current = service->getCall(m_currentCall->dwCallId);
    if (!consult || !current) {
        restoreTransferStates();
        emit sigShowDlgInfo(tr("当前通话已挂断，无法转接！"));
        return;
    }
    service->transferNormally(consult, current);
}

void KQ_Model_CallState::slotCallTransferNormallyRts(ZELQ_INT result)
{
    if (result == 0) {
        m_statesBeforeTransfer.clear();
        logLine("slotCallTransferNormallyRts", QStringLiteral("normally transfer call successfully ! iResult = ") + QString::number(result));
        return;
    }
    // Back to held and talking. The held call comes back only once nothing else talks: while the
    // consultation call goes on, the caller would hear it.
    restoreTransferStates();
    clearTransferRequest();
    // This depends on the restored states: at 128 the consultation call would not count as live,
    // and unholdCall would not take the caller for a held one.
    if (callInfoSPIsValid(m_currentCall, 0) && !liveCallBeside(m_currentCall->dwCallId))
        unholdCall(m_currentCall->dwCallId);
    logLine("slotCallTransferNormallyRts", QStringLiteral("normally transfer call failed ! iResult = ") + QString::number(result));
    emit sigShowDlgInfo(tr("普通呼叫转接失败，请检查后再试！"));
}

void KQ_Model_CallState::slotTransferCallTermed(ZELQ_INT code)
{
    // The transfer is over with its consultation call, so a later hold must not be treated as part
    // of it.
    clearCallFlag(kTransferBit);
    if (m_transferCall) {
        // Marked invalid by hand, so the checkCalls pass below emits no sigCallTermed for this
        // record; its end is told by sigTransferCallTermed.
        m_transferCall->iEndCode = code;
        m_transferCall->bValid = 0;
    }
    emit sigTransferCallTermed(m_transferCall);
    logLine("slotTransferCallTermed", QStringLiteral("sigTransferCallTermed is emited !"));
    // The caller may have ended as well; this pass finds that out before the attempt to resume it.
    checkCalls(code);
    // Only a call still on hold is resumed; one already given back is left as it is.
    if (callInfoSPIsValid(m_currentCall, 0) && isHeldState(m_currentCall))
        unholdCall(m_currentCall->dwCallId);
}

// ---- Merge and hang-up ----

void KQ_Model_CallState::collectCallIds(QList<ZELQ_ULONG>& callIds) const
{
    // Ids are added to whatever the caller's list already holds. A held call that is also current
    // gives its id twice.
    if (m_currentCall)
        callIds.append(m_currentCall->dwCallId);
    for (const KQ_CallInfoSP& held : m_heldCalls)
        if (held)
            callIds.append(held->dwCallId);
}

void KQ_Model_CallState::setMultiCallId(ZELQ_ULONG callId)
{
    // The first merged call stays in force until its end resets the id; a second id, or the
    // invalid one, changes nothing. While it is set, slotCallConnected heeds only that call.
    if (callId == ZELQ_INVALID_ID || m_multiCallId != ZELQ_INVALID_ID)
        return;
    m_multiCallId = callId;
    emit sigMultiCallChanged(callId);
}

// Only asks the call to end. Its record is updated when the end is reported or a later check finds
// the call gone.
void KQ_Model_CallState::hangUp(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return;
    if (const XS_CallCallSP call = service->getCall(callId))
        call->hangup();
}

void KQ_Model_CallState::hangUpAll()
{
    // The current call is usually also in the held-call list: each call is hung up once.
    QList<ZELQ_ULONG> ids;
    // Ids are collected first and hung up afterwards, because a call that reports its end at once
    // makes checkCalls change the held list.
    QList<KQ_CallInfoSP> records{m_currentCall, m_transferCall};
    records += m_heldCalls;
    for (const KQ_CallInfoSP& info : std::as_const(records))
        if (info && info->bValid == 1 && !ids.contains(info->dwCallId))
            ids.append(info->dwCallId);
    // With call 7 current and calls 7 and 9 held, the ids are 7 and 9, and 7 is asked once.
    for (ZELQ_ULONG id : std::as_const(ids))
        hangUp(id);
}

// ---- Answer and outgoing audio call ----

void KQ_Model_CallState::slotIsAcceptCall(bool accept)
{
    if (!callInfoSPIsValid(m_currentCall, 0)) {
        logLine("slotIsAcceptCall", QStringLiteral(" current call info is empty !"));
        return;
    }
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service) {
        logLine("slotIsAcceptCall", QStringLiteral(" call service is empty !"));
        return;
    }
    const XS_CallCallSP call = service->getCall(m_currentCall->dwCallId);
    if (!call) {
        logLine("slotIsAcceptCall", QStringLiteral(" call call is empty !"));
        return;
    }
    // A refusal is an ordinary hang-up; the record is left alone until the end is noticed.
    if (!accept) {
        call->hangup();
        logLine("slotIsAcceptCall", QStringLiteral(" call is refused !"));
        return;
    }
    m_currentCall->strPeerNumber = call->getPeerNumber();
    m_currentCall->iCallType = CALL_TYPE_AUDIO;
    if (call->isVideo() != 0) {
        logLine("slotIsAcceptCall", QStringLiteral(" video call is accepted !"));
        return;
    }
    call->answer();
    logLine("slotIsAcceptCall", QStringLiteral(" audio call is accepted !"));
}

void KQ_Model_CallState::slotMakeAudioCall(QString number, QString account)
{
    if (number.isEmpty()) {
        logLine("slotMakeAudioCall", QStringLiteral("peer number is empty !"));
        return;
    }
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service) {
        logLine("slotMakeAudioCall", QStringLiteral("call service is null !"));
        return;
    }
    // No record is made here. The service announces the placed call by sigCallStarted, and
    // slotCallStarted decides whether it is an ordinary or a consultation call.
    if (!service->makeAudioCall(number, account))
        logLine("slotMakeAudioCall", QStringLiteral("call call is null !"));
}

// ---- Start checks ----

int KQ_Model_CallState::checkCanMakeCall(bool showTips)
{
    // Answers 0 when a new call may start, otherwise the code of the first obstacle: 6 ringing, 5
    // not an audio call, 1 talking, 4 a transfer call, 2 two calls held. Ended calls are sorted
    // out first, so a stale record blocks nothing; this can emit sigCallTermed.
    checkCalls(0);
    const auto live = [](const KQ_CallInfoSP& info) { return info && info->bValid == 1; };
    const auto ringing = [&](const KQ_CallInfoSP& info) { return live(info) && info->iCallState == CALLINFO_STATE_NEW; };

    // m_startedCall keeps pointing at its record after the call connects, so the state and not the
    // pointer tells whether it still rings.
    if (ringing(m_startedCall) || std::any_of(m_arrivedCalls.cbegin(), m_arrivedCalls.cend(), ringing)) {
        if (showTips)
            emit sigShowDlgInfo(tr("正在呼叫中，不能发起新的呼叫！"));
        return 6;
    }
    // The state is not asked, so a video call or conference blocks even on hold. Standing before
    // the talking test, this gives 5 and not 1 for a talking video call.
    if (live(m_currentCall) && m_currentCall->iCallType != CALL_TYPE_AUDIO) {
        if (showTips) {
            switch (m_currentCall->iCallType) {
            case CALL_TYPE_VIDEO:
                emit sigShowDlgInfo(tr("您正在视频通话中，不能发起新的呼叫！"));
                break;
            case CALL_TYPE_VIDEO_CONFERENCE:
                emit sigShowDlgInfo(tr("您正在视频会议中，不能发起新的呼叫！"));
                break;
            case CALL_TYPE_CONFERENCE:
                emit sigShowDlgInfo(tr("您正在会议中，不能发起新的呼叫！"));
                break;
            // Other types, such as the unknown one, are refused too, but without a tip.
            default:
                break;
            }
        }
        return 5;
    }
    // A current call on hold passes this test, which is what lets a consultation call start after
    // the hold.
    if (live(m_currentCall) && m_currentCall->iCallState == CALLINFO_STATE_CONNECTED) {
        if (showTips)
            emit sigShowDlgInfo(tr("当前有通话未保持，不能发起新的呼叫！"));
        return 1;
    }
    // The pointer stays set after the consultation call has ended, so bValid decides.
    if (live(m_transferCall)) {
        if (showTips)
            emit sigShowDlgInfo(tr("正在进行通话转接操作，不能发起新的呼叫！"));
        return 4;
    }
    // A new call beside two held ones would be the third. A current call on hold is already in the
    // list and is not counted again.
    if (m_heldCalls.size() >= 2) {
        if (showTips)
            emit sigShowDlgInfo(tr("系统不支持3路及以上通话！"));
        return 2;
    }
    return 0;
}

int KQ_Model_CallState::checkCanStart(int kind, bool showTips)
{
    if (const int code = checkCanMakeCall(showTips); code != 0)
        return code;
    // A valid current call that gets this far is an audio call that is not talking, commonly one
    // on hold. It leaves room for another audio call but not for kinds 1 to 3.
    const KQ_CallInfoSP current = currentCallInfo();
    if (!current || current->bValid != 1)
        return 0;
    switch (kind) {
    case 1:
        emit sigShowDlgInfo(tr("您正在语音通话中，不能发起视频呼叫！"));
        return 5;
    case 2:
        emit sigShowDlgInfo(tr("您正在语音通话中，不能发起数据共享！"));
        return 5;
    case 3:
        emit sigShowDlgInfo(tr("您正在语音通话中，不能发起会议！"));
        return 5;
    default:
        return 0;
    }
}

// ---- Recording, mute, volume, call type ----

QString KQ_Model_CallState::newRecordPath(const QString& dir)
{
    // Builds a name from the local time to the second, in 24-hour form. If stem.wav is taken,
    // stem(1).wav and stem(2).wav follow until one is free. Links are tested separately because
    // exists() follows them and answers false for one whose target is gone.
    const QString stem = dir + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString path = stem + QStringLiteral(".wav");
    // A second recording within the same second must not overwrite the first.
    for (int k = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++k)
        path = stem + QStringLiteral("(%1).wav").arg(k);
    return QDir::toNativeSeparators(path);
}

bool KQ_Model_CallState::startRecording(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP();
    if (!call)
        return false;
    // In the account's one folder, which deleting the account removes.
    const QString dir = getUserRecordDirPath(getSignedInAccount());
    // With an empty folder the slash added by newRecordPath would put the file at the root of the
    // file system.
    if (dir.isEmpty())
        return false;
    // Works on a copy, so a refused start leaves m_recordInfo with the data of the last accepted
    // recording, which stopRecording passes on.
    XS_RecordInfoData record = m_recordInfo;
    record.filePath = newRecordPath(dir);
    logLine("startRecording", QStringLiteral("RecordPath : ") + record.filePath);
    const int result = call->isVideo() != 0 ? call->startVideoRecord(record) : call->startAudioRecord(record, 3);
    // Shown as running only when the call took the recording.
    if (result != 0) {
        logLine("startRecording", QStringLiteral("recording refused ! iResult = ") + QString::number(result));
        return false;
    }
    m_recordInfo = record;
    emit sigRecordingStateChanged(callId, true);
    return true;
}

// Uses the data kept by the last accepted startRecording, so that must have come first. For a call
// that is gone nothing is stopped and no signal goes out.
void KQ_Model_CallState::stopRecording(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP();
    if (!call)
        return;
    if (call->isVideo() != 0)
        call->stopVideoRecord(m_recordInfo);
    else
        call->stopAudioRecord(m_recordInfo);
    emit sigRecordingStateChanged(callId, false);
}

void KQ_Model_CallState::slotRecordFinished(XS_RecordInfoData info)
{
    logLine("slotRecordFinished", QStringLiteral("receive sigRecordFinished from XS_CallService! Path : ") + info.filePath);
}

void KQ_Model_CallState::setMute(ZELQ_ULONG callId, bool mute, int devices)
{
    // Muting acts on the service's devices and not on one call; the id is only passed on in the
    // signal. When both devices are named, each is switched and reported by itself, so one may
    // change while the other fails.
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!service)
        return;
    if (devices & CALL_FLAG_MIC) {
        if ((mute ? service->muteMicrophone() : service->unmuteMicrophone()) == 0)
            emit sigCallMute(callId, mute, CALL_FLAG_MIC);
    }
    if (devices & CALL_FLAG_SPEAKER) {
        if ((mute ? service->muteSpeaker() : service->unmuteSpeaker()) == 0)
            emit sigCallMute(callId, mute, CALL_FLAG_SPEAKER);
    }
}

void KQ_Model_CallState::setVolume(ZELQ_ULONG callId, int volume, int devices)
{
    // Unlike muting, the volume belongs to the call, so without the call nothing happens.
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP();
    if (!call)
        return;
    // The device bit is tested first, so a device that was not named is left alone. The signal
    // goes out only when the call accepted the level, with 0.
    if ((devices & CALL_FLAG_MIC) && call->setMicVolume(volume) == 0)
        emit sigCallVolumeChanged(callId, volume, CALL_FLAG_MIC);
    if ((devices & CALL_FLAG_SPEAKER) && call->setSpeakerVolume(volume) == 0)
        emit sigCallVolumeChanged(callId, volume, CALL_FLAG_SPEAKER);
}

// The order matters when a call answers yes to more than one question: a conference that also has
// video must come out as a conference, so plain video is asked after both conference kinds.
int KQ_Model_CallState::callKind(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP();
    if (!call)
        return CALL_TYPE_UNKNOWN;
    if (call->isConference())
        return CALL_TYPE_CONFERENCE;
    if (call->isVideoConference())
        return CALL_TYPE_VIDEO_CONFERENCE;
    if (call->isVideo() != 0)
        return CALL_TYPE_VIDEO;
    if (call->isAudioCall())
        return CALL_TYPE_AUDIO;
    return CALL_TYPE_UNKNOWN;
}

void KQ_Model_CallState::slotVideoAdded()
{
    // Which call sent the report does not matter: current, transfer and held records all read
    // their type again, so the changed one is among them. Reading a held current call twice does
    // no harm.
    refreshCallType(m_currentCall);
    refreshCallType(m_transferCall);
    // A copy, because refreshCallType can find a call ended and emit sigCallTermed, and a receiver
    // may then change the held list.
    const QList<KQ_CallInfoSP> held = m_heldCalls;
    for (const KQ_CallInfoSP& info : held)
        refreshCallType(info);
}

void KQ_Model_CallState::slotVideoRemoved()
{
    slotVideoAdded();
}

// Reads the type anew for calls that still exist. An ended record keeps its last type for anyone
// who still holds it.
void KQ_Model_CallState::refreshCallType(KQ_CallInfoSP info)
{
    if (!info || info->bValid != 1 || !callInfoSPIsValid(info, 0))
        return;
    // The value of getCallStatus is stored as the call type, and checkCanMakeCall later compares
    // it with the EnCallType values.
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (const XS_CallCallSP call = service ? service->getCall(info->dwCallId) : XS_CallCallSP())
        info->iCallType = call->getCallStatus();
}
