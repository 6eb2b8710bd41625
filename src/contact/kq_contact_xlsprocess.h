#pragma once

#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads a sheet of an .xls workbook in the reader process "calvrenna-xlsreader" of the
// application directory, which prints the rows as CSV. A reader that crashes, fails or runs
// longer than the time allowed is a workbook that could not be read; so is one that prints more
// than the limits let it print (outputLimit), or rows past the limits.
namespace KQ_Contact_XlsProcess {

// False when the workbook could not be read or has no sheet of that name; rows is then empty.
// The reader's standard error goes to readerErrors when given (to tell whose fault a crash was),
// else nowhere.
bool readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits = {},
               int timeoutMs = 20000, QByteArray* readerErrors = nullptr);
// The rows of a finished reader's output, as readSheet takes them: false, and no rows, unless it
// ended normally with 0 and its rows keep within the limits (cells right of their columns are
// dropped).
bool rowsOfReaderOutput(bool endedNormally, int exitCode, const QByteArray& output, QList<QStringList>& rows,
                        const KQ_Contact_SheetLimits& limits = {});
// The most bytes a reader keeping to the limits prints: each character kept in up to 3 bytes (a
// quote is written twice), and per cell its quotes, the formula guard and a comma, per line its
// end.
qint64 outputLimit(const KQ_Contact_SheetLimits& limits);
// The reader's path: the application directory + "/calvrenna-xlsreader".
QString readerPath();

} // namespace KQ_Contact_XlsProcess
