#include "xs_localconversationservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localconversationcontactconver.h"
#include "xs_localconversationconver.h"
#include "xs_localconversationcustomconver.h"
#include "xs_localconversationgroupconver.h"
#include "xs_localconversationmulticonver.h"
#include "xs_localconversationstrangerconver.h"
#include "xs_localimservice.h"
#include "xs_localimstore.h"

namespace {

template <class T>
XS_ConversationConverSP madeConver(const QString& owner, const QVariantMap& row)
{
    auto c = QSharedPointer<T>::create();
    c->bind(owner, row);
    return c;
}

} // namespace

XS_LocalConversationService::XS_LocalConversationService(QObject* parent)
    : XS_ConversationService(parent)
{
}

XS_LocalConversationService::~XS_LocalConversationService() = default;

void XS_LocalConversationService::emitStored(const QString& owner, const QString& convId, bool isNew)
{
    if (owner.isEmpty() || XS_LocalBackend::instance()->currentAccount() != owner)
        return;
    const QSharedPointer<XS_LocalConversationService> service = active();
    if (!service)
        return;
    if (isNew)
        emit service->sigConversationArrived(convId);
    else
        emit service->sigConversationUpdated(convId);
}

void XS_LocalConversationService::postUpdated(const QString& owner, const QString& convId, const QString& op)
{
    XS_LocalBackend::instance()->post(op, nullptr, [owner, convId] { emitStored(owner, convId, false); });
}

QStringList XS_LocalConversationService::getConversations()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationService::getConversations"), {});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return {};
    QStringList ids;
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT convId FROM conversations WHERE owner = :o ORDER BY time DESC, convId"), {{QStringLiteral("o"), owner}});
    for (const QVariantMap& row : rows)
        ids.append(row.value(QStringLiteral("convId")).toString());
    return ids;
}

XS_ConversationConverSP XS_LocalConversationService::getConversation(const QString& id)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(QStringLiteral("XS_ConversationService::getConversation"), {id});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || id.isEmpty() || !backend->isReady() || control->isGetterNull(QStringLiteral("XS_ConversationService::getConversation")))
        return {};
    const QVariantMap row = backend->world().selectOne(QStringLiteral("SELECT * FROM conversations WHERE owner = :o AND convId = :c"),
                                                       {{QStringLiteral("o"), owner}, {QStringLiteral("c"), id}});
    if (row.isEmpty())
        return {};
    switch (row.value(QStringLiteral("kind")).toInt()) {
    case 0: return madeConver<XS_LocalConversationContactConver>(owner, row);
    case 1: return madeConver<XS_LocalConversationCustomConver>(owner, row);
    case 2: return madeConver<XS_LocalConversationStrangerConver>(owner, row);
    case 3: return madeConver<XS_LocalConversationGroupConver>(owner, row);
    case 4: return madeConver<XS_LocalConversationConver>(owner, row);
    case 5: return madeConver<XS_LocalConversationMultiConver>(owner, row);
    default: return {};
    }
}

void XS_LocalConversationService::removeConversation(const QString& id)
{
    static const QString op = QStringLiteral("XS_ConversationService::removeConversation");
    XS_LocalControl::instance()->record(op, {id});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || id.isEmpty() || !backend->isReady())
        return;
    // The conversation goes; its messages stay in the history. Removals in a row (a list trimmed
    // at its first load) share one commit, which is made before any of them is reported.
    const QVariantMap binds{{QStringLiteral("o"), owner}, {QStringLiteral("c"), id}};
    if (backend->world().execDeferred(QStringLiteral("DELETE FROM conversations WHERE owner = :o AND convId = :c"), binds) <= 0)
        return;
    const quint64 batch = backend->world().deferredBatch();
    backend->post(op, this, [owner, id, batch] {
        // A removal whose commit failed was undone: it is not reported.
        if (!XS_LocalBackend::instance()->world().deferredStored(batch))
            return;
        const QSharedPointer<XS_LocalConversationService> service = active();
        if (service && XS_LocalBackend::instance()->currentAccount() == owner)
            emit service->sigConversationRemoved(id);
    });
}

void XS_LocalConversationService::ignoreAllUnread()
{
    static const QString op = QStringLiteral("XS_ConversationService::ignoreAllUnread");
    XS_LocalControl::instance()->record(op, {});
    clearAllUnread(XS_LocalBackend::instance()->currentAccount(), op);
}

void XS_LocalConversationService::clearAllUnread(const QString& owner, const QString& op)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (owner.isEmpty() || !backend->isReady())
        return;
    XS_LocalWorld& world = backend->world();
    QStringList changed;
    const QVariantMap binds{{QStringLiteral("o"), owner}};
    const bool ok = world.transaction([&] {
        for (const QVariantMap& row : world.select(QStringLiteral("SELECT convId FROM conversations WHERE owner = :o AND unreadCount > 0 "
                                                                  "ORDER BY time DESC, convId"),
                                                   binds))
            changed.append(row.value(QStringLiteral("convId")).toString());
        // A missed call's record is no unread message: its chat still reads it, and clears the
        // missed-call count with it.
        return world.exec(QStringLiteral("UPDATE messages SET isRead = 1 WHERE owner = :o AND isRead = 0 AND NOT ") + XS_LocalImStore::missedCallRecord(),
                          binds)
            && world.exec(QStringLiteral("UPDATE conversations SET unreadCount = 0 WHERE owner = :o"), binds);
    });
    if (!ok)
        return;
    backend->post(op, nullptr, [owner, changed] {
        if (XS_LocalBackend::instance()->currentAccount() != owner)
            return;
        for (const QString& id : changed)
            emitStored(owner, id, false);
        if (const QSharedPointer<XS_LocalImService> im = XS_LocalImService::active())
            emit im->sigAllUnreadMsgsCleared();
    });
}
