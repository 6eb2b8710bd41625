#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The write-ahead log beside a world database, read before SQLite opens it. SQLite takes a log
// whose header does not check out for no log at all, and stops reading at the first frame that
// does not check out: a world whose newest commits are in a damaged log would open as an older
// one (or as an empty file, seeded anew) without a word. What a run that was killed leaves is no
// damage: frames of an unfinished transaction without their commit, a frame cut short at the end,
// frames of an earlier pass of the log (another salt) after the current ones.
namespace XS_LocalWalCheck {

// The bytes of the log's index ("-shm") that tell how far the log was committed.
constexpr int IndexBytes = 136;

// Why the log cannot be read whole; "" when it can, or is empty. wal is read from its start;
// index holds the first IndexBytes of the log's index as a writer left it ("" when there is
// none, or fewer bytes): it tells which frames had been committed, so that a log cut short or
// damaged in its last commits is found too.
QString damage(QIODevice& wal, const QByteArray& index);

// The same for the "-wal" and "-shm" files beside the database at path; "" when there is no log.
// An index that a running process holds open is not taken: it may change while it is read.
QString damageBeside(const QString& databasePath);

} // namespace XS_LocalWalCheck
