// The world's write-ahead log and the header of its index, as found on disk beside the world at
// start: any bytes. Whatever they hold, the check ends with an answer, the same one each time; it
// reads the log as SQLite's own recovery reads it (the same last commit kept, or SQLite opening
// nothing); what follows the last commit SQLite keeps makes no damage unless a whole commit lies
// past a frame that fails; an index of the log's pass that counts what SQLite keeps finds no
// damage, and one that counts a frame more, not yet in the database file, finds it.
// The first byte's low bit tells whether the next XS_LocalWalCheck::IndexBytes bytes are the
// index; the rest is the log.

#include "kq_fuzzsupport.h"
#include "kq_sqliterecovery.h"
#include "xs_localwalcheck.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace {

QString g_world;   // a database of one table in WAL mode, the fuzzed log beside it

XS_LocalWalCheck::Reading readingOf(const QByteArray& log)
{
    QBuffer wal;
    wal.setData(log);
    wal.open(QIODevice::ReadOnly);
    return XS_LocalWalCheck::read(wal);
}

void putWord(char* at, quint32 value)
{
    if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        qToBigEndian(value, at);
    else
        qToLittleEndian(value, at);
}

// The header of an index as SQLite writes it (in this machine's byte order): committed frames of
// the log of salt, backfilled of them in the database file.
QByteArray indexCounting(quint32 committed, quint32 backfilled, const QByteArray& salt)
{
    QByteArray index(XS_LocalWalCheck::IndexBytes, '\0');
    char* h = index.data();
    putWord(h, 3007000);
    h[12] = 1;
    putWord(h + 16, committed);
    std::memcpy(h + 32, salt.constData(), 8);
    const bool big = QSysInfo::ByteOrder == QSysInfo::BigEndian;
    quint32 a = 0;
    quint32 b = 0;
    for (int i = 0; i < 40; i += 8) {
        a += (big ? qFromBigEndian<quint32>(h + i) : qFromLittleEndian<quint32>(h + i)) + b;
        b += (big ? qFromBigEndian<quint32>(h + i + 4) : qFromLittleEndian<quint32>(h + i + 4)) + a;
    }
    putWord(h + 40, a);
    putWord(h + 44, b);
    std::memcpy(h + 48, h, 48);
    putWord(h + 96, backfilled);
    return index;
}

// The last commit frame SQLite's own recovery keeps of the log beside the world; -1 when SQLite
// opens no database with that log.
qint64 sqliteCommitted(const QByteArray& log)
{
    KqFuzz::writeFile(g_world + QStringLiteral("-wal"), log);
    return KqSqliteRecovery::committedBeside(g_world);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    g_world = KqFuzz::scratchDir("walcheck") + QStringLiteral("/world.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(g_world);
        KqFuzz::require(db.open());
        QSqlQuery query(db);
        KqFuzz::require(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.exec(QStringLiteral("CREATE TABLE t (x)")));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Reading = XS_LocalWalCheck::Reading;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool withIndex = !input.isEmpty() && (input.at(0) & 1) != 0;
    const QByteArray index = withIndex ? input.mid(1, XS_LocalWalCheck::IndexBytes) : QByteArray();
    const QByteArray log = input.mid(withIndex ? 1 + XS_LocalWalCheck::IndexBytes : qMin<qsizetype>(1, input.size()));
    const Reading reading = readingOf(log);
    const QString found = XS_LocalWalCheck::damage(reading, index);
    KqFuzz::require(XS_LocalWalCheck::damage(readingOf(log), index) == found);
    KqFuzz::require(sqliteCommitted(log) == (reading.header == Reading::OtherVersion ? -1 : qint64(reading.committed)));
    if (reading.header != Reading::Whole)
        return 0;
    const qsizetype frameBytes = 24 + qsizetype(qFromBigEndian<quint32>(log.constData() + 8));
    const QByteArray kept = log.left(32 + qsizetype(reading.committed) * frameBytes);
    if (reading.laterCommit == 0 && XS_LocalWalCheck::damage(readingOf(kept), index).isEmpty())
        KqFuzz::require(found.isEmpty());
    KqFuzz::require(XS_LocalWalCheck::damage(reading, indexCounting(reading.committed, 0, reading.salt)).isEmpty());
    KqFuzz::require(!XS_LocalWalCheck::damage(reading, indexCounting(reading.committed + 1, 0, reading.salt)).isEmpty());
    return 0;
}
