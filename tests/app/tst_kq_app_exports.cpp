// The executable's exported interface: the voice-clip player's two functions under their plain C
// names, and none of the program's own other symbols.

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
};

KQ_TEST_MAIN(TestExports)
#include "tst_kq_app_exports.moc"
