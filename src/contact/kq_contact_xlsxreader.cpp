#include "kq_contact_xlsxreader.h"

#include "kq_contact_xmlbounds.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

using Outcome = KQ_Contact_SheetLimits::Outcome;

// A sheet has at most 16384 columns (XFD).
constexpr int kXlsxColumns = 16384;

// One part of the workbook as it inflates, handed to an XML reader a buffer at a time: its bytes
// count against the part's bound and the budget of the whole read, and are watched
// (KQ_Contact_XmlBounds) before the reader takes them. Past either, the part reads as ended there
// and outcome() says why.
class XlsxPartDevice : public QIODevice
{
public:
    XlsxPartDevice(QuaZip& zip, qint64& budget)
        : m_zip(zip)
        , m_file(&zip)
        , m_budget(budget)
    {
    }
    ~XlsxPartDevice() override
    {
        if (m_file.isOpen())
            m_file.close();
    }

    bool isSequential() const override { return true; }

    // False when the workbook has no such part, it cannot be inflated, or the size the zip gives
    // it is past the bounds (outcome() TooLarge then; the zip inflates no more than that size).
    bool openPart(const QString& name)
    {
        QuaZipFileInfo64 info;
        if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive) || !m_zip.getCurrentFileInfo(&info))
            return false;
        if (info.uncompressedSize > quint64(qMin(KQ_Contact_XlsxReader::MaxPartBytes, qMax<qint64>(m_budget, 0)))) {
            m_outcome = Outcome::TooLarge;
            return false;
        }
        return m_file.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Reads what the XML reader left of the part (a well-formed one ends with its root), so that
    // a part the zip holds damaged is told by its checksum.
    void readToEnd()
    {
        char buffer[16384];
        while (m_outcome == Outcome::Read && readData(buffer, sizeof buffer) > 0) {
        }
    }
    // Read while the part was within its bounds and whole so far; TooLarge or Unreadable once not.
    Outcome outcome() const { return m_outcome; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_outcome != Outcome::Read || m_ended)
            return -1;
        const qint64 got = m_file.read(data, maxSize);
        if (got <= 0) {
            m_ended = true;
            m_file.close();
            if (got < 0 || m_file.getZipError() != UNZ_OK)
                m_outcome = Outcome::Unreadable;
            return -1;
        }
        m_read += got;
        m_budget -= got;
        if (m_read > KQ_Contact_XlsxReader::MaxPartBytes || m_budget < 0) {
            m_outcome = Outcome::TooLarge;
            return -1;
        }
        switch (m_bounds.take(QByteArrayView(data, got))) {
        case KQ_Contact_XmlBounds::Verdict::Within:
            return got;
        case KQ_Contact_XmlBounds::Verdict::TooLarge:
            m_outcome = Outcome::TooLarge;
            return -1;
        case KQ_Contact_XmlBounds::Verdict::Unreadable:
            break;
        }
        m_outcome = Outcome::Unreadable;
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZip& m_zip;
    QuaZipFile m_file;
    qint64& m_budget;
    qint64 m_read = 0;
    KQ_Contact_XmlBounds m_bounds;
    Outcome m_outcome = Outcome::Read;
    bool m_ended = false;
};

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
    Outcome read(XlsxPartDevice& part, const KQ_Contact_SheetLimits& limits)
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
        XlsxPartDevice part(zip, budget);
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
    XlsxPartDevice part(zip, budget);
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

Outcome readRows(XlsxPartDevice& part, const XlsxSharedStrings& strings, const KQ_Contact_SheetLimits& limits,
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
        XlsxPartDevice part(zip, budget);
        if (part.openPart(QStringLiteral("xl/sharedStrings.xml")))
            outcome = strings.read(part, limits);
        else
            outcome = part.outcome();   // Read for a workbook without shared strings
    }
    if (outcome != Outcome::Read)
        return outcome;
    XlsxPartDevice part(zip, budget);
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
