/*
 * Answers questions about one chat member and carries out the actions on that member, as seen by
 * the account in m_owner. The answers are looked up anew in the chat, the contacts and the
 * conference running for m_chatId; only a call state written by the client is kept in the object.
 * Muting and calling again first record the request, then check the right, change the meeting
 * store, and post the answer through the backend. Removal is handed to the chat.
 */
#include "xs_localimchatmember.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localmeetingstore.h"
#include "xs_localpeers.h"

namespace {

// The same name serves to record a request, to look up its chosen result and to post its answer,
// so the three must agree: "mute" becomes "XS_ImChatMember::mute".
QString chatMemberOp(const char* name)
{
    return QStringLiteral("XS_ImChatMember::") + QLatin1String(name);
}

} // namespace

XS_LocalImChatMember::XS_LocalImChatMember(XS_LocalImUnifiedChat* chat, const QString& owner, const QString& chatId, const QString& account)
    : m_chat(chat)
    , m_owner(owner)
    , m_chatId(chatId)
    , m_account(account)
{
}

XS_LocalImChatMember::~XS_LocalImChatMember() = default;

QString XS_LocalImChatMember::conferenceId()
{
    return XS_LocalMeetingStore::instance()->runningOfChat(m_chatId).value(QStringLiteral("conferenceId")).toString();
}

// A running conference decides alone: the chat's administrator gets false while somebody else
// chairs it.
bool XS_LocalImChatMember::userMayManage()
{
    const QString conf = conferenceId();
    if (!conf.isEmpty())
        return XS_LocalMeetingStore::instance()->isChair(conf, m_owner);
    return m_chat && m_chat->adminAccount() == m_owner;
}

QString XS_LocalImChatMember::getInfo()
{
    return m_account;
}

// Depends on the chat's administrator only, not on a conference; 0 also once the chat object is
// gone.
int XS_LocalImChatMember::getRole()
{
    return (m_chat && m_chat->adminAccount() == m_account) ? 2 : 0;
}

int XS_LocalImChatMember::isChairman()
{
    const QString conf = conferenceId();
    if (!conf.isEmpty())
        return XS_LocalMeetingStore::instance()->isChair(conf, m_account) ? 1 : 0;
    return getRole() == 2 ? 1 : 0;
}

int XS_LocalImChatMember::getSubState()
{
    const QString conf = conferenceId();
    return (!conf.isEmpty() && XS_LocalMeetingStore::instance()->isMuted(conf, m_account)) ? 1 : 0;
}

// 1 means the member is speaking in the conference; whether the member is muted is told by
// getSubState().
int XS_LocalImChatMember::getMuteState()
{
    const QString conf = conferenceId();
    return (!conf.isEmpty() && XS_LocalMeetingStore::instance()->isSpeaking(conf, m_account)) ? 1 : 0;
}

int XS_LocalImChatMember::firstStateFlag()
{
    return XS_LocalImStore::instance()->isContact(m_owner, m_account) ? 1 : 0;
}

int XS_LocalImChatMember::secondStateFlag()
{
    return XS_LocalImStore::instance()->isAccount(m_account) ? 1 : 0;
}

// A state written by setCallId() hides the conference's own until recall() succeeds or a negative
// value is written. The store's negative states are reported as 0.
int XS_LocalImChatMember::getCallId()
{
    if (m_callState >= 0)
        return m_callState;
    const QString conf = conferenceId();
    if (conf.isEmpty())
        return 0;
    return qMax(0, XS_LocalMeetingStore::instance()->participantState(conf, m_account));
}

void XS_LocalImChatMember::setCallId(int state)
{
    XS_LocalControl::instance()->record(chatMemberOp("setCallId"), {m_account, state});
    m_callState = state;
}

// Reads the store's state, not the one written by setCallId(). State 2, set by a successful
// recall(), therefore rules out another call until the state drops to 0 or below.
int XS_LocalImChatMember::canRecall()
{
    const QString conf = conferenceId();
    return (!conf.isEmpty() && m_account != m_owner && XS_LocalMeetingStore::instance()->isChair(conf, m_owner)
            && XS_LocalMeetingStore::instance()->participantState(conf, m_account) <= 0)
        ? 1
        : 0;
}

void XS_LocalImChatMember::recall()
{
    static const QString name = chatMemberOp("recall");
    XS_LocalControl::instance()->record(name, {m_account});
    const QString conf = conferenceId();
    // A chosen result is asked for only when the call is allowed, so it cannot turn a refusal into
    // a success.
    int result = canRecall() ? XS_LocalControl::instance()->resultOr(name, 0) : 1;
    XS_ImChatMemberSP self = m_chat ? m_chat->liveMember(m_account) : XS_ImChatMemberSP();
    if (result == 0) {
        // Drops the client's written state, which would otherwise hide the new state 2 from
        // getCallId().
        m_callState = -1;
        XS_LocalMeetingStore::instance()->setParticipantState(conf, m_account, 2);
    }
    // The posted answer uses copies and a shared pointer, because this object may be gone when it
    // runs. The state change is announced even if no live member object was found.
    const QString account = m_account;
    XS_LocalBackend::instance()->post(name, nullptr, [self, result, conf, account] {
        if (self)
            emit self->sigPartInviteRst(result, 0);
        if (result == 0)
            emit XS_LocalMeetingStore::instance()->participantStateChanged(conf, account, 2);
    });
    if (result == 0)
        XS_LocalPeers::instance()->participantCalled(conf, m_account);
}

void XS_LocalImChatMember::mute()
{
    static const QString name = chatMemberOp("mute");
    XS_LocalControl::instance()->record(name, {m_account});
    const QString conf = conferenceId();
    const int result = (!conf.isEmpty() && userMayManage()) ? XS_LocalControl::instance()->resultOr(name, 0) : 1;
    // The store changes before the answer is posted, so getSubState() already tells the new state
    // when the signal arrives.
    if (result == 0)
        XS_LocalMeetingStore::instance()->setMuted(conf, m_account, true);
    postMuteResult(true, result);
}

void XS_LocalImChatMember::unmute()
{
    static const QString name = chatMemberOp("unmute");
    XS_LocalControl::instance()->record(name, {m_account});
    const QString conf = conferenceId();
    const int result = (!conf.isEmpty() && userMayManage()) ? XS_LocalControl::instance()->resultOr(name, 0) : 1;
    if (result == 0)
        XS_LocalMeetingStore::instance()->setMuted(conf, m_account, false);
    postMuteResult(false, result);
}

void XS_LocalImChatMember::postMuteResult(bool mute, int result)
{
    // Holding the shared object keeps it alive until the answer is delivered; with no chat or no
    // live member, no signal is sent.
    XS_ImChatMemberSP self = m_chat ? m_chat->liveMember(m_account) : XS_ImChatMemberSP();
    XS_LocalBackend::instance()->post(mute ? chatMemberOp("mute") : chatMemberOp("unmute"), nullptr, [self, mute, result] {
        if (!self)
            return;
        if (mute)
            emit self->sigPartMuteRst(result, 0);
        else
            emit self->sigPartUnmuteRst(result, 0);
    });
}

void XS_LocalImChatMember::remove()
{
    XS_LocalControl::instance()->record(chatMemberOp("remove"), {m_account});
    // The chat does the removal and its own checking; any result but 0 is reported through the
    // chat, not by a signal of this member.
    if (m_chat && m_chat->removeMember(m_account) != 0)
        m_chat->reportRemoveRefused(m_account);
}
