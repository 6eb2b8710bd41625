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

// The shared strings of a workbook, kept as one text and where each string ends in it: a table of
// millions of short strings costs a few bytes a string besides its text, not a string's own 24.
class XlsxSharedStrings
{
public:
    // The strings of the part; the text never needs more characters than the part has bytes.
    explicit XlsxSharedStrings(const QByteArray& part)
    {
        m_text.reserve(part.size());
        QXmlStreamReader xml(part);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                m_text += collectText(xml);
                m_ends.append(int(m_text.size()));
            }
        }
    }
    XlsxSharedStrings() = default;

    // A copy of the string; empty when there is none of that index.
    QString at(qsizetype index) const
    {
        if (index < 0 || index >= m_ends.size())
            return QString();
        const int from = index == 0 ? 0 : m_ends.at(index - 1);
        return m_text.mid(from, m_ends.at(index) - from);
    }

private:
    QString m_text;
    QList<int> m_ends;   // a part, and so the text, is far shorter than 2^31
};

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

bool readRows(const QByteArray& part, const XlsxSharedStrings& strings, const KQ_Contact_SheetLimits& limits,
              QList<QStringList>& rows)
{
    QXmlStreamReader xml(part);
    QStringList row;
    bool inRow = false;
    KQ_Contact_SheetLimits::Tally kept(limits);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            row.clear();
            inRow = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            // Trailing empty cells read as missing ones; a row without any text is no row.
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            if (inRow && !row.isEmpty()) {
                if (!kept.keepLine())
                    return false;
                rows.append(row);
            }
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
            // A cell right of those kept is read past and dropped.
            if (column >= limits.maxColumns)
                continue;
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                text = ok ? strings.at(index) : QString();
            } else if (type == QLatin1String("inlineStr")) {
                text = inlineText;
            } else {
                text = value;
            }
            if (!kept.keepCell(text))
                return false;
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

bool KQ_Contact_XlsxReader::readSheet(QIODevice* device, const QString& sheetName, QList<QStringList>& rows,
                                      const KQ_Contact_SheetLimits& limits)
{
    rows.clear();
    if (!device)
        return false;
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QString path = sheetPath(zip, sheetName);
    if (path.isEmpty())
        return false;
    // One part at a time in memory: the shared strings first, then the sheet that uses them.
    XlsxSharedStrings strings;
    QByteArray part;
    if (readPart(zip, QStringLiteral("xl/sharedStrings.xml"), part))
        strings = XlsxSharedStrings(part);
    if (!readPart(zip, path, part))
        return false;
    zip.close();
    if (!readRows(part, strings, limits, rows)) {
        rows.clear();
        return false;
    }
    return true;
}

bool KQ_Contact_XlsxReader::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                      const KQ_Contact_SheetLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        rows.clear();
        return false;
    }
    return readSheet(&file, sheetName, rows, limits);
}
