// The executable's exported interface: the voice-clip player's two functions under their plain C
// names, and none of the program's own other symbols; and where the programs' libraries are looked
// for.

#include "kq_testenv.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

class TestExports : public QObject
{
    Q_OBJECT
private slots:
    void playerFunctionsOnly()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty())
            QSKIP("nm is not installed");
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), KqTest::appDir() + QStringLiteral("/Calvrenna")});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList functions;
        QStringList own;
        for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() < 3)
                continue;
            if (parts.at(1) == QLatin1String("T"))
                functions << parts.at(2);
            if (parts.at(2).contains(QRegularExpression(QStringLiteral("KQ_|XS_|VoicePlayer|voicePlayer"))))
                own << parts.at(2);
        }
        QVERIFY2(functions.contains(QStringLiteral("startPlayer")), qPrintable(functions.join(QLatin1Char(' '))));
        QVERIFY(functions.contains(QStringLiteral("stopPlayer")));
        QVERIFY2(own.isEmpty(), qPrintable(own.join(QLatin1Char(' '))));
    }

    // An empty or relative run-path entry makes the loader search the folder the program was
    // started from for its libraries, and load one placed there.
    void libraryPathsAreAbsolute_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("client") << QStringLiteral("Calvrenna");
        QTest::newRow("xls reader") << QStringLiteral("calvrenna-xlsreader");
    }
    void libraryPathsAreAbsolute()
    {
        QFETCH(QString, program);
        if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
            QSKIP("readelf is not installed");
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), KqTest::appDir() + QLatin1Char('/') + program});
        QVERIFY(readelf.waitForFinished(30000));
        QCOMPARE(readelf.exitCode(), 0);
        const QRegularExpression runPath(QStringLiteral("\\((?:RPATH|RUNPATH)\\).*\\[(.*)\\]"));
        for (const QString& line : QString::fromLatin1(readelf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = runPath.match(line);
            if (!match.hasMatch())
                continue;
            for (const QString& entry : match.captured(1).split(QLatin1Char(':')))
                QVERIFY2(entry.startsWith(QLatin1Char('/')) || entry.startsWith(QLatin1String("$ORIGIN")), qPrintable(line));
        }
    }
};

KQ_TEST_MAIN(TestExports)
#include "tst_kq_app_exports.moc"
