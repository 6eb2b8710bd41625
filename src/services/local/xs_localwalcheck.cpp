#include "xs_localwalcheck.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <fcntl.h>

namespace {

constexpr quint32 kWalMagic = 0x377f0682;   // the low bit tells the checksums' byte order
constexpr quint32 kWalVersion = 3007000;
constexpr int kWalHeaderBytes = 32;
constexpr int kFrameHeaderBytes = 24;
constexpr int kIndexHeaderBytes = 48;

quint32 walWord(const char* at, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
}

// SQLite's log checksum: two running sums over pairs of 32-bit words, carried from frame to frame.
struct WalSum
{
    quint32 a = 0;
    quint32 b = 0;
    bool operator==(const WalSum&) const = default;
};

WalSum walSumOf(const char* bytes, qsizetype length, bool bigEndian, WalSum sum)
{
    for (qsizetype i = 0; i + 8 <= length; i += 8) {
        sum.a += walWord(bytes + i, bigEndian) + sum.b;
        sum.b += walWord(bytes + i + 4, bigEndian) + sum.a;
    }
    return sum;
}

WalSum storedWalSum(const char* at)
{
    return {qFromBigEndian<quint32>(at), qFromBigEndian<quint32>(at + 4)};
}

// What the index's header says of the log, when it holds a whole header (its two copies alike,
// its own checksum right): how many frames were committed, how many of them are in the database
// file already, and the salt of the log they were written to.
struct WalIndex
{
    bool valid = false;
    quint32 committed = 0;
    quint32 backfilled = 0;
    QByteArray salt;
};

WalIndex walIndexOf(const QByteArray& index)
{
    WalIndex out;
    if (index.size() < XS_LocalWalCheck::IndexBytes)
        return out;
    const char* h = index.constData();
    // Written by this machine, in its own byte order.
    const bool native = QSysInfo::ByteOrder == QSysInfo::BigEndian;
    if (std::memcmp(h, h + kIndexHeaderBytes, kIndexHeaderBytes) != 0 || h[12] != 1 || walWord(h, native) != kWalVersion)
        return out;
    if (!(walSumOf(h, 40, native, {}) == WalSum{walWord(h + 40, native), walWord(h + 44, native)}))
        return out;
    out.valid = true;
    out.committed = walWord(h + 16, native);
    out.backfilled = walWord(h + 2 * kIndexHeaderBytes, native);
    out.salt = index.mid(32, 8);
    return out;
}

QString walIndexShortfall(const WalIndex& index, quint32 readable)
{
    if (!index.valid || index.committed <= readable || index.committed <= index.backfilled)
        return QString();
    return QStringLiteral("the log holds %1 of the %2 frames its index counts as committed").arg(readable).arg(index.committed);
}

// Whether another process has the index open through SQLite: each connection holds a read lock
// on the index's byte 128 for as long as it has the index mapped.
bool walIndexInUse(int fd)
{
    struct flock probe{};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 128;
    probe.l_len = 1;
    return fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

} // namespace

QString XS_LocalWalCheck::damage(QIODevice& wal, const QByteArray& index)
{
    const WalIndex walIndex = walIndexOf(index);
    const QByteArray header = wal.read(kWalHeaderBytes);
    if (header.isEmpty())
        return walIndexShortfall(walIndex, 0);
    if (header.size() < kWalHeaderBytes)
        return QStringLiteral("the log is cut short in its header (%1 bytes)").arg(header.size());
    const char* h = header.constData();
    const quint32 magic = qFromBigEndian<quint32>(h);
    const quint32 pageSize = qFromBigEndian<quint32>(h + 8);
    if ((magic & ~1u) != kWalMagic || qFromBigEndian<quint32>(h + 4) != kWalVersion || pageSize < 512 || pageSize > 65536
        || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("the log's header is no log header");
    const bool bigEndian = (magic & 1u) != 0;
    WalSum sum = walSumOf(h, 24, bigEndian, {});
    if (!(sum == storedWalSum(h + 24)))
        return QStringLiteral("the log's header does not check out (its salt or checksum was changed)");
    const QByteArray salt = header.mid(16, 8);

    // The frames that check out, each carrying the sum on from the one before.
    const qsizetype frameBytes = kFrameHeaderBytes + qsizetype(pageSize);
    quint32 readable = 0;
    quint32 lastCommit = 0;
    QByteArray frame;
    bool broken = false;
    while (true) {
        frame = wal.read(frameBytes);
        if (frame.size() < frameBytes)
            break;   // the end, or a frame cut short at it
        const char* f = frame.constData();
        const WalSum next = walSumOf(f + kFrameHeaderBytes, qsizetype(pageSize), bigEndian, walSumOf(f, 8, bigEndian, sum));
        if (frame.mid(8, 8) != salt || qFromBigEndian<quint32>(f) == 0 || !(next == storedWalSum(f + 16))) {
            broken = true;
            break;
        }
        sum = next;
        ++readable;
        if (qFromBigEndian<quint32>(f + 4) != 0)
            lastCommit = readable;
    }
    // Past a frame that does not check out, a frame of the same pass that carries its sum on from
    // it: the log was whole there once, and a frame in its middle has changed since.
    if (broken) {
        WalSum before = storedWalSum(frame.constData() + 16);
        quint32 at = readable + 1;
        while (true) {
            const QByteArray later = wal.read(frameBytes);
            if (later.size() < frameBytes)
                break;
            ++at;
            const char* f = later.constData();
            const WalSum next = walSumOf(f + kFrameHeaderBytes, qsizetype(pageSize), bigEndian, walSumOf(f, 8, bigEndian, before));
            if (later.mid(8, 8) == salt && next == storedWalSum(f + 16))
                return QStringLiteral("frame %1 of the log is damaged, the frames after it are whole").arg(readable + 1);
            before = storedWalSum(f + 16);
        }
    }
    if (walIndex.valid && walIndex.salt == salt)
        return walIndexShortfall(walIndex, lastCommit);
    return QString();
}

QString XS_LocalWalCheck::damageBeside(const QString& databasePath)
{
    QFile wal(databasePath + QStringLiteral("-wal"));
    QFile index(databasePath + QStringLiteral("-shm"));
    const bool hasIndex = index.open(QIODevice::ReadOnly);
    // An index a running process keeps (a client still ending as the next one starts) changes
    // under the reader, between its reading of the index and of the log: only one that nobody
    // holds tells what a run that ended had committed.
    const QByteArray indexHeader = hasIndex && !walIndexInUse(index.handle()) ? index.read(IndexBytes) : QByteArray();
    if (wal.open(QIODevice::ReadOnly))
        return damage(wal, indexHeader);
    // One that is there but cannot be read is no damage of its content; none at all may still be
    // missed: its index counts commits that were never folded into the database.
    if (QFileInfo::exists(wal.fileName()) || !hasIndex)
        return QString();
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    return damage(none, indexHeader);
}
