#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A world database that is there but damaged, or no world of this client: found before the world
// is opened for writing (so that nothing of it is changed first); a damaged one is kept aside
// untouched for the user.
namespace XS_LocalWorldCheck {

// What the check found of the database at a path.
struct Finding
{
    // Why it is damaged: its write-ahead log loses committed data (XS_LocalWalCheck), SQLite finds
    // it malformed or no database, its integrity check fails, or the file is empty where a world was
    // kept (its "-wal" or "-shm" beside it, folders of earlier sign-ins under "Userconf" or the key
    // "simworld.key" in its folder: a disk that was full, a copy that failed). "" when it is sound,
    // missing, empty with nothing of an earlier world beside it (a first start cut short), or
    // cannot be opened at all (that is no damage of its content).
    QString damage;
    // Another program held the file locked for longer than the wait, so that it could not be read
    // (that is no damage either).
    bool held = false;
    // Why it is no world of this client, though sound: no file at all (a folder, a pipe, a device
    // at its name), or a database with tables of its own but no meta table of a world, or one whose
    // meta table names no schema version. "" when it is a world, or empty.
    QString notAWorld;
    // The schema version its meta table names; 0 when it names none or was not read.
    int schemaVersion = 0;
};

// Looks at the database at path on a read-only connection, which neither writes the file nor
// folds or removes its write-ahead log, before the world is opened for writing (so that nothing of
// it is changed first). A lock another program holds is waited for lockWaitMs at most.
Finding check(const QString& path, int lockWaitMs = 3000);

// Whether another program holds the open database's write lock for longer than waitMs (a long
// transaction of its own): the lock is taken and let go again at once, nothing is written.
bool writeLockHeldElsewhere(QSqlDatabase& db, int waitMs = 3000);

// Renames the database and its "-wal" and "-shm" files to "<name>-damaged-<yyyyMMdd-hhmmss>.sqlite"
// (with "-wal", "-shm") in the same folder (KQ_Platform_PrivateFiles::setAside). The new path of
// the database, or "" when it could not be renamed.
QString setAside(const QString& path, const QDateTime& now);

// Moves whatever stands at the name of the database's "-wal" or "-shm" that is no file (a folder,
// a pipe, a device: no log or index SQLite could use, nor one a world's data could be in) aside as
// it is, as "<name>-damaged-<yyyyMMdd-hhmmss>.sqlite-wal" (or "-shm") in the same folder. The
// names they now have; failed, when given, is set to the name of one that could not be moved.
QStringList setAsideStrays(const QString& path, const QDateTime& now, QString* failed = nullptr);

} // namespace XS_LocalWorldCheck
