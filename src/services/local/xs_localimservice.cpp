#include "xs_localimservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localimhistoryquery.h"
#include "xs_localimotherside.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localmeetingstore.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

QString imServiceOp(const char* name)
{
    return QStringLiteral("XS_ImService::") + QLatin1String(name);
}

using XS_LocalShared::MaxMembers;

} // namespace

XS_LocalImService::XS_LocalImService(QObject* parent)
    : XS_ImService(parent)
{
}

XS_LocalImService::~XS_LocalImService() = default;

bool XS_LocalImService::getterNull(const char* name) const
{
    return XS_LocalControl::instance()->isGetterNull(imServiceOp(name));
}

XS_ImUnifiedChatSP XS_LocalImService::resolve(const QString& chatId)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || chatId.isEmpty() || !backend->isReady())
        return {};
    if (chatId == XS_LocalImStore::systemChatId())
        return XS_LocalImUnifiedChat::open(owner, chatId, 3);
    const QVariantMap row = store->chatRow(owner, chatId);
    if (!row.isEmpty())
        return XS_LocalImUnifiedChat::open(owner, chatId, row.value(k("kind")).toInt());
    if (store->isGroupId(chatId))
        return XS_LocalImUnifiedChat::open(owner, chatId, 2);
    const QString peer = store->peerId(chatId);
    if (peer.isEmpty() || peer == owner)
        return {};
    const QVariantMap peerRow = store->chatRow(owner, peer);
    if (!peerRow.isEmpty() || store->isAccount(peer))
        return XS_LocalImUnifiedChat::open(owner, peer, 0);
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::createSingleChat(const QString& peer)
{
    XS_LocalControl::instance()->record(imServiceOp("createSingleChat"), {peer});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    const QString id = XS_LocalImStore::instance()->peerId(peer);
    if (getterNull("createSingleChat") || owner.isEmpty() || !backend->isReady() || id.isEmpty() || id == owner)
        return {};
    // A number that is no account still has a chat: for SMS and call records.
    return XS_LocalImUnifiedChat::open(owner, id, 0);
}

XS_ImUnifiedChatSP XS_LocalImService::getUnifiedChat(const QString& chatId)
{
    XS_LocalControl::instance()->record(imServiceOp("getUnifiedChat"), {chatId});
    if (getterNull("getUnifiedChat"))
        return {};
    return resolve(chatId);
}

XS_ImUnifiedChatSP XS_LocalImService::getGroupChat(const QString& groupId)
{
    XS_LocalControl::instance()->record(imServiceOp("getGroupChat"), {groupId});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (getterNull("getGroupChat") || owner.isEmpty() || !backend->isReady() || !XS_LocalImStore::instance()->isGroupId(groupId))
        return {};
    return XS_LocalImUnifiedChat::open(owner, groupId, 2);
}

XS_ImUnifiedChatSP XS_LocalImService::getMultiChat(const QString& groupId)
{
    XS_LocalControl::instance()->record(imServiceOp("getMultiChat"), {groupId});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (getterNull("getMultiChat") || owner.isEmpty() || !backend->isReady())
        return {};
    if (XS_LocalImStore::instance()->chatRow(owner, groupId).value(k("kind")).toInt() != 1)
        return {};
    return XS_LocalImUnifiedChat::open(owner, groupId, 1);
}

XS_ImUnifiedChatSP XS_LocalImService::getSystemChat()
{
    XS_LocalControl::instance()->record(imServiceOp("getSystemChat"), {});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (getterNull("getSystemChat") || owner.isEmpty() || !backend->isReady())
        return {};
    return XS_LocalImUnifiedChat::open(owner, XS_LocalImStore::systemChatId(), 3);
}

XS_ImUnifiedChatSP XS_LocalImService::getConfChat(const QString& confIdOrChatId)
{
    XS_LocalControl::instance()->record(imServiceOp("getConfChat"), {confIdOrChatId});
    if (getterNull("getConfChat"))
        return {};
    // A conference id names the chat that made it; a chat id the chat itself.
    const QVariantMap conf = XS_LocalMeetingStore::instance()->row(confIdOrChatId);
    const QString chatId = conf.isEmpty() ? confIdOrChatId : conf.value(k("chatId")).toString();
    const XS_ImUnifiedChatSP chat = resolve(chatId);
    const auto* local = qobject_cast<XS_LocalImUnifiedChat*>(chat.data());
    if (!local || (local->kind() != 1 && local->kind() != 2))
        return {};
    return chat;
}

XS_ImUnifiedChatSP XS_LocalImService::createMultiChat(const QString& subject, const QStringList& numbers)
{
    XS_LocalControl::instance()->record(imServiceOp("createMultiChat"), {subject, numbers});
    int err = 0;
    return createTempGroup(subject, numbers, err);
}

XS_ImUnifiedChatSP XS_LocalImService::createTempGroup(const QString& subject, const QStringList& members, int& err)
{
    static const QString name = imServiceOp("createTempGroup");
    XS_LocalControl::instance()->record(name, {subject, members});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    err = 3;
    if (owner.isEmpty() || !backend->isReady())
        return {};
    // Only people who take instant messages can be members; the user is the chair.
    QStringList accounts{owner};
    for (const QString& any : members) {
        const QString who = store->peerId(any);
        if (!who.isEmpty() && store->isAccount(who) && !accounts.contains(who))
            accounts.append(who);
    }
    if (accounts.size() < 2) {
        err = 1;
        return {};
    }
    // Up to 40 chosen members, the chair besides (the client offers 2 to 40).
    if (accounts.size() - 1 > MaxMembers) {
        err = 2;
        return {};
    }
    int error = 0;
    const int chosen = XS_LocalControl::instance()->resultOr(name, 0, &error);
    if (chosen != 0) {
        err = chosen;
        return {};
    }
    const QString id = store->newTempGroupId();
    QStringList names;
    for (const QString& who : accounts.mid(0, 4)) {
        const QString personName = store->personName(who);
        names.append(personName.isEmpty() ? who : personName);
    }
    const QString title = subject.trimmed().isEmpty() ? names.join(QStringLiteral("、")) : subject;
    XS_LocalWorld& world = store->world();
    const bool ok = world.transaction([&] {
        if (!store->ensureChat(owner, id, 1, title, owner))
            return false;
        for (int i = 0; i < accounts.size(); ++i) {
            if (!world.exec(QStringLiteral("INSERT INTO chat_members(owner, chatId, account, name, role, isChairman, position) "
                                           "VALUES (:o, :c, :a, :n, :r, :ch, :p)"),
                            {{k("o"), owner},
                             {k("c"), id},
                             {k("a"), accounts.at(i)},
                             {k("n"), store->personName(accounts.at(i))},
                             {k("r"), i == 0 ? 2 : 0},
                             {k("ch"), i == 0 ? 1 : 0},
                             {k("p"), i}}))
                return false;
        }
        return true;
    });
    if (!ok)
        return {};
    err = 0;
    const XS_LocalImUnifiedChatSP chat = XS_LocalImUnifiedChat::open(owner, id, 1);
    // The membership notification opens the conversation of the new chat.
    const QString notice = store->arrive({{k("owner"), owner},
                                          {k("chatId"), id},
                                          {k("chatKind"), 1},
                                          {k("msgType"), int(EN_IM_MSG_NOTIFICATION)},
                                          {k("isRead"), 1},
                                          {k("senderAccount"), owner},
                                          {k("text"), (QStringList{QStringLiteral("1")} + accounts.mid(1)).join(QStringLiteral("||"))}},
                                         name, false);
    // The members' accounts hold the chat as well.
    XS_LocalImOtherSide::keepMultiChat(owner, id, notice);
    return chat;
}

void XS_LocalImService::exitMultiChat(const QString& id)
{
    XS_LocalControl::instance()->record(imServiceOp("exitMultiChat"), {id});
    const XS_ImUnifiedChatSP chat = getMultiChat(id);
    if (auto* local = qobject_cast<XS_LocalImUnifiedChat*>(chat.data()))
        local->leave(true);
}

XS_ImHistoryQuerySP XS_LocalImService::getHistoryQuery()
{
    XS_LocalControl::instance()->record(imServiceOp("getHistoryQuery"), {});
    if (getterNull("getHistoryQuery"))
        return {};
    return QSharedPointer<XS_LocalImHistoryQuery>::create();
}

bool XS_LocalImService::isMessagingEnabled()
{
    XS_LocalControl::instance()->record(imServiceOp("isMessagingEnabled"), {});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return false;
    return backend->world().config(QStringLiteral("messagingEnabled"), QStringLiteral("1")) != QLatin1String("0");
}
