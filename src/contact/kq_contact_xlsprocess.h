#pragma once

#include "kq_contact_sheetlimits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a sheet of an .xls workbook in the reader process "calvrenna-xlsreader" of the
// application directory, which prints the rows as CSV. The file is opened here and handed to the
// reader as its standard input, with an empty environment: the reader, which drops its rights
// before it reads (KQ_Contact_ReaderSandbox), opens nothing. A reader that crashes, fails or
// runs longer than the time allowed is a workbook that could not be read; so is one that prints
// more than the limits let it print (outputLimit). Rows past the limits, as the reader or its
// output tell them, are too many lines or too large a sheet.
namespace KQ_Contact_XlsProcess {

// How the reader ends when the sheet is past the limits (0 when read, 1 when unreadable).
constexpr int ExitTooManyLines = 20;
constexpr int ExitTooLarge = 21;

// Each row handed to take once the reader has ended. The reader's standard error goes to
// readerErrors when given (to tell whose fault a crash was), else nowhere.
KQ_Contact_SheetLimits::Outcome readSheet(const QString& path, const QString& sheetName, const KQ_Contact_SheetLimits::TakeRow& take,
                                          const KQ_Contact_SheetLimits& limits = {}, int timeoutMs = 20000,
                                          QByteArray* readerErrors = nullptr);
// The rows gathered; empty unless the outcome is Read.
KQ_Contact_SheetLimits::Outcome readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                          const KQ_Contact_SheetLimits& limits = {}, int timeoutMs = 20000,
                                          QByteArray* readerErrors = nullptr);
// The rows of a finished reader's output, as readSheet takes them: none unless it ended normally
// with 0, and no more than keep within the limits (cells right of their columns are dropped, each
// cell keeps the limits' characters of its text).
KQ_Contact_SheetLimits::Outcome rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output,
                                                   const KQ_Contact_SheetLimits::TakeRow& take, const KQ_Contact_SheetLimits& limits = {});
// The same, gathered; empty unless the outcome is Read.
KQ_Contact_SheetLimits::Outcome rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output,
                                                   QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits = {});
// The most bytes a reader keeping to the limits prints: each character kept in up to 3 bytes (a
// quote is written twice), and per cell its quotes, the formula guard and a comma, per line its
// end.
qint64 outputLimit(const KQ_Contact_SheetLimits& limits);
// The reader's path: the application directory + "/calvrenna-xlsreader".
QString readerPath();

} // namespace KQ_Contact_XlsProcess
