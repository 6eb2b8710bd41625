#pragma once

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QSysInfo>
#include <QtEndian>

// SQLite's own reading of a write-ahead log, to hold a reading of ours against: shared by the tests
// and the fuzz target of the world's log check (header only, so that the fuzz target takes it
// without the test libraries).
namespace KqSqliteRecovery {

// The last commit frame SQLite's recovery keeps of the log beside the database at path (path +
// "-wal", with no index beside it: a read-only connection of its own recovers the log and leaves
// what it kept in the index it makes); -1 when SQLite opens no database with that log, -2 when it
// wrote no index.
inline qint64 committedBeside(const QString& path)
{
    QFile::remove(path + QStringLiteral("-shm"));
    const QString name = QStringLiteral("kq sqlite recovery");
    int error = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (!db.open())
            error = db.lastError().nativeErrorCode().toInt();
        else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            error = query.lastError().nativeErrorCode().toInt();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if ((error & 0xff) == 14 /* SQLITE_CANTOPEN */)
        return -1;
    // The index's header, in this machine's byte order, written once recovery ended.
    QFile file(path + QStringLiteral("-shm"));
    const QByteArray index = file.open(QIODevice::ReadOnly) ? file.read(48) : QByteArray();
    if (index.size() < 48 || index.at(12) != 1)
        return -2;
    return QSysInfo::ByteOrder == QSysInfo::BigEndian ? qFromBigEndian<quint32>(index.constData() + 16)
                                                      : qFromLittleEndian<quint32>(index.constData() + 16);
}

} // namespace KqSqliteRecovery
