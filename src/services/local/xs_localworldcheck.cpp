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

#include <sys/stat.h>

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

// Whether the open database is a world (found.schemaVersion, the version its meta table names), no
// world of this client (found.notAWorld) or still empty (neither).
void readKind(QSqlDatabase& db, XS_LocalWorldCheck::Finding& found)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return;
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    if (tables.isEmpty())
        return;   // a new world, or one whose first start was cut short: seeded as new
    if (!tables.contains(QStringLiteral("meta"))) {
        found.notAWorld = QStringLiteral("its tables (%1) hold no meta table of a world").arg(tables.mid(0, 5).join(QStringLiteral(", ")));
        return;
    }
    bool ok = false;
    const int version = query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'schemaVersion'")) && query.next()
        ? query.value(0).toString().toInt(&ok)
        : 0;
    if (ok && version >= 1)
        found.schemaVersion = version;
    else
        found.notAWorld = QStringLiteral("its meta table names no schema version of a world");
}

void checkWorldConnection(QSqlDatabase& db, XS_LocalWorldCheck::Finding& found)
{
    if (!db.open()) {
        found.held = isLockCode(db.lastError());
        if (isDamageCode(db.lastError()))
            found.damage = db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    // The quick form of the check: every page and record well-formed, without comparing each
    // index with its table (which would cost a full pass per index at every start).
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        found.held = isLockCode(query.lastError());
        if (isDamageCode(query.lastError()))
            found.damage = query.lastError().text();
        return;
    }
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")}) {
        found.damage = QStringLiteral("integrity check: ") + problems.mid(0, 3).join(QStringLiteral("; "));
        return;
    }
    readKind(db, found);
}

// What stands at path (links followed) when it is there but no file: "a folder", "a pipe", ...;
// "" when it is a file or nothing.
QString noFileAt(const QString& path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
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

XS_LocalWorldCheck::Finding XS_LocalWorldCheck::check(const QString& path, int lockWaitMs)
{
    Finding found;
    const QFileInfo info(path);
    if (!info.exists())
        return found;
    // Never opened: an open of a pipe waits for a writer.
    if (const QString what = noFileAt(path); !what.isEmpty()) {
        found.notAWorld = QStringLiteral("it is %1, no file").arg(what);
        return found;
    }
    // Before any connection: SQLite would pass over a damaged log without a word, and the first
    // one to open the world wipes the log's index, which tells how far the log was committed.
    const QString logDamage = XS_LocalWalCheck::damageBeside(path);
    if (!logDamage.isEmpty()) {
        found.damage = QStringLiteral("its write-ahead log cannot be read whole: ") + logDamage;
        return found;
    }
    if (info.size() == 0) {
        // Never opened here: SQLite takes an empty file for a new database and deletes the log
        // beside it as it closes.
        const QString trace = traceOfEarlierWorld(path);
        if (!trace.isEmpty())
            found.damage = QStringLiteral("the file is empty, %1").arg(trace);
        return found;
    }
    // Reading the log takes an index file, and a log file, which SQLite makes when there is none:
    // those are the check's own and go again, so the files are left as they were found.
    const QString index = path + QStringLiteral("-shm");
    const QString log = path + QStringLiteral("-wal");
    const bool hadIndex = QFileInfo::exists(index);
    const bool hadLog = QFileInfo::exists(log);
    const QString connection = QStringLiteral("xs_localworldcheck_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // A lock another program holds is waited for a while only, not statement after statement.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(0, lockWaitMs)));
        checkWorldConnection(db, found);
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

QStringList XS_LocalWorldCheck::setAsideStrays(const QString& path, const QDateTime& now, QString* failed)
{
    QStringList kept;
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        const QString name = path + suffix;
        if (noFileAt(name).isEmpty())
            continue;
        const QString aside = KQ_Platform_PrivateFiles::setAside(name, {}, now);
        if (!aside.isEmpty())
            kept << aside;
        else if (failed)
            *failed = name;
    }
    return kept;
}
