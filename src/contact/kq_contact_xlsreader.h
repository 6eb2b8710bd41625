#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads one sheet of an Excel 97-2003 workbook (.xls) as rows of text cells, the title line
// included, through freexl. Rows without any cell are left out; numbers are written without an
// exponent where they are whole (phone numbers stored as numbers).
namespace KQ_Contact_XlsReader {

// False when the file is no readable workbook or has no sheet of that name; rows is then empty.
bool readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows);

// A number cell as text: whole numbers without decimals or exponent.
QString numberText(double value);

} // namespace KQ_Contact_XlsReader
