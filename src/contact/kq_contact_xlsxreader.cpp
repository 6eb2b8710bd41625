#include "kq_contact_xlsxreader.h"

#include "kq_contact_zippartdevice.h"

#include <quazip/quazip.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

using Outcome = KQ_Contact_SheetLimits::Outcome;

// A sheet has at most 16384 columns (XFD).
constexpr int kXlsxColumns = 16384;

// Text appended up to cap characters in all, never half of a character written as two code units.
void appendUpTo(QString& to, QStringView text, qsizetype cap)
{
    to += text.first(KQ_Contact_SheetLimits::cutLength(text, cap - to.size()));
}

// The text of the element the reader stands on (of its children too), up to cap characters; the
// reader is left at its end.
QString elementText(QXmlStreamReader& xml, qsizetype cap)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
        else if (xml.isCharacters())
            appendUpTo(text, xml.text(), cap);
    }
    return text;
}

// The text runs (<t>) inside the element the reader stands on (<si> or <is>), up to its end and
// up to cap characters.
QString collectText(QXmlStreamReader& xml, qsizetype cap)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("t"))
                appendUpTo(text, elementText(xml, cap), cap);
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
// Each string keeps what a cell keeps of it, and the table together no more than a sheet's cells.
class XlsxSharedStrings
{
public:
    // The table of the part: Read also for one the XML reader finds malformed (its strings up to
    // there, as spreadsheets take them); TooLarge past the limits' characters, or as the part's
    // bounds say, as Unreadable does.
    Outcome read(KQ_Contact_ZipPartDevice& part, const KQ_Contact_SheetLimits& limits)
    {
        QXmlStreamReader xml(&part);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                m_text += collectText(xml, limits.maxCellChars);
                if (m_text.size() > limits.maxChars)
                    return Outcome::TooLarge;
                m_ends.append(int(m_text.size()));
            }
        }
        part.readToEnd();
        return part.outcome();
    }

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
    QList<int> m_ends;   // the text is far shorter than 2^31 (maxChars)
};

// The path inside the zip of the sheet of that name, from the workbook and its relations; empty
// when there is none (outcome Unreadable) or a part is past its bounds (outcome says which).
QString sheetPath(QuaZip& zip, qint64& budget, const QString& sheetName, Outcome& outcome)
{
    outcome = Outcome::Unreadable;
    QString relId;
    {
        KQ_Contact_ZipPartDevice part(zip, budget, KQ_Contact_XlsxReader::MaxPartBytes);
        if (!part.openPart(QStringLiteral("xl/workbook.xml"))) {
            outcome = part.outcome() == Outcome::TooLarge ? Outcome::TooLarge : Outcome::Unreadable;
            return QString();
        }
        QXmlStreamReader book(&part);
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
        if (relId.isEmpty()) {
            outcome = part.outcome() == Outcome::TooLarge ? Outcome::TooLarge : Outcome::Unreadable;
            return QString();
        }
    }
    KQ_Contact_ZipPartDevice part(zip, budget, KQ_Contact_XlsxReader::MaxPartBytes);
    if (!part.openPart(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        if (part.outcome() == Outcome::TooLarge)
            outcome = Outcome::TooLarge;
        return QString();
    }
    QXmlStreamReader rels(&part);
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")
            && rels.attributes().value(QLatin1String("Id")) == relId) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            outcome = Outcome::Read;
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    if (part.outcome() == Outcome::TooLarge)
        outcome = Outcome::TooLarge;
    return QString();
}

Outcome readRows(KQ_Contact_ZipPartDevice& part, const XlsxSharedStrings& strings, const KQ_Contact_SheetLimits& limits,
                 const KQ_Contact_SheetLimits::TakeRow& take)
{
    QXmlStreamReader xml(&part);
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
                    return kept.past();
                take(row);
            }
            inRow = false;
        } else if (inRow && xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QString reference = xml.attributes().value(QLatin1String("r")).toString();
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            int column = reference.isEmpty() ? int(row.size()) : KQ_Contact_XlsxReader::columnOf(reference);
            if (column < 0 || column >= kXlsxColumns)
                return Outcome::Unreadable;
            QString value;
            QString inlineText;
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        value = elementText(xml, limits.maxCellChars);
                    } else if (xml.name() == QLatin1String("is")) {
                        inlineText = collectText(xml, limits.maxCellChars);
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
                return kept.past();
            while (row.size() < column)
                row.append(QString());
            if (row.size() == column)
                row.append(text);
            else
                row[column] = text;
        }
    }
    if (part.outcome() != Outcome::Read)
        return part.outcome();
    if (xml.hasError())
        return Outcome::Unreadable;
    part.readToEnd();
    return part.outcome();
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
        if (++letters > 3 || column > kXlsxColumns)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsxReader::readSheet(QIODevice* device, const QString& sheetName,
                                                                 const KQ_Contact_SheetLimits::TakeRow& take,
                                                                 const KQ_Contact_SheetLimits& limits)
{
    if (!device)
        return Outcome::Unreadable;
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return Outcome::Unreadable;
    qint64 budget = MaxReadBytes;
    Outcome outcome = Outcome::Read;
    const QString path = sheetPath(zip, budget, sheetName, outcome);
    if (path.isEmpty())
        return outcome;
    // One part at a time: the shared strings first, then the sheet that uses them.
    XlsxSharedStrings strings;
    {
        KQ_Contact_ZipPartDevice part(zip, budget, KQ_Contact_XlsxReader::MaxPartBytes);
        if (part.openPart(QStringLiteral("xl/sharedStrings.xml")))
            outcome = strings.read(part, limits);
        else
            outcome = part.outcome();   // Read for a workbook without shared strings
    }
    if (outcome != Outcome::Read)
        return outcome;
    KQ_Contact_ZipPartDevice part(zip, budget, KQ_Contact_XlsxReader::MaxPartBytes);
    if (!part.openPart(path))
        return part.outcome() == Outcome::TooLarge ? Outcome::TooLarge : Outcome::Unreadable;
    return readRows(part, strings, limits, take);
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsxReader::readSheet(const QString& path, const QString& sheetName,
                                                                 const KQ_Contact_SheetLimits::TakeRow& take,
                                                                 const KQ_Contact_SheetLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Unreadable;
    return readSheet(&file, sheetName, take, limits);
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsxReader::readSheet(QIODevice* zip, const QString& sheetName, QList<QStringList>& rows,
                                                                 const KQ_Contact_SheetLimits& limits)
{
    return KQ_Contact_SheetLimits::gather(
        rows, [&](const KQ_Contact_SheetLimits::TakeRow& take) { return readSheet(zip, sheetName, take, limits); });
}

KQ_Contact_SheetLimits::Outcome KQ_Contact_XlsxReader::readSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                                                                 const KQ_Contact_SheetLimits& limits)
{
    return KQ_Contact_SheetLimits::gather(
        rows, [&](const KQ_Contact_SheetLimits::TakeRow& take) { return readSheet(path, sheetName, take, limits); });
}
