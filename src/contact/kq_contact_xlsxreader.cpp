#include "kq_contact_xlsxreader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

// A sheet has at most 16384 columns (XFD); parts are read whole, up to this size each.
constexpr int kMaxColumns = 16384;
constexpr qint64 kMaxPartSize = 64 * 1024 * 1024;

bool readPart(QuaZip& zip, const QString& name, QByteArray& out)
{
    out.clear();
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char buffer[65536];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.size() + got > kMaxPartSize)
            return false;
        out.append(buffer, int(got));
    }
    file.close();
    return file.getZipError() == UNZ_OK;
}

// The text runs (<t>) inside the element the reader stands on (<si> or <is>), up to its end.
QString collectText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("t"))
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == QLatin1String("rPh"))
                xml.skipCurrentElement();   // phonetic hints are not part of the text
            else
                ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QStringList sharedStrings(const QByteArray& part)
{
    QStringList strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.append(collectText(xml));
    }
    return strings;
}

// The path inside the zip of the sheet of that name, from the workbook and its relations.
QString sheetPath(QuaZip& zip, const QString& sheetName)
{
    QByteArray part;
    if (!readPart(zip, QStringLiteral("xl/workbook.xml"), part))
        return QString();
    QString relId;
    QXmlStreamReader book(part);
    while (!book.atEnd() && relId.isEmpty()) {
        book.readNext();
        if (book.isStartElement() && book.name() == QLatin1String("sheet")
            && book.attributes().value(QLatin1String("name")) == sheetName) {
            for (const QXmlStreamAttribute& attribute : book.attributes()) {
                if (attribute.name() == QLatin1String("id"))
                    relId = attribute.value().toString();
            }
        }
    }
    if (relId.isEmpty() || !readPart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), part))
        return QString();
    QXmlStreamReader rels(part);
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")
            && rels.attributes().value(QLatin1String("Id")) == relId) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return QString();
}

bool readRows(const QByteArray& part, const QStringList& strings, QList<QStringList>& rows)
{
    QXmlStreamReader xml(part);
    QStringList row;
    bool inRow = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            row.clear();
            inRow = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            // Trailing empty cells read as missing ones; a row without any text is no row.
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            if (inRow && !row.isEmpty())
                rows.append(row);
            inRow = false;
        } else if (inRow && xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QString reference = xml.attributes().value(QLatin1String("r")).toString();
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            int column = reference.isEmpty() ? int(row.size()) : KQ_Contact_XlsxReader::columnOf(reference);
            if (column < 0 || column >= kMaxColumns)
                return false;
            QString value;
            QString inlineText;
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    } else if (xml.name() == QLatin1String("is")) {
                        inlineText = collectText(xml);
                    } else {
                        ++depth;
                    }
                } else if (xml.isEndElement()) {
                    --depth;
                }
            }
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                text = ok && index >= 0 && index < strings.size() ? strings.at(index) : QString();
            } else if (type == QLatin1String("inlineStr")) {
                text = inlineText;
            } else {
                text = value;
            }
            while (row.size() < column)
                row.append(QString());
            if (row.size() == column)
                row.append(text);
            else
                row[column] = text;
        }
    }
    return !xml.hasError();
}

} // namespace

int KQ_Contact_XlsxReader::columnOf(const QString& reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        column = column * 26 + (u - u'A' + 1);
        if (++letters > 3 || column > kMaxColumns)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

bool KQ_Contact_XlsxReader::readSheet(QIODevice* device, const QString& sheetName, QList<QStringList>& rows)
{
    rows.clear();
    if (!device)
        return false;
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QString path = sheetPath(zip, sheetName);
    QByteArray part;
    if (path.isEmpty() || !readPart(zip, path, part))
        return false;
    QByteArray stringsPart;
    QStringList strings;
    if (readPart(zip, QStringLiteral("xl/sharedStrings.xml"), stringsPart))
        strings = sharedStrings(stringsPart);
    zip.close();
    if (!readRows(part, strings, rows)) {
        rows.clear();
        return false;
    }
    return true;
}

bool KQ_Contact_XlsxReader::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        rows.clear();
        return false;
    }
    return readSheet(&file, sheetName, rows);
}
