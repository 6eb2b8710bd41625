#pragma once

#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads one sheet of an Excel 97-2003 workbook (.xls) as rows of text cells, the title line
// included, through freexl. Rows without any cell are left out; numbers are written without an
// exponent where they are whole (phone numbers stored as numbers). A sheet past the limits (more
// lines with text, or more characters in the kept cells) cannot be read; cells right of the
// limits' columns are dropped, and each cell keeps the limits' characters of its text.
//
// freexl reads past its buffers and frees what it never allocated on some malformed files, so the
// client reads a workbook in a process of its own (calvrenna-xlsreader beside the executable,
// KQ_Contact_XlsProcess), which drops its rights before freexl reads a byte: a crash or a hang
// there is a workbook that could not be read.
namespace KQ_Contact_XlsReader {

// Larger files are not contact lists; freexl reads them whole into memory.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

// Loads the converters of the character sets freexl reads a workbook's text from (it converts
// each workbook's text from its code page): once the process can open no file, a converter not
// loaded yet could not load.
void loadConverters();

// In this process, freexl opening the file at path itself (of MaxFileBytes at most). Rows is
// empty unless the outcome is Read.
KQ_Contact_SheetLimits::Outcome readSheetHere(const QByteArray& path, const QString& sheetName, QList<QStringList>& rows,
                                              const KQ_Contact_SheetLimits& limits = {});

// A number cell as text: whole numbers without decimals or exponent.
QString numberText(double value);

} // namespace KQ_Contact_XlsReader
