#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct XS_ContactData;

// The contact file's CSV (RFC 4180): comma-separated cells, a cell in double quotes may hold
// commas, quotes (doubled) and line breaks; a line ending is CRLF or LF; an empty line is no row.
// A quote is a cell's quoting only as the cell's first character (as spreadsheets read it): one
// further in, or after the closing quote, is a character of the cell. A quote that opens a cell
// and never closes, or is closed lines further on by a quote that text follows (a quote inside a
// later cell), would take the lines between into that cell; it is read as a character instead,
// the row marked, so that every other line stays a row of its own.
// Text is UTF-8, with or without a byte-order mark, or GB18030, which has no mark (see decode).
// Cells that a spreadsheet would take for a formula ("=", "+", "-", "@" first) are
// written behind an apostrophe, which reading removes again, so such numbers survive the trip
// (a cell of apostrophes before such a character gets one more, so it survives too).
namespace KQ_Contact_CsvCodec {

// A byte that is no UTF-8 in a text decode() read as UTF-8. No text file holds a zero byte
// (isText), so the character stands for nothing else.
inline constexpr QChar BadByte = QChar(u'\0');

// The text of a file's bytes. UTF-8 when the bytes are UTF-8, begin with its byte-order mark, or
// are mostly UTF-8: their well-formed sequences of two to four bytes outnumber the bytes that are
// none (GB18030 text makes such a sequence by chance, about one for every four bytes it makes
// that are none). Each byte that is no UTF-8 then reads as BadByte, so that what holds it can be
// told, not decoded into other characters. Otherwise GB18030, the encoding such files have
// without a mark, when the bytes are valid GB18030.
// *isText (when given): whether the bytes are text at all: no zero byte, and UTF-8 as above or
// GB18030; what is not is still decoded as far as it goes.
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
// The rows of the text one after the other, each handed to take, which returns false to end the
// read there. Only the first maxCells cells of a row are kept (all when negative): the others are
// read and dropped, so that a line of a million commas costs no more than a short one.
void readRows(const QString& text, qsizetype maxCells, const std::function<bool(Row&)>& take);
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
// without control characters (line breaks and tabs aside), which the import drops.
QStringList exportCells(const QString& groupName, const XS_ContactData& contact);

} // namespace KQ_Contact_CsvCodec
