#pragma once

// Excel 2007 workbooks (.xlsx) made for tests and benchmarks: one sheet of the given rows, the
// shared strings of the given table. Header only: the includer links QuaZip (as the contact
// library does).

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

namespace KqTestWorkbook {

// The letters of a column ("A" for 0, "XFD" for 16383).
inline QByteArray columnName(int column)
{
    QByteArray name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

// A cell of the sheet: its reference and what it holds.
inline QByteArray sharedCell(int column, int row, int string)
{
    return "<c r=\"" + columnName(column) + QByteArray::number(row) + "\" t=\"s\"><v>" + QByteArray::number(string) + "</v></c>";
}
inline QByteArray inlineCell(int column, int row, const QString& text)
{
    return "<c r=\"" + columnName(column) + QByteArray::number(row) + "\" t=\"inlineStr\"><is><t>" + text.toHtmlEscaped().toUtf8()
        + "</t></is></c>";
}

// The zip of a workbook whose sheet named sheetName is the XML document sheet and whose shared
// strings are the XML document shared (no such part when empty), as they are written.
inline QByteArray xlsxOfParts(const QString& sheetName, const QByteArray& sheet, const QByteArray& shared)
{
    QList<QPair<QString, QByteArray>> parts{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\""
             + sheetName.toHtmlEscaped().toUtf8() + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
    };
    if (!shared.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), shared});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto& [name, content] : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(content) != content.size())
            return QByteArray();
        file.close();
    }
    zip.close();
    return bytes;
}

// The XML document of a sheet of these rows (each the <c> elements of one <row>; the rows carry no
// number, which is optional), between head and tail (text or markup of the test's choice).
inline QByteArray sheetXml(const QList<QByteArray>& rows, const QByteArray& head = {}, const QByteArray& tail = {})
{
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + head;
    for (const QByteArray& row : rows)
        sheet += "<row>" + row + "</row>";
    return sheet + tail + "</sheetData></worksheet>";
}

// The XML document of a table of these shared strings.
inline QByteArray sharedStringsXml(const QList<QString>& strings)
{
    QByteArray shared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QString& s : strings)
        shared += "<si><t>" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    return shared + "</sst>";
}

// The zip of a workbook whose sheet named sheetName has these rows and whose shared strings are
// these.
inline QByteArray xlsx(const QString& sheetName, const QList<QByteArray>& rows, const QList<QString>& strings = {})
{
    return xlsxOfParts(sheetName, sheetXml(rows), sharedStringsXml(strings));
}

} // namespace KqTestWorkbook
