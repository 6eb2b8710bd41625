// A file written at a place the user chose: what stands at the name and on the way decides
// whether it is written and why not (judged alike before the write), the user's own links are
// followed and stay, another user's are never followed; the file is whole at its name or not
// there, also on a full disk or when the writer is killed; and names changed between the check
// and the write change nothing of that.
#include "kq_fulldisk.h"
#include "kq_plainuser.h"
#include "kq_platform_chosenfile.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Failure = KQ_Platform_ChosenFile::Failure;
using Folders = KQ_Platform_ChosenFile::Folders;

const QByteArray Written("the bytes the user saves\n");
const QByteArray Mine("the user's own file\n");

int modeOf(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool make(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The hook set for one test, taken away at its end.
struct Hooked
{
    explicit Hooked(KQ_Platform_ChosenFile::StepHook hook) { KQ_Platform_ChosenFile::setStepHook(std::move(hook)); }
    ~Hooked() { KQ_Platform_ChosenFile::setStepHook({}); }
};

} // namespace

class TestChosenFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<KqSharedFolder> m_shared;
    QString m_mine;       // the user's private folder (0700)
    QString m_victim;     // a file in it

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(KqTest::tempRoot() + QStringLiteral("/chosen-XXXXXX"));
        m_shared = std::make_unique<KqSharedFolder>(m_root->path());
        m_mine = m_root->filePath(QStringLiteral("mine"));
        m_victim = m_mine + QStringLiteral("/victim.txt");
        QVERIFY(QDir().mkpath(m_mine + QStringLiteral("/docs")) && QDir().mkpath(m_root->filePath(QStringLiteral("elsewhere"))));
        QVERIFY(::chmod(QFile::encodeName(m_mine).constData(), 0700) == 0);
        QVERIFY(make(m_victim, Mine));
    }

    // What stands at the name or on the way: written there, or why not, as judge() says
    // beforehand; the user's links stay links, nothing of another user's is touched, nothing is
    // left under another name.
    void whatStandsThere_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("judged");   // judge() beforehand; it makes no folder
        const auto row = [](const char* name, const char* at, Failure failure, Failure judged) {
            QTest::newRow(name) << QString::fromLatin1(at) << int(failure) << int(judged);
        };
        row("nothing there", "nothing", Failure::None, Failure::None);
        row("the user's own file", "own file", Failure::None, Failure::None);
        row("the user's own link to his file", "own link", Failure::None, Failure::None);
        row("the user's own link to nothing yet", "own link to nothing", Failure::None, Failure::None);
        row("the user's own link to a folder on the way", "own folder link", Failure::None, Failure::None);
        row("the user's own link, relative, up and across", "relative link", Failure::None, Failure::None);
        row("another user's link, in a sticky folder", "others link sticky", Failure::OthersOwn, Failure::OthersOwn);
        row("another user's link, in a folder without the sticky bit", "others link open", Failure::OthersOwn, Failure::OthersOwn);
        row("another user's file", "others file", Failure::OthersOwn, Failure::OthersOwn);
        row("the user's own link to another user's file", "own link to others", Failure::OthersOwn, Failure::OthersOwn);
        row("a folder on the way another user's link", "others folder link", Failure::OthersOwn, Failure::OthersOwn);
        row("links that loop", "loop", Failure::InvalidName, Failure::InvalidName);
        row("a folder", "folder", Failure::InvalidName, Failure::InvalidName);
        row("a pipe", "pipe", Failure::InvalidName, Failure::InvalidName);
        row("a folder not there", "no folder", Failure::NoFolder, Failure::NoFolder);
        row("a folder not there, folders made", "folders made", Failure::None, Failure::NoFolder);
        row("a file where a folder is on the way", "file on the way", Failure::NoFolder, Failure::NoFolder);
        row("a name too long", "long name", Failure::NameTooLong, Failure::NameTooLong);
        row("a read-only folder", "read-only", Failure::NotWritable, Failure::NotWritable);
    }
    void whatStandsThere()
    {
        QFETCH(QString, at);
        QFETCH(int, failure);
        QFETCH(int, judged);
        KqSharedFolder& shared = *m_shared;
        if (at.contains(QLatin1String("others")) && !shared.isSet())
            QSKIP("no file can be given to another user here");
        const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
        QString path = m_mine + QStringLiteral("/out.csv");
        QString lands = path;   // where the bytes are to be found when written
        Folders folders = Folders::MustExist;
        if (at == QLatin1String("own file")) {
            QVERIFY(make(path, Mine));
        } else if (at == QLatin1String("own link") || at == QLatin1String("own link to nothing")) {
            lands = elsewhere + QStringLiteral("/real.csv");
            if (at == QLatin1String("own link"))
                QVERIFY(make(lands, Mine) && ::chmod(QFile::encodeName(lands).constData(), 0644) == 0);
            QVERIFY(QFile::link(lands, path));
        } else if (at == QLatin1String("own folder link")) {
            QVERIFY(QFile::link(m_mine + QStringLiteral("/docs"), m_mine + QStringLiteral("/short")));
            path = m_mine + QStringLiteral("/short/out.csv");
            lands = m_mine + QStringLiteral("/docs/out.csv");
        } else if (at == QLatin1String("relative link")) {
            QVERIFY(QDir().mkpath(m_mine + QStringLiteral("/a")));
            path = m_mine + QStringLiteral("/a/up.csv");
            lands = m_mine + QStringLiteral("/docs/out.csv");
            QCOMPARE(::symlink("../short/../docs/./out.csv", QFile::encodeName(path).constData()), 0);
            QVERIFY(QFile::link(m_mine + QStringLiteral("/docs"), m_mine + QStringLiteral("/short")));
        } else if (at == QLatin1String("others link sticky")) {
            path = shared.filePath(QStringLiteral("contacts.csv"));
            QVERIFY(shared.plantLinkAt(path, m_mine + QStringLiteral("/loot.csv")));
        } else if (at == QLatin1String("others link open")) {
            path = shared.open() + QStringLiteral("/contacts.csv");
            QVERIFY(shared.plantLinkAt(path, m_victim));
        } else if (at == QLatin1String("others file")) {
            QVERIFY(shared.plantFile(QStringLiteral("contacts.csv"), 0666));
            path = shared.filePath(QStringLiteral("contacts.csv"));
        } else if (at == QLatin1String("own link to others")) {
            QVERIFY(QFile::link(shared.bashrc(), path));
        } else if (at == QLatin1String("others folder link")) {
            QVERIFY(shared.plantFolderLink(QStringLiteral("home")));
            path = shared.filePath(QStringLiteral("home/inbox/out.csv"));
        } else if (at == QLatin1String("loop")) {
            QVERIFY(QFile::link(m_mine + QStringLiteral("/other.csv"), path) && QFile::link(path, m_mine + QStringLiteral("/other.csv")));
        } else if (at == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (at == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (at == QLatin1String("no folder") || at == QLatin1String("folders made")) {
            path = m_mine + QStringLiteral("/new/deeper/out.csv");
            lands = path;
            if (at == QLatin1String("folders made"))
                folders = Folders::Made;
        } else if (at == QLatin1String("file on the way")) {
            path = m_victim + QStringLiteral("/out.csv");
        } else if (at == QLatin1String("long name")) {
            path = m_mine + QLatin1Char('/') + QString(256, QLatin1Char('n'));
        }
        const QStringList before = entries(m_mine);
        const QStringList sharedBefore = shared.entries();
        const QString linkTarget = QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : QString();

        bool written = false;
        KQ_Platform_ChosenFile::Judgement judgement;
        Failure why = Failure::Other;
        {
            if (at == QLatin1String("read-only"))
                QVERIFY(::chmod(QFile::encodeName(m_mine).constData(), 0500) == 0);
            KqPlainUser user;
            QVERIFY(user.isSet());
            judgement = KQ_Platform_ChosenFile::judge(path);
            if (Failure(failure) != Failure::None)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" is not written: ")));
            written = KQ_Platform_ChosenFile::writeWhole(path, Written, &why, folders);
        }
        QVERIFY(::chmod(QFile::encodeName(m_mine).constData(), 0700) == 0);
        QCOMPARE(int(judgement.failure), judged);
        QCOMPARE(int(why), failure);
        QCOMPARE(written, Failure(failure) == Failure::None);
        QCOMPARE(shared.victimChanged(), QString());
        QCOMPARE(read(m_victim), Mine);
        // A link stays the link it was.
        if (!linkTarget.isEmpty())
            QCOMPARE(QFileInfo(path).symLinkTarget(), linkTarget);
        if (written) {
            QCOMPARE(read(lands), Written);
            QCOMPARE(modeOf(lands), 0600);
            QCOMPARE(entries(QFileInfo(lands).path()).filter(QStringLiteral(".kq-")), QStringList());
            if (at == QLatin1String("folders made")) {
                QCOMPARE(modeOf(m_mine + QStringLiteral("/new")), 0700);
                QCOMPARE(modeOf(m_mine + QStringLiteral("/new/deeper")), 0700);
            }
            if (lands == path && judgement.failure == Failure::None)
                QCOMPARE(judgement.target, QFileInfo(lands).canonicalFilePath());
            return;
        }
        // Nothing at all written: the folder as it was, nothing where a link of another user's
        // pointed, nothing made.
        QCOMPARE(entries(m_mine), before);
        QCOMPARE(shared.entries(), sharedBefore);
        QVERIFY(!QFileInfo::exists(m_mine + QStringLiteral("/loot.csv")));
        QVERIFY(!QFileInfo::exists(m_mine + QStringLiteral("/new")));
        QCOMPARE(entries(shared.inbox()), QStringList());
    }

    // The disk takes a part of the bytes, or none: what was at the name stays, and nothing is left
    // beside it; the failure is a full disk. Written in parts, as a long export is.
    void fullDisk_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("before");
        QTest::newRow("a part fits, a file there") << qint64(64 * 1024) << true;
        QTest::newRow("a part fits, a new name") << qint64(64 * 1024) << false;
        QTest::newRow("nothing fits") << qint64(1) << false;
    }
    void fullDisk()
    {
        QFETCH(qint64, room);
        QFETCH(bool, before);
        const QString path = m_mine + QStringLiteral("/export.csv");
        if (before)
            QVERIFY(make(path, Mine));
        const QStringList was = entries(m_mine);
        const QByteArray slice(16 * 1024, 'x');
        KQ_Platform_ChosenFile file(path);
        bool written = file.open();
        {
            KqFullDisk disk(room);
            QVERIFY(disk.isSet());
            for (int i = 0; written && i < 16; ++i)
                written = file.write(slice);
            written = written && file.commit();
        }
        QVERIFY(!written);
        QCOMPARE(file.failure(), Failure::NoSpace);
        QCOMPARE(read(path), before ? Mine : QByteArray("<none>"));
        QCOMPARE(entries(m_mine), was);
    }

    // The writer is killed halfway, or goes uncommitted: what was at the name stays as it was, and
    // nothing is left under any name.
    void killedOrUncommitted_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("before");
        QTest::newRow("killed, a new name") << true << false;
        QTest::newRow("killed, the user's file there") << true << true;
        QTest::newRow("not committed, the user's file there") << false << true;
    }
    void killedOrUncommitted()
    {
        QFETCH(bool, killed);
        QFETCH(bool, before);
        const QString path = m_mine + QStringLiteral("/export.csv");
        if (before)
            QVERIFY(make(path, Mine));
        const QStringList was = entries(m_mine);
        if (!killed) {
            KQ_Platform_ChosenFile file(path);
            QVERIFY(file.open() && file.write(Written));
        } else {
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            const pid_t child = ::fork();
            if (child == 0) {
                // Halfway: the file made and written to, not committed.
                KQ_Platform_ChosenFile file(path);
                const char done = file.open() && file.write(Written) ? 'y' : 'n';
                if (::write(ready[1], &done, 1) != 1)
                    ::_exit(1);
                ::pause();
                ::_exit(0);
            }
            QVERIFY(child > 0);
            char done = 0;
            QCOMPARE(::read(ready[0], &done, 1), ssize_t(1));
            QCOMPARE(done, 'y');
            QCOMPARE(::kill(child, SIGKILL), 0);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            ::close(ready[0]);
            ::close(ready[1]);
        }
        QCOMPARE(entries(m_mine), was);
        QCOMPARE(read(path), before ? Mine : QByteArray("<none>"));
    }

    // The names change between a step of the write and the next (another user racing it, made
    // certain here): nothing is written where they lead, the folder found is the folder written
    // in, and what stands at the name at the last step is judged as it stands.
    void namesChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("failure");
        QTest::newRow("another user's link at the name, after it was judged free") << "others link" << int(Failure::OthersOwn);
        QTest::newRow("a folder on the way swapped for another user's link to the user's folder") << "folder swapped" << int(Failure::None);
        QTest::newRow("a file of the user's at the name, after it was judged free") << "own file" << int(Failure::Other);
        QTest::newRow("the user's file at the name gone meanwhile") << "own file gone" << int(Failure::None);
    }
    void namesChangedMeanwhile()
    {
        QFETCH(QString, change);
        QFETCH(int, failure);
        KqSharedFolder& shared = *m_shared;
        if (!shared.isSet())
            QSKIP("no file can be given to another user here");
        // Their folder without the sticky bit, with a folder in it the user may write in.
        const QString sub = shared.open() + QStringLiteral("/sub");
        QVERIFY(QDir().mkpath(sub) && ::chmod(QFile::encodeName(sub).constData(), 0777) == 0
                && ::lchown(QFile::encodeName(sub).constData(), KqSharedFolder::Other, KqSharedFolder::Other) == 0);
        const QString swap = shared.open() + QStringLiteral("/swap");
        QVERIFY(shared.plantLinkAt(swap, m_mine));
        const QString path = sub + QStringLiteral("/victim.txt");
        if (change == QLatin1String("own file gone"))
            QVERIFY(make(path, Mine));
        const QStringList mine = entries(m_mine);
        const auto hook = [&](KQ_Platform_ChosenFile::Step step, const QString&) {
            if (change == QLatin1String("folder swapped") && step == KQ_Platform_ChosenFile::Step::FolderResolved)
                QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(sub).constData(), AT_FDCWD, QFile::encodeName(swap).constData(), RENAME_EXCHANGE), 0);
            if (step != KQ_Platform_ChosenFile::Step::NameJudged)
                return;
            if (change == QLatin1String("others link"))
                QVERIFY(shared.plantLinkAt(path, m_victim));
            if (change == QLatin1String("own file"))
                QVERIFY(make(path, Mine));
            if (change == QLatin1String("own file gone"))
                QVERIFY(QFile::remove(path));
        };
        Failure why = Failure::Other;
        bool written = false;
        {
            const Hooked hooked(hook);
            KqPlainUser user;
            QVERIFY(user.isSet());
            if (Failure(failure) != Failure::None)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" is not written: ")));
            written = KQ_Platform_ChosenFile::writeWhole(path, Written, &why);
        }
        QCOMPARE(int(why), failure);
        QCOMPARE(written, Failure(failure) == Failure::None);
        // The user's folder as it was, its file too.
        QCOMPARE(entries(m_mine), mine);
        QCOMPARE(read(m_victim), Mine);
        if (change == QLatin1String("folder swapped")) {
            // In the folder that stood at the name when it was looked up, now under the other one.
            QVERIFY(QFileInfo(sub).isSymLink());
            QCOMPARE(read(swap + QStringLiteral("/victim.txt")), Written);
        } else if (change != QLatin1String("others link")) {
            QCOMPARE(read(path), written ? Written : Mine);
        }
        QCOMPARE(entries(QFileInfo(path).path()).filter(QStringLiteral(".kq-")), QStringList());
    }
};

KQ_QTEST_GUILESS_MAIN(TestChosenFile)
#include "tst_kq_platform_chosenfile.moc"
