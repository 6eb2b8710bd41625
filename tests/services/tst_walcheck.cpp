// The check of a world's write-ahead log at start, on logs SQLite itself wrote: it reads each log as
// SQLite's recovery reads it (the same last commit, on the logs as a run leaves them and on every
// change of a byte or cut of them tried), and it calls a log damaged exactly where SQLite would
// lose a commit that was made or serve a page older than the database file holds. What a killed
// run or a full disk leaves after the last commit (a rolled-back transaction written over in part
// by a shorter one, a long transaction whose pages SQLite rewrote in place) is no damage.

#include "kq_sqliterecovery.h"
#include "kq_filebytes.h"
#include "kq_testenv.h"
#include "xs_localwalcheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// A database's files as a run killed at that moment leaves them.
struct LogFiles
{
    QByteArray database;
    QByteArray log;
    QByteArray index;
};

constexpr int kLogHeader = 32;
constexpr int kFrame = 24 + 4096;

// A database of the test's own in WAL mode, on a connection that stays open: its files can be
// taken at any moment, as a kill would leave them. The log is never folded in by itself.
class Writer
{
public:
    explicit Writer(const QString& path)
        : m_path(path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_ok = db.open() && exec(QStringLiteral("PRAGMA page_size=4096")) && exec(QStringLiteral("PRAGMA journal_mode=WAL"))
            && exec(QStringLiteral("PRAGMA synchronous=FULL")) && exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"))
            && exec(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"))
            && exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    ~Writer()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool ok() const { return m_ok; }
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        return query.exec(sql);
    }
    // Writes notes first..last of bytes each (one commit unless inside a transaction).
    bool note(int first, int last, int bytes)
    {
        return exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                   "INSERT OR REPLACE INTO notes(id, body) SELECT i, printf('%d ', i) || hex(randomblob(%3)) FROM n")
                        .arg(first)
                        .arg(last)
                        .arg(bytes / 2));
    }
    LogFiles take() const
    {
        return {KqFileBytes::read(m_path), KqFileBytes::read(m_path + QStringLiteral("-wal")), KqFileBytes::read(m_path + QStringLiteral("-shm"))};
    }

private:
    QString m_path;
    QString m_name = QStringLiteral("walcheck writer");
    bool m_ok = false;
};

// The last commit frame SQLite's own recovery keeps of the log beside copies of the database;
// -1 when SQLite opens no database with that log.
qint64 sqliteCommitted(const QByteArray& database, const QByteArray& log)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.sqlite"));
    if (!KqFileBytes::write(path, database) || !KqFileBytes::write(path + QStringLiteral("-wal"), log))
        return -3;
    return KqSqliteRecovery::committedBeside(path);
}

XS_LocalWalCheck::Reading readingOf(const QByteArray& log)
{
    QBuffer wal;
    wal.setData(log);
    wal.open(QIODevice::ReadOnly);
    return XS_LocalWalCheck::read(wal);
}

// The last commit the check reads, in SQLite's terms: -1 when SQLite would open nothing.
qint64 checkCommitted(const QByteArray& log)
{
    const XS_LocalWalCheck::Reading reading = readingOf(log);
    return reading.header == XS_LocalWalCheck::Reading::OtherVersion ? -1 : qint64(reading.committed);
}

// The logs SQLite writes, made once: commits of several sizes, the same beyond the log's restart,
// the same with every commit folded into the file, a transaction rolled back after it spilled
// pages into the log and then a shorter commit over its first frames (what a full disk leaves),
// and a long transaction caught while SQLite was rewriting its pages in place.
struct Logs
{
    LogFiles at79;     // 79 commits
    LogFiles at80;     // and one of several pages
    LogFiles earlierPass;
    LogFiles folded;   // at80 with every commit folded into the file
    LogFiles rolledBack;
    LogFiles rewritten;
    bool written = false;
};

const Logs& logs()
{
    static Logs made;
    static bool done = false;
    if (done)
        return made;
    done = true;
    static QTemporaryDir dir;
    {
        Writer writer(dir.filePath(QStringLiteral("commits.sqlite")));
        made.written = writer.ok();
        for (int i = 1; i <= 79; ++i)
            writer.note(i % 10, i % 10, 300);
        made.at79 = writer.take();
        writer.note(100, 103, 3000);
        made.at80 = writer.take();
        writer.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        made.folded = writer.take();
        writer.exec(QStringLiteral("PRAGMA wal_checkpoint(RESTART)"));
        writer.note(5, 5, 100);
        made.earlierPass = writer.take();
    }
    for (LogFiles* log : {&made.rolledBack, &made.rewritten}) {
        Writer writer(dir.filePath(log == &made.rolledBack ? QStringLiteral("rolledback.sqlite") : QStringLiteral("rewritten.sqlite")));
        for (int i = 1; i <= 20; ++i)
            writer.note(i, i, 500);
        // A cache of a few pages: the transaction's pages go into the log before its commit.
        writer.exec(QStringLiteral("PRAGMA cache_size=10"));
        writer.exec(QStringLiteral("BEGIN"));
        writer.note(1000, 1400, 900);
        if (log == &made.rolledBack) {
            // Then a shorter commit over its first frames.
            writer.exec(QStringLiteral("ROLLBACK"));
            writer.note(3, 3, 100);
            *log = writer.take();
        } else {
            // Pages of it already in the log changed again, and written again as the cache
            // spills: in place, at their frames, whose checksums then no longer fit.
            writer.exec(QStringLiteral("UPDATE notes SET body = 'again ' || body WHERE id BETWEEN 1000 AND 1010"));
            writer.note(2000, 2100, 900);
            *log = writer.take();
            writer.exec(QStringLiteral("ROLLBACK"));
        }
    }
    return made;
}

qsizetype framesOf(const QByteArray& log)
{
    return (log.size() - kLogHeader) / kFrame;
}

void changeFrame(QByteArray& log, qsizetype n)
{
    log[kLogHeader + n * kFrame + 24 + 100] = char(log.at(kLogHeader + n * kFrame + 24 + 100) ^ 0x10);
}

} // namespace

class TestWalCheck : public QObject
{
    Q_OBJECT

private slots:
    void logsAreAsSqliteWroteThem()
    {
        const Logs& made = logs();
        QVERIFY(made.written);
        QVERIFY(framesOf(made.at80.log) > 85 && made.at80.log.size() > made.at79.log.size() + 2 * kFrame);
        QCOMPARE(made.earlierPass.log.size(), made.at80.log.size());
        QVERIFY(made.earlierPass.log.mid(16, 8) != made.at80.log.mid(16, 8));
        // The rolled-back transaction's frames lie past the last commit, the first of them written over.
        const XS_LocalWalCheck::Reading rolledBack = readingOf(made.rolledBack.log);
        QVERIFY(rolledBack.firstFailing > 0 && rolledBack.firstFailing == rolledBack.committed + 1);
        QVERIFY(rolledBack.frames > rolledBack.firstFailing + 10);
        // The long transaction's frames: one rewritten in place no longer fits its checksum.
        const XS_LocalWalCheck::Reading rewritten = readingOf(made.rewritten.log);
        QVERIFY(rewritten.firstFailing > 0 && rewritten.firstFailing <= rewritten.frames - 10);
        QCOMPARE(rewritten.laterCommit, 0u);
    }

    // The same last commit as SQLite's recovery, on the logs as they were taken and after a byte of
    // them changed or the log cut anywhere.
    void readsAsSqliteReads_data()
    {
        QTest::addColumn<QString>("log");
        for (const char* log : {"at80", "earlier pass", "rolled back", "rewritten"})
            QTest::newRow(log) << QString::fromLatin1(log);
    }

    void readsAsSqliteReads()
    {
        QFETCH(QString, log);
        const Logs& made = logs();
        const LogFiles& files = log == QLatin1String("at80")           ? made.at80
                              : log == QLatin1String("earlier pass") ? made.earlierPass
                              : log == QLatin1String("rolled back")  ? made.rolledBack
                                                                      : made.rewritten;
        QCOMPARE(checkCommitted(files.log), sqliteCommitted(files.database, files.log));
        QRandomGenerator random(94);
        const qsizetype frames = framesOf(files.log);
        for (int round = 0; round < 120; ++round) {
            QByteArray changed = files.log;
            QString what;
            switch (round % 4) {
            case 0: {
                // A byte of a frame's header (its page, commit mark, salt or checksum) or of the log's.
                const qsizetype frame = random.bounded(frames);
                const qsizetype at = round % 16 == 0 ? random.bounded(kLogHeader) : kLogHeader + frame * kFrame + random.bounded(24);
                changed[at] = char(changed.at(at) ^ (1 << random.bounded(8)));
                what = QStringLiteral("header byte %1").arg(at);
                break;
            }
            case 1: {
                const qsizetype at = kLogHeader + random.bounded(frames) * kFrame + 24 + random.bounded(4096);
                changed[at] = char(changed.at(at) ^ (1 << random.bounded(8)));
                what = QStringLiteral("page byte %1").arg(at);
                break;
            }
            case 2:
                changed.truncate(random.bounded(changed.size()));
                what = QStringLiteral("cut at %1").arg(changed.size());
                break;
            default: {
                // A frame written over with another of the log, as a later pass would.
                const qsizetype from = random.bounded(frames);
                const qsizetype to = random.bounded(frames);
                changed.replace(kLogHeader + to * kFrame, kFrame, files.log.mid(kLogHeader + from * kFrame, kFrame));
                what = QStringLiteral("frame %1 over frame %2").arg(from + 1).arg(to + 1);
                break;
            }
            }
            const qint64 sqlite = sqliteCommitted(files.database, changed);
            QVERIFY2(sqlite >= -1, qPrintable(what));
            QVERIFY2(checkCommitted(changed) == sqlite,
                     qPrintable(QStringLiteral("%1: the check reads %2, SQLite %3").arg(what).arg(checkCommitted(changed)).arg(sqlite)));
        }
    }

    // Damage only where SQLite would lose a commit that was made, or read pages older than the
    // database file's.
    void damageIsLostCommits_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<bool>("damaged");
        for (const bool withIndex : {true, false}) {
            const auto row = [withIndex](const char* name, const char* state, bool damaged) {
                QTest::newRow(qPrintable(QString::fromLatin1(name) + (withIndex ? "" : ", no index")))
                    << QString::fromLatin1(state) << withIndex << damaged;
            };
            row("whole, as a kill leaves it", "whole", false);
            row("killed before its last commit", "no commit", false);
            row("killed while a frame was written", "frame cut", false);
            row("the log's earlier pass beyond its end", "earlier pass", false);
            row("a rolled-back transaction written over in part by a shorter one", "rolled back", false);
            row("killed inside a long transaction whose pages were rewritten in place", "rewritten", false);
            row("its salt zeroed", "salt", true);
            row("a byte changed in a committed frame, later commits whole", "late frame", true);
            // Without the index nothing tells that the commits after it are in the file already.
            row("every commit folded in, its first frame changed", "folded, first frame", !withIndex);
        }
        // What only the index tells.
        QTest::newRow("cut short inside its committed frames") << "cut short" << true << true;
        QTest::newRow("a byte changed in its last commit frame") << "last frame" << true << true;
        QTest::newRow("gone, its index counting commits not folded in") << "gone" << true << true;
        QTest::newRow("every commit folded in, a later frame changed") << "folded, late frame" << true << true;
        QTest::newRow("every commit folded in, cut short") << "folded, cut short" << true << true;
        QTest::newRow("every commit folded in, gone") << "folded, gone" << true << false;
    }

    void damageIsLostCommits()
    {
        QFETCH(QString, state);
        QFETCH(bool, withIndex);
        QFETCH(bool, damaged);
        const Logs& made = logs();
        LogFiles files = state.startsWith(QLatin1String("folded")) ? made.folded : made.at80;
        const qsizetype frames = framesOf(files.log);
        if (state == QLatin1String("no commit")) {
            files.log.chop(kFrame);
            files.index = made.at79.index;
        } else if (state == QLatin1String("frame cut")) {
            files.log = made.at79.log + made.at80.log.mid(made.at79.log.size(), kFrame / 2);
            files.index = made.at79.index;
        } else if (state == QLatin1String("earlier pass")) {
            files = made.earlierPass;
        } else if (state == QLatin1String("rolled back")) {
            files = made.rolledBack;
        } else if (state == QLatin1String("rewritten")) {
            files = made.rewritten;
        } else if (state == QLatin1String("salt")) {
            files.log.replace(16, 8, QByteArray(8, '\0'));
        } else if (state == QLatin1String("late frame")) {
            changeFrame(files.log, frames - 8);
        } else if (state == QLatin1String("cut short")) {
            files.log.truncate(kLogHeader + (frames - 8) * kFrame);
        } else if (state == QLatin1String("last frame")) {
            changeFrame(files.log, frames - 1);
        } else if (state == QLatin1String("gone") || state == QLatin1String("folded, gone")) {
            files.log.clear();
        } else if (state == QLatin1String("folded, first frame")) {
            changeFrame(files.log, 0);
        } else if (state == QLatin1String("folded, late frame")) {
            changeFrame(files.log, frames - 8);
        } else if (state == QLatin1String("folded, cut short")) {
            files.log.truncate(kLogHeader + (frames - 8) * kFrame);
        }
        if (!withIndex)
            files.index.clear();
        QBuffer wal;
        wal.setData(files.log);
        wal.open(QIODevice::ReadOnly);
        const QString found = XS_LocalWalCheck::damage(wal, files.index);
        QVERIFY2(found.isEmpty() != damaged, qPrintable(found));
        // Where it is no damage, SQLite reads every commit the index counts.
        if (!damaged && withIndex && !state.startsWith(QLatin1String("folded")) && !files.log.isEmpty()) {
            const quint32 counted = qFromLittleEndian<quint32>(files.index.constData() + 16);
            QVERIFY(sqliteCommitted(files.database, files.log) >= counted);
        }
    }

    // The files beside a world as found on disk: a log or index that is no file is not read, and
    // no open of one waits (a pipe at either name would wait for a writer for good).
    void noFileBesideIsNotRead_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe at the log's name") << "-wal" << true;
        QTest::newRow("a pipe at the index's name") << "-shm" << true;
        QTest::newRow("a folder at the log's name") << "-wal" << false;
        QTest::newRow("a folder at the index's name") << "-shm" << false;
    }

    void noFileBesideIsNotRead()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("world.sqlite"));
        const Logs& made = logs();
        QVERIFY(KqFileBytes::write(path, made.at80.database));
        QVERIFY(KqFileBytes::write(path + QStringLiteral("-wal"), made.at80.log));
        QVERIFY(KqFileBytes::write(path + QStringLiteral("-shm"), made.at80.index));
        QVERIFY(QFile::remove(path + suffix));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path + suffix).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path + suffix));
        // Without its log, the index counts commits that are not there; without its index, the
        // log is read whole.
        const QString found = XS_LocalWalCheck::damageBeside(path);
        QCOMPARE(found.isEmpty(), suffix == QLatin1String("-shm"));
    }
};

KQ_TEST_MAIN(TestWalCheck)
#include "tst_walcheck.moc"
