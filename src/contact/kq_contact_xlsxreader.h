#pragma once

#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads one sheet of an Excel 2007 workbook (.xlsx: a zip of XML parts) as rows of text cells,
// the title line included. Cells stand at their column (gaps read as empty cells); rows without
// any text are left out. Shared strings, inline strings and plain values are read; formulas give
// their stored value. A part larger than the reader's limit, more columns than a sheet can have,
// or a sheet past the limits (more lines, or more characters in the kept cells) fail the read;
// cells right of the limits' columns are dropped.
namespace KQ_Contact_XlsxReader {

// False when the workbook cannot be read or has no sheet of that name; rows is then empty.
bool readSheet(QIODevice* zip, const QString& sheetName, QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits = {});
bool readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows, const KQ_Contact_SheetLimits& limits = {});

// The column index of a cell reference's letters ("A1" -> 0, "AB7" -> 27); -1 when it has none
// or lies past the last column a sheet can have.
int columnOf(const QString& reference);

} // namespace KQ_Contact_XlsxReader
