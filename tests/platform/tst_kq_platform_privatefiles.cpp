// Folders and files of the user's data under umask 000: the folders made are 0700 (those already
// there keep their mode), the files made or written 0600, also a save file's new content, and a
// file made looser is tightened without following a link to elsewhere. A link of the user's at a
// file's or a folder's name is written through and stays; what a link cannot mean fails and
// leaves everything as it was. A file written whole is written whole or not at all, also when the
// disk takes only a part of it.
#include "kq_fulldisk.h"
#include "kq_platform_privatefiles.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"

#include <QBuffer>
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
#include <unistd.h>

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

        // A log the user keeps elsewhere, linked at its name: appended to there, the link kept.
        const QString elsewhere = dir.filePath(QStringLiteral("kept.log"));
        QFile other(elsewhere);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("kept\n");
        other.close();
        QFile linked(dir.filePath(QStringLiteral("trelvane.log")));
        QVERIFY(QFile::link(elsewhere, linked.fileName()));
        QVERIFY(KQ_Platform_PrivateFiles::open(linked, QIODevice::WriteOnly | QIODevice::Append));
        linked.write("a log line\n");
        linked.close();
        QVERIFY(QFileInfo(linked.fileName()).isSymLink());
        QCOMPARE(other.open(QIODevice::ReadOnly) ? other.readAll() : QByteArray(), QByteArray("kept\na log line\n"));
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

    // Whichever way a file is written (opened, a save file, a picture), a link of the user's at
    // its name stays, and the write lands where it leads: a file there gets the new content and
    // is the user's alone (0600), one it points to that is not there yet is made in its folder.
    // What a link cannot mean fails, says why, and leaves the link and what it points to as they
    // were: a folder that is not there, a folder where the file goes, a loop, a link of another
    // user's.
    void writesGoThroughALink_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("link");
        for (const char* way : {"file", "save file", "picture"})
            for (const char* link : {"to a file", "relative, to a file", "to a link to a file", "to nothing, in a folder", "to nothing, in no folder",
                                     "to a folder", "in a loop", "another user's"})
                QTest::addRow("%s, %s", way, link) << QString::fromLatin1(way) << QString::fromLatin1(link);
    }

    void writesGoThroughALink()
    {
        QFETCH(QString, way);
        QFETCH(QString, link);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString name = dir.filePath(QStringLiteral("written"));
        QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        const QByteArray old = "kept\n";
        bool lands = true;
        const bool toFile = link.endsWith(QLatin1String("to a file")) || link == QLatin1String("another user's");
        if (toFile) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
            file.close();
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
        }
        if (link == QLatin1String("relative, to a file")) {
            QVERIFY(QFile::link(QDir(dir.path()).relativeFilePath(target), name));
        } else if (link == QLatin1String("to a link to a file")) {
            QVERIFY(QFile::link(target, elsewhere.filePath(QStringLiteral("middle"))));
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("middle")), name));
        } else if (link == QLatin1String("to nothing, in no folder")) {
            target = elsewhere.filePath(QStringLiteral("gone/notes.txt"));
            lands = false;
            QVERIFY(QFile::link(target, name));
        } else if (link == QLatin1String("to a folder")) {
            target = elsewhere.filePath(QStringLiteral("folder"));
            QVERIFY(QDir().mkpath(target));
            QFile inside(target + QStringLiteral("/inside"));
            QVERIFY(inside.open(QIODevice::WriteOnly) && inside.write(old) == old.size());
            lands = false;
            QVERIFY(QFile::link(target, name));
        } else if (link == QLatin1String("in a loop")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("other")), name));
            QVERIFY(QFile::link(name, dir.filePath(QStringLiteral("other"))));
            lands = false;
        } else {
            QVERIFY(QFile::link(target, name));
        }
        if (link == QLatin1String("another user's")) {
            // Only root can give a link to another user.
            if (::lchown(QFile::encodeName(name).constData(), 65534, 65534) != 0)
                QSKIP("a link cannot be given to another user here");
            lands = false;
        }
        if (!lands)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1 is not written: .+")
                                                                       .arg(QRegularExpression::escape(name))));

        bool written = false;
        if (way == QLatin1String("file")) {
            QFile file(name);
            written = KQ_Platform_PrivateFiles::open(file, QIODevice::WriteOnly | QIODevice::Append) && file.write("new\n") == 4;
        } else if (way == QLatin1String("save file")) {
            QSaveFile file(name);
            written = KQ_Platform_PrivateFiles::open(file, QIODevice::WriteOnly) && file.write("new\n") == 4 && file.commit();
        } else {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            written = KQ_Platform_PrivateFiles::saveImage(picture, name, "PNG");
        }
        QCOMPARE(written, lands);
        QVERIFY(QFileInfo(name).isSymLink());
        if (lands) {
            QCOMPARE(modeOf(target), 0600);
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray now = file.readAll();
            if (way == QLatin1String("picture"))
                QCOMPARE(QImage::fromData(now).pixelColor(1, 1), QColor(Qt::red));
            else
                QCOMPARE(now, (toFile && way == QLatin1String("file") ? old : QByteArray()) + "new\n");
        } else if (toFile) {
            QFile file(target);
            QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), old);
            QCOMPARE(modeOf(target), 0644);
        } else if (link == QLatin1String("to a folder")) {
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("inside")});
        } else {
            QVERIFY(!QFileInfo::exists(QFileInfo(target).absolutePath()) || !QFileInfo::exists(target));
        }
        // Nothing else is left beside the name or the target (a save file's temporary).
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), link == QLatin1String("in a loop") ? 2 : 1);
    }

    // A folder written in: a link of the user's at its name, or at a folder on the way to it, is
    // followed and stays; one pointing nowhere has its folder made where it points (0700) when the
    // folder there exists. A file there, a link to a file, one into a folder that is not there or
    // one of another user's is left as it is, and no folder is made.
    void foldersGoThroughALink_data()
    {
        QTest::addColumn<QString>("planted");   // at "a" of root/a/b
        QTest::addColumn<bool>("made");
        QTest::newRow("nothing there") << "" << true;
        QTest::newRow("a folder already") << "folder" << true;
        QTest::newRow("a link to a folder elsewhere") << "link" << true;
        QTest::newRow("a link to nothing, in a folder") << "dangling" << true;
        QTest::newRow("a link to nothing, in no folder") << "dangling, no folder" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("a link to a file") << "link to a file" << false;
        QTest::newRow("a link of another user's") << "another user's" << false;
    }

    void foldersGoThroughALink()
    {
        QFETCH(QString, planted);
        QFETCH(bool, made);
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        const QString a = root.filePath(QStringLiteral("a"));
        const QString mine = elsewhere.filePath(QStringLiteral("mine"));
        {
            QFile file(mine);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        }
        // Where a's folder is, once made.
        QString real = a;
        if (planted == QLatin1String("link") || planted == QLatin1String("another user's")) {
            real = elsewhere.filePath(QStringLiteral("disk"));
            QVERIFY(QDir().mkpath(real));
            QVERIFY(QFile::link(real, a));
        } else if (planted == QLatin1String("dangling")) {
            real = elsewhere.filePath(QStringLiteral("gone"));
            QVERIFY(QFile::link(real, a));
        } else if (planted == QLatin1String("dangling, no folder")) {
            real = elsewhere.filePath(QStringLiteral("unmounted/disk"));
            QVERIFY(QFile::link(real, a));
        } else if (planted == QLatin1String("file")) {
            QVERIFY(QFile::copy(mine, a));
        } else if (planted == QLatin1String("link to a file")) {
            QVERIFY(QFile::link(mine, a));
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(a));
            QVERIFY(QFile::copy(mine, a + QStringLiteral("/kept.txt")));
        }
        if (planted == QLatin1String("another user's") && ::lchown(QFile::encodeName(a).constData(), 65534, 65534) != 0)
            QSKIP("a link cannot be given to another user here");

        const QString b = a + QStringLiteral("/b");
        QCOMPARE(KQ_Platform_PrivateFiles::makeDir(b), made);
        QCOMPARE(KQ_Platform_PrivateFiles::makeDir(b), made);   // there already, or still refused
        QCOMPARE(QFileInfo(a).isSymLink(), planted.contains(QLatin1String("link")) || planted.startsWith(QLatin1String("dangling"))
                                               || planted == QLatin1String("another user's"));
        QCOMPARE(QFileInfo(real + QStringLiteral("/b")).isDir(), made);
        if (made) {
            QCOMPARE(modeOf(real + QStringLiteral("/b")), 0700);
            if (planted != QLatin1String("link") && planted != QLatin1String("folder"))
                QCOMPARE(modeOf(real), 0700);
        }
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("unmounted"))));
        QFile file(mine);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("mine"));
        if (planted == QLatin1String("file") || planted == QLatin1String("folder")) {
            QFile copy(planted == QLatin1String("file") ? a : a + QStringLiteral("/kept.txt"));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), QByteArray("mine"));
        }
    }

    // What a file read or written whole may be, through the user's links or not: a file, or
    // nothing yet, also where a link points into a folder that is there; not a folder, a pipe, a
    // device, nor what a link that loops or points into no folder leads to.
    void whatIsNoFile_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("aFile");
        QTest::newRow("a file") << "file" << true;
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("a link to a file") << "link" << true;
        QTest::newRow("a link to nothing, in a folder") << "dangling" << true;
        QTest::newRow("a link to nothing, in no folder") << "dangling, no folder" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("a link to a device") << "device" << false;
        QTest::newRow("links in a loop") << "loop" << false;
    }

    void whatIsNoFile()
    {
        QFETCH(QString, planted);
        QFETCH(bool, aFile);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("appcfg.ini"));
        const QString other = dir.filePath(QStringLiteral("kept.ini"));
        if (planted == QLatin1String("file") || planted == QLatin1String("link")) {
            QFile file(planted == QLatin1String("file") ? name : other);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (planted == QLatin1String("link") || planted == QLatin1String("dangling"))
            QVERIFY(QFile::link(other, name));
        if (planted == QLatin1String("dangling, no folder"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone/kept.ini")), name));
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(name));
        if (planted == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        if (planted == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        if (planted == QLatin1String("loop"))
            QVERIFY(QFile::link(name, name));
        const QString why = KQ_Platform_PrivateFiles::notAFile(name);
        QVERIFY2(why.isEmpty() == aFile, qPrintable(why));
    }

    // A file saved for the user is still the one the client wrote while it is the user's, reached
    // through the user's links only (to it, or to a folder on the way); what another user has put
    // at the name, their link or their file, or a link of theirs on the way, is not, nor what is no
    // file.
    void ownFileOnly_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("own");
        QTest::newRow("the user's file") << "file" << true;
        QTest::newRow("the user's link to his file") << "link" << true;
        QTest::newRow("his file through his link to its folder") << "folder link" << true;
        QTest::newRow("his link, relative, up and across") << "relative link" << true;
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("links in a loop") << "loop" << false;
        QTest::newRow("another user's link") << "others link" << false;
        QTest::newRow("another user's file") << "others file" << false;
        QTest::newRow("the user's link to another user's file") << "link to others" << false;
        QTest::newRow("through another user's link to a folder") << "others folder link" << false;
    }

    void ownFileOnly()
    {
        QFETCH(QString, at);
        QFETCH(bool, own);
        QTemporaryDir root;
        KqSharedFolder shared(root.path());
        if (at.contains(QLatin1String("others")) && !shared.isSet())
            QSKIP("no file can be given to another user here");
        const QString mine = root.filePath(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(mine + QStringLiteral("/docs")));
        const QString file = mine + QStringLiteral("/docs/saved.pdf");
        {
            QFile saved(file);
            QVERIFY(saved.open(QIODevice::WriteOnly) && saved.write("saved") == 5);
        }
        QString path = file;
        if (at == QLatin1String("link") || at == QLatin1String("loop") || at == QLatin1String("link to others"))
            path = mine + QStringLiteral("/saved-link.pdf");
        if (at == QLatin1String("link"))
            QVERIFY(QFile::link(file, path));
        if (at == QLatin1String("folder link")) {
            QVERIFY(QFile::link(mine + QStringLiteral("/docs"), mine + QStringLiteral("/short")));
            path = mine + QStringLiteral("/short/saved.pdf");
        }
        if (at == QLatin1String("relative link")) {
            QVERIFY(QDir().mkpath(mine + QStringLiteral("/a")));
            path = mine + QStringLiteral("/a/up.pdf");
            QCOMPARE(::symlink("../docs/saved.pdf", QFile::encodeName(path).constData()), 0);
        }
        if (at.isEmpty())
            path = mine + QStringLiteral("/none.pdf");
        if (at == QLatin1String("folder"))
            path = mine + QStringLiteral("/docs");
        if (at == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
        if (at == QLatin1String("others link")) {
            QVERIFY(shared.plantLink(QStringLiteral("saved.pdf")));
            path = shared.filePath(QStringLiteral("saved.pdf"));
        }
        if (at == QLatin1String("others file")) {
            QVERIFY(shared.plantFile(QStringLiteral("saved.pdf"), 0644));
            path = shared.filePath(QStringLiteral("saved.pdf"));
        }
        if (at == QLatin1String("link to others"))
            QVERIFY(QFile::link(shared.bashrc(), path));
        if (at == QLatin1String("others folder link")) {
            QVERIFY(shared.plantFolderLink(QStringLiteral("home")));
            QVERIFY(QFile::copy(file, shared.inbox() + QStringLiteral("/saved.pdf")));
            path = shared.filePath(QStringLiteral("home/inbox/saved.pdf"));
        }
        QCOMPARE(KQ_Platform_PrivateFiles::isOwnFile(path), own);
        if (own)
            QCOMPARE(KQ_Platform_PrivateFiles::resolved(path), QFileInfo(file).canonicalFilePath());
    }

    // The disk takes a part of the data, none of it, or all: what was at the name stays unless
    // the new data is there whole, and nothing half-written is left beside it; bytes as they are,
    // or a picture encoded.
    void writtenWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("written");
        for (const bool picture : {false, true}) {
            const char* what = picture ? "a picture: " : "bytes: ";
            QTest::addRow("%sa part fits, a file there", what) << picture << qint64(64 * 1024) << true << false;
            QTest::addRow("%sa part fits, a new name", what) << picture << qint64(64 * 1024) << false << false;
            QTest::addRow("%snothing fits", what) << picture << qint64(1) << false << false;
            QTest::addRow("%sall of it fits, a file there", what) << picture << qint64(16 * 1024 * 1024) << true << true;
        }
    }
    void writtenWholeOrNotAtAll()
    {
        QFETCH(bool, picture);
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
        // A picture that does not shrink much: noise.
        QImage image(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 31 + y * 17) * 2654435761u >> 24, (x * 7 + y * 131) * 2246822519u >> 24, (x ^ y) * 40503u >> 8));
        if (picture) {
            QBuffer buffer(&data);
            QVERIFY(buffer.open(QIODevice::WriteOnly | QIODevice::Truncate) && image.save(&buffer, "PNG"));
            QVERIFY(data.size() > 2 * 64 * 1024);
        }
        bool ok = false;
        {
            KqFullDisk disk(room);
            QVERIFY(disk.isSet());
            ok = picture ? KQ_Platform_PrivateFiles::saveImage(image, path, "PNG") : KQ_Platform_PrivateFiles::writeWhole(path, data);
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
