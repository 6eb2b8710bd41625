// A damaged local data file at start (the world database cut short, overwritten with random bytes,
// failing its integrity check, or cut to nothing where a world was, each with a write-ahead log or
// the folders of earlier sign-ins beside it; a write-ahead log that holds the world's newest
// commits damaged; the settings key cut short): the client keeps the damaged files aside
// untouched, tells the user plainly where the copy is (and, for the key, which remembered values
// it could not read), and then starts on a fresh world or key, on which the demo administrator
// signs in. What a killed run, or one that met a full disk, leaves in the log is no damage. A world
// this version cannot use (a newer version's, another program's database) is told for what it is
// and left as it is; what is no file at the name of the world's log or index is moved aside.

#include "kq_appclient.h"
#include "kq_filebytes.h"
#include "kq_common_filesystem.h"
#include "kq_common_settingskey.h"
#include "kq_fulldisk.h"
#include "kq_model_uisetting.h"
#include "kq_platform_secretbox.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_localbackend.h"
#include "xs_localwalcheck.h"
#include "xs_localworld.h"
#include "xs_login.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>

namespace {

QString worldPath()
{
    return getAppDataDirPath() + QStringLiteral("/simworld.sqlite");
}

// The page of a table in the world database, and the database's page size.
QPair<int, int> rootPageOf(const QString& table)
{
    QPair<int, int> found{0, 0};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(worldPath());
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA page_size"));
            found.second = query.next() ? query.value(0).toInt() : 0;
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(table);
            found.first = query.exec() && query.next() ? query.value(0).toInt() : 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return found;
}

// Files of the data directory set aside as damaged: "simworld-damaged-*" (or another name's).
QStringList keptCopies(const QString& name = QStringLiteral("simworld"))
{
    return QDir(getAppDataDirPath()).entryList({name + QStringLiteral("-damaged-*")}, QDir::Files, QDir::Name);
}

void removeKeptCopies()
{
    for (const QString& name : QDir(getAppDataDirPath()).entryList({QStringLiteral("*-damaged-*")}, QDir::Files))
        QFile::remove(getAppDataDirPath() + QLatin1Char('/') + name);
}

// The user reads the first notice shown while it lives, and answers it with the mouse.
class NoticeReader : public QObject
{
public:
    explicit NoticeReader(const QString& screenshot)
    {
        m_answer.setInterval(20);
        connect(&m_answer, &QTimer::timeout, this, [this, screenshot] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !m_said.isEmpty())
                return;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    m_said += label->text();
            m_cut = KqTextFit::clipped(dialog);
            KqTest::saveScreenshot(dialog, screenshot);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_certainBtn")), Qt::LeftButton);
        });
        m_answer.start();
    }
    // What it said ("" when none was shown), and its texts that were cut.
    QString said() const { return m_said; }
    QStringList cut() const { return m_cut; }

private:
    QTimer m_answer;
    QString m_said;
    QStringList m_cut;
};

// The world's files as a run that was killed leaves them: the database, its log and the log's index.
struct WorldFiles
{
    QByteArray world;
    QByteArray log;
    QByteArray index;
    QString note;   // the last value of the config key "note" committed

    static WorldFiles take(const QString& note)
    {
        return {KqFileBytes::read(worldPath()), KqFileBytes::read(worldPath() + QStringLiteral("-wal")), KqFileBytes::read(worldPath() + QStringLiteral("-shm")), note};
    }
    bool put() const
    {
        const QString path = worldPath();
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        return KqFileBytes::write(path, world) && (log.isNull() || KqFileBytes::write(path + QStringLiteral("-wal"), log))
            && (index.isNull() || KqFileBytes::write(path + QStringLiteral("-shm"), index));
    }
};

constexpr int kLogHeader = 32;

int rowsOf(const char* table)
{
    return XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)), {}, -1).toInt();
}

// A batch of rows of an import of the signed-in user's, from the row first on: whether it was stored.
bool importRows(XS_ContactImport& import, int first, int rows)
{
    QList<XS_ContactImportEntry> entries;
    for (int i = first; i < first + rows; ++i) {
        XS_ContactImportEntry entry;
        entry.groupName = QStringLiteral("导入");
        entry.data.name = QStringLiteral("导入的联系人 %1").arg(i);
        entry.data.mobileNumber = QStringLiteral("1390000%1").arg(i, 4, 10, QLatin1Char('0'));
        entry.data.address = QString(200, QLatin1Char('a'));
        entries << entry;
    }
    QStringList newGroups;
    return import.addBatch(entries, newGroups);
}

// The frames of a log of pages of pageSize bytes.
qsizetype frameBytes(int pageSize)
{
    return 24 + pageSize;
}

} // namespace

class TestAppDamagedWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void damagedWorldIsKeptAndReported_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("random bytes") << "random bytes";
        QTest::newRow("fails its integrity check") << "integrity";
        // Cut to nothing (a full disk, a failed copy): its log holds the newest changes.
        QTest::newRow("empty, its log beside it") << "empty";
        QTest::newRow("empty, folders of earlier sign-ins beside it") << "empty, signed in before";
    }

    void damagedWorldIsKeptAndReported()
    {
        QFETCH(QString, damage);
        removeKeptCopies();
        // A sound world first, as a client leaves it.
        QFile::remove(worldPath());
        QDir(getAppDataDirPath() + QStringLiteral("/Userconf")).removeRecursively();
        {
            KqAppClient client;
        }
        // The log of a running world, with its last commits in it.
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("lastChange"), QStringLiteral("in the log only")));
        const QByteArray runningLog = KqFileBytes::read(worldPath() + QStringLiteral("-wal"));
        // As at the end of a run: the log folded into the file.
        XS_LocalBackend::instance()->closeWorld();
        QByteArray world = KqFileBytes::read(worldPath());
        QVERIFY(world.size() > 8192);
        // The file's own damage: no log beside it, which would be found first.
        QByteArray log;
        if (damage == QLatin1String("empty")) {
            world.clear();
            QVERIFY(runningLog.size() > 32);
            log = runningLog;
        } else if (damage == QLatin1String("empty, signed in before")) {
            world.clear();
            log.clear();
            QVERIFY(QDir().mkpath(getAppDataDirPath() + QStringLiteral("/Userconf/+375291000001")));
        } else if (damage == QLatin1String("cut short")) {
            world.truncate(world.size() / 3 + 100);
        } else if (damage == QLatin1String("random bytes")) {
            for (char& c : world)
                c = char(QRandomGenerator::global()->generate());
        } else {
            // One table's page overwritten: the file opens, its first tables read, the check fails.
            const QPair<int, int> page = rootPageOf(QStringLiteral("people"));
            QVERIFY(page.first > 1 && page.second > 0);
            world.replace(qsizetype(page.first - 1) * page.second, page.second, QByteArray(page.second, '\x5a'));
        }
        // A reader still at work as the world closed may have kept SQLite from removing its
        // emptied log and index: the folder holds what this case says, nothing more.
        QFile::remove(worldPath() + QStringLiteral("-wal"));
        QFile::remove(worldPath() + QStringLiteral("-shm"));
        QVERIFY(KqFileBytes::write(worldPath(), world));
        if (!log.isEmpty())
            QVERIFY(KqFileBytes::write(worldPath() + QStringLiteral("-wal"), log));

        // The user reads the message and answers it with the mouse.
        NoticeReader notice(QStringLiteral("damaged-world-notice"));
        KqAppClient client;
        const QString said = notice.said();
        const QStringList cut = notice.cut();

        const QStringList kept = keptCopies();
        QVERIFY2(kept.size() == (log.isEmpty() ? 1 : 2), qPrintable(kept.join(QLatin1Char(' '))));
        const QString copy = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QVERIFY2(copy.endsWith(QLatin1String(".sqlite")), qPrintable(copy));
        // Untouched: the bytes as they were, the log with them.
        QVERIFY(KqFileBytes::read(copy) == world);
        QVERIFY(QFileInfo::exists(copy));
        if (!log.isEmpty()) {
            QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-wal"));
            QVERIFY(KqFileBytes::read(copy + QStringLiteral("-wal")) == log);
        }
        // Told plainly, with the copy's place, in a message shown whole.
        QVERIFY2(said.contains(QStringLiteral("本地数据文件已损坏")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(copy)), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("无法连接服务器")), qPrintable(said));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // Then a fresh world, which serves a sign-in.
        QVERIFY(QFile::exists(worldPath()));
        QVERIFY(KqUserRoad::signIn(15000));
    }

    // The world's newest commits in its write-ahead log, as a run that was killed leaves them, and
    // that log damaged: cut short, its salt zeroed, a byte changed in a late frame. The world is
    // kept aside with its log and the user told, never seeded anew or written over without a word.
    // What a killed run leaves without damage (a transaction without its commit, a frame cut short
    // at the end, frames of the log's earlier pass beyond its end) opens with every commit in it.
    void damagedLogIsKeptAndReported_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("whole, as a kill leaves it") << "whole" << false;
        QTest::newRow("killed before its last commit") << "no commit" << false;
        QTest::newRow("killed while a frame was written") << "frame cut" << false;
        QTest::newRow("the log's earlier pass beyond its end") << "earlier pass" << false;
        QTest::newRow("cut short") << "cut short" << true;
        QTest::newRow("its salt zeroed") << "salt" << true;
        QTest::newRow("a byte changed in a late frame") << "late frame" << true;
        QTest::newRow("a byte changed in a late frame, no index") << "late frame, no index" << true;
        QTest::newRow("a byte changed in its last frame") << "last frame" << true;
    }

    void damagedLogIsKeptAndReported()
    {
        QFETCH(QString, state);
        QFETCH(bool, damaged);
        XS_LocalBackend::instance()->closeWorld();
        removeKeptCopies();
        // Made once: a world with 80 commits in its log, and the same after the log began anew.
        static WorldFiles at79;
        static WorldFiles at80;
        static WorldFiles earlierPass;
        if (at80.log.isEmpty()) {
            QFile::remove(worldPath());
            {
                KqAppClient client;
            }
            XS_LocalWorld& world = XS_LocalBackend::instance()->world();
            QSqlQuery(world.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            const QString padding(400, QLatin1Char('x'));
            for (int i = 1; i <= 79; ++i)
                QVERIFY(world.setConfig(QStringLiteral("note"), QStringLiteral("note %1 ").arg(i) + padding));
            at79 = WorldFiles::take(QStringLiteral("note 79 ") + padding);
            // The last commit spans several pages.
            const QString last = QStringLiteral("the last note ") + QString(12000, QLatin1Char('y'));
            QVERIFY(world.setConfig(QStringLiteral("note"), last));
            at80 = WorldFiles::take(last);
            QSqlQuery(world.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(RESTART)"));
            QVERIFY(world.setConfig(QStringLiteral("note"), QStringLiteral("after the log began anew")));
            earlierPass = WorldFiles::take(QStringLiteral("after the log began anew"));
            XS_LocalBackend::instance()->closeWorld();
        }
        const qsizetype frame = frameBytes(int(qFromBigEndian<quint32>(at80.log.constData() + 8)));
        const qsizetype frames = (at80.log.size() - kLogHeader) / frame;
        QVERIFY(frames > 80 && at80.log.size() - at79.log.size() > 2 * frame && at80.log.size() > 300000);
        QVERIFY(earlierPass.log.size() == at80.log.size() && earlierPass.log.mid(16, 8) != at80.log.mid(16, 8));

        WorldFiles files = at80;
        const auto changeFrame = [&](qsizetype n) { files.log[kLogHeader + n * frame + 24 + 100] ^= char(0x10); };
        if (state == QLatin1String("no commit")) {
            files.log.chop(frame);
            files.index = at79.index;
            files.note = at79.note;
        } else if (state == QLatin1String("frame cut")) {
            files.log = at79.log + at80.log.mid(at79.log.size(), frame / 2);
            files.index = at79.index;
            files.note = at79.note;
        } else if (state == QLatin1String("earlier pass")) {
            files = earlierPass;
        } else if (state == QLatin1String("cut short")) {
            files.log.truncate(300000);
        } else if (state == QLatin1String("salt")) {
            files.log.replace(16, 8, QByteArray(8, '\0'));
        } else if (state.startsWith(QLatin1String("late frame"))) {
            changeFrame(frames - 8);
            if (state.endsWith(QLatin1String("no index")))
                files.index = QByteArray();
        } else if (state == QLatin1String("last frame")) {
            changeFrame(frames - 1);
        }
        QVERIFY(files.put());

        NoticeReader notice(QStringLiteral("damaged-log-notice"));
        KqAppClient client;
        const QString said = notice.said();
        const QStringList kept = keptCopies();
        if (!damaged) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
            QCOMPARE(kept, QStringList());
            QCOMPARE(XS_LocalBackend::instance()->world().config(QStringLiteral("note")), files.note);
            return;
        }
        // Kept untouched, its log and the log's index with it.
        QCOMPARE(kept.size(), files.index.isEmpty() ? 2 : 3);
        const QString copy = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QVERIFY(KqFileBytes::read(copy) == files.world);
        QVERIFY(KqFileBytes::read(copy + QStringLiteral("-wal")) == files.log);
        QVERIFY(files.index.isEmpty() || KqFileBytes::read(copy + QStringLiteral("-shm")) == files.index);
        QVERIFY2(said.contains(QStringLiteral("本地数据文件已损坏")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(copy)), qPrintable(said));
        QVERIFY2(notice.cut().isEmpty(), qPrintable(notice.cut().join(QLatin1Char('\n'))));
        // Then a fresh world, which serves a sign-in.
        QVERIFY(XS_LocalBackend::instance()->world().config(QStringLiteral("note")).isEmpty());
        QVERIFY(KqUserRoad::signIn(15000));
    }

    // What a sound run leaves in the log when it ends unlooked-for, past its last commit: an import
    // whose batch failed on a full disk, its frames written over in part by the shorter commits that
    // still fitted, then a kill; a kill inside a long transaction whose pages SQLite rewrote in
    // place. Neither loses a commit: the next start opens the world as it was committed, its
    // contacts and messages there, and says nothing of damage.
    void healthyLogIsKept_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("an import on a full disk, then a kill") << "full disk";
        QTest::newRow("a kill inside a long transaction whose pages were rewritten in place") << "long transaction";
    }

    void healthyLogIsKept()
    {
        QFETCH(QString, state);
        XS_LocalBackend::instance()->closeWorld();
        removeKeptCopies();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(worldPath() + QLatin1String(suffix));
        WorldFiles files;
        int contacts = 0;
        int messages = 0;
        {
            const auto client = KqAppClient::signedIn();
            QVERIFY(client);
            XS_LocalWorld& world = XS_LocalBackend::instance()->world();
            QVERIFY(rowsOf("messages") > 0);
            if (state == QLatin1String("full disk")) {
                const XS_ContactImportSP import = XS_ContactFactory::getService()->createImport(QStringLiteral("contacts.csv"), 2000);
                QVERIFY(import);
                QVERIFY(importRows(*import, 0, 50));
                // The disk fills as the log grows by a few pages more.
                KqFullDisk full(QFileInfo(worldPath() + QStringLiteral("-wal")).size() + 64 * 1024);
                QVERIFY(full.isSet());
                QVERIFY(!importRows(*import, 50, 400));
                QVERIFY(importRows(*import, 50, 3));
                contacts = rowsOf("contacts");
                messages = rowsOf("messages");
                files = WorldFiles::take(QString());
            } else {
                // A cache of a few pages: the transaction's pages go into the log before its commit.
                QSqlQuery(world.database()).exec(QStringLiteral("PRAGMA cache_size=10"));
                contacts = rowsOf("contacts");
                messages = rowsOf("messages");
                const QString insert = QStringLiteral("INSERT INTO contacts(owner, groupName, name, address) VALUES ('+375291000001', '导入', :n, :a)");
                world.transaction([&] {
                    for (int i = 0; i < 400; ++i)
                        world.exec(insert, {{QStringLiteral("n"), QStringLiteral("长事务 %1").arg(i)}, {QStringLiteral("a"), QString(900, QLatin1Char('a'))}});
                    // Pages already in the log changed again and written again, in place.
                    world.exec(QStringLiteral("UPDATE contacts SET address = 'b' WHERE name IN ('长事务 0', '长事务 1', '长事务 2')"));
                    for (int i = 400; i < 500; ++i)
                        world.exec(insert, {{QStringLiteral("n"), QStringLiteral("长事务 %1").arg(i)}, {QStringLiteral("a"), QString(900, QLatin1Char('a'))}});
                    files = WorldFiles::take(QString());
                    return false;
                });
                QSqlQuery(world.database()).exec(QStringLiteral("PRAGMA cache_size=-2000"));
            }
            // The log as meant: past its last commit, a frame that does not check out, and more.
            QBuffer log(&files.log);
            QVERIFY(log.open(QIODevice::ReadOnly));
            const XS_LocalWalCheck::Reading reading = XS_LocalWalCheck::read(log);
            QVERIFY(reading.committed > 0 && reading.firstFailing == reading.committed + 1 && reading.frames > reading.firstFailing + 5);
        }
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(files.put());

        NoticeReader notice(QStringLiteral("healthy-log-notice"));
        KqAppClient client;
        QVERIFY2(notice.said().isEmpty(), qPrintable(notice.said()));
        QCOMPARE(keptCopies(), QStringList());
        QVERIFY(XS_LocalBackend::instance()->isReady());
        QCOMPARE(rowsOf("contacts"), contacts);
        QCOMPARE(rowsOf("messages"), messages);
        if (state == QLatin1String("full disk"))
            QCOMPARE(XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT COUNT(*) FROM contacts WHERE name LIKE '导入的联系人 %'")).toInt(), 53);
        QVERIFY(KqUserRoad::signIn(15000));
    }

    // A world this version cannot use (one of a newer version, another program's database) is told
    // for what it is, naming the file, and left as it is; the client ends.
    void unusableWorldIsToldAndLeftAsItIs_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("made by a newer version") << true;
        QTest::newRow("another program's database") << false;
    }

    void unusableWorldIsToldAndLeftAsItIs()
    {
        QFETCH(bool, newer);
        XS_LocalBackend::instance()->closeWorld();
        removeKeptCopies();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(worldPath() + QLatin1String(suffix));
        if (newer) {
            {
                KqAppClient client;
            }
            QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE meta SET value = '999' WHERE key = 'schemaVersion'")));
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
            db.setDatabaseName(worldPath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("another program"));
        XS_LocalBackend::instance()->closeWorld();
        const QByteArray before = KqFileBytes::read(worldPath());
        QVERIFY(!before.isEmpty());

        NoticeReader notice(QString::fromLatin1(newer ? "newer-world-notice" : "other-database-notice"));
        {
            KqAppClient client;
            QVERIFY(!XS_LocalBackend::instance()->isReady());
        }
        const QString said = notice.said();
        QVERIFY2(said.contains(newer ? QStringLiteral("由较新版本的客户端创建") : QStringLiteral("不是本客户端的数据文件")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(worldPath())), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("文件未做任何改动")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("无法连接服务器")), qPrintable(said));
        QVERIFY2(notice.cut().isEmpty(), qPrintable(notice.cut().join(QLatin1Char('\n'))));
        // As it was: not set aside, not seeded over.
        QCOMPARE(keptCopies(), QStringList());
        QCOMPARE(KqFileBytes::read(worldPath()), before);
        QFile::remove(worldPath());
    }

    // Something at the name of the world's log or index that is no file (a pipe, a folder) is no
    // log SQLite could use, nor one the world's data could be in: the start neither waits on it nor
    // loses the world; it is moved aside as it is, the user told where, and the world opens.
    void noFileBesideTheWorldIsMovedAside_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe at the log's name") << "-wal" << true;
        QTest::newRow("a pipe at the index's name") << "-shm" << true;
        QTest::newRow("a folder at the log's name") << "-wal" << false;
    }

    void noFileBesideTheWorldIsMovedAside()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, pipe);
        XS_LocalBackend::instance()->closeWorld();
        removeKeptCopies();
        {
            KqAppClient client;
        }
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("lastChange"), QStringLiteral("the user's")));
        XS_LocalBackend::instance()->closeWorld();
        const QString stray = worldPath() + suffix;
        QFile::remove(stray);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(stray).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(stray + QStringLiteral("/inside")));

        NoticeReader notice(QStringLiteral("stray-log-notice"));
        KqAppClient client;
        const QString said = notice.said();
        QVERIFY(XS_LocalBackend::instance()->isReady());
        QCOMPARE(XS_LocalBackend::instance()->world().config(QStringLiteral("lastChange")), QStringLiteral("the user's"));
        // Kept as it was, named as what is kept aside is.
        const QStringList kept = QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*")}, QDir::AllEntries | QDir::System);
        QCOMPARE(kept.size(), 1);
        const QString keptAs = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QVERIFY2(keptAs.endsWith(QStringLiteral(".sqlite") + suffix), qPrintable(keptAs));
        QCOMPARE(QFileInfo(keptAs).isDir(), !pipe);
        QVERIFY(pipe || QFileInfo::exists(keptAs + QStringLiteral("/inside")));
        QVERIFY2(said.contains(QStringLiteral("不是文件")) && said.contains(QDir::toNativeSeparators(keptAs)), qPrintable(said));
        QVERIFY2(notice.cut().isEmpty(), qPrintable(notice.cut().join(QLatin1Char('\n'))));
        QVERIFY(KqUserRoad::signIn(15000));
        if (!pipe)
            QDir(keptAs).removeRecursively();
        else
            QFile::remove(keptAs);
    }

    // The settings key cut short: the key file is kept aside untouched, the user is told where and
    // which remembered values could not be read, and a new key serves from then on; the replies
    // the old key sealed are no longer offered, not even as an empty row.
    // The world's key of remembered passwords cut short, or a folder at its name: kept aside
    // untouched, the user told where and which accounts' remembered passwords it leaves
    // unreadable; those are no longer offered but kept as they were, and the next one remembered
    // makes a new key.
    void damagedWorldKeyIsKeptAndReported_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("cut short") << false;
        QTest::newRow("a folder") << true;
    }

    void damagedWorldKeyIsKeptAndReported()
    {
        QFETCH(bool, folder);
        removeKeptCopies();
        for (const QString& name : QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(getAppDataDirPath() + QLatin1Char('/') + name).removeRecursively();
        const QString account = QStringLiteral("+375291000003");
        const QString keyPath = getAppDataDirPath() + QStringLiteral("/simworld.key");
        {
            KqAppClient client;
        }
        // A password remembered on this device, as "记住密码" keeps it.
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const QString sealed = KQ_Platform_SecretBox::fromKeyFile(keyPath, true).seal(QStringLiteral("demo1234"));
        QVERIFY(!sealed.isEmpty());
        QVERIFY(world.exec(QStringLiteral("INSERT INTO saved_users(account, password, extra, position) VALUES (:a, :p, '', 99) "
                                          "ON CONFLICT(account) DO UPDATE SET password = excluded.password"),
                           {{QStringLiteral("a"), account}, {QStringLiteral("p"), sealed}}));
        XS_LocalBackend::instance()->closeWorld();
        const QByteArray damagedKey = KqFileBytes::read(keyPath).left(10);
        QCOMPARE(damagedKey.size(), 10);
        if (folder) {
            QVERIFY(QFile::remove(keyPath));
            QVERIFY(QDir().mkpath(keyPath));
            QVERIFY(KqFileBytes::write(keyPath + QStringLiteral("/inside"), damagedKey));
        } else {
            QVERIFY(KqFileBytes::write(keyPath, damagedKey));
        }

        NoticeReader notice(QStringLiteral("damaged-world-key-notice"));
        KqAppClient client;
        const QString said = notice.said();
        const QStringList kept = QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*.key")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(kept.size(), 1);
        const QString copy = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QCOMPARE(KqFileBytes::read(folder ? copy + QStringLiteral("/inside") : copy), damagedKey);
        for (const QString& part : {QStringLiteral("记住密码的密钥文件已损坏"), QDir::toNativeSeparators(copy), account})
            QVERIFY2(said.contains(part), qPrintable(said));
        QVERIFY2(notice.cut().isEmpty(), qPrintable(notice.cut().join(QLatin1Char('\n'))));
        // No longer offered, but kept; the next password remembered is sealed with a new key.
        QCOMPARE(XS_LoginFactory::getService()->getSavedUser(account), QString());
        QCOMPARE(XS_LocalBackend::instance()->world().scalar(QStringLiteral("SELECT password FROM saved_users WHERE account = :a"),
                                                            {{QStringLiteral("a"), account}}).toString(),
                 sealed);
        QVERIFY(!QFileInfo::exists(keyPath));
        const QString resealed = KQ_Platform_SecretBox::fromKeyFile(keyPath, true).seal(QStringLiteral("demo1234"));
        QCOMPARE(QFileInfo(keyPath).size(), 32);
        QCOMPARE(KQ_Platform_SecretBox::fromKeyFile(keyPath, false).open(resealed), QStringLiteral("demo1234"));
    }

    void damagedSettingsKeyIsKeptAndReported_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("cut short") << "cut";
        // A folder made at the key's name: it could not be replaced, and is the user's.
        QTest::newRow("a folder") << "folder";
        // A link to a key cut short elsewhere: kept aside as the link it is, what it points to left.
        QTest::newRow("a link to a key cut short") << "link";
    }

    void damagedSettingsKeyIsKeptAndReported()
    {
        QFETCH(QString, planted);
        const bool folder = planted == QLatin1String("folder");
        removeKeptCopies();
        for (const QString& name : QDir(getAppDataDirPath()).entryList({QStringLiteral("settings-damaged-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(getAppDataDirPath() + QLatin1Char('/') + name).removeRecursively();
        const QString account = QStringLiteral("+375291000001");
        {
            QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
            setting->setCurrentUser(account);
            setting->setCustomReplyList({QStringLiteral("在开会"), QStringLiteral("稍后回复")});
            setting->setPassword(QStringLiteral("demo1234"));
            // Written out as the next account's file is opened.
            setting->setCurrentUser(QStringLiteral("+375291000002"));
        }
        const QString keyPath = KQ_Common_SettingsKey::keyFilePath();
        QCOMPARE(KqFileBytes::read(keyPath).size(), 32);
        const QByteArray damagedKey = KqFileBytes::read(keyPath).left(10);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("other.key"));
        if (folder) {
            QVERIFY(QFile::remove(keyPath));
            QVERIFY(QDir().mkpath(keyPath));
            QVERIFY(KqFileBytes::write(keyPath + QStringLiteral("/inside"), damagedKey));
        } else if (planted == QLatin1String("link")) {
            QVERIFY(KqFileBytes::write(outside, damagedKey));
            QVERIFY(QFile::remove(keyPath));
            QVERIFY(QFile::link(outside, keyPath));
        } else {
            QVERIFY(KqFileBytes::write(keyPath, damagedKey));
        }

        NoticeReader notice(QStringLiteral("damaged-key-notice"));
        KqAppClient client;
        const QString said = notice.said();
        const QStringList kept = QDir(getAppDataDirPath()).entryList({QStringLiteral("settings-damaged-*")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(kept.size(), 1);
        const QString copy = getAppDataDirPath() + QLatin1Char('/') + kept.at(0);
        QVERIFY2(copy.endsWith(QLatin1String(".key")), qPrintable(copy));
        if (planted == QLatin1String("link"))
            QCOMPARE(QFileInfo(copy).symLinkTarget(), outside);
        else
            QCOMPARE(KqFileBytes::read(folder ? copy + QStringLiteral("/inside") : copy), damagedKey);
        QVERIFY2(said.contains(QStringLiteral("设置密钥文件已损坏")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(copy)), qPrintable(said));
        for (const QString& lost : {account, QStringLiteral("快捷回复"), QStringLiteral("记住的密码")})
            QVERIFY2(said.contains(lost), qPrintable(said));
        QVERIFY2(notice.cut().isEmpty(), qPrintable(notice.cut().join(QLatin1Char('\n'))));

        QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setCurrentUser(account);
        QCOMPARE(setting->getCustomReplyList(), QStringList());
        setting->setCustomReplyList({QStringLiteral("马上到")});
        QCOMPARE(KqFileBytes::read(keyPath).size(), 32);
        QCOMPARE(setting->getCustomReplyList(), QStringList{QStringLiteral("马上到")});
        QCOMPARE(QDir(getAppDataDirPath()).entryList({QStringLiteral("settings-damaged-*")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), kept);
        QCOMPARE(QFileInfo(outside).exists(), planted == QLatin1String("link"));
    }
};

KQ_TEST_MAIN(TestAppDamagedWorld)
#include "tst_kq_app_damagedworld_xcb.moc"
