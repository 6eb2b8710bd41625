#pragma once

#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads one sheet of an Excel 97-2003 workbook (.xls) as rows of text cells, the title line
// included, through freexl. Rows without any cell are left out; numbers are written without an
// exponent where they are whole (phone numbers stored as numbers). A sheet past the limits (more
// lines with text, or more characters in the kept cells) cannot be read; cells right of the
// limits' columns are dropped.
//
// freexl reads past its buffers on some malformed files, so the client reads a workbook in a
// process of its own (calvrenna-xlsreader beside the executable, KQ_Contact_XlsProcess): a crash
// or a hang there is a workbook that could not be read.
namespace KQ_Contact_XlsReader {

// In this process. False when the file is no readable workbook or has no sheet of that name;
// rows is then empty.
bool readSheetHere(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                   const KQ_Contact_SheetLimits& limits = {});

// A number cell as text: whole numbers without decimals or exponent.
QString numberText(double value);

} // namespace KQ_Contact_XlsReader
