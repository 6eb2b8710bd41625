// Call hooks of the control object, with the call service.
#include "xs_control.h"

ZELQ_ULONG XS_LocalControl::incomingCall(const QString& peer, bool video, bool meeting, bool groupCall, const QString& subject,
                                         const QString& name)
{
    notBuilt("incomingCall", {peer, video, meeting, groupCall, subject, name});
    return ZELQ_INVALID_ID;
}

void XS_LocalControl::peerAnswer(ZELQ_ULONG callId, int callType)
{
    notBuilt("peerAnswer", {callId, callType});
}

void XS_LocalControl::peerHangup(ZELQ_ULONG callId, int reason)
{
    notBuilt("peerHangup", {callId, reason});
}

void XS_LocalControl::peerHold(ZELQ_ULONG callId)
{
    notBuilt("peerHold", {callId});
}

void XS_LocalControl::peerUnhold(ZELQ_ULONG callId)
{
    notBuilt("peerUnhold", {callId});
}

void XS_LocalControl::peerVideo(ZELQ_ULONG callId, const QString& signal)
{
    notBuilt("peerVideo", {callId, signal});
}

void XS_LocalControl::qos(ZELQ_ULONG callId, int level, const XS_QosInfoData& figures)
{
    notBuilt("qos", {callId, level, QVariant::fromValue(figures)});
}

void XS_LocalControl::twoToThreeArrived(const QString& tempGroupId, ZELQ_ULONG callId)
{
    notBuilt("twoToThreeArrived", {tempGroupId, callId});
}

void XS_LocalControl::closeTwoToThree(ZELQ_ULONG callId, int code)
{
    notBuilt("closeTwoToThree", {callId, code});
}
