#include "xs_localwalcheck.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The sum a frame carries when it follows on from the sum before it: over the first 8 bytes of its
// header and its page.
WalSum frameSum(const QByteArray& frame, bool bigEndian, WalSum before)
{
    const char* f = frame.constData();
    return walSumOf(f + kFrameHeaderBytes, frame.size() - kFrameHeaderBytes, bigEndian, walSumOf(f, 8, bigEndian, before));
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

QString headerProblem(const XS_LocalWalCheck::Reading& log)
{
    using Reading = XS_LocalWalCheck::Reading;
    switch (log.header) {
    case Reading::Empty: return QStringLiteral("the log is empty or missing");
    case Reading::CutShort: return QStringLiteral("the log is cut short in its header");
    case Reading::NoHeader: return QStringLiteral("the log's header does not check out (its salt or checksum was changed)");
    case Reading::OtherVersion: return QStringLiteral("the log's header is of another format version");
    case Reading::Whole: break;
    }
    return QString();
}

// Whether SQLite, reading the first log.committed frames and taking their pages over the database
// file's, would serve a page older than the file holds: one written again in a later committed
// frame up to committed, already folded into the file. Frames not in the log cannot be told apart.
bool servesOlderPages(const XS_LocalWalCheck::Reading& log, quint32 committed)
{
    if (log.frames < committed)
        return true;
    const QSet<quint32> read(log.pages.cbegin(), log.pages.cbegin() + log.committed);
    for (quint32 i = log.committed; i < committed; ++i)
        if (read.contains(log.pages.at(i)))
            return true;
    return false;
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

// Opens path for reading when it is a file; a folder, a pipe or a device is not opened (an open of
// a pipe would wait for a writer). False when there is none or it is no file.
bool openFile(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

XS_LocalWalCheck::Reading XS_LocalWalCheck::read(QIODevice& wal)
{
    Reading out;
    const QByteArray header = wal.read(kWalHeaderBytes);
    if (header.isEmpty())
        return out;
    out.header = Reading::CutShort;
    if (header.size() < kWalHeaderBytes)
        return out;
    out.header = Reading::NoHeader;
    const char* h = header.constData();
    const quint32 magic = qFromBigEndian<quint32>(h);
    const quint32 pageSize = qFromBigEndian<quint32>(h + 8);
    if ((magic & ~1u) != kWalMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return out;
    const bool bigEndian = (magic & 1u) != 0;
    WalSum sum = walSumOf(h, 24, bigEndian, {});
    if (!(sum == storedWalSum(h + 24)))
        return out;
    // Checked after the checksum, as SQLite does: a whole header of another version stops the
    // open, unless nothing follows it (SQLite reads no header of a log that holds no more).
    if (qFromBigEndian<quint32>(h + 4) != kWalVersion) {
        out.header = wal.atEnd() ? Reading::NoHeader : Reading::OtherVersion;
        return out;
    }
    out.header = Reading::Whole;
    out.salt = header.mid(16, 8);

    const qsizetype frameBytes = kFrameHeaderBytes + qsizetype(pageSize);
    WalSum stored = sum;   // the sum the frame before holds
    while (true) {
        const QByteArray frame = wal.read(frameBytes);
        if (frame.size() < frameBytes)
            break;   // the end, or a frame cut short at it
        const char* f = frame.constData();
        const quint32 n = ++out.frames;
        const quint32 page = qFromBigEndian<quint32>(f);
        const bool commit = qFromBigEndian<quint32>(f + 4) != 0;
        const bool ofThisPass = page != 0 && frame.mid(8, 8) == out.salt;
        out.pages.append(page);
        if (out.firstFailing == 0) {
            const WalSum next = frameSum(frame, bigEndian, sum);
            if (ofThisPass && next == storedWalSum(f + 16)) {
                sum = next;
                if (commit)
                    out.committed = n;
            } else {
                out.firstFailing = n;
            }
        } else if (out.laterCommit == 0 && ofThisPass && commit && frameSum(frame, bigEndian, stored) == storedWalSum(f + 16)) {
            out.laterCommit = n;
        }
        stored = storedWalSum(f + 16);
    }
    return out;
}

QString XS_LocalWalCheck::damage(const Reading& log, const QByteArray& indexHeader)
{
    const WalIndex index = walIndexOf(indexHeader);
    // An index tells of the pass of the log its salt names; of a log whose header is lost, it
    // tells what the header cannot.
    if (index.valid && (log.header != Reading::Whole || index.salt == log.salt)) {
        if (index.committed <= log.committed)
            return QString();
        const QString shortfall = log.header == Reading::Whole
            ? QStringLiteral("the log holds %1 of the %2 frames its index counts as committed").arg(log.committed).arg(index.committed)
            : QStringLiteral("%1, and its index counts %2 frames as committed").arg(headerProblem(log)).arg(index.committed);
        if (index.committed > index.backfilled)
            return shortfall;
        // All of it is in the database file already: SQLite then reads the file alone, unless it
        // reads commits of the log, whose pages it takes over the file's.
        if (log.committed > 0 && servesOlderPages(log, index.committed))
            return shortfall + QStringLiteral("; pages it reads are older than those of the database file");
        return QString();
    }
    switch (log.header) {
    case Reading::Empty:
        return QString();
    case Reading::Whole:
        break;
    default:
        // SQLite reads no frame of it, and nothing tells which of them were committed.
        return headerProblem(log);
    }
    if (log.laterCommit != 0)
        return QStringLiteral("frame %1 of the log is damaged, a commit after it (frame %2) is whole").arg(log.firstFailing).arg(log.laterCommit);
    return QString();
}

QString XS_LocalWalCheck::damage(QIODevice& wal, const QByteArray& index)
{
    return damage(read(wal), index);
}

QString XS_LocalWalCheck::damageBeside(const QString& databasePath)
{
    QFile wal;
    QFile index;
    const bool hasIndex = openFile(index, databasePath + QStringLiteral("-shm"));
    // An index a running process keeps (a client still ending as the next one starts) changes
    // under the reader, between its reading of the index and of the log: only one that nobody
    // holds tells what a run that ended had committed.
    const QByteArray indexHeader = hasIndex && !walIndexInUse(index.handle()) ? index.read(IndexBytes) : QByteArray();
    if (openFile(wal, databasePath + QStringLiteral("-wal")))
        return damage(wal, indexHeader);
    // A file that is there but cannot be read is no damage of its content; none at all (or what is
    // no file, and holds no log) may still be missed: its index counts commits that were never
    // folded into the database.
    if (QFileInfo(databasePath + QStringLiteral("-wal")).isFile() || !hasIndex)
        return QString();
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    return damage(none, indexHeader);
}
