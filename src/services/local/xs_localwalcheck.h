#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The write-ahead log beside a world database, read before SQLite opens it, the way SQLite's own
// recovery reads it at the next open: frames count from the log's start for as long as each checks
// out (the header's salt, a page number, a checksum carried on from the frame before), the last
// commit frame among them ends what SQLite takes as committed, and a log whose header does not
// check out is taken for no log at all.
//
// What SQLite reads so is damage only where a commit made is not in it, or where it would serve a
// page older than one the database file holds: the log's index ("-shm"), as the last writer left
// it, counts the frames committed and those already folded into the file; without it, a commit
// frame past the first frame that fails, whose checksum follows on from the frame before it, tells
// that the log went on to a commit once. What a run that was killed, or that met a full disk,
// leaves after its last commit is no damage: a transaction without its commit (one whose pages
// SQLite rewrote in place has a frame whose checksum no longer fits, and the frames after it are
// written unsummed until the commit), the frames of one that failed and was written over in part
// by a shorter one, a frame cut short at the end, frames of an earlier pass of the log.
namespace XS_LocalWalCheck {

// The bytes of the log's index ("-shm") that tell how far the log was committed.
constexpr int IndexBytes = 136;

// The log as SQLite's recovery reads it.
struct Reading
{
    enum Header {
        Empty,          // no bytes: no log
        CutShort,       // fewer bytes than a header
        NoHeader,       // no log header, or one that does not check out: SQLite reads no frame of it
        OtherVersion,   // a header of another format version: SQLite opens no world with it
        Whole,
    };
    Header header = Empty;
    QByteArray salt;            // the header's salt (Whole)
    quint32 frames = 0;         // whole frames in the file (Whole)
    quint32 committed = 0;      // the last commit frame SQLite keeps; 0 when none
    quint32 firstFailing = 0;   // the first whole frame that does not check out; 0 when none
    quint32 laterCommit = 0;    // past it, a commit frame of this pass whose checksum follows the frame before it
    QList<quint32> pages;       // the page each whole frame holds, in the log's order
};

// Reads the log from its start.
Reading read(QIODevice& wal);

// Why the log loses or spoils committed data; "" when SQLite reads from it every commit made (or
// there is no log). index holds the first IndexBytes of the log's index as a writer left it (""
// when there is none, or fewer bytes).
QString damage(const Reading& log, const QByteArray& index);
QString damage(QIODevice& wal, const QByteArray& index);

// The same for the "-wal" and "-shm" files beside the database at path; "" when there is no log.
// An index that a running process holds open is not taken: it may change while it is read. A
// log or index that is no file (a folder, a pipe) is not read, and no open of it waits.
QString damageBeside(const QString& databasePath);

} // namespace XS_LocalWalCheck
