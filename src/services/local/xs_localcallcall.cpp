/*
 * Plays one call from dialing or ringing through connected to its end, with hold, transfer, video,
 * recording and quality reports on the way. An operation checks m_state, changes the members at
 * once and leaves its signal to a posted function, so the caller has the return value before the
 * signal arrives. connectNow() leads into Connected; finish() leads into Ended and is reached
 * through end(), transferTo() or endAtShutdown(). finish() stores the history, the chat record and
 * the conference state before it tells anyone that the call ended.
 */
#include "xs_localcallcall.h"

#include "kq_platform_privatefiles.h"

#include "xs_control.h"
#include "xs_imcallresult.h"
#include "xs_localbackend.h"
#include "xs_localcallquality.h"
#include "xs_localcallservice.h"
#include "xs_localimotherside.h"
#include "xs_localimstore.h"
#include "xs_localmediafiles.h"
#include "xs_localmeetingstore.h"
#include "xs_localnumbers.h"
#include "xs_localpeers.h"
#include "xs_localshared.h"

#include <QDir>
#include <QFileInfo>

namespace {

using XS_LocalShared::k;

QString callCallOp(const char* name)
{
    return QStringLiteral("XS_CallCall::") + QLatin1String(name);
}

} // namespace

// The direction sets the first state: a placed call starts as Dialing, any other as Ringing.
// m_createdAt later stands in as the start time of a call that never connected.
XS_LocalCallCall::XS_LocalCallCall(XS_LocalCallService* service, ZELQ_ULONG id, const Setup& setup)
    : m_service(service)
    , m_id(id)
    , m_setup(setup)
    , m_state(setup.outgoing ? Dialing : Ringing)
    , m_createdAt(XS_LocalBackend::instance()->now())
{
    m_qos = XS_LocalCallQuality::figures(0, setup.video, *QRandomGenerator::global());
}

XS_LocalCallCall::~XS_LocalCallCall() = default;

// The queued function holds a shared pointer to the call, so the call outlives the wait even if
// the service and the client drop it. The call must therefore already be owned by a shared
// pointer; the constructor cannot post.
void XS_LocalCallCall::post(const QString& operation, std::function<void(XS_LocalCallCall*)> fn)
{
    XS_LocalCallCallSP self = sharedFromThis();
    XS_LocalBackend::instance()->post(operation, nullptr, [self, fn] { fn(self.data()); });
}

ZELQ_ULONG XS_LocalCallCall::getCallId()
{
    return m_id;
}

QString XS_LocalCallCall::getPeerNumber()
{
    return m_setup.peerNumber;
}

QString XS_LocalCallCall::getPeerAccount()
{
    return m_setup.peerAccount;
}

QString XS_LocalCallCall::getPeerName()
{
    return m_setup.peerName;
}

int XS_LocalCallCall::isVideo()
{
    return m_setup.video ? 1 : 0;
}

bool XS_LocalCallCall::isAudioCall()
{
    return !m_setup.video && !m_setup.conference;
}

bool XS_LocalCallCall::isConference()
{
    return m_setup.conference && !m_setup.video;
}

bool XS_LocalCallCall::isVideoConference()
{
    return m_setup.conference && m_setup.video;
}

int XS_LocalCallCall::isMeetingCall()
{
    return (m_setup.meeting || m_movedToMeeting) ? 1 : 0;
}

int XS_LocalCallCall::isGroupCall()
{
    return m_setup.groupCall ? 1 : 0;
}

int XS_LocalCallCall::getCallStatus()
{
    return connectedType();
}

// The kind of call, not its stage: 0 voice, 1 video, 2 video conference, 3 voice conference.
// getCallStatus() gives the same value while the call still rings.
int XS_LocalCallCall::connectedType() const
{
    if (m_setup.conference)
        return m_setup.video ? 2 : 3;
    return m_setup.video ? 1 : 0;
}

QString XS_LocalCallCall::getConfId()
{
    return m_setup.confId;
}

QString XS_LocalCallCall::getSubject()
{
    return m_setup.subject;
}

// Only a ringing call can be taken. For a one-to-one call the video flag is dropped before
// connectedType() is asked, so a video call answered this way connects as 0; a conference keeps
// its video flag and connects as 2 or 3.
int XS_LocalCallCall::answer()
{
    XS_LocalControl::instance()->record(callCallOp("answer"), {m_id});
    if (m_state != Ringing)
        return 1;
    // Taken with audio only.
    if (!m_setup.conference)
        m_setup.video = false;
    return connectNow(connectedType()) ? 0 : 1;
}

// Leaves the video flag as the call came: taking a voice call this way still connects it as 0. The
// windows are set first, because the posted answer starts the pictures.
int XS_LocalCallCall::answerVideo(WId localWnd, WId remoteWnd)
{
    XS_LocalControl::instance()->record(callCallOp("answerVideo"), {m_id, QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    if (m_state != Ringing)
        return 1;
    m_pictures.setWindows(localWnd, remoteWnd);
    return connectNow(connectedType()) ? 0 : 1;
}

// Takes a call from Ringing or Dialing to Connected and returns false from any other state, so a
// second answer has no effect. State, time and conference rows change at once; the signals follow
// in the posted function, unless the call has been hung up by then.
bool XS_LocalCallCall::connectNow(int callType)
{
    if (m_state != Ringing && m_state != Dialing)
        return false;
    const bool wasDialing = m_state == Dialing;
    m_state = Connected;
    m_connectedAt = XS_LocalBackend::instance()->now();
    const QString confId = m_setup.confId;
    if (!confId.isEmpty()) {
        XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
        // The state before the join must be read and noted before setState() overwrites it with
        // running.
        meetings->noteStartedByJoin(confId, meetings->row(confId).value(k("state")).toInt());
        meetings->setState(confId, EN_MEETING_STATE_RUNNING);
        meetings->setParticipantState(confId, m_setup.owner, 1);
        meetings->markAttended(m_setup.owner, confId);
    }
    // A conference's call taken by the user: the user is in the conference now (a join tells it
    // by itself), and a meeting's conference shows in the conference window.
    const bool joinsConference = !wasDialing && !confId.isEmpty();
    const QString owner = m_setup.owner;
    post(callCallOp("answer"), [callType, wasDialing, joinsConference, confId, owner](XS_LocalCallCall* call) {
        if (call->m_state != Connected)
            return;
        emit call->sigCallConnected(callType);
        call->startQualityReports();
        call->followPictures();
        if (wasDialing && call->m_service)
            emit call->m_service->sigMakingCall(0);
        if (joinsConference) {
            XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
            emit meetings->conferenceStateChanged(confId, EN_MEETING_STATE_RUNNING);
            emit meetings->participantStateChanged(confId, owner, 1);
            meetings->reportParticipants(confId, owner);
            if (call->m_setup.meeting)
                emit meetings->conferenceEntered(confId);
        }
    });
    if (joinsConference)
        XS_LocalPeers::instance()->conferenceJoined(confId);
    return true;
}

int XS_LocalCallCall::hangup()
{
    XS_LocalControl::instance()->record(callCallOp("hangup"), {m_id});
    // Read before end() changes the state: hanging up while ringing is a refusal, hanging up later
    // is not.
    const bool refused = m_state == Ringing;
    if (m_state != Ending && m_state != Ended)
        m_hungUpByUser = true;
    return end(0, refused) ? 0 : 1;
}

// Turns a ringing call away without marking it refused, so finish() gives its chat record the
// missed result. It is recorded under the same name as hangup().
int XS_LocalCallCall::hangupBusy()
{
    XS_LocalControl::instance()->record(callCallOp("hangup"), {m_id});
    if (m_state != Ending && m_state != Ended)
        m_hungUpByUser = true;
    return end(0, false) ? 0 : 1;
}

// Moves to Ending at once, so a second hang-up gets false and its caller returns 1, and leaves the
// rest to a posted finish(). The reason and the refusal are kept in members for endAtShutdown(),
// which may have to finish the call before the posted function runs.
bool XS_LocalCallCall::end(int reason, bool refusedByUser)
{
    if (m_state == Ending || m_state == Ended)
        return false;
    m_state = Ending;
    m_endReason = reason;
    m_endRefusedByUser = refusedByUser;
    followPictures();
    post(callCallOp("hangup"), [reason, refusedByUser](XS_LocalCallCall* call) { call->finish(reason, refusedByUser); });
    return true;
}

// Finishes the call in place, without waiting for a later turn of the event loop. If a posted
// finish() still runs afterwards, it finds Ended and returns. A call already in Ending keeps the
// reason it was given.
void XS_LocalCallCall::endAtShutdown()
{
    if (m_state == Ended)
        return;
    if (m_state != Ending) {
        // Nobody hung up: quitting is the user's hang-up; a call still ringing for the user was
        // not turned down by a choice, it went unanswered (missed).
        m_hungUpByUser = true;
        m_endRefusedByUser = false;
        m_endReason = 0;
    }
    finish(m_endReason, m_endRefusedByUser);
}

// Runs once per call: Ended is set before anything is stored or emitted, so a slot that calls back
// in gets nowhere. Whoever calls it must hold a shared pointer to the call, since removeCall() may
// release the service's; the posted callers do so through self.
void XS_LocalCallCall::finish(int reason, bool refusedByUser)
{
    if (m_state == Ended)
        return;
    const bool connected = m_connectedAt.isValid();
    const QDateTime endTime = XS_LocalBackend::instance()->now();
    m_state = Ended;
    if (m_qualityTimer)
        m_qualityTimer->stop();
    if (m_recording) {
        XS_RecordInfoData info = m_record;
        stopRecord(info, "hangup");
    }
    // Stored first: the history knows the call before anybody is told it ended.
    const QString owner = m_setup.owner;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    QStringList leftWithUser;
    // -1 means that the conference's state is not to be announced; userLeft() replaces it only for
    // a user who was connected and has no other connected call in the conference.
    int confStateAfter = -1;
    if (XS_LocalBackend::instance()->isReady() && !owner.isEmpty()) {
        if (!m_setup.confId.isEmpty()) {
            XS_LocalMeetingStore::instance()->setParticipantState(m_setup.confId, owner, 0);
            if (connected && !userStaysIn())
                confStateAfter = XS_LocalMeetingStore::instance()->userLeft(m_setup.confId, &leftWithUser);
        }
        // A call that was a conference from the start gets no history entry. One that began
        // one-to-one does, although escalate() has given it a conference id since: m_escalated
        // tells them apart.
        if (m_setup.confId.isEmpty() || m_escalated) {
            // This covers a refused call too, so the history gives both the missed type; only the
            // chat record below separates them.
            const bool missed = !m_setup.outgoing && !connected;
            int type = 0;
            if (m_setup.outgoing)
                type = m_setup.video ? EN_CALL_HISTORY_OUT_VIDEO : EN_CALL_HISTORY_OUT_VOICE;
            else if (connected)
                type = m_setup.video ? EN_CALL_HISTORY_IN_VIDEO : EN_CALL_HISTORY_IN_VOICE;
            else
                type = m_setup.video ? EN_CALL_HISTORY_MISSED_VIDEO : EN_CALL_HISTORY_MISSED_VOICE;
            // Without a connection there are four outcomes: a placed call the user gave up is
            // cancelled, one that ended otherwise is unanswered; an incoming call turned down by
            // hangup() is refused, any other is missed.
            int result = EN_IM_CALL_CONNECTED;
            if (!connected && m_setup.outgoing)
                result = m_hungUpByUser ? EN_IM_CALL_CANCELLED : EN_IM_CALL_UNANSWERED;
            else if (!connected)
                result = refusedByUser ? EN_IM_CALL_REFUSED : EN_IM_CALL_MISSED;
            // A call that never connected starts when it was created and ends at that same second,
            // so its length is 0. One connected at 10:00:05 and ended at 10:01:05 lasts 60
            // seconds; the ringing is not counted.
            const qint64 start = (connected ? m_connectedAt : m_createdAt).toSecsSinceEpoch();
            const QString peer = store->peerId(m_setup.peerAccount.isEmpty() ? m_setup.peerNumber : m_setup.peerAccount);
            store->world().insert(QStringLiteral("INSERT INTO call_history(owner, number, name, account, startTime, endTime, type) "
                                                 "VALUES (:o, :n, :name, :a, :s, :e, :t)"),
                                  {{k("o"), owner},
                                   {k("n"), m_setup.peerNumber},
                                   {k("name"), m_setup.peerName},
                                   {k("a"), peer},
                                   {k("s"), start},
                                   {k("e"), connected ? endTime.toSecsSinceEpoch() : start},
                                   {k("t"), type}});
            // The call record of the one-to-one chat; a call missed (not refused) counts as missed.
            if (!peer.isEmpty()) {
                store->arrive({{k("owner"), owner},
                               {k("chatId"), peer},
                               {k("chatKind"), 0},
                               {k("msgType"), int(EN_IM_MSG_CALL)},
                               {k("isSend"), m_setup.outgoing ? 1 : 0},
                               {k("isRead"), 1},
                               {k("senderAccount"), m_setup.outgoing ? owner : peer},
                               {k("senderName"), m_setup.outgoing ? store->personName(owner) : m_setup.peerName},
                               {k("peerNumber"), m_setup.peerNumber},
                               {k("startTime"), start},
                               {k("endTime"), connected ? endTime.toSecsSinceEpoch() : start},
                               {k("mediaType"), m_setup.video ? 1 : 0},
                               {k("isOutgoing"), m_setup.outgoing ? 1 : 0},
                               {k("state"), result},
                               {k("missed"), (missed && !refusedByUser) ? 1 : 0}},
                              QStringLiteral("XS_CallCall::callRecord"), false);
            }
            // A call escalated into a conference was the peer's call too until then.
            if (m_setup.confId.isEmpty() || m_escalated)
                XS_LocalImOtherSide::keepCall(owner, peer, m_setup.outgoing, m_setup.video, connected, start,
                                              connected ? endTime.toSecsSinceEpoch() : start, reason == 1 || reason == 2);
        }
    }
    const bool placing = m_setup.outgoing && !connected;
    // The call leaves the service's list before the signals, so a listener that counts the calls
    // no longer finds it, and the isEmpty() test below tells whether this was the last one.
    if (m_service)
        m_service->removeCall(m_id);
    emit sigCallTermed(reason);
    emit sigCallTermedEx(reason, m_id);
    if (!m_setup.confId.isEmpty()) {
        XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
        emit meetings->participantStateChanged(m_setup.confId, owner, 0);
        for (const QString& who : std::as_const(leftWithUser))
            if (who != owner)
                emit meetings->participantStateChanged(m_setup.confId, who, 0);
        emit meetings->conferenceLeft(m_setup.confId);
        if (confStateAfter >= 0)
            emit meetings->conferenceStateChanged(m_setup.confId, confStateAfter);
    }
    if (m_service) {
        if (placing)
            emit m_service->sigMakingCall(0);
        if (m_service->calls().isEmpty())
            emit m_service->sigCalling(0);
    }
}

// A call that is not connected, or is already held, gets 1 both as return value and through the
// signal. Otherwise the return value is 0 even if the chosen result is a failure: with result 5,
// hold() returns 0, m_held stays false and sigHoldRst(5) arrives later.
int XS_LocalCallCall::hold()
{
    static const QString name = callCallOp("hold");
    XS_LocalControl::instance()->record(name, {m_id});
    if (m_state != Connected || m_held) {
        post(name, [](XS_LocalCallCall* call) { emit call->sigHoldRst(1); });
        return 1;
    }
    const int result = XS_LocalControl::instance()->resultOr(name, 0);
    if (result == 0)
        m_held = true;
    post(name, [result](XS_LocalCallCall* call) { emit call->sigHoldRst(result); });
    return 0;
}

int XS_LocalCallCall::unhold()
{
    static const QString name = callCallOp("unhold");
    XS_LocalControl::instance()->record(name, {m_id});
    if (m_state != Connected || !m_held) {
        post(name, [](XS_LocalCallCall* call) { emit call->sigUnHoldRst(1); });
        return 1;
    }
    const int result = XS_LocalControl::instance()->resultOr(name, 0);
    if (result == 0)
        m_held = false;
    post(name, [result](XS_LocalCallCall* call) { emit call->sigUnHoldRst(result); });
    return 0;
}

int XS_LocalCallCall::transferTo(const QString& target)
{
    static const QString name = callCallOp("transferTo");
    XS_LocalControl::instance()->record(name, {m_id, target});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    // "tel:" + access number + conference id hands the peer over to that conference.
    QString confId;
    const QString access = XS_LocalMeetingStore::instance()->accessNumber();
    const QString bare = XS_LocalNumbers::stripScheme(target);
    // With access number 9000, the target tel:900012345 gives conference 12345 if the store knows
    // it. The text must be longer than the access number, so 9000 alone is no conference.
    if (!access.isEmpty() && bare.startsWith(access) && bare.size() > access.size()
        && !XS_LocalMeetingStore::instance()->row(bare.mid(access.size())).isEmpty())
        confId = bare.mid(access.size());
    // Any other target is dialled as a placed call is: an account or a number form the service
    // knows. A text that is none of them ("abc", another domain's address) reaches nobody, so the
    // transfer is refused and the call stays with the user.
    const QString to = confId.isEmpty() ? XS_LocalImStore::instance()->peerId(target) : QString();
    const bool valid = m_state == Connected && !m_setup.conference
        && (!confId.isEmpty() || (!to.isEmpty() && to != backend->canonical(m_setup.peerNumber) && to != m_setup.owner));
    if (!valid) {
        post(name, [](XS_LocalCallCall* call) { emit call->sigCallTransferQuicklyRts(1); });
        return 1;
    }
    const int result = XS_LocalControl::instance()->resultOr(name, 0);
    if (result != 0) {
        post(name, [result](XS_LocalCallCall* call) { emit call->sigCallTransferQuicklyRts(result); });
        return 0;
    }
    // Set now so that a hang-up or a second transfer before the posted function runs is turned
    // away; that function then ends the call itself through finish().
    m_state = Ending;
    const QString peer = m_setup.peerAccount.isEmpty() ? backend->canonical(m_setup.peerNumber) : m_setup.peerAccount;
    post(name, [confId, peer](XS_LocalCallCall* call) {
        if (!confId.isEmpty()) {
            XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
            meetings->setParticipantState(confId, peer, 1);
            emit meetings->participantStateChanged(confId, peer, 1);
        }
        emit call->sigCallTransferQuicklyRts(0);
        call->finish(0, false);
    });
    return 0;
}

void XS_LocalCallCall::moveToMeeting(const QString& name)
{
    XS_LocalControl::instance()->record(callCallOp("moveToMeeting"), {m_id, name});
    // The conference window takes the call over when the meeting side hands it on.
    if (m_state == Connected)
        m_movedToMeeting = true;
}

// Asks the peer and changes no video flag yet. m_videoRequested refuses a second request until
// peerVideo() brings sigVideoAdded or sigAddVideoReject.
int XS_LocalCallCall::addVideo(WId localWnd, WId remoteWnd)
{
    XS_LocalControl::instance()->record(callCallOp("addVideo"), {m_id, QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    if (m_state != Connected || m_setup.video || m_held || m_setup.conference || m_videoRequested)
        return 1;
    m_videoRequested = true;
    m_pictures.setWindows(localWnd, remoteWnd);
    XS_LocalPeers::instance()->videoRequested(sharedFromThis());
    return 0;
}

int XS_LocalCallCall::removeVideo()
{
    static const QString name = callCallOp("removeVideo");
    XS_LocalControl::instance()->record(name, {m_id});
    if (m_state != Connected || !m_setup.video || m_setup.conference)
        return 1;
    m_setup.video = false;
    followPictures();
    post(name, [](XS_LocalCallCall* call) { emit call->sigVideoRemoved(); });
    return 0;
}

// Valid only after the peer's sigAddVideoRequest, which sets m_peerVideoRequest; the flag is used
// up here. The pictures start after sigVideoAdded, not before it.
int XS_LocalCallCall::acceptVideo(WId localWnd, WId remoteWnd)
{
    static const QString name = callCallOp("acceptVideo");
    XS_LocalControl::instance()->record(name, {m_id, QVariant::fromValue(localWnd), QVariant::fromValue(remoteWnd)});
    if (m_state != Connected || !m_peerVideoRequest)
        return 1;
    m_peerVideoRequest = false;
    m_setup.video = true;
    m_pictures.setWindows(localWnd, remoteWnd);
    post(name, [](XS_LocalCallCall* call) {
        emit call->sigVideoAdded();
        call->followPictures();
    });
    return 0;
}

int XS_LocalCallCall::rejectVideo()
{
    XS_LocalControl::instance()->record(callCallOp("rejectVideo"), {m_id});
    if (m_state != Connected || !m_peerVideoRequest)
        return 1;
    m_peerVideoRequest = false;
    return 0;
}

int XS_LocalCallCall::sendDtmf(int key)
{
    XS_LocalControl::instance()->record(callCallOp("sendDtmf"), {m_id, key});
    // Keys run from 0 to 11, so 12 is refused with 1.
    return (m_state == Connected && key >= 0 && key <= 11) ? 0 : 1;
}

int XS_LocalCallCall::setMicVolume(int volume)
{
    XS_LocalControl::instance()->record(callCallOp("setMicVolume"), {m_id, volume});
    // 0 and 100 are both allowed; 101 is not and leaves the old volume. A call still ringing or
    // dialing takes the value too.
    if (m_state == Ended || m_state == Ending || volume < 0 || volume > 100)
        return 1;
    m_micVolume = volume;
    return 0;
}

int XS_LocalCallCall::setSpeakerVolume(int volume)
{
    XS_LocalControl::instance()->record(callCallOp("setSpeakerVolume"), {m_id, volume});
    if (m_state == Ended || m_state == Ending || volume < 0 || volume > 100)
        return 1;
    m_speakerVolume = volume;
    return 0;
}

int XS_LocalCallCall::startAudioRecord(XS_RecordInfoData& info, int format)
{
    return startRecord(info, format, "startAudioRecord");
}

int XS_LocalCallCall::stopAudioRecord(XS_RecordInfoData& info)
{
    return stopRecord(info, "stopAudioRecord");
}

int XS_LocalCallCall::startVideoRecord(XS_RecordInfoData& info)
{
    return startRecord(info, 0, "startVideoRecord");
}

int XS_LocalCallCall::stopVideoRecord(XS_RecordInfoData& info)
{
    return stopRecord(info, "stopVideoRecord");
}

// Serves voice and video recordings alike; only the format and the recorded name differ. On
// success info comes back filled and m_record keeps a copy, from which stopRecord() works. Only
// one recording runs at a time, and on failure info is left as it was.
int XS_LocalCallCall::startRecord(XS_RecordInfoData& info, int format, const char* name)
{
    const QString operation = callCallOp(name);
    XS_LocalControl::instance()->record(operation, {m_id, info.filePath, format});
    const QString path = QDir::fromNativeSeparators(info.filePath);
    if (m_state != Connected || m_recording || path.isEmpty() || QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return 1;
    if (!KQ_Platform_PrivateFiles::makeDir(QFileInfo(path).absolutePath()) || XS_LocalControl::instance()->resultOr(operation, 0) != 0)
        return 1;
    // The file exists from the start; it gets its sound when the recording stops.
    if (!XS_LocalMediaFiles::writeWav(path, 0))
        return 1;
    info.callId = m_id;
    info.format = format;
    info.startTime = uint(XS_LocalBackend::instance()->now().toSecsSinceEpoch());
    info.endTime = 0;
    m_record = info;
    m_recordStart = XS_LocalBackend::instance()->now();
    m_recording = true;
    return 0;
}

// Closes the recording begun by startRecord(). The path is taken from m_record, so the one the
// caller puts in info is only noted in the call record and then overwritten.
int XS_LocalCallCall::stopRecord(XS_RecordInfoData& info, const char* name)
{
    const QString operation = callCallOp(name);
    XS_LocalControl::instance()->record(operation, {m_id, info.filePath});
    if (!m_recording)
        return 1;
    m_recording = false;
    const QDateTime now = XS_LocalBackend::instance()->now();
    // A short real recording: the length of the call part recorded, at most ten seconds.
    const qint64 ms = qBound(qint64(200), m_recordStart.msecsTo(now), qint64(10000));
    const QString path = QDir::fromNativeSeparators(m_record.filePath);
    // The length is clamped: 50 ms recorded gives 200 ms of sound, 3500 stays 3500, and a minute
    // gives 10000. endTime still holds the true end.
    XS_LocalMediaFiles::writeWav(path, int(ms));
    m_record.endTime = uint(now.toSecsSinceEpoch());
    info = m_record;
    const XS_RecordInfoData finished = m_record;
    // The recording also shows in the chat with the peer.
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString peer = store->peerId(m_setup.peerAccount.isEmpty() ? m_setup.peerNumber : m_setup.peerAccount);
    if (!m_setup.conference && !peer.isEmpty() && XS_LocalBackend::instance()->isReady()) {
        store->arrive({{k("owner"), m_setup.owner},
                       {k("chatId"), peer},
                       {k("chatKind"), 0},
                       {k("msgType"), int(EN_IM_MSG_RECORD)},
                       {k("isSend"), 1},
                       {k("isRead"), 1},
                       {k("senderAccount"), m_setup.owner},
                       {k("filePath"), path},
                       {k("fileName"), QFileInfo(path).fileName()},
                       {k("startTime"), qint64(finished.startTime)},
                       {k("endTime"), qint64(finished.endTime)}},
                      QStringLiteral("XS_CallCall::recordFinished"), false);
    }
    // Only the service is held, and weakly: the signal goes out even if the call is gone, and is
    // dropped if the service is.
    QPointer<XS_LocalCallService> service = m_service;
    XS_LocalBackend::instance()->post(operation, nullptr, [service, finished] {
        if (service)
            emit service->sigRecordFinished(finished);
    });
    return 0;
}

void XS_LocalCallCall::getQos(XS_QosInfoData& out)
{
    out = m_qos;
}

// Looks for another connected call in the same conference, leaving this one out; if there is one,
// finish() does not call userLeft().
bool XS_LocalCallCall::userStaysIn() const
{
    if (!m_service)
        return false;
    for (const XS_LocalCallCallSP& c : m_service->calls())
        if (c.data() != this && c->setup().confId == m_setup.confId && c->state() == Connected)
            return true;
    return false;
}

// Turns the running call into a conference in place: call id, start time and video flag stay.
// followPictures() stops the one-to-one pictures, which a conference does not run, and m_escalated
// lets finish() still write the call's history.
bool XS_LocalCallCall::escalate(const QString& confId, bool groupCall, const QString& subject)
{
    if (m_state != Connected || m_setup.conference || confId.isEmpty())
        return false;
    m_escalated = true;
    m_setup.conference = true;
    m_setup.groupCall = groupCall;
    m_setup.confId = confId;
    m_setup.subject = subject;
    followPictures();
    return true;
}

void XS_LocalCallCall::peerHeld(bool held)
{
    if (m_state != Connected)
        return;
    post(QStringLiteral("XS_LocalControl::peerHold"), [held](XS_LocalCallCall* call) {
        if (call->m_state != Connected)
            return;
        if (held)
            emit call->sigHelded();
        else
            emit call->sigUnHelded();
    });
}

// The flags change at once, the signal follows. A request or its withdrawal only moves
// m_peerVideoRequest; an added or removed video changes the call's own flag; a name outside these
// five is dropped without a signal.
void XS_LocalCallCall::peerVideo(const QString& signal)
{
    if (m_state != Connected)
        return;
    if (signal == QLatin1String("sigAddVideoRequest")) {
        m_peerVideoRequest = true;
    } else if (signal == QLatin1String("sigAddVideoCancel")) {
        m_peerVideoRequest = false;
    } else if (signal == QLatin1String("sigVideoAdded")) {
        m_videoRequested = false;
        m_setup.video = true;
    } else if (signal == QLatin1String("sigAddVideoReject")) {
        m_videoRequested = false;
    } else if (signal == QLatin1String("sigVideoRemoved")) {
        m_setup.video = false;
    } else {
        return;
    }
    post(QStringLiteral("XS_LocalControl::peerVideo"), [signal](XS_LocalCallCall* call) {
        if (signal == QLatin1String("sigAddVideoRequest"))
            emit call->sigAddVideoRequest();
        else if (signal == QLatin1String("sigAddVideoCancel"))
            emit call->sigAddVideoCancel();
        else if (signal == QLatin1String("sigVideoAdded"))
            emit call->sigVideoAdded();
        else if (signal == QLatin1String("sigAddVideoReject"))
            emit call->sigAddVideoReject();
        else
            emit call->sigVideoRemoved();
        call->followPictures();
    });
}

// Fixes the figures: m_qualityPinned keeps reportQuality() from drawing new ones, so later reports
// repeat the level and getQos() returns these until setNetwork() lifts the pin.
void XS_LocalCallCall::setQos(int level, const XS_QosInfoData& figures)
{
    if (m_state == Ended)
        return;
    m_qos = figures;
    m_qualityLevel = level;
    m_qualityPinned = true;
    post(QStringLiteral("XS_LocalControl::qos"), [level](XS_LocalCallCall* call) { emit call->sigQosReport(ZELQ_ULONG(level)); });
}

// Drops the pin set by setQos() and reports at once; on a call not yet connected only the level is
// kept, and the reports use it once they start.
void XS_LocalCallCall::setNetwork(int level)
{
    m_qualityLevel = level;
    m_qualityPinned = false;
    reportQuality();
}

// The timer is made once, as a child of the call, and first fires after a full interval; the
// direct call gives the first report without that wait.
void XS_LocalCallCall::startQualityReports()
{
    if (!m_qualityTimer) {
        m_qualityTimer = new QTimer(this);
        m_qualityTimer->setInterval(XS_LocalCallQuality::ReportMs);
        connect(m_qualityTimer, &QTimer::timeout, this, &XS_LocalCallCall::reportQuality);
    }
    m_qualityTimer->start();
    reportQuality();
}

void XS_LocalCallCall::reportQuality()
{
    if (m_state != Connected)
        return;
    if (!m_qualityPinned)
        m_qos = XS_LocalCallQuality::figures(m_qualityLevel, m_setup.video, *QRandomGenerator::global());
    const int level = m_qualityLevel;
    post(callCallOp("qosReport"), [level](XS_LocalCallCall* call) {
        if (call->m_state == Connected)
            emit call->sigQosReport(ZELQ_ULONG(level));
    });
}

// Called after changes to the state or the video flag: pictures run only for a connected
// one-to-one video call and are told to stop otherwise. The peer's number stands in for a missing
// name.
void XS_LocalCallCall::followPictures()
{
    const bool videoRuns = m_state == Connected && m_setup.video && !m_setup.conference;
    m_pictures.follow(videoRuns, m_setup.peerName.isEmpty() ? m_setup.peerNumber : m_setup.peerName);
}
