// Contact hooks of the control object: what another device or the server does to the signed-in
// user's contacts. The world changes at once; the signals follow through the queued delivery.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localcontact.h"
#include "xs_localcontactservice.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::world;

// QVariantList::value gives an invalid QVariant for an index past the end, so a missing argument
// reads as an empty string and the branches below need no length checks of their own.
QString arg(const QVariantList& args, int i)
{
    return args.value(i).toString();
}

ZELQ_ULONG idArg(const QVariantList& args, int i)
{
    // The number passes through a signed 64-bit value before the cast; a missing or non-numeric
    // argument becomes id 0.
    return ZELQ_ULONG(args.value(i).toLongLong());
}

} // namespace

// Picks a branch by the signal's name. A branch alters the world within this call, then posts a
// function that emits on the contact service later. A branch that returns early has refused the
// event, and no signal follows.
void XS_LocalControl::contactEvent(const QString& signal, const QVariantList& args)
{
    static const QString op = QStringLiteral("XS_LocalControl::contactEvent");
    // The call is recorded before any check, so refused and unknown events are in the record too.
    record(op, QVariantList{signal} + args);
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QSharedPointer<XS_LocalContactService> contacts = XS_LocalContactService::active();
    const QString owner = XS_LocalSession::account();
    if (!contacts || !backend->isReady()) {
        ZELQ_LogErrStr("XS_LocalControl", "%s no contact service for %s", "XS_LocalControl::contactEvent", qPrintable(signal));
        return;
    }
    // The queued function holds only a weak pointer. If the service is gone by the time of
    // delivery, the lock fails and nothing is emitted on a dead object.
    const QWeakPointer<XS_LocalContactService> weak = contacts;
    // The outer lambda may capture by reference because it is used only during this call. What
    // goes into the queue outlives the call, so weak, fn and whatever fn captures must be held by
    // value.
    auto post = [&](std::function<void(XS_LocalContactService*)> fn) {
        backend->post(op, contacts.data(), [weak, fn] {
            if (const auto service = weak.toStrongRef())
                fn(service.data());
        });
    };

    // Both names lead to the presence request. Only sigContactRecvAddReq also emits on the contact
    // service, and that signal is queued first.
    if (signal == QLatin1String("sigContactRecvAddReq") || signal == QLatin1String("sigPresAddReq")) {
        const QString account = backend->canonical(arg(args, 0));
        if (signal == QLatin1String("sigContactRecvAddReq"))
            post([account](XS_LocalContactService* s) { emit s->sigContactRecvAddReq(account); });
        // Without an active presence service this half is skipped, while a contact signal already
        // posted still goes out.
        if (const auto presence = XS_LocalPresenceService::active())
            presence->postAddRequest(op, account);
    } else if (signal == QLatin1String("sigContactInfoChanged")) {
        const ZELQ_ULONG id = idArg(args, 0);
        XS_ContactData data = args.value(1).value<XS_ContactData>();
        // The old row does two jobs: it proves that the contact exists, and noteContactEdited
        // needs it after the update has overwritten it. With the id alone in args, nothing is
        // written and the stored record is just announced again.
        if (const QVariantMap before = XS_LocalContactService::contactRow(owner, id); args.size() > 1 && !before.isEmpty()) {
            // The id from the first argument wins over whatever id the passed record carries.
            data.id = id;
            QVariantMap binds = XS_LocalWorld::contactBinds(data);
            QStringList sets;
            // Each column x becomes "x = :x", so the names from contactColumns must match the keys
            // that contactBinds fills. A column in one but not in the other would leave a
            // placeholder without its value.
            for (const QString& column : XS_LocalWorld::contactColumns())
                sets.append(column + QStringLiteral(" = :") + column);
            binds.insert(QStringLiteral("o"), owner);
            binds.insert(QStringLiteral("id"), qint64(id));
            // The stamp must be read before the UPDATE, since noteContactEdited is given the value
            // from before the change.
            const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
            if (world().exec(QStringLiteral("UPDATE contacts SET %1 WHERE owner = :o AND id = :id").arg(sets.join(QStringLiteral(", "))), binds))
                XS_LocalContactService::noteContactEdited(owner, stampBefore, id, before);
        }
        // Read back from the table rather than taken from the argument, so the signals carry what
        // is really stored, also when no update took place.
        const XS_ContactData record = XS_LocalWorld::contactFromRow(XS_LocalContactService::contactRow(owner, id));
        // The shared pointer is captured below and keeps the contact object alive until delivery.
        // It may be null, which is why the queued function tests it.
        const QSharedPointer<XS_LocalContact> object = contacts->contactObject(owner, id);
        // The contact object reports first, then the service by id, then the service with the full
        // record.
        post([id, record, object](XS_LocalContactService* s) {
            if (object)
                object->emitInfoChanged(record);
            emit s->sigContactInfoChanged(id);
            emit s->sigContactUpdate(record);
        });
    } else if (signal == QLatin1String("sigContactGroupAdd")) {
        const QString name = arg(args, 0);
        // With nobody signed in, an empty name or a group that exists already, the event ends here
        // without a signal.
        if (owner.isEmpty() || name.isEmpty() || world().contactGroupNames(owner).contains(name))
            return;
        // New groups go last. An empty table gives -1 + 1 = 0; positions 0, 1 and 4 give 5, so
        // gaps are not filled.
        const qint64 position = world()
                                    .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contact_groups WHERE owner = :o"),
                                            {{QStringLiteral("o"), owner}}, 0)
                                    .toLongLong();
        world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES (:o, :n, :p)"),
                     {{QStringLiteral("o"), owner}, {QStringLiteral("n"), name}, {QStringLiteral("p"), position}});
        contacts->reloadGroupNames();
        post([name](XS_LocalContactService* s) { emit s->sigContactGroupAdd(name); });
    } else if (signal == QLatin1String("sigContactGroupDel")) {
        const QString name = arg(args, 0);
        const QVariantMap binds{{QStringLiteral("o"), owner}, {QStringLiteral("n"), name}};
        // Deleting a group deletes its contacts as well. The && stops at the first failed
        // statement and hands that false to the transaction, so the two deletes are treated as one
        // step.
        world().transaction([&] {
            return world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND groupName = :n"), binds)
                && world().exec(QStringLiteral("DELETE FROM contact_groups WHERE owner = :o AND name = :n"), binds);
        });
        contacts->reloadGroupNames();
        post([name](XS_LocalContactService* s) { emit s->sigContactGroupDel(name); });
    } else if (signal == QLatin1String("sigContactAdd")) {
        // Another device added a person of the service (group, account).
        const QString group = arg(args, 0);
        const QString account = backend->canonical(arg(args, 1));
        // The group must exist and the account must not be a contact yet, in whatever group;
        // findContact answers ZELQ_INVALID_ID when there is none.
        if (!world().contactGroupNames(owner).contains(group) || XS_LocalContactService::findContact(owner, account) != ZELQ_INVALID_ID)
            return;
        XS_ContactData person = world().personByAccount(account);
        // A person without a name counts as unknown to the service and is not added.
        if (person.name.isEmpty())
            return;
        // contactBinds supplies the person's own columns; the values that place the contact under
        // this owner and group are added by hand.
        QVariantMap binds = XS_LocalWorld::contactBinds(person);
        binds.insert(QStringLiteral("owner"), owner);
        binds.insert(QStringLiteral("groupName"), group);
        binds.insert(QStringLiteral("account"), account);
        // Positions count separately in each group: a group holding 0, 1 and 2 gives the new
        // contact 3, an empty one gives 0.
        binds.insert(QStringLiteral("position"),
                     world()
                         .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contacts WHERE owner = :o AND groupName = :g"),
                                 {{QStringLiteral("o"), owner}, {QStringLiteral("g"), group}}, 0)
                         .toLongLong());
        // Nothing separates "subscribed" from %1 or "2" from %2, so both lists must bring their
        // own leading comma. They must also name the columns in the same order.
        const qint64 id = world().insert(QStringLiteral("INSERT INTO contacts(owner, groupName, position, account, temporary, subscribed%1) "
                                                        "VALUES (:owner, :groupName, :position, :account, 0, 2%2)")
                                             .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList()),
                                         binds);
        // The signal needs the new row's id, so a failed insert posts nothing.
        if (id > 0)
            post([owner, group, id](XS_LocalContactService* s) { s->emitContactAdded(owner, group, ZELQ_ULONG(id)); });
    } else if (signal == QLatin1String("sigContactDel")) {
        // Another device removed a contact (group, id).
        const QString group = arg(args, 0);
        const ZELQ_ULONG id = idArg(args, 1);
        // The contact must be filed under the group named in the event; one that sits in another
        // group is left alone.
        if (XS_LocalContactService::contactRow(owner, id).value(QStringLiteral("groupName")).toString() != group)
            return;
        // Row and stamp are both taken ahead of the DELETE, because noteContactChanged needs the
        // state from before and the row cannot be read afterwards.
        const QVariantMap before = XS_LocalContactService::contactRow(owner, id);
        const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
        if (world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND id = :id"),
                         {{QStringLiteral("o"), owner}, {QStringLiteral("id"), qint64(id)}}))
            XS_LocalContactService::noteContactChanged(owner, stampBefore, id, before);
        post([owner, group, id](XS_LocalContactService* s) { s->emitContactDeleted(owner, group, id); });
    } else if (signal == QLatin1String("sigContactAddAnomaly") || signal == QLatin1String("sigContactDelAnomaly")) {
        const QString account = backend->canonical(arg(args, 0));
        const ZELQ_ULONG id = idArg(args, 1);
        const bool add = signal == QLatin1String("sigContactAddAnomaly");
        // Nothing in the world changes for an anomaly; account and id are only passed on through
        // the signal that was named.
        post([add, account, id](XS_LocalContactService* s) {
            if (add)
                emit s->sigContactAddAnomaly(account, id);
            else
                emit s->sigContactDelAnomaly(account, id);
        });
    } else if (signal == QLatin1String("sigContactInfoGetRst")) {
        const QString key = arg(args, 0);
        // The record goes out exactly as given, under the caller's key, and is not stored.
        const XS_ContactData data = args.value(1).value<XS_ContactData>();
        post([key, data](XS_LocalContactService* s) { emit s->sigContactInfoGetRst(key, data); });
    } else if (signal == QLatin1String("sigContactMyInfoChanged")) {
        post([](XS_LocalContactService* s) { emit s->sigContactMyInfoChanged(); });
    } else {
        // A misspelt signal name ends up here: it is logged and has no other effect.
        ZELQ_LogErrStr("XS_LocalControl", "%s unknown event %s", "XS_LocalControl::contactEvent", qPrintable(signal));
    }
}
