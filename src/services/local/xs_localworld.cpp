#include "xs_localworld.h"

#include "kq_platform_privatefiles.h"
#include "kq_platform_writablecheck.h"
#include "xs_localpasswordhash.h"
#include "xs_localworldcheck.h"
#include "xs_localworldseeder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QUuid>

namespace {

struct ContactField
{
    const char* name;
    QString XS_ContactData::*member;
};

// XS_ContactData's text fields in record order; recordKind and id are handled apart.
const ContactField kContactFields[] = {
    {"uri", &XS_ContactData::uri},
    {"name", &XS_ContactData::name},
    {"secondName", &XS_ContactData::secondName},
    {"nickName", &XS_ContactData::nickName},
    {"serviceNumber", &XS_ContactData::serviceNumber},
    {"number", &XS_ContactData::number},
    {"jobNumber", &XS_ContactData::jobNumber},
    {"gender", &XS_ContactData::gender},
    {"mobileNumber", &XS_ContactData::mobileNumber},
    {"companyNumber", &XS_ContactData::companyNumber},
    {"homeNumber", &XS_ContactData::homeNumber},
    {"otherNumber", &XS_ContactData::otherNumber},
    {"faxNumber", &XS_ContactData::faxNumber},
    {"email", &XS_ContactData::email},
    {"extraText", &XS_ContactData::extraText},
    {"extraNumber1", &XS_ContactData::extraNumber1},
    {"extraNumber2", &XS_ContactData::extraNumber2},
    {"photoPath", &XS_ContactData::photoPath},
    {"address", &XS_ContactData::address},
    {"postalCode", &XS_ContactData::postalCode},
    {"department", &XS_ContactData::department},
    {"title", &XS_ContactData::title},
};

QString contactColumnDefs()
{
    QString defs = QStringLiteral("recordKind INTEGER NOT NULL DEFAULT 0");
    for (const ContactField& f : kContactFields)
        defs += QStringLiteral(", %1 TEXT NOT NULL DEFAULT ''").arg(QLatin1String(f.name));
    return defs;
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

XS_LocalWorld::XS_LocalWorld()
    : m_connection(QStringLiteral("xs_localworld_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

XS_LocalWorld::~XS_LocalWorld()
{
    close();
}

int XS_LocalWorld::open(const QString& dataDir, const QString& worldFile, const QDateTime& now)
{
    close();
    m_error.clear();
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir)) {
        setError(QStringLiteral("no usable data directory \"%1\"").arg(dataDir));
        return NoDataDir;
    }
    m_folder = QDir(dataDir).absolutePath();
    m_damagedCopy.clear();
    // A link of the user's at the world's name (the world moved to another disk) is followed:
    // the check, a copy kept aside and SQLite's log and index are at the file it leads to. One
    // that leads to no file leaves everything as it is: the world is elsewhere, not lost.
    QString unreachable;
    m_path = KQ_Platform_PrivateFiles::target(pathIn(dataDir), &unreachable);
    if (m_path != pathIn(dataDir) && (m_path.isEmpty() || !QFileInfo(m_path).isFile())) {
        if (unreachable.isEmpty())
            unreachable = QFileInfo::exists(m_path) ? m_path + QStringLiteral(" is no file") : QStringLiteral("nothing at ") + m_path;
        setError(QStringLiteral("%1 is a link that leads to no world file: %2").arg(pathIn(dataDir), unreachable));
        m_path = pathIn(dataDir);
        return Unreachable;
    }
    // SQLite would open a world it cannot write for reading only, and every change would then be
    // refused: such a world (or a folder it cannot make its log in) is left as it is, untouched.
    const QString worldFolder = QFileInfo(m_path).absolutePath();
    m_unwritable = KQ_Platform_WritableCheck::firstUnwritable(
        {dataDir, worldFolder, m_path, m_path + QStringLiteral("-wal"), m_path + QStringLiteral("-shm")});
    if (!m_unwritable.isEmpty()) {
        setError(QStringLiteral("%1 cannot be written by this user; left as it is").arg(m_unwritable));
        return NotWritable;
    }
    const bool existed = QFile::exists(m_path);
    // No log SQLite could use, and none a world's data could be in: kept, out of the way. Named
    // after the machine's clock, which the user knows, not the world's.
    QString stray;
    m_strays = XS_LocalWorldCheck::setAsideStrays(m_path, QDateTime::currentDateTime(), &stray);
    if (!stray.isEmpty()) {
        setError(QStringLiteral("%1 is no file and could not be moved aside").arg(stray));
        return DatabaseError;
    }
    // Before a writing connection folds the log into the file or rewrites its header.
    const XS_LocalWorldCheck::Finding found = XS_LocalWorldCheck::check(m_path);
    if (found.held) {
        setError(QStringLiteral("%1 is held locked by another program").arg(m_path));
        return HeldElsewhere;
    }
    if (!found.damage.isEmpty()) {
        m_damagedCopy = XS_LocalWorldCheck::setAside(m_path, QDateTime::currentDateTime());
        if (m_damagedCopy.isEmpty()) {
            setError(QStringLiteral("%1 is damaged (%2) and could not be set aside").arg(m_path, found.damage));
            return DatabaseError;
        }
        setError(QStringLiteral("%1 is damaged (%2); kept as %3").arg(m_path, found.damage, m_damagedCopy));
        return Damaged;
    }
    // Neither opened for writing nor seeded over: not even its mode changes.
    if (!found.notAWorld.isEmpty()) {
        setError(QStringLiteral("%1 is no world of this program (%2); left as it is").arg(m_path, found.notAWorld));
        return NotAWorld;
    }
    if (found.schemaVersion > SchemaVersion) {
        setError(QStringLiteral("%1 was made by a newer version (schema version %2, this program reads %3 and older); left as it is")
                     .arg(m_path)
                     .arg(found.schemaVersion)
                     .arg(SchemaVersion));
        return SchemaMismatch;
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        setError(QStringLiteral("cannot open %1: %2").arg(m_path, m_db.lastError().text()));
        close();
        return DatabaseError;
    }
    KQ_Platform_PrivateFiles::restrict(m_path);
    // A program that reads it lets the check through but may keep every write waiting.
    if (XS_LocalWorldCheck::writeLockHeldElsewhere(m_db)) {
        setError(QStringLiteral("%1 is held locked by another program").arg(m_path));
        close();
        return HeldElsewhere;
    }
    // Whatever a signal has reported as stored must survive a crash: full sync on every commit.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=FULL"));

    if (exists(QStringLiteral("meta"))) {
        const int version = scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'schemaVersion'"), {}, 0).toInt();
        // An older world is brought forward in place, keeping its data; a newer or unknown one is
        // left alone.
        if (version >= 1 && version < SchemaVersion) {
            const bool migrated = transaction([&] {
                for (int v = version + 1; v <= SchemaVersion; ++v)
                    for (const QString& sql : schemaAdditions(v))
                        if (!exec(sql))
                            return false;
                return exec(QStringLiteral("UPDATE meta SET value = :v WHERE key = 'schemaVersion'"),
                            {{QStringLiteral("v"), QString::number(SchemaVersion)}});
            });
            if (!migrated) {
                setError(QStringLiteral("%1 could not be brought from schema version %2 to %3: %4").arg(m_path).arg(version).arg(SchemaVersion).arg(m_error));
                close();
                return DatabaseError;
            }
            dropStatements();
            return Ok;
        }
        if (version != SchemaVersion) {
            setError(QStringLiteral("%1 has schema version %2, this program needs %3; remove the file to build the world again")
                         .arg(m_path)
                         .arg(version)
                         .arg(SchemaVersion));
            close();
            return SchemaMismatch;
        }
        return Ok;
    }

    // A new world (or a file left empty by an interrupted first start): build and seed it.
    QFile file(worldFile);
    int result = Ok;
    if (worldFile.isEmpty() || !file.exists()) {
        setError(QStringLiteral("world file \"%1\" is missing").arg(worldFile));
        result = WorldFileMissing;
    } else if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("world file \"%1\" cannot be read: %2").arg(worldFile, file.errorString()));
        result = WorldFileMissing;
    } else {
        const QByteArray json = file.readAll();
        QString seedError;
        const bool ok = transaction([&] {
            if (!createSchema())
                return false;
            if (!XS_LocalWorldSeeder::seed(*this, json, now, &seedError))
                return false;
            return exec(QStringLiteral("INSERT INTO meta(key, value) VALUES ('schemaVersion', :v), ('seededFrom', :f), ('seededAt', :t)"),
                        {{QStringLiteral("v"), QString::number(SchemaVersion)},
                         {QStringLiteral("f"), QFileInfo(worldFile).absoluteFilePath()},
                         {QStringLiteral("t"), now.toUTC().toString(Qt::ISODate)}});
        });
        if (!ok) {
            if (!seedError.isEmpty()) {
                setError(QStringLiteral("world file \"%1\": %2").arg(worldFile, seedError));
                result = WorldFileInvalid;
            } else {
                setError(QStringLiteral("cannot build the world in %1: %2").arg(m_path, m_error));
                result = DatabaseError;
            }
        }
    }
    // The schema's and the seeding's statements ran once: kept prepared, they would hold their
    // compiled programs (several hundred KB) for as long as the world is open.
    if (result == Ok)
        dropStatements();
    if (result != Ok) {
        const QString error = m_error;
        const QString path = m_path;
        close();
        // Leave no half-made file: the next start tries again from the world file.
        if (!existed) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
        }
        m_error = error;
    }
    return result;
}

void XS_LocalWorld::close()
{
    if (isOpen())
        commitDeferred();
    m_deferredOpen = false;
    m_deferredContext.reset();
    dropStatements();
    changedAll();
    if (m_db.isValid()) {
        if (m_db.isOpen()) {
            // The log folded into the file and emptied: the world is whole in simworld.sqlite
            // alone, also when a reader elsewhere keeps SQLite from doing it as the file closes.
            {
                QSqlQuery checkpoint(m_db);
                if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
                    qWarning("XS_LocalWorld: the log of %s was not folded in: %s", qPrintable(m_path),
                             qPrintable(checkpoint.lastError().text()));
            }
            m_db.close();
        }
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_txDepth = 0;
    m_txFailed = false;
}

bool XS_LocalWorld::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString XS_LocalWorld::lastError() const
{
    return m_error;
}

QString XS_LocalWorld::damagedCopy() const
{
    return m_damagedCopy;
}

QString XS_LocalWorld::unwritable() const
{
    return m_unwritable;
}

QStringList XS_LocalWorld::strays() const
{
    return m_strays;
}

QString XS_LocalWorld::folder() const
{
    return m_folder;
}

QString XS_LocalWorld::pathIn(const QString& dataDir)
{
    return QDir(dataDir).absoluteFilePath(QStringLiteral("simworld.sqlite"));
}

QString XS_LocalWorld::path() const
{
    return m_path;
}

QSqlDatabase XS_LocalWorld::database() const
{
    return m_db;
}

void XS_LocalWorld::setError(const QString& error)
{
    m_error = error;
}

namespace {

// Beyond this many kept statements the oldest texts are dropped: SQL built per call (column
// lists of a row) must not grow the cache without end.
constexpr int kMaxStatements = 256;

bool isHolderChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// The ":name" placeholders of a statement as QtSql reads them: outside quotes, not after a
// second ':'.
QStringList placeholdersOf(const QString& sql)
{
    QStringList out;
    QChar closing;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = sql.at(i);
        if (!closing.isNull()) {
            if (ch == closing)
                closing = QChar();
            continue;
        }
        if (ch == QLatin1Char(':') && (i == 0 || sql.at(i - 1) != QLatin1Char(':')) && i + 1 < n && isHolderChar(sql.at(i + 1))) {
            qsizetype end = i + 2;
            while (end < n && isHolderChar(sql.at(end)))
                ++end;
            const QString holder = sql.mid(i, end - i);
            if (!out.contains(holder))
                out.append(holder);
            i = end - 1;
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            closing = ch;
        } else if (ch == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        }
    }
    return out;
}

QVariantMap rowOf(const QSqlQuery& q, const QStringList& names)
{
    QVariantMap row;
    for (int i = 0; i < names.size(); ++i)
        row.insert(names.at(i), q.value(i));
    return row;
}

QStringList fieldNames(const QSqlQuery& q)
{
    QStringList names;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        names.append(rec.fieldName(i));
    return names;
}

// Ends a statement's use: its read lock goes, it stays prepared.
struct Release
{
    std::shared_ptr<void> statement;
    QSqlQuery* query;
    bool* busy;
    ~Release()
    {
        if (query)
            query->finish();
        if (busy)
            *busy = false;
    }
};

} // namespace

std::shared_ptr<XS_LocalWorld::Statement> XS_LocalWorld::prepared(const QString& sql)
{
    if (const auto kept = m_statements.value(sql); kept && !kept->busy)
        return kept;
    auto statement = std::make_shared<Statement>();
    statement->query = QSqlQuery(m_db);
    statement->query.setForwardOnly(true);
    if (!statement->query.prepare(sql)) {
        setError(statement->query.lastError().text() + QStringLiteral(" in: ") + sql);
        return {};
    }
    statement->holders = placeholdersOf(sql);
    static const QRegularExpression write(
        QStringLiteral("^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM)\\s+[\"`\\[]?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression read(QStringLiteral("^\\s*(?:SELECT|PRAGMA)\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = write.match(sql);
    if (m.hasMatch()) {
        statement->writes = m.captured(1).toLower();
        statement->removes = sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
    }
    else
        statement->mayChangeAny = !read.match(sql).hasMatch();
    // One in use (a nested use of the same text) gets a statement of its own, not kept.
    if (!m_statements.contains(sql)) {
        if (m_statements.size() >= kMaxStatements)
            dropStatements();
        m_statements.insert(sql, statement);
    }
    return statement;
}

std::shared_ptr<XS_LocalWorld::Statement> XS_LocalWorld::run(const QString& sql, const QVariantMap& binds)
{
    if (!isOpen()) {
        setError(QStringLiteral("world is not open"));
        return {};
    }
    std::shared_ptr<Statement> statement = prepared(sql);
    if (!statement)
        return {};
    QSqlQuery& q = statement->query;
    for (const QString& holder : std::as_const(statement->holders)) {
        // A null QString would be stored as SQL NULL: text columns hold "" instead. A placeholder
        // without a value is NULL.
        const QVariant v = binds.value(holder.mid(1));
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q.bindValue(holder, QStringLiteral(""));
        else
            q.bindValue(holder, v);
    }
    const bool ok = q.exec();
    noteWrite(*statement);
    if (!ok) {
        setError(q.lastError().text() + QStringLiteral(" in: ") + sql);
        q.finish();
        return {};
    }
    return statement;
}

void XS_LocalWorld::noteWrite(const Statement& statement)
{
    if (!statement.writes.isEmpty()) {
        m_tableChanged.insert(statement.writes, ++m_stampClock);
        if (!statement.removes)
            m_tableContent.insert(statement.writes, m_stampClock);
        tellChanged(statement.writes);
    } else if (statement.mayChangeAny)
        changedAll();
}

void XS_LocalWorld::changedAll()
{
    m_allChanged = ++m_stampClock;
    tellChanged(QString());
}

void XS_LocalWorld::tellChanged(const QString& table)
{
    for (const auto& fn : std::as_const(m_changeListeners))
        fn(table);
}

void XS_LocalWorld::setChangeListener(const void* key, std::function<void(const QString& table)> fn)
{
    if (fn)
        m_changeListeners.insert(key, std::move(fn));
    else
        m_changeListeners.remove(key);
}

quint64 XS_LocalWorld::changeStamp(const QString& table) const
{
    return qMax(m_allChanged, m_tableChanged.value(table.toLower()));
}

quint64 XS_LocalWorld::contentStamp(const QString& table) const
{
    return qMax(m_allChanged, m_tableContent.value(table.toLower()));
}

void XS_LocalWorld::dropStatements()
{
    for (const auto& statement : std::as_const(m_statements))
        if (!statement->busy)
            statement->query.finish();
    m_statements.clear();
}

bool XS_LocalWorld::exec(const QString& sql, const QVariantMap& binds)
{
    return execRows(sql, binds) >= 0;
}

int XS_LocalWorld::execRows(const QString& sql, const QVariantMap& binds)
{
    if (m_txDepth == 0 && !commitDeferred())
        return -1;
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return -1;
    const int rows = qMax(0, statement->query.numRowsAffected());
    statement->query.finish();
    return rows;
}

QList<QVariantMap> XS_LocalWorld::select(const QString& sql, const QVariantMap& binds)
{
    QList<QVariantMap> rows;
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return rows;
    statement->busy = true;
    const Release release{statement, &statement->query, &statement->busy};
    QSqlQuery& q = statement->query;
    while (q.next()) {
        if (statement->names.isEmpty())
            statement->names = fieldNames(q);
        rows.append(rowOf(q, statement->names));
    }
    return rows;
}

bool XS_LocalWorld::forEach(const QString& sql, const QVariantMap& binds, const std::function<void(const QSqlQuery&)>& fn)
{
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return false;
    statement->busy = true;
    const Release release{statement, &statement->query, &statement->busy};
    while (statement->query.next())
        fn(statement->query);
    return true;
}

QVariantMap XS_LocalWorld::selectOne(const QString& sql, const QVariantMap& binds)
{
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return {};
    const Release release{statement, &statement->query, nullptr};
    if (!statement->query.next())
        return {};
    if (statement->names.isEmpty())
        statement->names = fieldNames(statement->query);
    return rowOf(statement->query, statement->names);
}

QVariant XS_LocalWorld::scalar(const QString& sql, const QVariantMap& binds, const QVariant& dflt)
{
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return dflt;
    const Release release{statement, &statement->query, nullptr};
    if (!statement->query.next())
        return dflt;
    return statement->query.value(0);
}

qint64 XS_LocalWorld::insert(const QString& sql, const QVariantMap& binds)
{
    if (m_txDepth == 0 && !commitDeferred())
        return -1;
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return -1;
    const QVariant id = statement->query.lastInsertId();
    statement->query.finish();
    return id.isValid() ? id.toLongLong() : -1;
}

int XS_LocalWorld::execDeferred(const QString& sql, const QVariantMap& binds)
{
    if (!isOpen()) {
        setError(QStringLiteral("world is not open"));
        return -1;
    }
    if (m_txDepth == 0 && !m_deferredOpen) {
        if (!m_db.transaction()) {
            setError(m_db.lastError().text());
            return -1;
        }
        m_deferredOpen = true;
        ++m_deferredBatch;
        if (!m_deferredContext)
            m_deferredContext = std::make_unique<QObject>();
        QMetaObject::invokeMethod(m_deferredContext.get(), [this] { commitDeferred(); }, Qt::QueuedConnection);
    }
    m_lastBatchOfWrite = m_deferredOpen ? m_deferredBatch : 0;
    const std::shared_ptr<Statement> statement = run(sql, binds);
    if (!statement)
        return -1;
    const int rows = qMax(0, statement->query.numRowsAffected());
    statement->query.finish();
    return rows;
}

bool XS_LocalWorld::commitDeferred()
{
    if (!m_deferredOpen)
        return true;
    m_deferredOpen = false;
    if (m_db.commit())
        return true;
    setError(m_db.lastError().text());
    m_db.rollback();
    changedAll();
    if (m_failedBatches.size() >= 64)
        m_failedBatches.removeFirst();
    m_failedBatches.append(m_deferredBatch);
    return false;
}

quint64 XS_LocalWorld::deferredBatch() const
{
    return m_lastBatchOfWrite;
}

bool XS_LocalWorld::deferredStored(quint64 batch)
{
    if (batch == 0)
        return true;
    if (m_deferredOpen && batch == m_deferredBatch)
        return commitDeferred();
    return !m_failedBatches.contains(batch);
}

bool XS_LocalWorld::transaction(const std::function<bool()>& fn)
{
    if (!isOpen()) {
        setError(QStringLiteral("world is not open"));
        return false;
    }
    if (m_txDepth > 0) {
        ++m_txDepth;
        const bool ok = fn();
        --m_txDepth;
        if (!ok)
            m_txFailed = true;
        return ok;
    }
    if (!commitDeferred())
        return false;
    if (!m_db.transaction()) {
        setError(m_db.lastError().text());
        return false;
    }
    m_txDepth = 1;
    m_txFailed = false;
    const bool ok = fn() && !m_txFailed;
    m_txDepth = 0;
    m_txFailed = false;
    if (!ok) {
        m_db.rollback();
        changedAll();
        return false;
    }
    if (!m_db.commit()) {
        setError(m_db.lastError().text());
        m_db.rollback();
        changedAll();
        return false;
    }
    return true;
}

QString XS_LocalWorld::config(const QString& key, const QString& dflt) const
{
    auto* self = const_cast<XS_LocalWorld*>(this);
    const QVariant v = self->scalar(QStringLiteral("SELECT value FROM config WHERE key = :k"), {{QStringLiteral("k"), key}});
    return v.isValid() ? v.toString() : dflt;
}

int XS_LocalWorld::configInt(const QString& key, int dflt) const
{
    bool ok = false;
    const int v = config(key).toInt(&ok);
    return ok ? v : dflt;
}

bool XS_LocalWorld::setConfig(const QString& key, const QString& value)
{
    return exec(QStringLiteral("INSERT INTO config(key, value) VALUES (:k, :v) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
                {{QStringLiteral("k"), key}, {QStringLiteral("v"), value}});
}

qint64 XS_LocalWorld::nextSequence(const QString& name)
{
    qint64 value = -1;
    transaction([&] {
        if (!exec(QStringLiteral("INSERT INTO sequences(name, value) VALUES (:n, 1) ON CONFLICT(name) DO UPDATE SET value = value + 1"),
                  {{QStringLiteral("n"), name}}))
            return false;
        value = scalar(QStringLiteral("SELECT value FROM sequences WHERE name = :n"), {{QStringLiteral("n"), name}}, -1).toLongLong();
        return value > 0;
    });
    return value;
}

bool XS_LocalWorld::hasAccount(const QString& account)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE account = :a"), {{QStringLiteral("a"), account}}, 0).toInt() > 0;
}

bool XS_LocalWorld::checkPassword(const QString& account, const QString& password)
{
    const QVariantMap row = selectOne(QStringLiteral("SELECT passwordSalt, passwordHash FROM accounts WHERE account = :a"),
                                      {{QStringLiteral("a"), account}});
    if (row.isEmpty())
        return false;
    const QString stored = row.value(QStringLiteral("passwordHash")).toString();
    if (!XS_LocalPasswordHash::matches(row.value(QStringLiteral("passwordSalt")).toString(), stored, password))
        return false;
    // The password is known only now: an earlier or cheaper form is replaced while it is.
    if (XS_LocalPasswordHash::isOutdated(stored) && !setPassword(account, password))
        qWarning("XS_LocalWorld: the password of %s could not be stored anew: %s", qPrintable(account), qPrintable(m_error));
    return true;
}

bool XS_LocalWorld::setPassword(const QString& account, const QString& password)
{
    const QString salt = XS_LocalPasswordHash::newSalt();
    const QString hashed = XS_LocalPasswordHash::hash(salt, password);
    if (hashed.isEmpty())
        return false;
    return exec(QStringLiteral("UPDATE accounts SET passwordSalt = :s, passwordHash = :h WHERE account = :a"),
                {{QStringLiteral("s"), salt}, {QStringLiteral("h"), hashed}, {QStringLiteral("a"), account}})
        && hasAccount(account);
}

XS_ContactData XS_LocalWorld::personByAccount(const QString& account)
{
    if (account.isEmpty())
        return {};
    const QVariantMap row = selectOne(QStringLiteral("SELECT * FROM people WHERE account = :a"), {{QStringLiteral("a"), account}});
    if (row.isEmpty())
        return {};
    XS_ContactData data = contactFromRow(row);
    data.id = ZELQ_INVALID_ID;
    return data;
}

QStringList XS_LocalWorld::contactGroupNames(const QString& owner)
{
    QStringList names;
    const auto rows = select(QStringLiteral("SELECT name FROM contact_groups WHERE owner = :o ORDER BY position, rowid"),
                             {{QStringLiteral("o"), owner}});
    for (const QVariantMap& row : rows)
        names.append(row.value(QStringLiteral("name")).toString());
    return names;
}

const QStringList& XS_LocalWorld::contactColumns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("recordKind")};
        for (const ContactField& f : kContactFields)
            c.append(QLatin1String(f.name));
        return c;
    }();
    return columns;
}

XS_ContactData XS_LocalWorld::contactFromRow(const QVariantMap& row)
{
    XS_ContactData data;
    data.recordKind = row.value(QStringLiteral("recordKind")).toInt();
    if (row.contains(QStringLiteral("id")) && !row.value(QStringLiteral("id")).isNull())
        data.id = ZELQ_ULONG(row.value(QStringLiteral("id")).toLongLong());
    for (const ContactField& f : kContactFields)
        data.*f.member = row.value(QLatin1String(f.name)).toString();
    return data;
}

QVariantMap XS_LocalWorld::contactBinds(const XS_ContactData& data)
{
    QVariantMap binds;
    binds.insert(QStringLiteral("recordKind"), data.recordKind);
    for (const ContactField& f : kContactFields)
        binds.insert(QLatin1String(f.name), data.*f.member);
    return binds;
}

QString XS_LocalWorld::contactColumnList()
{
    return QStringLiteral(", ") + contactColumns().join(QStringLiteral(", "));
}

QString XS_LocalWorld::contactPlaceholderList()
{
    return QStringLiteral(", :") + contactColumns().join(QStringLiteral(", :"));
}

qint64 XS_LocalWorld::pageOffset(int page, int pageSize)
{
    return (qint64(qMax(1, page)) - 1) * qMax(0, pageSize);
}

bool XS_LocalWorld::exists(const QString& table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :t"), {{QStringLiteral("t"), table}}, 0)
               .toInt()
        > 0;
}

bool XS_LocalWorld::createSchema()
{
    const QString c = contactColumnDefs();
    const QStringList statements = {
        text("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        text("CREATE TABLE config (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        text("CREATE TABLE sequences (name TEXT PRIMARY KEY, value INTEGER NOT NULL)"),
        // Directory.
        text("CREATE TABLE departments (id TEXT PRIMARY KEY, parentId TEXT, name TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE TABLE people (personId INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT UNIQUE, deptId TEXT, "
                       "enterprise TEXT NOT NULL DEFAULT '', status INTEGER NOT NULL DEFAULT 4, position INTEGER NOT NULL DEFAULT 0, %1)")
            .arg(c),
        text("CREATE INDEX people_dept ON people(deptId, position)"),
        // Accounts.
        text("CREATE TABLE accounts (account TEXT PRIMARY KEY, passwordSalt TEXT NOT NULL, passwordHash TEXT NOT NULL, "
             "loginKind TEXT NOT NULL DEFAULT '', locked INTEGER NOT NULL DEFAULT 0, tooManyAttempts INTEGER NOT NULL DEFAULT 0, "
             "failedAttempts INTEGER NOT NULL DEFAULT 0)"),
        text("CREATE TABLE saved_users (account TEXT PRIMARY KEY, password TEXT NOT NULL DEFAULT '', extra TEXT NOT NULL DEFAULT '', "
             "position INTEGER NOT NULL DEFAULT 0)"),
        // Personal contacts.
        text("CREATE TABLE contact_groups (owner TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0, "
             "PRIMARY KEY (owner, name))"),
        QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, groupName TEXT, "
                       "position INTEGER NOT NULL DEFAULT 0, account TEXT NOT NULL DEFAULT '', temporary INTEGER NOT NULL DEFAULT 0, "
                       "subscribed INTEGER NOT NULL DEFAULT 0, %1)")
            .arg(c),
        text("CREATE INDEX contacts_owner ON contacts(owner, groupName, position)"),
        // Presence.
        text("CREATE TABLE presence (account TEXT PRIMARY KEY, status INTEGER NOT NULL DEFAULT 4, nickname TEXT NOT NULL DEFAULT '', "
             "signature TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '', "
             "avatarPath TEXT NOT NULL DEFAULT '', spare TEXT NOT NULL DEFAULT '', markState INTEGER NOT NULL DEFAULT 1)"),
        text("CREATE TABLE presence_remarks (owner TEXT NOT NULL, account TEXT NOT NULL, remarkName TEXT NOT NULL DEFAULT '', "
             "PRIMARY KEY (owner, account))"),
        text("CREATE TABLE presence_watchers (account TEXT NOT NULL, watcher TEXT NOT NULL, state INTEGER NOT NULL DEFAULT 0, "
             "PRIMARY KEY (account, watcher))"),
        // Fixed chat groups.
        text("CREATE TABLE chat_groups (groupId TEXT PRIMARY KEY, number TEXT NOT NULL UNIQUE, name TEXT NOT NULL DEFAULT '', "
             "adminAccount TEXT NOT NULL DEFAULT '', summary TEXT NOT NULL DEFAULT '', announcement TEXT NOT NULL DEFAULT '', "
             "joinPolicy INTEGER NOT NULL DEFAULT 0, maxMembers INTEGER NOT NULL DEFAULT 200, dismissed INTEGER NOT NULL DEFAULT 0, "
             "createdAt TEXT NOT NULL DEFAULT '')"),
        text("CREATE TABLE chat_group_members (groupId TEXT NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', "
             "joinState INTEGER NOT NULL DEFAULT 0, isAdmin INTEGER NOT NULL DEFAULT 0, msgFilterMask INTEGER NOT NULL DEFAULT 0, "
             "position INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (groupId, account))"),
        text("CREATE INDEX chat_group_members_account ON chat_group_members(account)"),
        text("CREATE TABLE chat_group_requests (groupId TEXT NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', "
             "info TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL DEFAULT 2, time TEXT NOT NULL DEFAULT '', "
             "PRIMARY KEY (groupId, account))"),
        // Chats and messages.
        text("CREATE TABLE chats (owner TEXT NOT NULL, chatId TEXT NOT NULL, kind INTEGER NOT NULL, subject TEXT NOT NULL DEFAULT '', "
             "chairAccount TEXT NOT NULL DEFAULT '', groupId TEXT NOT NULL DEFAULT '', confId TEXT NOT NULL DEFAULT '', "
             "isMember INTEGER NOT NULL DEFAULT 1, createdAt TEXT NOT NULL DEFAULT '', PRIMARY KEY (owner, chatId))"),
        text("CREATE TABLE chat_members (owner TEXT NOT NULL, chatId TEXT NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', "
             "role INTEGER NOT NULL DEFAULT 0, isChairman INTEGER NOT NULL DEFAULT 0, position INTEGER NOT NULL DEFAULT 0, "
             "PRIMARY KEY (owner, chatId, account))"),
        text("CREATE TABLE messages (msgId TEXT PRIMARY KEY, owner TEXT NOT NULL, chatId TEXT NOT NULL, chatKind INTEGER NOT NULL, "
             "msgType INTEGER NOT NULL, isSend INTEGER NOT NULL DEFAULT 0, isRead INTEGER NOT NULL DEFAULT 0, "
             "senderAccount TEXT NOT NULL DEFAULT '', senderName TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL DEFAULT 0, "
             "time TEXT NOT NULL DEFAULT '', seq INTEGER NOT NULL DEFAULT 0, text TEXT NOT NULL DEFAULT '', "
             "filePath TEXT NOT NULL DEFAULT '', fileName TEXT NOT NULL DEFAULT '', totalSize INTEGER NOT NULL DEFAULT 0, "
             "doneSize INTEGER NOT NULL DEFAULT 0, fetched INTEGER NOT NULL DEFAULT 0, duration INTEGER NOT NULL DEFAULT 0, "
             "systemType INTEGER NOT NULL DEFAULT 0, peerNumber TEXT NOT NULL DEFAULT '', startTime INTEGER NOT NULL DEFAULT 0, "
             "endTime INTEGER NOT NULL DEFAULT 0, mediaType INTEGER NOT NULL DEFAULT 0, isOutgoing INTEGER NOT NULL DEFAULT 0, "
             "blobId INTEGER)"),
        text("CREATE INDEX messages_chat ON messages(owner, chatId, seq)"),
        text("CREATE TABLE blobs (blobId INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '', data BLOB NOT NULL)"),
        // Conversations and history.
        text("CREATE TABLE conversations (owner TEXT NOT NULL, convId TEXT NOT NULL, kind INTEGER NOT NULL, time TEXT NOT NULL DEFAULT '', "
             "lastText TEXT NOT NULL DEFAULT '', lastMsgType INTEGER NOT NULL DEFAULT 0, lastSystemType INTEGER NOT NULL DEFAULT 0, "
             "unreadCount INTEGER NOT NULL DEFAULT 0, missedCallCount INTEGER NOT NULL DEFAULT 0, contactId INTEGER NOT NULL DEFAULT -1, "
             "peerNumber TEXT NOT NULL DEFAULT '', groupId TEXT NOT NULL DEFAULT '', PRIMARY KEY (owner, convId))"),
        text("CREATE TABLE call_history (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, number TEXT NOT NULL DEFAULT '', "
             "name TEXT NOT NULL DEFAULT '', account TEXT NOT NULL DEFAULT '', startTime INTEGER NOT NULL DEFAULT 0, "
             "endTime INTEGER NOT NULL DEFAULT 0, type INTEGER NOT NULL DEFAULT 0)"),
        text("CREATE INDEX call_history_owner ON call_history(owner, startTime)"),
        // Conferences and templates.
        text("CREATE TABLE conferences (conferenceId TEXT PRIMARY KEY, owner TEXT NOT NULL DEFAULT '', startTime TEXT NOT NULL DEFAULT '', "
             "immediate INTEGER NOT NULL DEFAULT 0, presetCode INTEGER NOT NULL DEFAULT 56, duration INTEGER NOT NULL DEFAULT 60, "
             "attendeeCount INTEGER NOT NULL DEFAULT 0, subject TEXT NOT NULL DEFAULT '', mediaType INTEGER NOT NULL DEFAULT 0, "
             "language TEXT NOT NULL DEFAULT '', presetZero INTEGER NOT NULL DEFAULT 0, templateId INTEGER NOT NULL DEFAULT 2147483647, "
             "presetFlag INTEGER NOT NULL DEFAULT 1, chairNumber TEXT NOT NULL DEFAULT '', accessId TEXT NOT NULL DEFAULT '', "
             "chairPassword TEXT NOT NULL DEFAULT '', guestPassword TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL DEFAULT 0, "
             "multiPartyFlag INTEGER NOT NULL DEFAULT 0, chatId TEXT NOT NULL DEFAULT '')"),
        text("CREATE TABLE conference_participants (conferenceId TEXT NOT NULL, position INTEGER NOT NULL, role INTEGER NOT NULL DEFAULT 0, "
             "serviceNumber TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', number TEXT NOT NULL DEFAULT '', "
             "email TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (conferenceId, position))"),
        text("CREATE TABLE conference_attendance (account TEXT NOT NULL, conferenceId TEXT NOT NULL, created INTEGER NOT NULL DEFAULT 0, "
             "attended INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account, conferenceId))"),
        text("CREATE TABLE conference_terminals (id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', number TEXT NOT NULL DEFAULT '', "
             "position INTEGER NOT NULL DEFAULT 0)"),
        text("CREATE TABLE templates (owner TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, subject TEXT NOT NULL DEFAULT '', "
             "mediaType INTEGER NOT NULL DEFAULT 0, duration INTEGER NOT NULL DEFAULT 60, attendeeCount INTEGER NOT NULL DEFAULT 0, "
             "language TEXT NOT NULL DEFAULT '', presetCode INTEGER NOT NULL DEFAULT 56, position INTEGER NOT NULL DEFAULT 0, "
             "PRIMARY KEY (owner, id))"),
        text("CREATE TABLE template_participants (owner TEXT NOT NULL, templateId INTEGER NOT NULL, position INTEGER NOT NULL, "
             "role INTEGER NOT NULL DEFAULT 0, serviceNumber TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', "
             "number TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', PRIMARY KEY (owner, templateId, position))"),
        // Devices.
        text("CREATE TABLE devices (kind TEXT NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', position INTEGER NOT NULL DEFAULT 0, "
             "PRIMARY KEY (kind, id))"),
    };
    for (const QString& sql : statements)
        if (!exec(sql))
            return false;
    for (int v = 2; v <= SchemaVersion; ++v)
        for (const QString& sql : schemaAdditions(v))
            if (!exec(sql))
                return false;
    return true;
}

QStringList XS_LocalWorld::schemaAdditions(int version)
{
    switch (version) {
    case 2:
        // The server's copy of each user's contact list (backup and restore).
        return {text("CREATE TABLE contact_backups (owner TEXT PRIMARY KEY, takenAt TEXT NOT NULL DEFAULT '')"),
                text("CREATE TABLE contact_backup_groups (owner TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0, "
                     "PRIMARY KEY (owner, name))"),
                QStringLiteral("CREATE TABLE contact_backup_contacts (id INTEGER NOT NULL, owner TEXT NOT NULL, groupName TEXT NOT NULL, "
                               "position INTEGER NOT NULL DEFAULT 0, account TEXT NOT NULL DEFAULT '', subscribed INTEGER NOT NULL DEFAULT 0, "
                               "%1, PRIMARY KEY (owner, id))")
                    .arg(contactColumnDefs())};
    case 3:
        // Imports of many contacts under way: each stored batch moves its row on in the same
        // transaction, so that one cut short is known, with how far it got, at the next sign-in.
        return {text("CREATE TABLE IF NOT EXISTS contact_imports (owner TEXT NOT NULL, importId INTEGER NOT NULL, "
                     "source TEXT NOT NULL DEFAULT '', total INTEGER NOT NULL DEFAULT 0, done INTEGER NOT NULL DEFAULT 0, "
                     "added INTEGER NOT NULL DEFAULT 0, startedAt TEXT NOT NULL DEFAULT '', PRIMARY KEY (owner, importId))")};
    case 4:
        // Whether the import has its mark in the account's folder (XS_LocalImportMarkers): a row
        // that stays because a full disk kept it from being deleted is then no import cut short.
        // Rows of earlier versions have none and are told as before.
        return {text("ALTER TABLE contact_imports ADD COLUMN marked INTEGER NOT NULL DEFAULT 0")};
    default: return {};
    }
}
