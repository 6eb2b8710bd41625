/*
 * Keeps one window per conference, or per call that has none, in a hash of weak pointers. The
 * store's conferenceEntered signal and the client's slots lead to show(), which reuses or creates
 * the window; a rejection only hangs up. Each client slot looks its call up afresh in the active
 * call service and, past the log entry, does nothing when it is not found.
 */
#include "kq_localconference.h"

#include "kq_localconferencewindow.h"
#include "xs_control.h"
#include "xs_localcallservice.h"
#include "xs_localmeetingstore.h"

namespace {

QString keyOf(const QString& confId, ZELQ_ULONG callId)
{
    // The prefix keeps call keys apart from conference ids: an empty confId with callId 7 gives
    // "call:7".
    return confId.isEmpty() ? QStringLiteral("call:%1").arg(callId) : confId;
}

} // namespace

KQ_LocalConference::KQ_LocalConference(QObject* parent)
    : KQ_Conference(parent)
{
    connect(XS_LocalMeetingStore::instance(), &XS_LocalMeetingStore::conferenceEntered, this, &KQ_LocalConference::slotConferenceEntered);
}

KQ_LocalConference::~KQ_LocalConference()
{
    // The windows have no parent, so they are deleted here; one that was closed earlier reads as
    // null, which delete accepts.
    for (const QPointer<KQ_LocalConferenceWindow>& w : std::as_const(m_windows))
        delete w.data();
}

KQ_LocalConferenceWindow* KQ_LocalConference::window(const QString& confId, ZELQ_ULONG callId) const
{
    return m_windows.value(keyOf(confId, callId)).data();
}

KQ_LocalConferenceWindow* KQ_LocalConference::show(const QString& confId, ZELQ_ULONG callId)
{
    const QString key = keyOf(confId, callId);
    QPointer<KQ_LocalConferenceWindow> w = m_windows.value(key);
    // Null both for a key never seen and for a window that deleted itself on closing; insert then
    // replaces the stale entry.
    if (!w) {
        w = new KQ_LocalConferenceWindow(confId, callId);
        m_windows.insert(key, w);
        w->placeByItsWindow();
    }
    w->refresh();
    w->show();
    w->raise();
    return w;
}

void KQ_LocalConference::slotConferenceEntered(const QString& confId)
{
    // Stays invalid when no call belongs to the conference, for instance without a call service;
    // with several matches the last one counts.
    ZELQ_ULONG callId = ZELQ_INVALID_ID;
    if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active())
        for (const XS_LocalCallCallSP& c : calls->calls())
            if (c->setup().confId == confId)
                callId = c->getCallId();
    show(confId, callId);
}

void KQ_LocalConference::slotAcceptCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotAcceptCall"), {QVariant::fromValue(callId)});
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    const XS_LocalCallCallSP call = calls ? calls->call(callId) : XS_LocalCallCallSP();
    if (!call)
        return;
    // A conference call offered to the user: the module takes it and shows the conference.
    if (call->state() == XS_LocalCallCall::Ringing)
        call->answer();
    // A call that is no longer ringing is not answered again, but its window still comes up.
    show(call->setup().confId, callId);
}

void KQ_LocalConference::slotRejectCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotRejectCall"), {QVariant::fromValue(callId)});
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    if (const XS_LocalCallCallSP call = calls ? calls->call(callId) : XS_LocalCallCallSP())
        call->hangup();
}

void KQ_LocalConference::slotFromCallTwoToThree(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotFromCallTwoToThree"), {QVariant::fromValue(callId)});
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    if (const XS_LocalCallCallSP call = calls ? calls->call(callId) : XS_LocalCallCallSP()) {
        // The move comes first because the window is keyed by the conference id the call's setup
        // holds afterwards.
        call->moveToMeeting(QString());
        show(call->setup().confId, callId);
    }
}

void KQ_LocalConference::slotFromCall(ZELQ_ULONG callId)
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::slotFromCall"), {QVariant::fromValue(callId)});
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    if (const XS_LocalCallCallSP call = calls ? calls->call(callId) : XS_LocalCallCallSP())
        show(call->setup().confId, callId);
}
