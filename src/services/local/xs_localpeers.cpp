/*
 * Acts out the other people in chats, file transfers, calls, conferences and group invitations. A
 * reaction starts with the on/off switch and, except for video, the peer's presence; it is then
 * posted as a named backend operation or set on a timer. Since time passes in between, the delayed
 * code for messages, files, calls, invitations and conferences looks at the current state again
 * before it changes anything. Apart from these reactions, a sign-in creates one parent object
 * whose timers make contacts change presence, say hello and call; deleting that object ends this
 * activity at once.
 */
#include "xs_localpeers.h"

#include "xs_control.h"
#include "xs_localapplicationthread.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimfile.h"
#include "xs_localimstore.h"
#include "xs_localmeetingstore.h"
#include "xs_localworld.h"
#include "zelq.h"
#include "xs_localshared.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>

#include <iterator>

namespace {

using XS_LocalShared::k;

// Chat replies and file deliveries are posted under this name, and isEnabled() sets the delay for
// the same name. A different text in one of the places would leave the operation without its
// delay.
const QString& replyOp()
{
    static const QString op = QStringLiteral("XS_LocalPeers::reply");
    return op;
}

// A reply's notices: the pause was the colleague's, before the reply was written; once stored it
// is told at once, as any message is, not after a second pause behind what came meanwhile.
const QString& repliedOp()
{
    static const QString op = QStringLiteral("XS_LocalPeers::replied");
    return op;
}

// Shared by taking or refusing a call, agreeing to video and an online person's acceptance of an
// invitation, so one delay governs all three.
const QString& answerOp()
{
    static const QString op = QStringLiteral("XS_LocalPeers::answer");
    return op;
}

// Used for people coming into a conference, so that their delay can differ from that of answering
// a call.
const QString& joinOp()
{
    static const QString op = QStringLiteral("XS_LocalPeers::join");
    return op;
}

// Presence statuses in which a person reacts: online, away.
bool reachable(int status)
{
    return status == 0 || status == 2;
}

} // namespace

// The constructor connects to the backend, so the peers hear only of worlds and sign-ins that come
// after the first call of this function.
XS_LocalPeers* XS_LocalPeers::instance()
{
    static XS_LocalPeers* peers = onApplicationThread(new XS_LocalPeers());
    return peers;
}

XS_LocalPeers::XS_LocalPeers()
{
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldOpened, this, &XS_LocalPeers::worldOpened);
    // Closing a world ends the timers but keeps the override and the pacing flag; those are reset
    // when the next world opens.
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigWorldClosed, this, &XS_LocalPeers::stopLife);
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigAccountChanged, this, &XS_LocalPeers::accountChanged);
}

// Clearing the override lets the environment or the new world decide again, and clearing m_paced
// makes the next isEnabled() that finds the peers on set the delays once more.
void XS_LocalPeers::worldOpened()
{
    stopLife();
    m_override.reset();
    m_paced = false;
}

// More than a query: the first call that finds the peers on also sets their delays. An environment
// value other than exactly "0" or "1", such as "yes" or an unset variable, leaves the choice to
// the world's configuration.
bool XS_LocalPeers::isEnabled()
{
    // Returning here skips the pacing below, so peers turned on through setEnabled() leave the
    // scheduler's delays as they are.
    if (m_override)
        return *m_override;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QByteArray fromEnvironment = qgetenv("KQ_SCRIPTED_PEERS");
    bool on = false;
    if (fromEnvironment == "0" || fromEnvironment == "1")
        on = fromEnvironment == "1" && backend->isReady();
    else
        on = backend->isReady() && backend->world().config(QStringLiteral("scriptedPeers")) == QLatin1String("1");
    // A world that wants scripted people gets people who take their time.
    if (on && !m_paced) {
        // Set once per opened world, so that later calls do not overwrite a delay that was changed
        // in the meantime.
        m_paced = true;
        XS_LocalScheduler& scheduler = backend->scheduler();
        scheduler.setDelay(replyOp(), 1500);
        scheduler.setDelay(answerOp(), 2500);
        scheduler.setDelay(joinOp(), 3000);
    }
    return on;
}

void XS_LocalPeers::setEnabled(bool on)
{
    // The control's peers only react; the colleagues' own life is the demo's.
    m_override = on;
    // Done for true as well as false. accountChanged() also tests the override, so a later sign-in
    // does not bring the life back.
    stopLife();
}

// A static of the function rather than a member, so setPace() works before the peers exist. The
// presence, hello and call times are read when a life starts; the others when the call or
// invitation concerned comes up.
XS_LocalPeers::Pace& XS_LocalPeers::pace()
{
    static Pace current;
    return current;
}

void XS_LocalPeers::setPace(const Pace& value)
{
    pace() = value;
}

// ---- The colleagues' life ----

void XS_LocalPeers::accountChanged(const QString& account)
{
    // Any override, even one that turns the peers on, keeps the life stopped. Otherwise a change
    // of account restarts it for the new user.
    if (account.isEmpty() || m_override || !isEnabled())
        stopLife();
    else
        startLife();
}

// The life's timers are children of m_life or have it as their context, including the ring and
// talk timers of callTheUser(), so deleting it cancels them all. Calling this with no life running
// does nothing.
void XS_LocalPeers::stopLife()
{
    delete m_life;
    m_life = nullptr;
}

void XS_LocalPeers::startLife()
{
    stopLife();
    m_life = new QObject(this);
    // Starting from 0 gives the hello to the first reachable contact and the call to the second;
    // with only one reachable, both come from that one.
    m_lifeStep = 0;
    auto* presence = new QTimer(m_life);
    presence->setInterval(pace().presenceMs);
    connect(presence, &QTimer::timeout, this, &XS_LocalPeers::changeSomePresence);
    presence->start();
    QTimer::singleShot(pace().helloMs, m_life, [this] { sayHello(); });
    QTimer::singleShot(pace().callMs, m_life, [this] { callTheUser(); });
}

// The columns and the order become part of the SQL text, so pass fixed text only; the caller binds
// the owner as :o. The three-argument arg() fills the places in one pass, so a percent sign in a
// part is not replaced again.
QString XS_LocalPeers::contactsQuery(bool messaging, const QString& columns, const QString& order)
{
    // Presence is everybody's with an account of the directory; messages and calls need one of
    // the service. Asked of the world in one query: a front desk's book holds tens of thousands,
    // and the colleagues act every few seconds.
    const QString known = messaging ? QStringLiteral("SELECT 1 FROM accounts a WHERE a.account = c.account")
                                    : QStringLiteral("SELECT 1 FROM people p WHERE p.account = c.account");
    return QStringLiteral("SELECT %1 FROM contacts c WHERE c.owner = :o AND c.temporary = 0 AND c.account <> '' AND c.account <> :o "
                          "AND EXISTS (%2) ORDER BY %3")
        .arg(columns, known, order);
}

QStringList XS_LocalPeers::reachableContacts()
{
    QStringList out;
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    if (owner.isEmpty() || !XS_LocalBackend::instance()->isReady())
        return out;
    // A contact listed in several groups gives several rows. The set drops the repeats while the
    // list keeps the order of groups and positions.
    QSet<QString> seen;
    // A contact without a presence row counts as 4, offline, and so is left out.
    XS_LocalBackend::instance()->world().forEach(
        contactsQuery(true, QStringLiteral("c.account, COALESCE((SELECT status FROM presence WHERE account = c.account), 4)"),
                      QStringLiteral("c.groupName, c.position")),
        {{k("o"), owner}}, [&](const QSqlQuery& row) {
            const QString account = row.value(0).toString();
            if (reachable(row.value(1).toInt()) && !seen.contains(account)) {
                seen.insert(account);
                out.append(account);
            }
        });
    return out;
}

QString XS_LocalPeers::reachableContact()
{
    const QStringList reachableOnes = reachableContacts();
    // The list is built anew on each call, so the step is taken modulo its present size: step 4
    // with three contacts picks index 1. The step moves on only when somebody is reachable.
    return reachableOnes.isEmpty() ? QString() : reachableOnes.at(m_lifeStep++ % reachableOnes.size());
}

void XS_LocalPeers::changeSomePresence()
{
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    if (!isEnabled() || owner.isEmpty() || !XS_LocalBackend::instance()->isReady())
        return;
    // The order text ends the query, which is why LIMIT 1 can be passed along with it to draw one
    // random contact.
    const QString who = XS_LocalBackend::instance()
                            ->world()
                            .scalar(contactsQuery(false, QStringLiteral("c.account"), QStringLiteral("RANDOM() LIMIT 1")), {{k("o"), owner}})
                            .toString();
    if (who.isEmpty())
        return;
    // Everybody comes and goes: online, busy, away, now and then offline for a while.
    static const int next[] = {0, 2, 1, 0, 4, 0};
    // Read before the local variable status is declared, because from there on that name hides the
    // method.
    const int now = status(who);
    int status = next[QRandomGenerator::global()->bounded(int(std::size(next)))];
    // Makes each turn a real change. Someone online who draws one of the three zeros goes away
    // instead, so away comes up in 4 of 6 draws, busy and offline in 1 each; someone offline who
    // draws 4 comes online.
    if (status == now)
        status = now == 0 ? 2 : 0;
    ZELQ_LogInfoStr("XS_LocalPeers", "%s changes presence to %d", qPrintable(who), status);
    XS_LocalControl::instance()->setPresence(who, status);
}

void XS_LocalPeers::sayHello()
{
    const QString who = isEnabled() ? reachableContact() : QString();
    if (who.isEmpty())
        return;
    ZELQ_LogInfoStr("XS_LocalPeers", "%s says hello", qPrintable(who));
    // In a chat of kind 0 the chat's id is the peer's account, as messageSent() also assumes, so
    // the same account is passed twice.
    XS_LocalControl::instance()->injectMessage(0, who, who, EN_IM_MSG_TEXT, {{k("text"), QStringLiteral("你好！下午有空一起过一下项目进度吗？")}});
}

void XS_LocalPeers::callTheUser()
{
    const QString who = isEnabled() ? reachableContact() : QString();
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    // Nobody calls into a call that runs.
    if (who.isEmpty() || !calls || !calls->calls().isEmpty())
        return;
    const ZELQ_ULONG callId = XS_LocalControl::instance()->incomingCall(who);
    // Without a call there is nothing to time, so no ring timer is started.
    if (callId == ZELQ_INVALID_ID)
        return;
    ZELQ_LogInfoStr("XS_LocalPeers", "%s calls the user (call %lu)", qPrintable(who), static_cast<unsigned long>(callId));
    // Unanswered, the caller gives up; answered, the caller ends the talk a while later.
    QTimer::singleShot(pace().ringMs, m_life, [this, callId] {
        // The timers carry the call's id and look up service and call afresh, since the user may
        // have hung up or signed out by then; a call no longer found is left alone.
        const QSharedPointer<XS_LocalCallService> service = XS_LocalCallService::active();
        const XS_LocalCallCallSP call = service ? service->call(callId) : XS_LocalCallCallSP();
        if (!call)
            return;
        if (call->state() != XS_LocalCallCall::Connected) {
            call->end(0);
            return;
        }
        // The talk time runs from the end of the ring time, not from the answer. With the
        // defaults, a call picked up after 5 s ends 70 s after it began to ring.
        QTimer::singleShot(pace().talkMs, m_life, [callId] {
            const QSharedPointer<XS_LocalCallService> later = XS_LocalCallService::active();
            if (const XS_LocalCallCallSP talk = later ? later->call(callId) : XS_LocalCallCallSP())
                talk->end(0);
        });
    });
}

int XS_LocalPeers::status(const QString& account)
{
    return XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT status FROM presence WHERE account = :a"), {{k("a"), account}}, 4).toInt();
}

// The peer, its presence and the reply text are settled when the message is sent; after the delay
// only the signed-in user is checked again. Other chat kinds get no reaction.
void XS_LocalPeers::messageSent(const QString& owner, int chatKind, const QString& chatId, const QString& msgId, const QString& text)
{
    Q_UNUSED(msgId)
    if (!isEnabled() || (chatKind != 0 && chatKind != 1 && chatKind != 2))
        return;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Who answers: the peer; in a multi-party or group chat the first other member.
    QString who;
    if (chatKind == 0) {
        who = chatId;
    } else {
        // Kind 2 takes its members from the store's group list, kind 1 from the rows kept for this
        // owner, in their stored position.
        const QStringList members = chatKind == 2
            ? store->groupMembers(chatId)
            : [&] {
                  QStringList list;
                  for (const QVariantMap& r : store->world().select(QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position"),
                                                                    {{k("o"), owner}, {k("c"), chatId}}))
                      list.append(r.value(k("account")).toString());
                  return list;
              }();
        for (const QString& m : members)
            if (m != owner && store->isAccount(m)) {
                // Presence plays no part in the choice: if this member is busy or offline, the
                // check below ends it and nobody answers, even when a later member is online.
                who = m;
                break;
            }
    }
    if (who.isEmpty() || !store->isAccount(who) || !reachable(status(who)))
        return;
    // What is shown of a message ends at its style suffix.
    QString shown = text.section(QStringLiteral("#{clfabd22-5fd5-45e4-a34e-bed4782f7992}#"), 0, 0);
    if (shown.size() > 40)   // no half of a character outside the BMP
        shown.truncate(shown.at(39).isHighSurrogate() ? 39 : 40);
    const QString reply = QStringLiteral("收到：") + shown;
    XS_LocalBackend::instance()->post(replyOp(), this, [owner, chatKind, chatId, who, reply] {
        // The user may have signed out or changed during the delay; a reply belongs only to the
        // account that sent the message.
        if (XS_LocalBackend::instance()->currentAccount() != owner)
            return;
        XS_LocalImStore* s = XS_LocalImStore::instance();
        ZELQ_LogInfoStr("XS_LocalPeers", "%s answers in chat %s", qPrintable(who), qPrintable(chatId));
        s->arrive({{k("owner"), owner},
                   {k("chatId"), chatId},
                   {k("chatKind"), chatKind},
                   {k("msgType"), int(EN_IM_MSG_TEXT)},
                   {k("senderAccount"), who},
                   {k("senderName"), s->personName(who)},
                   {k("text"), reply}},
                  repliedOp());
    });
}

void XS_LocalPeers::fileSent(const QString& owner, const QString& chatId, const XS_ImMessageSP& message)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // The chat's id is taken as the peer's account, so a file in a chat whose id is no account
    // gets no reaction.
    if (!isEnabled() || !store->isAccount(chatId) || !reachable(status(chatId)))
        return;
    Q_UNUSED(owner)
    XS_LocalBackend::instance()->post(replyOp(), this, [message] {
        // The captured shared pointer keeps the message alive through the delay. The cast gives
        // null for a message that is not a local file, which is then skipped.
        auto* file = qobject_cast<XS_LocalImFile*>(message.data());
        if (!file)
            return;
        // A file cancelled or failed meanwhile is no longer there to take.
        const int state = file->row().value(k("state")).toInt();
        if (state == EN_FILE_STATE_SENT || state == EN_FILE_STATE_SENDING)
            file->applyStep(QStringLiteral("deliver"));
    });
}

void XS_LocalPeers::callPlaced(const XS_LocalCallCallSP& call)
{
    if (!isEnabled() || !call)
        return;
    const QString peer = call->setup().peerAccount;
    // A number without an account is a telephone: somebody picks up.
    const int presence = peer.isEmpty() ? 0 : status(peer);
    // Presence and ring time are fixed when the call is placed; a change of presence during the
    // delay does not alter how the peer behaves.
    const int ringMs = pace().ringMs;
    XS_LocalBackend::instance()->post(answerOp(), this, [call, presence, ringMs] {
        // The user may have hung up during the delay, and a call that has left Dialing must not be
        // connected or ended again.
        if (call->state() != XS_LocalCallCall::Dialing)
            return;
        // Online people take the call, busy ones refuse it as busy, away ones let it ring until
        // the network gives up, offline ones cannot be reached.
        static const char* const what[] = {"takes", "refuses", "lets ring", "cannot take"};
        // Maps presence to an index into the log words and the switch: 0, 1 and 2 stay as they
        // are, and any other status, such as 4 for offline, becomes 3.
        const int behaviour = presence == 0 ? 0 : (presence == 1 ? 1 : (presence == 2 ? 2 : 3));
        ZELQ_LogInfoStr("XS_LocalPeers", "%s %s the call", qPrintable(call->setup().peerNumber), what[behaviour]);
        switch (behaviour) {
        case 0: call->connectNow(call->connectedType()); break;
        case 1: call->end(1); break;
        case 2:
            // The context is the peers object, not m_life, because this reaction must also work
            // when no life is running. The state is tested again since the user can hang up while
            // it rings.
            QTimer::singleShot(ringMs, XS_LocalPeers::instance(), [call] {
                if (call->state() == XS_LocalCallCall::Dialing)
                    call->end(3);
            });
            break;
        default: call->end(3); break;
        }
    });
}

void XS_LocalPeers::invited(const QString& groupId, const QStringList& accounts)
{
    if (!isEnabled())
        return;
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    for (const QString& account : accounts) {
        const int presence = status(account);
        if (!XS_LocalImStore::instance()->isAccount(account) || (presence != 0 && presence != 2))
            continue;
        // Accepted only while the invitation is still open and the same user signed in.
        auto accept = [owner, groupId, account] {
            // Read when the acceptance runs, not when the invitation was sent. A missing row gives
            // an invalid value and, like a joinState other than 1, ends it without an event.
            const QVariant state = XS_LocalBackend::instance()->world().scalar(
                QStringLiteral("SELECT joinState FROM chat_group_members WHERE groupId = :g AND account = :a"), {{k("g"), groupId}, {k("a"), account}});
            if (XS_LocalBackend::instance()->currentAccount() != owner || !state.isValid() || state.toInt() != 1)
                return;
            ZELQ_LogInfoStr("XS_LocalPeers", "%s accepts the invitation to %s", qPrintable(account), qPrintable(groupId));
            XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {groupId, account, 1});
        };
        // The later acceptance uses a timer bound to the peers object, so it can outlast a
        // sign-out; that is why accept compares the owner.
        if (presence == 0)
            XS_LocalBackend::instance()->post(answerOp(), this, accept);
        else
            QTimer::singleShot(pace().laterMs, this, accept);
    }
}

void XS_LocalPeers::videoRequested(const XS_LocalCallCallSP& call)
{
    if (!isEnabled() || !call)
        return;
    // Presence is not asked, as this peer is already in a call; the captured pointer keeps the
    // call object alive until the delay is over.
    XS_LocalBackend::instance()->post(answerOp(), this, [call] { call->peerVideo(QStringLiteral("sigVideoAdded")); });
}

void XS_LocalPeers::conferenceStarted(const QString& confId)
{
    if (!isEnabled())
        return;
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    for (const XS_MeetingManagePartInfo& p : XS_LocalMeetingStore::instance()->participants(confId)) {
        // Participants are listed by number. The canonical form is needed to recognise the user's
        // own entry and to look up account and presence in participantCalled().
        const QString who = XS_LocalBackend::instance()->canonical(p.number);
        if (who != owner && p.state != 1)
            participantCalled(confId, who);
    }
}

void XS_LocalPeers::conferenceJoined(const QString& confId)
{
    // Going through the list again brings in those still missing. Someone already queued by the
    // start may be queued twice; the later run finds the state at 1 and does nothing.
    conferenceStarted(confId);
}

// The account test comes before the presence test because status() gives 4 for an unknown number,
// which would keep telephones out.
void XS_LocalPeers::participantCalled(const QString& confId, const QString& account)
{
    // Only those online come in; a number without an account is a telephone that picks up.
    if (!isEnabled() || account.isEmpty() || (XS_LocalImStore::instance()->isAccount(account) && status(account) != 0))
        return;
    XS_LocalBackend::instance()->post(joinOp(), this, [confId, account] {
        XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
        const QVariantMap conf = meetings->row(confId);
        // Covers what may have happened during the delay: the conference is gone or ended, or the
        // person is already in and must not be announced twice.
        if (conf.isEmpty() || conf.value(QStringLiteral("state")).toInt() == EN_MEETING_STATE_ENDED || meetings->participantState(confId, account) == 1)
            return;
        meetings->setParticipantState(confId, account, 1);
        meetings->markAttended(account, confId);
        // Sent after the state and the attendance are stored, so that a receiver that reads the
        // store finds the person already in.
        emit meetings->participantStateChanged(confId, account, 1);
    });
}
