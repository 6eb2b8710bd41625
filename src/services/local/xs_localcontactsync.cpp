/*
 * Copies a user's contact list to the backup tables and back, with SQL that runs inside the
 * world's database. Both directions clear the target first and then fill it in one transaction,
 * with the same column list on either side. A restore also compares the contacts and groups read
 * before the transaction with those read after it, so that the caller can signal the differences.
 */
#include "xs_localcontactsync.h"

#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

#include <QHash>
#include <QSet>

namespace {

using XS_LocalShared::k;

using XS_LocalShared::world;

// The columns a list row carries besides the owner and the temporary flag, in a fixed order.
QString listColumns()
{
    // No comma stands before the appended list, so contactColumnList() has to bring its own. The
    // text serves as both the target and the source columns of an INSERT, which keeps the values
    // matched by position.
    return QStringLiteral("id, groupName, position, account, subscribed") + XS_LocalWorld::contactColumnList();
}

// A contact's stored values that a restore may change (everything but its place).
QVariantMap contentOf(const QVariantMap& row)
{
    QVariantMap out;
    out.insert(k("account"), row.value(k("account")));
    out.insert(k("subscribed"), row.value(k("subscribed")));
    for (const QString& column : XS_LocalWorld::contactColumns())
        out.insert(column, row.value(column));
    return out;
}

} // namespace

bool XS_LocalContactSync::hasCopy(const QString& owner)
{
    return world().scalar(QStringLiteral("SELECT COUNT(*) FROM contact_backups WHERE owner = :o"), {{k("o"), owner}}, 0).toInt() > 0;
}

int XS_LocalContactSync::backup(const QString& owner)
{
    XS_LocalWorld& w = world();
    const QVariantMap binds{{k("o"), owner}};
    // The chain stops at the first statement that fails and hands false to the transaction.
    const bool ok = w.transaction([&] {
        return w.exec(QStringLiteral("DELETE FROM contact_backup_contacts WHERE owner = :o"), binds)
            && w.exec(QStringLiteral("DELETE FROM contact_backup_groups WHERE owner = :o"), binds)
            && w.exec(QStringLiteral("INSERT INTO contact_backup_groups(owner, name, position) "
                                     "SELECT owner, name, position FROM contact_groups WHERE owner = :o"),
                      binds)
            && w.exec(QStringLiteral("INSERT INTO contact_backup_contacts(owner, %1) SELECT owner, %1 FROM contacts "
                                     "WHERE owner = :o AND temporary = 0 AND groupName IS NOT NULL")
                          .arg(listColumns()),
                      binds)
            && w.exec(QStringLiteral("INSERT OR REPLACE INTO contact_backups(owner, takenAt) VALUES (:o, :t)"),
                      {{k("o"), owner}, {k("t"), XS_LocalImStore::utc(XS_LocalBackend::instance()->now())}});
    });
    return ok ? 0 : NotStored;
}

int XS_LocalContactSync::restore(const QString& owner, Changes* changes)
{
    XS_LocalWorld& w = world();
    if (!hasCopy(owner))
        return NoCopy;
    const QVariantMap binds{{k("o"), owner}};
    // The old state has to be read now, as the transaction deletes it.
    const QStringList oldGroups = w.contactGroupNames(owner);
    const QList<QVariantMap> oldRows = w.select(
        QStringLiteral("SELECT * FROM contacts WHERE owner = :o AND temporary = 0 AND groupName IS NOT NULL"), binds);
    const bool ok = w.transaction([&] {
        // Contacts keep their ids: a contact that the copy holds is the same contact again.
        return w.exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND temporary = 0"), binds)
            && w.exec(QStringLiteral("DELETE FROM contact_groups WHERE owner = :o"), binds)
            && w.exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) "
                                     "SELECT owner, name, position FROM contact_backup_groups WHERE owner = :o"),
                      binds)
            && w.exec(QStringLiteral("INSERT INTO contacts(owner, temporary, %1) SELECT owner, 0, %1 FROM contact_backup_contacts "
                                     "WHERE owner = :o")
                          .arg(listColumns()),
                      binds);
    });
    if (!ok)
        return NotStored;
    if (!changes)
        return 0;
    const QStringList newGroups = w.contactGroupNames(owner);
    QHash<qint64, QVariantMap> newRows;
    for (const QVariantMap& row : w.select(QStringLiteral("SELECT * FROM contacts WHERE owner = :o AND temporary = 0"), binds))
        newRows.insert(row.value(k("id")).toLongLong(), row);
    for (const QVariantMap& row : oldRows) {
        const qint64 id = row.value(k("id")).toLongLong();
        const QString group = row.value(k("groupName")).toString();
        // Example: contact 7 was in group A. If the copy has it in B or not at all, removed gets
        // {A, 7}; if it is still in A with another account, changed gets 7. Contacts that are new
        // to a group are not listed.
        const auto now = newRows.constFind(id);
        if (now == newRows.constEnd() || now->value(k("groupName")).toString() != group)
            changes->removed.append({group, ZELQ_ULONG(id)});
        else if (contentOf(*now) != contentOf(row))
            changes->changed.append(ZELQ_ULONG(id));
    }
    for (const QString& name : oldGroups)
        if (!newGroups.contains(name))
            changes->removedGroups.append(name);
    return 0;
}
