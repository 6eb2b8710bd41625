#pragma once

#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads one sheet of an Excel 2007 workbook (.xlsx: a zip of XML parts) as rows of text cells,
// the title line included. Cells stand at their column (gaps read as empty cells); rows without
// any text are left out. Shared strings, inline strings and plain values are read; formulas give
// their stored value; each cell keeps the limits' characters of its text (maxCellChars).
//
// The parts are read as they inflate, never whole: a part that inflates past MaxPartBytes, the
// parts read together past MaxReadBytes, a text or tag of a part longer than a workbook writes
// (KQ_Contact_XmlBounds), or a sheet past the limits (more lines, or more characters in the kept
// cells) end the read as too large or as too many lines. More columns than a sheet can have, or
// markup no workbook has, make it unreadable. Cells right of the limits' columns are dropped.
namespace KQ_Contact_XlsxReader {

// The most bytes one part of the workbook inflates to, and the parts read together (the
// workbook, its relations, the shared strings and the sheet): what a sheet of the most contacts
// an import takes needs, with many columns.
constexpr qint64 MaxPartBytes = 64 * 1024 * 1024;
constexpr qint64 MaxReadBytes = 2 * MaxPartBytes;

// Each row handed to take as it is read.
KQ_Contact_SheetLimits::Outcome readSheet(QIODevice* zip, const QString& sheetName, const KQ_Contact_SheetLimits::TakeRow& take,
                                          const KQ_Contact_SheetLimits& limits = {});
KQ_Contact_SheetLimits::Outcome readSheet(const QString& path, const QString& sheetName, const KQ_Contact_SheetLimits::TakeRow& take,
                                          const KQ_Contact_SheetLimits& limits = {});
// The rows gathered; empty unless the outcome is Read.
KQ_Contact_SheetLimits::Outcome readSheet(QIODevice* zip, const QString& sheetName, QList<QStringList>& rows,
                                          const KQ_Contact_SheetLimits& limits = {});
KQ_Contact_SheetLimits::Outcome readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                          const KQ_Contact_SheetLimits& limits = {});

// The column index of a cell reference's letters ("A1" -> 0, "AB7" -> 27); -1 when it has none
// or lies past the last column a sheet can have.
int columnOf(const QString& reference);

} // namespace KQ_Contact_XlsxReader
