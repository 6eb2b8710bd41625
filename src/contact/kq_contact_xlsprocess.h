#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads a sheet of an .xls workbook in the reader process "calvrenna-xlsreader" of the
// application directory, which prints the rows as CSV. A reader that crashes, fails or runs
// longer than the time allowed is a workbook that could not be read.
namespace KQ_Contact_XlsProcess {

// False when the workbook could not be read or has no sheet of that name; rows is then empty.
// The reader's standard error goes to readerErrors when given (to tell whose fault a crash was),
// else nowhere.
bool readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows, int timeoutMs = 20000,
               QByteArray* readerErrors = nullptr);
// The rows of a finished reader's output, as readSheet takes them: false, and no rows, unless it
// ended normally with 0. Any output is taken.
bool rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output, QList<QStringList>& rows);
// The reader's path: the application directory + "/calvrenna-xlsreader".
QString readerPath();

} // namespace KQ_Contact_XlsProcess
