#include "kq_localconference.h"

#include "xs_control.h"

KQ_LocalConference::KQ_LocalConference(QObject* parent)
    : KQ_Conference(parent)
{
}

KQ_LocalConference::~KQ_LocalConference() = default;

void KQ_LocalConference::slotAcceptCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotAcceptCall"), {QVariant::fromValue(callId)});
}

void KQ_LocalConference::slotRejectCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotRejectCall"), {QVariant::fromValue(callId)});
}

void KQ_LocalConference::slotFromCallTwoToThree(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotFromCallTwoToThree"), {QVariant::fromValue(callId)});
}

void KQ_LocalConference::slotFromCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotFromCall"), {QVariant::fromValue(callId)});
}
