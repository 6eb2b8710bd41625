/*
 * Creates the user's calls, keeps them by id in m_calls and announces them. Placed, offered and
 * conference calls all pass through add(), which stores the call before posting its signals; after
 * that the peers, a chosen result or connectNow() decide how it goes on. An ended call stays in
 * the map, hidden from call() and calls(), until removeCall() drops it. Client operations first
 * record themselves with XS_LocalControl, which can also make some of them fail or return null.
 */
#include "xs_localcallservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallhistoryquery.h"
#include "xs_localcallmedia.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localmeetingstore.h"
#include "xs_localpeers.h"
#include "xs_localpersonnumbers.h"

#include <QCoreApplication>

namespace {

QString callServiceOp(const char* name)
{
    return QStringLiteral("XS_CallService::") + QLatin1String(name);
}

// The directory's name for a number: the person with that account or, for people reached only by
// number, the person with that number; empty when nobody has it.
QString dialledPersonName(const QString& peer)
{
    // The account lookup comes first; only when it gives no name is the text turned into a number
    // key and searched among the people's numbers. An empty key skips that search and counts as
    // not found.
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString named = store->personName(peer);
    if (!named.isEmpty())
        return named;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString key = XS_LocalPersonNumbers::keyOf(peer, backend->countryCode(), backend->domain());
    const qint64 person = key.isEmpty() ? -1 : XS_LocalPersonNumbers::instance().find(store->world(), backend->countryCode(), backend->domain(), key);
    if (person < 0)
        return QString();
    return store->world().scalar(QStringLiteral("SELECT name FROM people WHERE personId = :p"), {{QStringLiteral("p"), person}}).toString();
}

} // namespace

XS_LocalCallService::XS_LocalCallService(QObject* parent)
    : XS_CallService(parent)
{
    // The calls must end while the world is still there to store them, so this listens for the
    // closing signal and does not wait for the destructor.
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldClosing, this, &XS_LocalCallService::endAllAtShutdown);
}

XS_LocalCallService::~XS_LocalCallService()
{
    // The client quits (or signs out) during calls: they end with the service, kept in the history
    // as calls that took place, not lost with the memory they lived in. At process exit (no
    // application object any more) the world is left alone.
    if (QCoreApplication::instance())
        endAllAtShutdown();
}

void XS_LocalCallService::endAllAtShutdown()
{
    // The loop runs over a copy, so a call that leaves through removeCall() cannot upset the
    // iteration, and each call object stays alive until the loop is done. It takes m_calls and not
    // calls(), because ended calls not yet removed have to be finished too.
    const QMap<ZELQ_ULONG, XS_LocalCallCallSP> all = m_calls;
    for (const XS_LocalCallCallSP& c : all)
        c->endAtShutdown();
}

ZELQ_ULONG XS_LocalCallService::nextCallId()
{
    // Increasing and never reused in a run; never 0 or the "no call" value.
    static ZELQ_ULONG next = 1000;
    // The counter is static, so a service created later in the same run continues the numbering.
    // The first id handed out is 1001.
    return ++next;
}

XS_CallCallSP XS_LocalCallService::getCall(ZELQ_ULONG callId)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(callServiceOp("getCall"), {QVariant::fromValue(callId)});
    // The switch affects only this client getter; backend code uses call() and still finds the
    // call.
    if (control->isGetterNull(callServiceOp("getCall")))
        return {};
    return call(callId);
}

XS_LocalCallCallSP XS_LocalCallService::call(ZELQ_ULONG callId) const
{
    // An unknown id gives a null pointer from value(), so both cases end in the same null result.
    // A call in state Ending is still returned.
    const XS_LocalCallCallSP c = m_calls.value(callId);
    if (!c || c->state() == XS_LocalCallCall::Ended)
        return {};
    return c;
}

QList<XS_LocalCallCallSP> XS_LocalCallService::calls() const
{
    QList<XS_LocalCallCallSP> out;
    for (const XS_LocalCallCallSP& c : m_calls)
        if (c->state() != XS_LocalCallCall::Ended)
            out.append(c);
    return out;
}

void XS_LocalCallService::removeCall(ZELQ_ULONG callId)
{
    // Drops only the service's own reference; whoever else holds the call keeps the object. An id
    // that is not in the map is ignored.
    m_calls.remove(callId);
}

void XS_LocalCallService::add(const XS_LocalCallCallSP& c, const QString& operation)
{
    // Must be asked before the insert, or the new call would count itself and sigCalling would not
    // be sent for the first one.
    const bool first = calls().isEmpty();
    m_calls.insert(c->getCallId(), c);
    const ZELQ_ULONG id = c->getCallId();
    const bool outgoing = c->setup().outgoing;
    // The direction and state are read now, not in the posted step: place() may end the call right
    // after add() returns, and its start must still be announced as a placed call.
    const bool placing = outgoing && c->state() == XS_LocalCallCall::Dialing;
    QPointer<XS_LocalCallService> self(this);
    // The signals keep this order: making a call, then calling, then the call's own start or
    // arrival with its id.
    XS_LocalBackend::instance()->post(operation, this, [self, id, outgoing, placing, first] {
        if (!self)
            return;
        if (placing)
            emit self->sigMakingCall(1);
        if (first)
            emit self->sigCalling(1);
        if (outgoing)
            emit self->sigCallStarted(id);
        else
            emit self->sigCallArrived(id);
    });
}

XS_LocalCallCallSP XS_LocalCallService::place(const QString& number, const QString& accountOrId, bool video, const char* name)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    // A number wins over the account or id, which is used only when the number is empty. A number
    // of nothing but blanks does not fall back: it trims to empty and no call is made.
    const QString dialled = (number.isEmpty() ? accountOrId : number).trimmed();
    const QString peer = store->peerId(dialled);
    // These cases create no call at all: nobody signed in, no ready world, nothing dialled, or the
    // user's own id. An unresolved number is not among them, since its peer is empty and the owner
    // is not.
    if (owner.isEmpty() || !backend->isReady() || dialled.isEmpty() || peer == owner)
        return {};
    XS_LocalCallCall::Setup setup;
    setup.owner = owner;
    // A resolved peer replaces the dialled text, so different ways of writing one number give the
    // same peerNumber. Unresolved text is kept as typed, without account or name.
    setup.peerNumber = peer.isEmpty() ? dialled : peer;
    setup.peerAccount = store->isAccount(peer) ? peer : QString();
    setup.peerName = peer.isEmpty() ? QString() : dialledPersonName(peer);
    setup.outgoing = true;
    setup.video = video;
    auto c = XS_LocalCallCallSP::create(this, nextCallId(), setup);
    // The call has to be registered and its start posted before it can be ended below.
    add(c, callServiceOp(name));
    // What is no number ("12", "abc") the network cannot route: the call is tried and ends as
    // unreachable, as the caller's window then says, instead of never starting at all.
    if (peer.isEmpty()) {
        c->end(3);
        return c;
    }
    // A chosen result is the peer's answer: 1 busy, 2 rejected, 3 unreachable.
    int error = 0;
    // Without a chosen result this is 0, and XS_LocalPeers takes over the placed call.
    const int refusal = XS_LocalControl::instance()->resultOr(callServiceOp(name), 0, &error);
    if (refusal != 0)
        c->end(refusal);
    else
        XS_LocalPeers::instance()->callPlaced(c);
    return c;
}

XS_CallCallSP XS_LocalCallService::makeAudioCall(const QString& number, const QString& accountOrId)
{
    XS_LocalControl::instance()->record(callServiceOp("makeAudioCall"), {number, accountOrId});
    return place(number, accountOrId, false, "makeAudioCall");
}

XS_CallCallSP XS_LocalCallService::makeVideoCall(const QString& number, WId remoteWnd, WId localWnd, const QString& id, int reserved)
{
    XS_LocalControl::instance()->record(callServiceOp("makeVideoCall"),
                                        {number, QVariant::fromValue(remoteWnd), QVariant::fromValue(localWnd), id, reserved});
    const XS_LocalCallCallSP call = place(number, id, true, "makeVideoCall");
    // The order of the windows changes here: this method receives the remote window first,
    // setVideoWindows() takes the local one first. The windows can be set only once place() has
    // made the call, which may by then have ended already.
    if (call)
        call->setVideoWindows(localWnd, remoteWnd);
    return call;
}

XS_LocalCallCallSP XS_LocalCallService::offer(const XS_LocalCallCall::Setup& setup)
{
    // The caller fills in the whole setup, including the direction; add() announces an arrival
    // only if outgoing is false.
    auto c = XS_LocalCallCallSP::create(this, nextCallId(), setup);
    add(c, QStringLiteral("XS_LocalControl::incomingCall"));
    return c;
}

XS_LocalCallCallSP XS_LocalCallService::joinConferenceCall(const QString& confId, bool meeting)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QString owner = backend->currentAccount();
    const QVariantMap conf = meetings->row(confId);
    // An ended conference is refused like an unknown one. The check below for an existing call
    // uses calls(), so a call that is still ending also blocks a second join.
    if (owner.isEmpty() || conf.isEmpty() || conf.value(QStringLiteral("state")).toInt() == EN_MEETING_STATE_ENDED)
        return {};
    // One call per conference.
    for (const XS_LocalCallCallSP& c : calls())
        if (c->setup().confId == confId)
            return {};
    const XS_MeetingManageConfInfo info = XS_LocalMeetingStore::infoOf(conf);
    XS_LocalCallCall::Setup setup;
    setup.owner = owner;
    setup.peerNumber = info.accessId;
    // The peer name is the subject up to the chat tag; a subject without the tag is taken whole.
    // The full text stays in setup.subject.
    setup.peerName = info.subject.section(XS_LocalMeetingStore::chatTag(), 0, 0);
    setup.outgoing = true;
    setup.video = info.mediaType != EN_MEETING_MEDIA_VOICE && info.mediaType != EN_MEETING_MEDIA_DATA;
    setup.conference = true;
    setup.meeting = meeting;
    // A conference with a chat id belongs to a chat and makes this a group call.
    setup.groupCall = !conf.value(QStringLiteral("chatId")).toString().isEmpty();
    setup.confId = confId;
    setup.subject = info.subject;
    auto c = XS_LocalCallCallSP::create(this, nextCallId(), setup);
    // Joins by mergeCalls() or the meeting side are announced under this operation name as well.
    add(c, callServiceOp("joinGroupCall"));
    c->connectNow(c->connectedType());
    const QString chatId = conf.value(QStringLiteral("chatId")).toString();
    // This is posted after the call's own announcement. It is not bound to the service and
    // captures plain values only, so it does not depend on the service or the call still existing.
    backend->post(callServiceOp("joinGroupCall"), nullptr, [owner, confId, chatId, meeting] {
        XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
        emit meetings->conferenceStateChanged(confId, EN_MEETING_STATE_RUNNING);
        emit meetings->participantStateChanged(confId, owner, 1);
        meetings->reportParticipants(confId, owner);
        if (meeting)
            emit meetings->conferenceEntered(confId);
        // The chat's conference reports the user logged in.
        if (const QSharedPointer<XS_LocalImUnifiedChat> chat = XS_LocalImStore::instance()->liveChat(owner, chatId))
            emit chat->sigLoginResult(0, 0);
    });
    XS_LocalPeers::instance()->conferenceJoined(confId);
    return c;
}

XS_CallCallSP XS_LocalCallService::joinGroupCall(const QString& accessNumber, const QString& confId, const QString& joinCode)
{
    static const QString name = callServiceOp("joinGroupCall");
    // The join code is a password and is kept out of the record.
    XS_LocalControl::instance()->record(name, {accessNumber, confId, QStringLiteral("<hidden>")});
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QVariantMap conf = meetings->row(confId);
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    // The lock is checked before the code, so it keeps out everyone, even the chair or somebody
    // with a correct password.
    if (conf.isEmpty() || XS_LocalControl::instance()->resultOr(name, 0) != 0 || meetings->isLocked(confId))
        return {};
    // The join code is one of the conference's passwords; people of the conference need none.
    const bool codeOk = (!joinCode.isEmpty()
                         && (joinCode == conf.value(QStringLiteral("chairPassword")).toString()
                             || joinCode == conf.value(QStringLiteral("guestPassword")).toString()))
        || meetings->isChair(confId, owner) || meetings->takesPart(confId, owner);
    // An empty code never counts as a match, even where the conference has an empty password; such
    // a caller gets in only as chair or participant.
    if (!codeOk)
        return {};
    return joinConferenceCall(confId, false);
}

XS_CallCallSP XS_LocalCallService::mergeCalls(const QList<ZELQ_ULONG>& none, const QList<ZELQ_ULONG>& callIds)
{
    static const QString name = callServiceOp("mergeCalls");
    XS_LocalControl::instance()->record(name, {QVariant::fromValue(none), QVariant::fromValue(callIds)});
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    QList<XS_LocalCallCallSP> legs;
    // All or nothing: one id that is unknown, not connected or already a conference call refuses
    // the whole merge. An id given twice counts once, so {1001, 1001} leaves a single leg and is
    // refused below for having fewer than two.
    for (ZELQ_ULONG id : callIds) {
        const XS_LocalCallCallSP c = call(id);
        if (!c || c->state() != XS_LocalCallCall::Connected || c->setup().conference)
            return {};
        if (!legs.contains(c))
            legs.append(c);
    }
    if (legs.size() < 2 || owner.isEmpty() || XS_LocalControl::instance()->resultOr(name, 0) != 0)
        return {};
    // The calls become one conference that the user chairs.
    XS_MeetingManageConfInfo info = XS_LocalMeetingStore::runningInfo(owner, QString(), EN_MEETING_MEDIA_VOICE);
    QStringList names{XS_LocalImStore::instance()->personName(owner)};
    QList<XS_MeetingManagePartInfo> parts;
    for (const XS_LocalCallCallSP& leg : legs) {
        XS_MeetingManagePartInfo p;
        // The account is preferred to the number, and the same value stands in for a missing name
        // in the subject.
        p.number = leg->setup().peerAccount.isEmpty() ? leg->setup().peerNumber : leg->setup().peerAccount;
        p.name = leg->setup().peerName;
        parts.append(p);
        names.append(p.name.isEmpty() ? p.number : p.name);
    }
    info.subject = names.join(QStringLiteral("、"));
    // The user is not in parts, hence the + 1: merging two calls gives three attendees.
    info.attendeeCount = int(parts.size()) + 1;
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QString confId = meetings->create(owner, info, parts, QString());
    if (confId.isEmpty())
        return {};
    // The participants are marked as present before the join, because the join reports the
    // participants of the conference. The number goes through canonical() first for the lookup.
    for (const XS_MeetingManagePartInfo& p : parts)
        meetings->setParticipantState(confId, XS_LocalBackend::instance()->canonical(p.number), 1);
    // If the join fails, the single calls have not been touched and go on.
    const XS_LocalCallCallSP merged = joinConferenceCall(confId, false);
    if (!merged)
        return {};
    // The merged calls end once the conference call is there.
    for (const XS_LocalCallCallSP& leg : legs)
        leg->end(0);
    return merged;
}

void XS_LocalCallService::transferNormally(XS_CallCallSP consultCall, XS_CallCallSP currentCall)
{
    static const QString name = callServiceOp("transferNormally");
    XS_LocalControl::instance()->record(name, {consultCall ? consultCall->getCallId() : ZELQ_INVALID_ID,
                                               currentCall ? currentCall->getCallId() : ZELQ_INVALID_ID});
    // Both calls are looked up again by id, so a call that has ended, or that this service does
    // not hold, becomes null and fails the check below.
    const XS_LocalCallCallSP consult = consultCall ? call(consultCall->getCallId()) : XS_LocalCallCallSP();
    const XS_LocalCallCallSP current = currentCall ? call(currentCall->getCallId()) : XS_LocalCallCallSP();
    // The result stays 1 unless two different, connected, non-conference calls are given; only
    // then is a chosen result asked for.
    int result = 1;
    if (consult && current && consult != current && consult->state() == XS_LocalCallCall::Connected
        && current->state() == XS_LocalCallCall::Connected && !consult->setup().conference && !current->setup().conference)
        result = XS_LocalControl::instance()->resultOr(name, 0);
    QPointer<XS_LocalCallService> self(this);
    // The result is posted before the calls are ended, and it is reported for failures too. On
    // failure both calls stay as they are.
    XS_LocalBackend::instance()->post(name, this, [self, result] {
        if (self)
            emit self->sigCallTransferNormallyRts(result);
    });
    // The two peers now talk to each other: both of the user's calls end.
    if (result == 0) {
        current->end(0);
        consult->end(0);
    }
}

int XS_LocalCallService::muteMicrophone()
{
    XS_LocalControl::instance()->record(callServiceOp("muteMicrophone"), {});
    const int result = XS_LocalControl::instance()->resultOr(callServiceOp("muteMicrophone"), 0);
    // The flag changes only on success, so microphoneMuted() keeps its old answer when the
    // operation fails. It belongs to the service, not to one call; the three methods below work
    // the same way.
    if (result == 0)
        m_micMuted = true;
    return result;
}

int XS_LocalCallService::unmuteMicrophone()
{
    XS_LocalControl::instance()->record(callServiceOp("unmuteMicrophone"), {});
    const int result = XS_LocalControl::instance()->resultOr(callServiceOp("unmuteMicrophone"), 0);
    if (result == 0)
        m_micMuted = false;
    return result;
}

int XS_LocalCallService::muteSpeaker()
{
    XS_LocalControl::instance()->record(callServiceOp("muteSpeaker"), {});
    const int result = XS_LocalControl::instance()->resultOr(callServiceOp("muteSpeaker"), 0);
    if (result == 0)
        m_speakerMuted = true;
    return result;
}

int XS_LocalCallService::unmuteSpeaker()
{
    XS_LocalControl::instance()->record(callServiceOp("unmuteSpeaker"), {});
    const int result = XS_LocalControl::instance()->resultOr(callServiceOp("unmuteSpeaker"), 0);
    if (result == 0)
        m_speakerMuted = false;
    return result;
}

int XS_LocalCallService::isInCall()
{
    XS_LocalControl::instance()->record(callServiceOp("isInCall"), {});
    // A call that is ending no longer counts here although calls() still lists it, so this can be
    // 0 while calls() is not empty.
    for (const XS_LocalCallCallSP& c : calls())
        if (c->state() != XS_LocalCallCall::Ending)
            return 1;
    return 0;
}

QMap<QString, QString> XS_LocalCallService::getVideoDevices()
{
    XS_LocalControl::instance()->record(callServiceOp("getVideoDevices"), {});
    // The static list needs no media object, so this works before getMedia() was ever called.
    return XS_LocalCallMedia::cameras();
}

XS_CallMediaSP XS_LocalCallService::getMedia()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(callServiceOp("getMedia"), {});
    if (control->isGetterNull(callServiceOp("getMedia")))
        return {};
    // Created at the first request and then shared, so selections and running tests survive from
    // one getMedia() to the next.
    if (!m_media)
        m_media = QSharedPointer<XS_LocalCallMedia>::create();
    return m_media;
}

void XS_LocalCallService::setMicrophoneDevice(const QString& name)
{
    XS_LocalControl::instance()->record(callServiceOp("setMicrophoneDevice"), {name});
    // Only the name is kept; it is not looked up among the devices, and the selection in m_media
    // does not change.
    m_micDevice = name;
}

void XS_LocalCallService::setSpeakerDevice(const QString& name)
{
    XS_LocalControl::instance()->record(callServiceOp("setSpeakerDevice"), {name});
    m_speakerDevice = name;
}

void XS_LocalCallService::setVideoGrade(int grade)
{
    XS_LocalControl::instance()->record(callServiceOp("setVideoGrade"), {grade});
    // Other grades are ignored without an error: after 14, a call with 5 leaves 14 in force.
    if (grade == 4 || grade == 10 || grade == 14)
        m_videoGrade = grade;
}

XS_CallHistoryQuerySP XS_LocalCallService::getHistoryQuery()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(callServiceOp("getHistoryQuery"), {});
    if (control->isGetterNull(callServiceOp("getHistoryQuery")))
        return {};
    // Each request gets a new query object, unlike the shared one of getMedia().
    return QSharedPointer<XS_LocalCallHistoryQuery>::create();
}

void XS_LocalCallService::endConferenceCalls(const QString& confId, int reason)
{
    // calls() returns a separate list, so ending a call cannot disturb the loop. confId must not
    // be empty, since place() sets none and ordinary calls would then match.
    for (const XS_LocalCallCallSP& c : calls())
        if (c->setup().confId == confId)
            c->end(reason);
}
