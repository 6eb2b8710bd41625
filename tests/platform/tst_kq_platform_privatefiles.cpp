// Folders and files of the user's data under umask 000: the folders made are 0700 (those already
// there keep their mode), the files made or written 0600, also a save file's new content, and a
// file made looser is tightened without following a link to elsewhere; no write, whichever way,
// goes through a link at the file's name. A file written whole is written whole or not at all,
// also when the disk takes only a part of it.
#include "kq_fulldisk.h"
#include "kq_platform_privatefiles.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_umask = ::umask(0); }
    void cleanupTestCase() { ::umask(m_umask); }

    void foldersAndFilesWhateverTheUmask()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString deep = dir.filePath(QStringLiteral("Userconf/+375291000001/record"));
        QVERIFY(KQ_Platform_PrivateFiles::makeDir(deep));
        QVERIFY(KQ_Platform_PrivateFiles::makeDir(deep));   // there already
        for (const QString& folder : {dir.filePath(QStringLiteral("Userconf")), dir.filePath(QStringLiteral("Userconf/+375291000001")), deep})
            QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(dir.path()), 0705);   // not made here: left as it was

        QFile log(dir.filePath(QStringLiteral("appui.log")));
        QVERIFY(KQ_Platform_PrivateFiles::open(log, QIODevice::WriteOnly | QIODevice::Append));
        log.close();
        QCOMPARE(modeOf(log.fileName()), 0600);

        // A log found readable by others (0644, 0666): written to, it is the user's alone, and
        // what it held stays.
        for (const mode_t found : {mode_t(0644), mode_t(0666)}) {
            QVERIFY(::chmod(QFile::encodeName(log.fileName()).constData(), found) == 0);
            QVERIFY(KQ_Platform_PrivateFiles::open(log, QIODevice::WriteOnly | QIODevice::Append));
            log.write("line\n");
            log.close();
            QCOMPARE(modeOf(log.fileName()), 0600);
        }
        QCOMPARE(QFileInfo(log.fileName()).size(), qint64(10));
        // Only read, it is left as it is.
        QVERIFY(::chmod(QFile::encodeName(log.fileName()).constData(), 0644) == 0);
        QVERIFY(KQ_Platform_PrivateFiles::open(log, QIODevice::ReadOnly));
        log.close();
        QCOMPARE(modeOf(log.fileName()), 0644);

        // A log name planted as a link to another file of the user's: not written through.
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QFile other(victim);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("kept\n");
        other.close();
        QFile planted(dir.filePath(QStringLiteral("trelvane.log")));
        QVERIFY(QFile::link(victim, planted.fileName()));
        QVERIFY(KQ_Platform_PrivateFiles::open(planted, QIODevice::WriteOnly | QIODevice::Append));
        planted.write("a log line\n");
        planted.close();
        QVERIFY(!QFileInfo(planted.fileName()).isSymLink());
        QCOMPARE(modeOf(planted.fileName()), 0600);
        QCOMPARE(other.open(QIODevice::ReadOnly) ? other.readAll() : QByteArray(), QByteArray("kept\n"));
        other.close();

        QSaveFile received(deep + QStringLiteral("/minutes.txt"));
        QVERIFY(KQ_Platform_PrivateFiles::open(received, QIODevice::WriteOnly));
        received.write("会议纪要");
        QVERIFY(received.commit());
        QCOMPARE(modeOf(received.fileName()), 0600);

        // A file another program made 0666, and a link to one: the file is tightened, the link's
        // target is not touched.
        const QString loose = dir.filePath(QStringLiteral("loose"));
        QFile make(loose);
        QVERIFY(make.open(QIODevice::WriteOnly));
        make.close();
        QCOMPARE(modeOf(loose), 0666);
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(loose, link));
        KQ_Platform_PrivateFiles::restrict(link);
        QCOMPARE(modeOf(loose), 0666);
        KQ_Platform_PrivateFiles::restrict(loose);
        QCOMPARE(modeOf(loose), 0600);
    }

    // Whichever way a file is written (opened, a save file, a picture), a link at its name is
    // replaced by a file of the user's own, and the file it pointed to keeps content and mode.
    void noWriteFollowsALink_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("opened for appending") << "file";
        QTest::newRow("a save file") << "save file";
        QTest::newRow("a picture") << "picture";
    }

    void noWriteFollowsALink()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        {
            QFile other(victim);
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("kept\n") == 5);
        }
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
        const QString name = dir.filePath(QStringLiteral("written"));
        QVERIFY(QFile::link(victim, name));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was a link; it is replaced")));
        if (way == QLatin1String("file")) {
            QFile file(name);
            QVERIFY(KQ_Platform_PrivateFiles::open(file, QIODevice::WriteOnly | QIODevice::Append));
            file.write("new\n");
        } else if (way == QLatin1String("save file")) {
            QSaveFile file(name);
            QVERIFY(KQ_Platform_PrivateFiles::open(file, QIODevice::WriteOnly));
            file.write("new\n");
            QVERIFY(file.commit());
        } else {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(KQ_Platform_PrivateFiles::saveImage(picture, name, "PNG"));
            QCOMPARE(QImage(name).pixelColor(1, 1), QColor(Qt::red));
        }
        QVERIFY(!QFileInfo(name).isSymLink());
        QCOMPARE(modeOf(name), 0600);
        QVERIFY(QFileInfo(name).size() > 0);
        QFile other(victim);
        QCOMPARE(other.open(QIODevice::ReadOnly) ? other.readAll() : QByteArray(), QByteArray("kept\n"));
        QCOMPARE(modeOf(victim), 0644);
    }

    // A folder of the data folder's own: a link at its name, or at a folder on the way to it, gives
    // way to a folder of its own, what it pointed to untouched; a file there is left as it is and
    // no folder made; a path outside the root is refused.
    void ownFolderIsNeverALink_data()
    {
        QTest::addColumn<QString>("planted");   // at "a" of root/a/b
        QTest::newRow("nothing there") << "";
        QTest::newRow("a link to a folder elsewhere") << "link";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("a file") << "file";
        QTest::newRow("a folder already") << "folder";
    }

    void ownFolderIsNeverALink()
    {
        QFETCH(QString, planted);
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        const QString a = root.filePath(QStringLiteral("a"));
        if (planted == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(elsewhere.filePath(QStringLiteral("b"))));
            QVERIFY(QFile::link(elsewhere.path(), a));
        } else if (planted == QLatin1String("dangling")) {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), a));
        } else if (planted == QLatin1String("file")) {
            QFile file(a);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(a));
            QFile file(a + QStringLiteral("/kept.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        }
        if (planted == QLatin1String("link") || planted == QLatin1String("dangling"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was a link; a folder of its own")));
        const QString b = a + QStringLiteral("/b");
        if (planted == QLatin1String("file")) {
            QVERIFY(!KQ_Platform_PrivateFiles::makeDirIn(root.path(), b));
            QFile file(a);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("mine"));
            return;
        }
        QVERIFY(KQ_Platform_PrivateFiles::makeDirIn(root.path(), b));
        for (const QString& folder : {a, b}) {
            QVERIFY2(!QFileInfo(folder).isSymLink() && QFileInfo(folder).isDir(), qPrintable(folder));
        }
        QCOMPARE(modeOf(b), 0700);
        QCOMPARE(QDir(elsewhere.filePath(QStringLiteral("b"))).exists(), planted == QLatin1String("link"));
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("gone"))));
        if (planted == QLatin1String("folder"))
            QVERIFY(QFile::exists(a + QStringLiteral("/kept.txt")));
        QVERIFY(!KQ_Platform_PrivateFiles::makeDirIn(root.filePath(QStringLiteral("a/b")), elsewhere.filePath(QStringLiteral("c"))));
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("c"))));
    }

    // The disk takes a part of the data, none of it, or all: what was at the name stays unless
    // the new data is there whole, and nothing half-written is left beside it.
    void writtenWholeOrNotAtAll_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("written");
        QTest::newRow("a part fits, a file there") << qint64(64 * 1024) << true << false;
        QTest::newRow("a part fits, a new name") << qint64(64 * 1024) << false << false;
        QTest::newRow("nothing fits") << qint64(1) << false << false;
        QTest::newRow("all of it fits, a file there") << qint64(4 * 1024 * 1024) << true << true;
    }
    void writtenWholeOrNotAtAll()
    {
        QFETCH(qint64, room);
        QFETCH(bool, before);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("received.bin"));
        const QByteArray old("the file that was there\n");
        if (before) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QByteArray data(1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7);
        bool ok = false;
        {
            KqFullDisk disk{rlim_t(room)};
            QVERIFY(disk.isSet());
            ok = KQ_Platform_PrivateFiles::writeWhole(path, data);
        }
        QCOMPARE(ok, written);
        QFile file(path);
        const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
        QCOMPARE(now, written ? data : before ? old : QByteArray("<none>"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (written || before ? QStringList{QStringLiteral("received.bin")} : QStringList()));
    }

private:
    mode_t m_umask = 022;
};

KQ_QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_kq_platform_privatefiles.moc"
