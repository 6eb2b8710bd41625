/*
 * Has a child process parse the workbook and turns the CSV it prints into rows, so that a crash or
 * hang in the parser comes back as an Outcome. readSheet checks the reader and the file, starts
 * the reader with the limits as arguments, and collects its output under a byte cap and a
 * deadline. The output and exit status then go to rowsOfReaderOutput, which counts everything
 * against the same limits again before it hands rows on. The overloads that fill a list pass the
 * TakeRow ones to KQ_Contact_SheetLimits::gather.
 */
#include "kq_contact_xlsprocess.h"

#include "kq_common_filesystem.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_xlsreader.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using Outcome = KQ_Contact_SheetLimits::Outcome;

// The reader's environment: nothing of the user's, only what a sanitizer build reads at its start.
QProcessEnvironment readerEnvironment()
{
    const QProcessEnvironment here = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const QString& name : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS")}) {
        // A variable that isn't set here is left out, not passed on as an empty one.
        if (here.contains(name))
            environment.insert(name, here.value(name));
    }
    return environment;
}

} // namespace

QString KQ_Contact_XlsProcess::readerPath()
{
    return getAppDirPath() + QStringLiteral("/calvrenna-xlsreader");
}

qint64 KQ_Contact_XlsProcess::outputLimit(const KQ_Contact_SheetLimits& limits)
{
    // With maxChars 100, maxLines 10 and maxColumns 5 this gives 3 * 100 + 10 * (4 * 5 + 2) = 520
    // bytes. The casts make the products 64-bit, as large limits could overflow an int.
    return 3 * limits.maxChars + qint64(limits.maxLines) * (4 * qint64(limits.maxColumns) + 2);
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsProcess::rowsOfReaderOutput(bool endedNormally, int exitCode,
                                                                          const QByteArray& output, QList<QStringList>& rows,
                                                                          const KQ_Contact_SheetLimits& limits)
{
    return KQ_Contact_SheetLimits::gather(
        rows, [&](const KQ_Contact_SheetLimits::TakeRow& take) { return rowsOfReaderOutput(endedNormally, exitCode, output, take, limits); });
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsProcess::rowsOfReaderOutput(bool endedNormally, int exitCode,
                                                                          const QByteArray& output,
                                                                          const KQ_Contact_SheetLimits::TakeRow& take,
                                                                          const KQ_Contact_SheetLimits& limits)
{
    // Checked before the exit code, which means nothing after a crash.
    if (!endedNormally)
        return Outcome::Unreadable;
    if (exitCode == ExitTooManyLines)
        return Outcome::TooManyLines;
    if (exitCode == ExitTooLarge)
        return Outcome::TooLarge;
    // Whatever the reader printed before failing is dropped unparsed, even where it holds whole
    // rows.
    if (exitCode != 0)
        return Outcome::Unreadable;
    // Counted afresh: the output comes from another process, and its exit code 0 is no proof that
    // it kept to the limits.
    KQ_Contact_SheetLimits::Tally kept(limits);
    KQ_Contact_CsvCodec::readRows(QString::fromUtf8(output), limits.maxColumns, [&](KQ_Contact_CsvCodec::Row& row) {
        if (!kept.keepLine())
            return false;
        for (QString& cell : row.cells) {
            // The guard goes before the cut, or it would use up one of the cell's characters: with
            // maxCellChars 5, a guarded text of 5 characters would lose its last one.
            cell = KQ_Contact_CsvCodec::unguardCell(cell);
            cell.truncate(KQ_Contact_SheetLimits::cutLength(cell, limits.maxCellChars));
            if (!kept.keepCell(cell))
                return false;
        }
        // Rows reach take before the outcome is known, so a later row past the limits still ends
        // in a failure after earlier ones were handed over.
        take(row.cells);
        return true;
    });
    return kept.past();
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsProcess::readSheet(const QString& path, const QString& sheetName,
                                                                 QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits,
                                                                 int timeoutMs, QByteArray* readerErrors)
{
    return KQ_Contact_SheetLimits::gather(
        rows, [&](const KQ_Contact_SheetLimits::TakeRow& take) { return readSheet(path, sheetName, take, limits, timeoutMs, readerErrors); });
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsProcess::readSheet(const QString& path, const QString& sheetName,
                                                                 const KQ_Contact_SheetLimits::TakeRow& take,
                                                                 const KQ_Contact_SheetLimits& limits, int timeoutMs,
                                                                 QByteArray* readerErrors)
{
    const QString reader = readerPath();
    if (!QFileInfo(reader).isExecutable()) {
        qDebug() << "KQ_Contact_XlsProcess::readSheet" << "no reader";
        return Outcome::Unreadable;
    }
    // Only a plain file: opening a named pipe would wait for a writer.
    const QFileInfo file(path);
    // Also true for a link to a plain file.
    if (!file.isFile())
        return Outcome::Unreadable;
    // A file of exactly 64 MiB (67108864 bytes) still passes. readSheetHere doesn't check the size
    // itself.
    if (file.size() > KQ_Contact_XlsReader::MaxFileBytes)
        return Outcome::TooLarge;
    QProcess process;
    process.setProgram(reader);
    // The reader gets these by position, so their order is a contract with its program: sheet
    // name, lines, columns, characters, characters per cell.
    process.setArguments({sheetName, QString::number(limits.maxLines), QString::number(limits.maxColumns),
                          QString::number(limits.maxChars), QString::number(limits.maxCellChars)});
    process.setProcessEnvironment(readerEnvironment());
    process.setStandardInputFile(path);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // QProcess would otherwise buffer the error output in memory, where the cap on standard output
    // doesn't count it.
    if (!readerErrors)
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The start has a timeout of its own and the deadline below begins after it, so a call given
    // 20000 ms can take nearly 40 seconds.
    if (!process.waitForStarted(timeoutMs)) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader did not start");
        return Outcome::Unreadable;
    }
    // The output as it comes, no more of it than a reader keeping to the limits prints.
    const QDeadlineTimer deadline(timeoutMs);
    const qint64 most = outputLimit(limits);
    QByteArray output;
    bool finished = false;
    while (output.size() <= most && !deadline.hasExpired()) {
        // The state is looked at before the last read, so what a reader printed just before it
        // ended is still collected.
        if (process.state() == QProcess::NotRunning) {
            finished = true;
            output += process.readAllStandardOutput();
            break;
        }
        // Returns early when data arrives; otherwise waits a second at most, or less near the
        // deadline: with 300 ms left it waits 300.
        process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000)));
        output += process.readAllStandardOutput();
    }
    // Reached with too much output or with no time left; either way the reader may still be
    // running.
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    // Filled before the failures below return, so the caller gets the error text for those too.
    if (readerErrors)
        *readerErrors = process.readAllStandardError();
    // Also catches a reader that ended by itself but whose last read went over the cap.
    if (output.size() > most) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader printed more than %lld bytes", most);
        return Outcome::Unreadable;
    }
    if (!finished) {
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader ran out of time");
        return Outcome::Unreadable;
    }
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    // The two limit codes are regular answers about the sheet and aren't logged.
    if (!normal || (process.exitCode() != 0 && process.exitCode() != ExitTooManyLines && process.exitCode() != ExitTooLarge))
        qWarning("KQ_Contact_XlsProcess::readSheet: the reader %s %d", normal ? "ended with" : "crashed, signal or code",
                 process.exitCode());
    return rowsOfReaderOutput(normal, process.exitCode(), output, take, limits);
}
