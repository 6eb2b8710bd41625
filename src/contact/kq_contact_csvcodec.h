#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct XS_ContactData;

// The contact file's CSV (RFC 4180): comma-separated cells, a cell in double quotes may hold
// commas, quotes (doubled) and line breaks; a line ending is CRLF or LF; an empty line is no row.
// A quote is a cell's quoting only as the cell's first character (as spreadsheets read it): one
// further in, or after the closing quote, is a character of the cell. A quote that opens a cell
// and never closes, or is closed lines further on by a quote that text follows (a quote inside a
// later cell), would take the lines between into that cell; it is read as a character instead,
// the row marked, so that every other line stays a row of its own.
// Text is UTF-8, with or without a byte-order mark; a file that is not valid UTF-8 is read as
// GB18030. Cells that a spreadsheet would take for a formula ("=", "+", "-", "@" first) are
// written behind an apostrophe, which reading removes again, so such numbers survive the trip
// (a cell of apostrophes before such a character gets one more, so it survives too).
namespace KQ_Contact_CsvCodec {

// *isText (when given): whether the bytes are text at all, that is valid UTF-8 or GB18030 without
// a zero byte; what is not is still decoded as far as it goes.
QString decode(const QByteArray& bytes, bool* isText = nullptr);

// A row as read: its cells, the line of the text where it starts (from 1) and whether a quote
// opening one of its cells was read as a character (it does not close the cell, see above).
struct Row
{
    QStringList cells;
    int line = 0;
    bool unclosedQuote = false;
};
QList<Row> readRows(const QString& text);
// The cells of readRows.
QList<QStringList> parse(const QString& text);
// One line (with CRLF) of the cells, quoted where needed.
QByteArray formatRow(const QStringList& cells);
// A cell as written: behind an apostrophe when it starts like a formula.
QString guardCell(const QString& cell);
// The reverse of guardCell.
QString unguardCell(const QString& cell);
// The 16 cells of one exported contact: group, name, the account when the contact has one, the
// e-mail in column 7, then mobile, company, home, fax and other numbers in columns 8 to 12; each
// without the control characters that reading refuses (line breaks and tabs aside), so that
// whatever is exported imports back.
QStringList exportCells(const QString& groupName, const XS_ContactData& contact);

} // namespace KQ_Contact_CsvCodec
