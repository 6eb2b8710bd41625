#pragma once

#include "xs_contact.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The server's copy of a user's personal contact list (tables contact_backups,
// contact_backup_groups, contact_backup_contacts): a backup replaces the copy with the user's
// groups and contacts; a restore replaces the user's groups and contacts with the copy, each in
// one transaction. Temporary contacts are no part of the list and stay as they are.
class XS_LocalContactSync
{
public:
    // Error codes of a sync that fails (sigSyncContactCompleted).
    enum Error {
        NoCopy = 2,        // a restore, but the server holds no copy of the list
        NotStored = 4,     // the world could not store the change
        Offline = 5,       // the server went away meanwhile
    };

    // What a restore changed, for the signals that follow it.
    struct Changes
    {
        QList<QPair<QString, ZELQ_ULONG>> removed;   // group, contact id: gone from that group
        QStringList removedGroups;
        QList<ZELQ_ULONG> changed;                   // kept in its group with other data
    };

    // 0 or an Error.
    static int backup(const QString& owner);
    static int restore(const QString& owner, Changes* changes);
    // Whether the server holds a copy of owner's list.
    static bool hasCopy(const QString& owner);
};
