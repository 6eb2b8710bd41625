// The service log calls: whole lines from many threads, one line per call, a private file.
#include "kq_testenv.h"
#include "zelq.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

namespace {

// Each call names a directory of its own through a random UUID, so no test counts lines left by
// another. The directory is only named here, not created.
QString freshLogPath()
{
    return KqTest::tempRoot() + QStringLiteral("/log-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("/trelvane.log");
}

// A file that can't be opened gives an empty list, so a missing log shows up as a wrong count.
// Skipping empty parts drops the piece after the final newline.
QStringList lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    // The path outlives a test function, and a failed check returns early from one, so it is reset
    // here and not at the end of each test.
    void cleanup() { ZELQ_LogSetFilePath(QString()); }

    void wholeLinesFromManyThreads()
    {
        const QString path = freshLogPath();
        ZELQ_LogSetFilePath(path);
        const int threads = 8;
        // Being constexpr, it can be read inside the lambda without a capture.
        constexpr int perThread = 400;
        const QByteArray filler(300, 'x');   // long lines would tear if writes interleaved
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop has moved on by the time the thread runs.
            workers << QThread::create([t, filler] {
                for (int i = 0; i < perThread; ++i) {
                    if (i % 2)
                        ZELQ_LogErrStr("TRELVANE", "%s thread %d line %d %s", "TestLog::worker", t, i, filler.constData());
                    else
                        ZELQ_LogInfoStr("TRELVANE", "%s thread %d line %d %s", "TestLog::worker", t, i, filler.constData());
                }
            });
        }
        for (QThread* w : workers)
            w->start();
        // The file is read only after every writer has ended, and a QThread must not be deleted
        // while it still runs.
        for (QThread* w : workers) {
            w->wait();
            delete w;
        }

        const QStringList all = lines(path);
        QCOMPARE(all.size(), threads * perThread);
        // Anchors at both ends and exactly 300 x's make a torn or merged line fail. INFO is padded
        // to the width of ERROR.
        static const QRegularExpression shape(QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (INFO |ERROR) \\[TRELVANE\\] TestLog::worker thread (\\d+) line (\\d+) x{300}$"));
        // A thread not seen yet has the value 0, so its first line must be number 0. Numbers stop
        // at 399, so 8 * 400 = 3200 lines that each follow their predecessor leave no room for a
        // loss or a duplicate.
        QHash<int, int> next;   // each thread's lines arrive whole and in its own order
        for (const QString& line : all) {
            const QRegularExpressionMatch m = shape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line.left(120)));
            const int t = m.captured(2).toInt();
            QCOMPARE(m.captured(3).toInt(), next.value(t));
            QCOMPARE(m.captured(1), next.value(t) % 2 ? QStringLiteral("ERROR") : QStringLiteral("INFO "));
            next[t] = next.value(t) + 1;
        }
    }

    void outsideTextCannotStartALine()
    {
        const QString path = freshLogPath();
        ZELQ_LogSetFilePath(path);
        QVERIFY(ZELQ_LogInfoStr("KQ_IM_LOG", "%s name:%s", "KQ_IM::slotMsgArrived", "Bob\n2024-01-01 00:00:00.000 ERROR [X] forged\r") > 0);
        const QStringList all = lines(path);
        QCOMPARE(all.size(), 1);
        // The newline inside the argument has become one space, so the forged text stays in the
        // middle of the line.
        QVERIFY(all.first().contains(QStringLiteral("name:Bob 2024-01-01")));
    }

    void fileIsPrivateAndAppended()
    {
        const QString path = freshLogPath();
        ZELQ_LogSetFilePath(path);
        ZELQ_LogInfoStr("t", "%s", "first");
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Clearing and setting the path again stands for a restart; a file truncated on opening
        // would hold one line, not two.
        ZELQ_LogSetFilePath(QString());
        ZELQ_LogSetFilePath(path);   // a second start keeps what was written
        ZELQ_LogInfoStr("t", "%s", "second");
        QCOMPARE(lines(path).size(), 2);
    }

    void withoutLogFileNothingIsWritten()
    {
        ZELQ_LogSetFilePath(QString());
        QCOMPARE(ZELQ_LogInfoStr("t", "%s", "nowhere"), -1);
        QCOMPARE(ZELQ_LogErrStr("t", "%d", 1), -1);
        // Directories can't be created under /proc, so this path fails even for root and must give
        // the same -1 as no path at all.
        ZELQ_LogSetFilePath(QStringLiteral("/proc/no-such-dir/x.log"));   // cannot be made
        QCOMPARE(ZELQ_LogInfoStr("t", "%s", "nowhere"), -1);
    }
};

KQ_TEST_MAIN(TestLog)
#include "tst_log.moc"
