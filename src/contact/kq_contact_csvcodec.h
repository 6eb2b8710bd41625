#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct XS_ContactData;

// The contact file's CSV (RFC 4180): comma-separated cells, a cell in double quotes may hold
// commas, quotes (doubled) and line breaks; a line ending is CRLF or LF; an empty line is no row.
// Text is UTF-8, with or without a byte-order mark; a file that is not valid UTF-8 is read as
// GB18030. Cells that a spreadsheet would take for a formula ("=", "+", "-", "@" first) are
// written behind an apostrophe, which reading removes again, so such numbers survive the trip
// (a cell of apostrophes before such a character gets one more, so it survives too).
namespace KQ_Contact_CsvCodec {

// *isText (when given): whether the bytes are text at all, that is valid UTF-8 or GB18030 without
// a zero byte; what is not is still decoded as far as it goes.
QString decode(const QByteArray& bytes, bool* isText = nullptr);
QList<QStringList> parse(const QString& text);
// One line (with CRLF) of the cells, quoted where needed.
QByteArray formatRow(const QStringList& cells);
// A cell as written: behind an apostrophe when it starts like a formula.
QString guardCell(const QString& cell);
// The reverse of guardCell.
QString unguardCell(const QString& cell);
// The 16 cells of one exported contact: group, name, the account when the contact has one, then
// mobile, company, home, fax and other numbers in columns 8 to 12; e-mail is not written.
QStringList exportCells(const QString& groupName, const XS_ContactData& contact);

} // namespace KQ_Contact_CsvCodec
