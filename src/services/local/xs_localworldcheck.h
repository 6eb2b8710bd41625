#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A world database that is there but damaged: found before the world is opened for writing (so
// that nothing of it is changed first), and kept aside untouched for the user.
namespace XS_LocalWorldCheck {

// Why the database at path cannot be used: its write-ahead log cannot be read whole
// (XS_LocalWalCheck), SQLite finds it malformed or no database, or its integrity check fails, or
// the file is empty where a world was kept (its "-wal" or "-shm" beside
// it, folders of earlier sign-ins under "Userconf" or the key "simworld.key" in its folder: a disk
// that was full, a copy that failed). Checked on a read-only connection, which neither writes the
// file nor folds or removes its write-ahead log. "" when it is sound, missing, empty with nothing
// of an earlier world beside it (a first start cut short), or cannot be opened at all (that is no
// damage of its content). held, when given, is set when another program holds the file locked for
// longer than lockWaitMs, so that it could not be read (that is no damage either).
QString damage(const QString& path, bool* held = nullptr, int lockWaitMs = 3000);

// Whether another program holds the open database's write lock for longer than waitMs (a long
// transaction of its own): the lock is taken and let go again at once, nothing is written.
bool writeLockHeldElsewhere(QSqlDatabase& db, int waitMs = 3000);

// Renames the database and its "-wal" and "-shm" files to "<name>-damaged-<yyyyMMdd-hhmmss>.sqlite"
// (with "-wal", "-shm") in the same folder (KQ_Platform_PrivateFiles::setAside). The new path of
// the database, or "" when it could not be renamed.
QString setAside(const QString& path, const QDateTime& now);

} // namespace XS_LocalWorldCheck
