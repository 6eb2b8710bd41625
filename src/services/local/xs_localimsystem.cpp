/*
 * Answers group invitations and join requests from the system chat's message, by passing each
 * answer to the group side and relaying the result as a signal of the message. The four public
 * calls record themselves and go through answer, which checks the stored text with pending, lets
 * the control object force a failure and then starts the group operation. A success is written by
 * settle before the client hears of it. Refusals, forced results and the rejection of an
 * invitation are reported by postResult from a posted function, other results when the group side
 * signals them.
 */
#include "xs_localimsystem.h"

#include "xs_group.h"
#include "xs_localshared.h"

#include <memory>

namespace {

using XS_LocalShared::k;

// Takes an int because Answer is private to the class. The numbers follow that enum's order, 2
// being AcceptRequest and the default 3, so the enum cannot be reordered alone.
const char* opName(int what)
{
    switch (what) {
    case 0: return "XS_ImSystem::acceptInvitation";
    case 1: return "XS_ImSystem::rejectInvitation";
    case 2: return "XS_ImSystem::acceptRequest";
    default: return "XS_ImSystem::rejectRequest";
    }
}

} // namespace

XS_LocalImSystem::XS_LocalImSystem(QObject* parent)
    : XS_LocalImMessage<XS_ImSystem>(parent)
{
}

XS_LocalImSystem::~XS_LocalImSystem() = default;

XS_ImSystemInfo XS_LocalImSystem::getSystemInfo()
{
    const QVariantMap r = row();
    XS_ImSystemInfo info;
    info.stCommonInfo = common();
    info.time = r.value(k("time")).toString();
    info.content = r.value(k("text")).toString();
    info.iSystemType = r.value(k("systemType")).toInt();
    return info;
}

void XS_LocalImSystem::acceptInvitation()
{
    XS_LocalControl::instance()->record(QLatin1String(opName(AcceptInvitation)), {m_msgId});
    answer(AcceptInvitation, QString());
}

void XS_LocalImSystem::rejectInvitation()
{
    XS_LocalControl::instance()->record(QLatin1String(opName(RejectInvitation)), {m_msgId});
    answer(RejectInvitation, QString());
}

void XS_LocalImSystem::acceptRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QLatin1String(opName(AcceptRequest)), {m_msgId, account});
    answer(AcceptRequest, account);
}

void XS_LocalImSystem::rejectRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QLatin1String(opName(RejectRequest)), {m_msgId, account});
    answer(RejectRequest, account);
}

// For kind "1" the text "1||G7||Sales||2||A5||Ann" gives six fields, with the group id at 1 and
// the requester at 4. Four fields are enough here, so a caller that needs the requester has to
// check field 4 itself.
QStringList XS_LocalImSystem::pending(const QString& kind)
{
    const QVariantMap r = row();
    if (r.value(k("systemType")).toInt() != EN_SYSTEM_MSG_GROUP)
        return {};
    const QStringList fields = r.value(k("text")).toString().split(QStringLiteral("||"));
    if (fields.size() < 4 || fields.at(0) != kind || fields.at(3) != QLatin1String("2"))
        return {};
    return fields;
}

void XS_LocalImSystem::answer(Answer what, const QString& account)
{
    const bool invitation = what == AcceptInvitation || what == RejectInvitation;
    const QStringList fields = pending(invitation ? QStringLiteral("0") : QStringLiteral("1"));
    // QStringList::value gives an empty string past the end, so both fields can be read before the
    // list is checked.
    const QString groupId = fields.value(1);
    const QString requester = fields.value(4);
    const XS_GroupServiceSP groups = XS_GroupFactory::getService();
    // An empty account stands for the requester named in the message. A given one is made
    // canonical and must then equal the stored field exactly.
    const QString wanted = account.isEmpty() ? requester : XS_LocalBackend::instance()->canonical(account);
    if (fields.isEmpty() || !groups || (!invitation && (requester.isEmpty() || wanted != requester))) {
        postResult(what, 1);
        return;
    }
    // A forced result is reported before the group is touched, so the message stays pending and
    // can be answered again.
    const int chosen = XS_LocalControl::instance()->resultOr(QLatin1String(opName(what)), 0);
    if (chosen != 0) {
        postResult(what, chosen);
        return;
    }
    // The handlers below hold this strong pointer, so the message outlives the client's own
    // reference until the result has come.
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    // The handler needs the connection to end it, yet it is created before connect returns. The
    // shared handle is filled in afterwards and read when the signal fires.
    auto connection = std::make_shared<QMetaObject::Connection>();
    switch (what) {
    case AcceptInvitation:
        // The group service answers for the group; its result is this message's result.
        *connection = connect(groups.data(), &XS_GroupService::sigAcceptInvitationRst, this,
                              [self, groupId, connection](const QString& id, ZELQ_INT result) {
                                  // The service's signal serves every group, so results for other
                                  // ids are passed over and the connection stays.
                                  if (id != groupId)
                                      return;
                                  QObject::disconnect(*connection);
                                  auto* message = qobject_cast<XS_LocalImSystem*>(self.data());
                                  if (!message)
                                      return;
                                  // Only a success changes the state; after a failure it is still
                                  // "2" and the invitation can be answered again.
                                  if (result == 0)
                                      message->settle(QStringLiteral("0"));
                                  message->emitResult(AcceptInvitation, result);
                              });
        groups->acceptInvitation(groupId);
        break;
    case RejectInvitation:
        // No result is awaited here: the state becomes "1" at once and result 0 is posted.
        groups->rejectInvitation(groupId);
        settle(QStringLiteral("1"));
        postResult(what, 0);
        break;
    case AcceptRequest:
    case RejectRequest: {
        const XS_GroupSP group = groups->getGroup(groupId);
        if (!group) {
            postResult(what, 1);
            return;
        }
        // One handler serves both answers. The signal comes from the group object itself, so there
        // is no id to compare.
        const auto relay = [self, connection, what](ZELQ_INT result) {
            QObject::disconnect(*connection);
            auto* message = qobject_cast<XS_LocalImSystem*>(self.data());
            if (!message)
                return;
            if (result == 0)
                message->settle(what == AcceptRequest ? QStringLiteral("0") : QStringLiteral("1"));
            message->emitResult(what, result);
        };
        if (what == AcceptRequest) {
            *connection = connect(group.data(), &XS_Group::sigAcceptRequestRst, this, relay);
            group->acceptRequest(wanted);
        } else {
            *connection = connect(group.data(), &XS_Group::sigRejectRequestRst, this, relay);
            group->rejectRequest(wanted);
        }
        break;
    }
    }
}

void XS_LocalImSystem::settle(const QString& state)
{
    // The old text is kept because the update below matches on it: the conversation changes only
    // while this verification is still its last text.
    const QString old = row().value(k("text")).toString();
    QStringList fields = old.split(QStringLiteral("||"));
    if (fields.size() < 4)
        return;
    fields[3] = state;
    const QString content = fields.join(QStringLiteral("||"));
    store({{k("text"), content}});
    // The system conversation shows the verification as its last message.
    XS_LocalBackend::instance()->world().exec(
        QStringLiteral("UPDATE conversations SET lastText = :t WHERE owner = :o AND convId = :c AND lastMsgType = 7 AND lastSystemType = 2 "
                       "AND lastText = :old"),
        {{k("t"), content}, {k("o"), m_owner}, {k("c"), XS_LocalImStore::systemChatId()}, {k("old"), old}});
}

void XS_LocalImSystem::emitResult(Answer what, int result)
{
    switch (what) {
    case AcceptInvitation: emit sigAcceptInvitationRst(result); break;
    case RejectInvitation: emit sigRejectInvitationRst(result); break;
    case AcceptRequest: emit sigAcceptRequestRst(result); break;
    case RejectRequest: emit sigRejectRequestRst(result); break;
    }
}

// The message is looked up now, not at delivery, so it stays alive until its signal is out.
void XS_LocalImSystem::postResult(Answer what, int result)
{
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(QLatin1String(opName(what)), nullptr, [self, what, result] {
        if (auto* message = qobject_cast<XS_LocalImSystem*>(self.data()))
            message->emitResult(what, result);
    });
}
