#include "xs_localworldcheck.h"

#include "kq_platform_privatefiles.h"
#include "xs_localwalcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// SQLite's result codes for content that is no database or a damaged one.
bool isDamageCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

// SQLite's result codes for a file another connection holds locked.
bool isLockCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 /* SQLITE_BUSY */ || code == 6 /* SQLITE_LOCKED */);
}

QString checkWorldConnection(QSqlDatabase& db, bool* held)
{
    if (!db.open()) {
        *held = isLockCode(db.lastError());
        return isDamageCode(db.lastError()) ? db.lastError().text() : QString();
    }
    QSqlQuery query(db);
    // The quick form of the check: every page and record well-formed, without comparing each
    // index with its table (which would cost a full pass per index at every start).
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        *held = isLockCode(query.lastError());
        return isDamageCode(query.lastError()) ? query.lastError().text() : QString();
    }
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems == QStringList{QStringLiteral("ok")})
        return QString();
    return QStringLiteral("integrity check: ") + problems.mid(0, 3).join(QStringLiteral("; "));
}

// What says that a world was kept at path before: its write-ahead log or its index beside it,
// the folders of earlier sign-ins in the same data directory, or the key of remembered passwords.
// "" when there is none (an empty file is then a first start cut short before it wrote anything).
QString traceOfEarlierWorld(const QString& path)
{
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(path + suffix) || QFileInfo(path + suffix).isSymLink())
            return QStringLiteral("with its %1 beside it").arg(QFileInfo(path).fileName() + suffix);
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!QDir(folder.filePath(QStringLiteral("Userconf"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        return QStringLiteral("with the folders of earlier sign-ins beside it");
    if (QFileInfo::exists(folder.filePath(QStringLiteral("simworld.key"))))
        return QStringLiteral("with the key of its remembered passwords beside it");
    return QString();
}

} // namespace

QString XS_LocalWorldCheck::damage(const QString& path, bool* held, int lockWaitMs)
{
    bool locked = false;
    if (!held)
        held = &locked;
    *held = false;
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    // Before any connection: SQLite would pass over a damaged log without a word, and the first
    // one to open the world wipes the log's index, which tells how far the log was committed.
    const QString logDamage = XS_LocalWalCheck::damageBeside(path);
    if (!logDamage.isEmpty())
        return QStringLiteral("its write-ahead log cannot be read whole: ") + logDamage;
    if (info.size() == 0) {
        // Never opened here: SQLite takes an empty file for a new database and deletes the log
        // beside it as it closes.
        const QString trace = traceOfEarlierWorld(path);
        return trace.isEmpty() ? QString() : QStringLiteral("the file is empty, %1").arg(trace);
    }
    // Reading the log takes an index file, and a log file, which SQLite makes when there is none:
    // those are the check's own and go again, so the files are left as they were found.
    const QString index = path + QStringLiteral("-shm");
    const QString log = path + QStringLiteral("-wal");
    const bool hadIndex = QFileInfo::exists(index);
    const bool hadLog = QFileInfo::exists(log);
    const QString connection = QStringLiteral("xs_localworldcheck_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // A lock another program holds is waited for a while only, not statement after statement.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(0, lockWaitMs)));
        found = checkWorldConnection(db, held);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!hadIndex)
        QFile::remove(index);
    if (!hadLog && QFileInfo(log).size() == 0)
        QFile::remove(log);
    return found;
}

bool XS_LocalWorldCheck::writeLockHeldElsewhere(QSqlDatabase& db, int waitMs)
{
    QSqlQuery query(db);
    const int usualWait = query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next() ? query.value(0).toInt() : 5000;
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax(0, waitMs)));
    const bool taken = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const bool held = !taken && isLockCode(query.lastError());
    if (taken)
        query.exec(QStringLiteral("ROLLBACK"));
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(usualWait));
    return held;
}

QString XS_LocalWorldCheck::setAside(const QString& path, const QDateTime& now)
{
    return KQ_Platform_PrivateFiles::setAside(path, {QStringLiteral("-wal"), QStringLiteral("-shm")}, now);
}
