/*
 * Runs the log writer on a real file in the application data folder and checks both the lines in
 * it and the messages passed on to the handler installed earlier. The tests depend on their order:
 * the first installs a recording handler, the next gets the writer started after a failed try, and
 * the later ones use that writer. The file grows throughout, so most tests note its length first
 * and look only at what was added.
 */
#include "kq_common_filesystem.h"
#include "kq_common_inibound.h"
#include "kq_common_writelog.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

namespace {

// The type is kept as a plain int so that a value outside Qt's own types, such as 7, can be
// compared as it came.
struct Passed {
    int type;
    QString message;
};
QList<Passed> g_passed;
// linesNeverInterleave logs from several threads at once, and each of those messages may end in an
// append to the list.
QMutex g_passedLock;

// Stands in for the handler that was installed before the log writer.
void previousHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&g_passedLock);
    g_passed.append({int(type), message});
}

QString logPath(const QString& name = QStringLiteral("appui.log"))
{
    return QDir(getAppDataDirPath()).absoluteFilePath(name);
}

// Opens the file afresh on each call, so a line must have reached it by the time the logging call
// returns. The size is counted in characters after decoding, which keeps mid(before) right when
// lines hold Chinese text. A file that cannot be opened reads as empty.
QString logText()
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString kTime = QStringLiteral("\\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");

} // namespace

class TestWriteLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void failedOpenInstallsNothing();
    void lineForms_data();
    void lineForms();
    void qtMessageFunctions();
    void secondInitChangesNothing();
    void releaseDropsAndNextInitAppends();
    void linesNeverInterleave();
};

void TestWriteLog::initTestCase()
{
    // Has to come before the first init, so that the writer finds this handler in place and passes
    // messages on to it.
    qInstallMessageHandler(previousHandler);
}

void TestWriteLog::failedOpenInstallsNothing()
{
    QVERIFY(QDir().mkpath(logPath())); // a folder where the file should be
    KQ_Common_WriteLog::init();
    QVERIFY(KQ_Common_WriteLog::getInstance().isNull());
    // qInstallMessageHandler returns the handler it replaces, so installing the same one again
    // shows that the failed init left it in place.
    QVERIFY(qInstallMessageHandler(previousHandler) == &previousHandler);
    QVERIFY(QDir(logPath()).removeRecursively());

    KQ_Common_WriteLog::init(); // a later init tries again
    QVERIFY(KQ_Common_WriteLog::getInstance());
    QCOMPARE(KQ_Common_WriteLog::getInstance()->filePath(), logPath());
}

void TestWriteLog::lineForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("Debug");
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("Warning");
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("Critical");
    QTest::newRow("fatal") << int(QtFatalMsg) << QStringLiteral("Fatal");
    // Info and unknown types have no label of their own and are written as Debug.
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral("Debug");
    QTest::newRow("unknown 7") << 7 << QStringLiteral("Debug");
}

void TestWriteLog::lineForms()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    // The percent sign and the Chinese text must come through unchanged, neither taken as a format
    // nor lost in encoding.
    const QString message = QStringLiteral("line %1 of type %2 50% 中文").arg(QTest::currentDataTag()).arg(type);
    const qsizetype before = logText().size();
    g_passed.clear();

    // Called directly because qFatal would end the process after the message, and no Qt function
    // sends type 7.
    KQ_Common_WriteLog::messageHandler(QtMsgType(type), QMessageLogContext(), message);

    const QString added = logText().mid(before);
    const QRegularExpression line(QStringLiteral("^") + kTime + QLatin1Char(' ') + label + QLatin1Char(':')
                                  + QRegularExpression::escape(message) + QStringLiteral("\n$"));
    QVERIFY2(line.match(added).hasMatch(), qPrintable(added));
    QCOMPARE(g_passed.size(), 1);
    QCOMPARE(g_passed.at(0).type, type); // the type as received, not the adjusted one
    QCOMPARE(g_passed.at(0).message, message);
}

void TestWriteLog::qtMessageFunctions()
{
    const qsizetype before = logText().size();
    qDebug("debug %d", 1);
    qWarning("warning %d", 2);
    qCritical("critical %d", 3);
    KQ_Common_WriteLog::messageHandler(QtDebugMsg, QMessageLogContext(), QString()); // null: ignored
    // A warning of the client's own, as a user meets it: a settings line past the bound.
    const QString ini = QDir(getAppDataDirPath()).absoluteFilePath(QStringLiteral("oversized.ini"));
    {
        // The inner block closes the file, so its text is written out before dropOversizedLines
        // reads it.
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[KQ_IM]\nreplycontent_busy=" + QByteArray(KQ_Common_IniBound::MaxLine + 10, 'A') + "\nkept=1\n");
    }
    KQ_Common_IniBound::dropOversizedLines(ini);
    const QStringList lines = logText().mid(before).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three lines from Qt's functions and one from dropOversizedLines. Had the null message been
    // written, its time and label would make a fifth.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" Debug:debug 1")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" Warning:warning 2")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral(" Critical:critical 3")));
    QVERIFY2(lines.at(3).contains(QStringLiteral(" Warning:settings file oversized.ini: the value of \"replycontent_busy\" is longer than")),
             qPrintable(lines.at(3)));
}

void TestWriteLog::secondInitChangesNothing()
{
    const auto writer = KQ_Common_WriteLog::getInstance();
    // While a writer exists, another init is ignored along with its file name: the same object
    // stays and no second file appears.
    KQ_Common_WriteLog::init(QStringLiteral("other.log"));
    QCOMPARE(KQ_Common_WriteLog::getInstance(), writer);
    QVERIFY(!QFileInfo::exists(logPath(QStringLiteral("other.log"))));
    qDebug("after second init");
    QVERIFY(logText().endsWith(QStringLiteral("Debug:after second init\n")));
}

void TestWriteLog::releaseDropsAndNextInitAppends()
{
    const QString earlier = logText();
    KQ_Common_WriteLog::release();
    QVERIFY(KQ_Common_WriteLog::getInstance().isNull());
    g_passed.clear();
    qDebug("dropped");
    QCOMPARE(logText(), earlier);
    // After release a message reaches neither the file nor the earlier handler, as release does
    // not put that handler back.
    QCOMPARE(g_passed.size(), 0);

    // The next start appends to the same file, and messages still reach the handler that was
    // there before, exactly once.
    KQ_Common_WriteLog::init();
    qDebug("second start");
    QVERIFY(logText().startsWith(earlier));
    QVERIFY(logText().endsWith(QStringLiteral("Debug:second start\n")));
    // The list was cleared before the dropped message, so one entry means that the new init did
    // not chain the handler twice.
    QCOMPARE(g_passed.size(), 1);
}

void TestWriteLog::linesNeverInterleave()
{
    const qsizetype before = logText().size();
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    QList<QThread*> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop changes it while the threads run.
        threads << QThread::create([t] {
            for (int i = 0; i < kLines; ++i)
                qDebug("thread %d line %d with some text to make the line longer", t, i);
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    const QStringList lines = logText().mid(before).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 4 threads with 300 lines each give 1200. A lost line or two run together would change the
    // count, and text mixed within a line would fail the pattern below.
    QCOMPARE(lines.size(), kThreads * kLines);
    const QRegularExpression form(QStringLiteral("^") + kTime
                                  + QStringLiteral(" Debug:thread \\d line \\d+ with some text to make the line longer$"));
    for (const QString& line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
}

KQ_TEST_MAIN(TestWriteLog)
#include "tst_kq_common_writelog.moc"
