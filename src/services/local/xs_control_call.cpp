// Call hooks of the control object, with the call service.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimservice.h"
#include "xs_localimstore.h"

namespace {

QString hook(const char* name)
{
    return QStringLiteral("XS_LocalControl::") + QLatin1String(name);
}

XS_LocalCallCallSP callOf(ZELQ_ULONG callId)
{
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    return calls ? calls->call(callId) : XS_LocalCallCallSP();
}

} // namespace

ZELQ_ULONG XS_LocalControl::incomingCall(const QString& peer, bool video, bool meeting, bool groupCall, const QString& subject,
                                         const QString& name)
{
    record(hook("incomingCall"), {peer, video, meeting, groupCall, subject, name});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    const QString owner = backend->currentAccount();
    const QString number = store->peerId(peer);
    if (!calls || owner.isEmpty() || !backend->isReady() || number.isEmpty() || number == owner)
        return ZELQ_INVALID_ID;
    XS_LocalCallCall::Setup setup;
    setup.owner = owner;
    setup.peerNumber = number;
    setup.peerAccount = store->isAccount(number) ? number : QString();
    setup.peerName = name.isEmpty() ? store->personName(number) : name;
    setup.video = video;
    setup.conference = meeting || groupCall;
    setup.meeting = meeting;
    setup.groupCall = groupCall;
    setup.subject = subject;
    return calls->offer(setup)->getCallId();
}

void XS_LocalControl::peerAnswer(ZELQ_ULONG callId, int callType)
{
    record(hook("peerAnswer"), {callId, callType});
    if (const XS_LocalCallCallSP call = callOf(callId); call && call->state() == XS_LocalCallCall::Dialing)
        call->connectNow(callType);
}

void XS_LocalControl::peerHangup(ZELQ_ULONG callId, int reason)
{
    record(hook("peerHangup"), {callId, reason});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->end(reason);
}

void XS_LocalControl::peerHold(ZELQ_ULONG callId)
{
    record(hook("peerHold"), {callId});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerHeld(true);
}

void XS_LocalControl::peerUnhold(ZELQ_ULONG callId)
{
    record(hook("peerUnhold"), {callId});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerHeld(false);
}

void XS_LocalControl::peerVideo(ZELQ_ULONG callId, const QString& signal)
{
    record(hook("peerVideo"), {callId, signal});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerVideo(signal);
}

void XS_LocalControl::qos(ZELQ_ULONG callId, int level, const XS_QosInfoData& figures)
{
    record(hook("qos"), {callId, level, QVariant::fromValue(figures)});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->setQos(level, figures);
}

void XS_LocalControl::twoToThreeArrived(const QString& tempGroupId, ZELQ_ULONG callId)
{
    record(hook("twoToThreeArrived"), {tempGroupId, callId});
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    XS_LocalBackend::instance()->post(hook("twoToThreeArrived"), nullptr, [owner, tempGroupId, callId] {
        const QSharedPointer<XS_LocalImService> im = XS_LocalImService::active();
        if (im && XS_LocalBackend::instance()->currentAccount() == owner)
            emit im->sigTwoToThreeArrived(tempGroupId, callId);
    });
}

void XS_LocalControl::closeTwoToThree(ZELQ_ULONG callId, int code)
{
    record(hook("closeTwoToThree"), {callId, code});
    const XS_LocalCallCallSP call = callOf(callId);
    if (!call)
        return;
    // The escalation is over for this call: it is told, then it ends.
    XS_LocalBackend::instance()->post(hook("closeTwoToThree"), nullptr, [call, callId, code] { emit call->sigCallCloseTwoToThree(callId, code); });
    call->end(0);
}
