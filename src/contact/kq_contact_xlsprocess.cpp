#include "kq_contact_xlsprocess.h"

#include "kq_common_filesystem.h"
#include "kq_contact_csvcodec.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

QString KQ_Contact_XlsProcess::readerPath()
{
    return getAppDirPath() + QStringLiteral("/calvrenna-xlsreader");
}

qint64 KQ_Contact_XlsProcess::outputLimit(const KQ_Contact_SheetLimits& limits)
{
    return 3 * limits.maxChars + qint64(limits.maxLines) * (4 * qint64(limits.maxColumns) + 2);
}

bool KQ_Contact_XlsProcess::rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output,
                                               QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits)
{
    rows.clear();
    if (!endedNormally || exitCode != 0)
        return false;
    KQ_Contact_SheetLimits::Tally kept(limits);
    bool within = true;
    KQ_Contact_CsvCodec::readRows(QString::fromUtf8(output), limits.maxColumns, [&](KQ_Contact_CsvCodec::Row& row) {
        within = kept.keepLine();
        for (QString& cell : row.cells) {
            cell = KQ_Contact_CsvCodec::unguardCell(cell);
            within = within && kept.keepCell(cell);
        }
        if (within)
            rows.append(row.cells);
        return within;
    });
    if (!within)
        rows.clear();
    return within;
}

bool KQ_Contact_XlsProcess::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                      const KQ_Contact_SheetLimits& limits, int timeoutMs, QByteArray* readerErrors)
{
    rows.clear();
    const QString reader = readerPath();
    if (!QFileInfo(reader).isExecutable()) {
        qDebug() << "KQ_Contact_XlsProcess::readSheet" << "no reader";
        return false;
    }
    QProcess process;
    process.setProgram(reader);
    process.setArguments({path, sheetName, QString::number(limits.maxLines), QString::number(limits.maxColumns),
                          QString::number(limits.maxChars)});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!readerErrors)
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader did not start");
        return false;
    }
    // The output as it comes, no more of it than a reader keeping to the limits prints.
    const QDeadlineTimer deadline(timeoutMs);
    const qint64 most = outputLimit(limits);
    QByteArray output;
    bool finished = false;
    while (output.size() <= most && !deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) {
            finished = true;
            output += process.readAllStandardOutput();
            break;
        }
        process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000)));
        output += process.readAllStandardOutput();
    }
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (readerErrors)
        *readerErrors = process.readAllStandardError();
    if (output.size() > most) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader printed more than %lld bytes", most);
        return false;
    }
    if (!finished) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader ran out of time");
        return false;
    }
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    if (!normal || process.exitCode() != 0)
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader %s %d", normal ? "ended with" : "crashed, signal or code",
                 process.exitCode());
    return rowsOfReaderOutput(normal, process.exitCode(), output, rows, limits);
}
