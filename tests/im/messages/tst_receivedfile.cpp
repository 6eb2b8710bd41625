// Local paths made from names other people offer, unique names on accept, and the card file's
// conversion to the local encoding.

#include "kq_common_tipsdialog.h"
#include "kq_filefixture.h"
#include "kq_im_receivedfile.h"
#include "kq_plainuser.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

using namespace KqFileFixture;

class TestReceivedFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString folder(const QString& name)
    {
        const QString path = m_root.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    void cleanup() { KQ_IM_ReceivedFile::setOverwriteQuestion({}); }

    // An offered name becomes a plain name of the folder; one that would leave it, or has no
    // name to give, is replaced by a generated one.
    void pathIn_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("expected"); // "*" = a generated name
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        QTest::newRow("parent folders") << "../../x" << "x";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("windows path") << "C:\\Users\\a\\b.doc" << "b.doc";
        QTest::newRow("empty") << "" << "*";
        QTest::newRow("dot dot") << ".." << "*";
        QTest::newRow("trailing separator") << "folder/" << "*";
        QTest::newRow("control character") << QStringLiteral("a\nb.txt") << "ab.txt";
        QTest::newRow("control characters only") << QStringLiteral("\a\x1B") << "*";
        QTest::newRow("chinese") << QStringLiteral("报告.txt") << QStringLiteral("报告.txt");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Etxt.exe") << QStringLiteral("txt.exe");
        QTest::newRow("longer than the file system takes") << QString(296, QLatin1Char('a')) + QStringLiteral(".txt")
                                                           << QString(236, QLatin1Char('a')) + QStringLiteral(".txt");
    }
    void pathIn()
    {
        QFETCH(QString, offered);
        QFETCH(QString, expected);
        const QString recv = folder(QStringLiteral("recv"));
        const QString path = KQ_IM_ReceivedFile::pathIn(recv, offered);
        QVERIFY(!path.isEmpty());
        const QFileInfo info(path);
        QCOMPARE(QFileInfo(info.absolutePath()).canonicalFilePath(), QFileInfo(recv).canonicalFilePath());
        QVERIFY(KQ_IM_ReceivedFile::isSafeName(info.fileName()));
        if (expected == QLatin1String("*"))
            QVERIFY(info.fileName().startsWith(QLatin1String("received-")));
        else
            QCOMPARE(info.fileName(), expected);
    }

    // A link inside the folder that leads out of it is outside.
    void linkLeavingTheFolder()
    {
        const QString recv = folder(QStringLiteral("linked"));
        const QString outside = folder(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(outside + QStringLiteral("/target.txt"), recv + QStringLiteral("/a.txt")));
        QVERIFY(!KQ_IM_ReceivedFile::isInside(recv + QStringLiteral("/a.txt"), recv));
        QVERIFY(KQ_IM_ReceivedFile::pathIn(recv, QStringLiteral("a.txt")).isEmpty());
        QVERIFY(KQ_IM_ReceivedFile::isInside(recv + QStringLiteral("/b.txt"), recv));
        QVERIFY(!KQ_IM_ReceivedFile::isInside(recv, recv));
    }

    // Numbering: "(k)" before the last "." or after a name without one, the first free k.
    void numberedName_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << QStringList{"a.txt"} << "a.txt" << "a(1).txt";
        QTest::newRow("taken up to 2") << QStringList{"a.txt", "a(1).txt", "a(2).txt"} << "a.txt" << "a(3).txt";
        QTest::newRow("last dot") << QStringList{"report.final.pdf"} << "report.final.pdf" << "report.final(1).pdf";
        QTest::newRow("no dot") << QStringList{"README"} << "README" << "README(1)";
    }
    void numberedName()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString dir = folder(QString::fromLatin1(QTest::currentDataTag()));
        for (const QString& file : present)
            QVERIFY(writeFile(dir + QLatin1Char('/') + file, "x"));
        QCOMPARE(KQ_IM_ReceivedFile::numberedName(dir, name), expected);
    }

    // Accepting over a name taken asks: Yes keeps the name, No numbers it; the old file is left
    // either way (it is replaced only by a file that arrived whole); a free name asks nothing.
    void acceptName()
    {
        const QString dir = folder(QStringLiteral("accept"));
        int asked = 0;
        bool answer = false;
        KQ_IM_ReceivedFile::setOverwriteQuestion([&] { return ++asked, answer; });
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("free.txt")), QStringLiteral("free.txt"));
        QCOMPARE(asked, 0);

        QVERIFY(writeFile(dir + QStringLiteral("/a.txt"), "old"));
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("a.txt")), QStringLiteral("a(1).txt"));
        QCOMPARE(asked, 1);
        QCOMPARE(readFile(dir + QStringLiteral("/a.txt")), QByteArray("old"));

        answer = true;
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("../a.txt")), QStringLiteral("a.txt"));
        QCOMPARE(readFile(dir + QStringLiteral("/a.txt")), QByteArray("old"));

        // A folder of that name is never removed: numbered instead.
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/sub.d")));
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("sub.d")), QStringLiteral("sub(1).d"));
        QVERIFY(QFileInfo(dir + QStringLiteral("/sub.d")).isDir());
    }

    // The client's question itself: 覆盖 keeps the name, 保留两个 numbers it; closed any other way
    // (its close button, Escape, the window that asked closing) it is no answer, and no name is
    // given: nothing is to be taken.
    void overwriteQuestionAnswered_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::newRow("覆盖") << "m_certainBtn" << "q.txt";
        QTest::newRow("保留两个") << "m_cancelBtn" << "q(1).txt";
        QTest::newRow("its close button") << "close" << "";
        QTest::newRow("Escape") << "escape" << "";
        QTest::newRow("the window that asked closing") << "window" << "";
    }
    void overwriteQuestionAnswered()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        const QString dir = folder(QStringLiteral("asked"));
        QVERIFY(writeFile(dir + QStringLiteral("/q.txt"), "old"));
        auto* asking = new QWidget;
        asking->show();
        const QPointer<QWidget> alive(asking);
        bool asked = false;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* question = qobject_cast<KQ_Common_TipsDialog*>(QApplication::activeModalWidget());
            if (!question || !question->isVisible())
                return;
            answer.stop();
            asked = question->parentWidget() == asking;
            if (how == QLatin1String("close"))
                question->close();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(question, Qt::Key_Escape);
            else if (how == QLatin1String("window"))
                delete asking;
            else
                question->findChild<QPushButton*>(how)->click();
        });
        answer.start();
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("q.txt"), asking), name);
        QVERIFY(asked);
        QCOMPARE(readFile(dir + QStringLiteral("/q.txt")), QByteArray("old"));
        delete alive.data();
    }

    // Only what 覆盖 can replace is asked about: anything else at the name is numbered without
    // a question whose answer could not be done (a folder or a link kept, another user's file
    // in a shared receive folder never replaced). shared/ is a folder others share.
    void acceptNameAsksOnlyWhatItCanReplace_data()
    {
        QTest::addColumn<QString>("at");      // what stands at the name
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("name");    // the name taken after 覆盖
        QTest::newRow("the user's file") << "file" << true << "a.txt";
        QTest::newRow("a folder") << "folder" << false << "a(1).txt";
        QTest::newRow("the user's link to the user's file") << "link" << false << "a(1).txt";
        QTest::newRow("links that loop") << "loop" << false << "a(1).txt";
        QTest::newRow("another user's file") << "shared/file" << false << "a(1).txt";
        QTest::newRow("another user's link") << "shared/link" << false << "a(1).txt";
    }
    void acceptNameAsksOnlyWhatItCanReplace()
    {
        QFETCH(QString, at);
        QFETCH(bool, asked);
        QFETCH(QString, name);
        QTemporaryDir others;
        KqSharedFolder shared(others.path());
        QString dir = folder(QStringLiteral("asks-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString path = dir + QStringLiteral("/a.txt");
        if (at == QLatin1String("file"))
            QVERIFY(writeFile(path, "old"));
        else if (at == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (at == QLatin1String("link"))
            QVERIFY(writeFile(dir + QStringLiteral("/mine.txt"), "old") && QFile::link(dir + QStringLiteral("/mine.txt"), path));
        else if (at == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
        else {
            if (!shared.isSet())
                QSKIP("no file can be given to another user here");
            QVERIFY(at == QLatin1String("shared/file") ? shared.plantFile(QStringLiteral("a.txt"), 0666)
                                                      : shared.plantLink(QStringLiteral("a.txt")));
            dir = shared.path();
        }
        int questions = 0;
        KQ_IM_ReceivedFile::setOverwriteQuestion([&] { return ++questions, true; });
        KqPlainUser user;
        QVERIFY(user.isSet());
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, QStringLiteral("a.txt")), name);
        QCOMPARE(questions, asked ? 1 : 0);
        if (dir == shared.path())
            QCOMPARE(shared.victimChanged(), QString());
    }

    // A name longer than the file system takes is written, then numbered when kept beside its
    // namesake and replaced by a write that puts its temporary file beside it.
    void longNameWrittenNumberedAndReplaced()
    {
        const QString dir = folder(QStringLiteral("long"));
        const QString offered = QString(200, QChar(0x4E2D)) + QStringLiteral(".txt");
        const auto write = [&dir](const QString& name, const QByteArray& data) {
            QSaveFile file(dir + QLatin1Char('/') + name);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
        };
        const QString name = KQ_IM_ReceivedFile::acceptName(dir, offered);
        QVERIFY(write(name, "first"));
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return false; });
        const QString numbered = KQ_IM_ReceivedFile::acceptName(dir, offered);
        QCOMPARE(numbered, QFileInfo(name).completeBaseName() + QStringLiteral("(1).txt"));
        QVERIFY(write(numbered, "second"));
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return true; });
        QCOMPARE(KQ_IM_ReceivedFile::acceptName(dir, offered), name);
        QVERIFY(write(name, "third"));
        QCOMPARE(readFile(dir + QLatin1Char('/') + name), QByteArray("third"));
        QCOMPARE(readFile(dir + QLatin1Char('/') + numbered), QByteArray("second"));
    }

    // What a plain user is told of a file that could not be written: the reason where it shows,
    // also what stands at the name (shared/ is a folder others share, another user's).
    void failureText_data()
    {
        QTest::addColumn<QString>("path");   // under the test's folder; "" for none
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing to look at") << "" << qint64(10) << "接收失败";
        QTest::newRow("nothing to see") << "ok/a.txt" << qint64(10) << "接收失败";
        QTest::newRow("name too long") << "ok/" + QString(300, QLatin1Char('a')) << qint64(10) << "接收失败：名称过长";
        QTest::newRow("folder missing") << "missing/a.txt" << qint64(10) << "接收失败：无文件夹";
        QTest::newRow("folder is a file") << "ok/file/a.txt" << qint64(10) << "接收失败：无文件夹";
        QTest::newRow("no room") << "ok/a.txt" << (qint64(1) << 60) << "接收失败：空间不足";
        QTest::newRow("folder not writable") << "locked/a.txt" << qint64(10) << "接收失败：不可写入";
        QTest::newRow("a folder at the name") << "ok/folder" << qint64(10) << "接收失败：名称无效";
        QTest::newRow("a pipe at the name") << "ok/pipe" << qint64(10) << "接收失败：名称无效";
        QTest::newRow("links that loop at the name") << "ok/loop" << qint64(10) << "接收失败：名称无效";
        QTest::newRow("the user's own link at the name") << "ok/mine" << qint64(10) << "接收失败";
        QTest::newRow("another user's link at the name") << "shared/link" << qint64(10) << "接收失败：他人所有";
        QTest::newRow("another user's file in the shared folder") << "shared/file" << qint64(10) << "接收失败：他人所有";
        QTest::newRow("a folder reached through another user's link") << "shared/home/inbox/a.txt" << qint64(10) << "接收失败：他人所有";
    }
    void failureText()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(QString, text);
        const QString ok = folder(QStringLiteral("ok"));
        QVERIFY(writeFile(ok + QStringLiteral("/file"), "x"));
        QDir().mkpath(ok + QStringLiteral("/folder"));
        ::mkfifo(QFile::encodeName(ok + QStringLiteral("/pipe")).constData(), 0600);
        QFile::link(ok + QStringLiteral("/loop"), ok + QStringLiteral("/loop"));
        QFile::link(ok + QStringLiteral("/file"), ok + QStringLiteral("/mine"));
        const QString locked = folder(QStringLiteral("locked"));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QTemporaryDir others;
        KqSharedFolder shared(others.path());
        QString full = path.isEmpty() ? path : m_root.filePath(path);
        if (path.startsWith(QLatin1String("shared/"))) {
            if (!shared.isSet())
                QSKIP("no file can be given to another user here");
            QVERIFY(shared.plantLink(QStringLiteral("link")) && shared.plantFile(QStringLiteral("file"), 0666)
                    && shared.plantFolderLink(QStringLiteral("home")));
            full = shared.filePath(path.mid(7));
        }
        KqPlainUser user;
        QVERIFY(user.isSet());
        QCOMPARE(KQ_IM_ReceivedFile::failureText(full, size), text);
    }

    // Here the local encoding is UTF-8: a card stays byte for byte and nothing is left beside it.
    void convertLocalKeepsCard()
    {
        const QString dir = folder(QStringLiteral("cards"));
        const QByteArray card = QStringLiteral("BEGIN:VCARD\r\nFN:王强\r\nTEL:+375291000003\r\nEND:VCARD\r\n").toUtf8();
        const QString path = dir + QStringLiteral("/wang.vcf");
        QVERIFY(writeFile(path, card));
        QVERIFY(convertUtf8ToLocal(path));
        QCOMPARE(readFile(path), card);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("wang.vcf")});
        QVERIFY(!convertUtf8ToLocal(dir + QStringLiteral("/missing.vcf")));
    }

    // Towards another encoding the file is replaced whole, once: a second run finds no UTF-8
    // (or pure ASCII, unchanged) and leaves it; empty files are left as they are.
    void convertToOtherEncoding()
    {
        const QString dir = folder(QStringLiteral("gb"));
        const QString text = QStringLiteral("FN:王强\r\n");
        const QString path = dir + QStringLiteral("/card.vcf");
        QVERIFY(writeFile(path, text.toUtf8()));
        QVERIFY(convertUtf8ToEncoding(path, QStringLiteral("GB18030")));
        const QByteArray converted = readFile(path);
        QVERIFY(converted != text.toUtf8());
        QStringDecoder gb("GB18030");
        QCOMPARE(QString(gb.decode(converted)), text);
        QVERIFY(!convertUtf8ToEncoding(path, QStringLiteral("GB18030")));
        QCOMPARE(readFile(path), converted);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("card.vcf")});

        QVERIFY(writeFile(path, QByteArray()));
        QVERIFY(!convertUtf8ToEncoding(path, QStringLiteral("GB18030")));
        QVERIFY(!convertUtf8ToEncoding(path, QStringLiteral("no-such-encoding")));
    }
};

KQ_TEST_MAIN(TestReceivedFile)
#include "tst_receivedfile.moc"
