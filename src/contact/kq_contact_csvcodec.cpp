#include "kq_contact_csvcodec.h"

#include "xs_contact.h"

#include <QStringDecoder>

namespace {

bool startsLikeFormula(const QString& cell)
{
    if (cell.isEmpty())
        return false;
    const QChar first = cell.at(0);
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') || first == QLatin1Char('@');
}

// Apostrophes and then a formula character: such a cell is written behind one more apostrophe,
// so that "'=1" (text that already starts with the guard) survives the trip like "=1" does.
bool guardedForm(const QString& cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell.at(i) == QLatin1Char('\''))
        ++i;
    return startsLikeFormula(cell.mid(i, 1));
}

// A value as the export writes it: without the control characters (line breaks and tabs, which a
// quoted cell keeps, aside) that a contact stored by an earlier version may hold: the import drops
// them again, and a file for people and spreadsheets to read is better without them.
QString exportedValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            out.append(c);
    }
    return out;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the start of bytes, or 0:
// no overlong form, no surrogate, nothing past U+10FFFF.
int utf8SequenceLength(QByteArrayView bytes)
{
    const auto at = [&bytes](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar lead = at(0);
    int length = 0;
    uchar low = 0x80;   // the bounds of the second byte
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    }
    return length;
}

// Goes through the bytes as UTF-8: badByte is called with the place of each byte that starts no
// well-formed sequence and is in none; returns the number of sequences of two to four bytes.
template <class BadByteAt>
qsizetype scanUtf8(QByteArrayView bytes, BadByteAt badByte)
{
    qsizetype wide = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (uchar(bytes.at(i)) < 0x80) {
            ++i;
        } else if (const int length = utf8SequenceLength(bytes.sliced(i))) {
            ++wide;
            i += length;
        } else {
            badByte(i);
            ++i;
        }
    }
    return wide;
}

} // namespace

QString KQ_Contact_CsvCodec::decode(const QByteArray& bytes, bool* isText)
{
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView data = QByteArrayView(bytes).sliced(marked ? 3 : 0);
    // Both encodings take a zero byte as a character; no text file holds one.
    const bool noZero = !data.contains('\0');
    if (isText)
        *isText = noZero;
    qsizetype bad = 0;
    const qsizetype wide = scanUtf8(data, [&bad](qsizetype) { ++bad; });
    if (bad == 0)
        return QString::fromUtf8(data);
    if (marked || wide > bad) {
        // UTF-8 between the bad bytes, each of them one BadByte.
        QString text;
        text.reserve(data.size());
        qsizetype from = 0;
        scanUtf8(data, [&](qsizetype at) {
            text += QString::fromUtf8(data.sliced(from, at - from));
            text += BadByte;
            from = at + 1;
        });
        text += QString::fromUtf8(data.sliced(from));
        return text;
    }
    QStringDecoder gb("GB18030");
    if (gb.isValid()) {
        QString text = gb.decode(data);
        if (!gb.hasError())
            return text;
    }
    // Neither: keep what UTF-8 could read (bad bytes become U+FFFD) rather than lose the file.
    if (isText)
        *isText = false;
    return QString::fromUtf8(data);
}

QList<KQ_Contact_CsvCodec::Row> KQ_Contact_CsvCodec::readRows(const QString& text)
{
    QList<Row> rows;
    readRows(text, -1, [&rows](Row& row) {
        rows.append(std::move(row));
        return true;
    });
    return rows;
}

void KQ_Contact_CsvCodec::readRows(const QString& text, qsizetype maxCells, const std::function<bool(Row&)>& take)
{
    Row row;
    QString cell;
    enum class At { CellStart, Plain, Quoted } at = At::CellStart;
    bool rowStarted = false; // the current line has content (an empty line is no row)
    int line = 1;
    row.line = 1;
    // Where the quoted cell under way opened, to read its quote as a character when the cell turns
    // out not to be one: it never closes, or it runs over lines and what closes it is a quote
    // inside a later cell (text follows it). Between that quote and the one closing it the text's
    // quotes come in pairs, so a cell quoted there closes on its own line: going back reads no
    // stretch of the text more than twice.
    qsizetype opener = -1;
    int openerLine = 0;
    // Whether the cell under way is one of those kept.
    const auto keeping = [&] { return maxCells < 0 || row.cells.size() < maxCells; };
    bool stopped = false;   // take wants no more rows
    const auto endCell = [&] {
        if (keeping())
            row.cells.append(cell);
        cell.clear();
        at = At::CellStart;
    };
    const auto endRow = [&] {
        if (rowStarted) {
            endCell();
            stopped = !take(row);
        }
        row = Row();
        cell.clear();
        at = At::CellStart;
        rowStarted = false;
        row.line = ++line;
    };
    const qsizetype n = text.size();
    // The quoted cell's opening quote as the cell's first character; reading goes on after it.
    const auto reopen = [&](qsizetype& i) {
        cell = QStringLiteral("\"");
        at = At::Plain;
        i = opener;
        line = openerLine;
        row.unclosedQuote = true;
    };
    for (qsizetype i = 0;; ++i) {
        if (i == n) {
            if (at != At::Quoted)
                break;
            reopen(i);
            continue;
        }
        const QChar c = text.at(i);
        if (at == At::Quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    if (keeping())
                        cell.append(c);
                    ++i;
                } else if (line != openerLine && i + 1 < n && text.at(i + 1) != QLatin1Char(',')
                           && text.at(i + 1) != QLatin1Char('\r') && text.at(i + 1) != QLatin1Char('\n')) {
                    reopen(i);
                } else {
                    at = At::Plain;
                }
                continue;
            }
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (i + 1 == n || text.at(i + 1) != QLatin1Char('\n'))))
                ++line;
            if (keeping())
                cell.append(c);
            continue;
        }
        if (c == QLatin1Char(',')) {
            rowStarted = true;
            endCell();
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRow();
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c == QLatin1Char('"') && at == At::CellStart) {
            at = At::Quoted;
            rowStarted = true;
            opener = i;
            openerLine = line;
        } else {
            at = At::Plain;
            rowStarted = true;
            if (keeping())
                cell.append(c);
        }
        if (stopped)
            return;
    }
    endRow();
}

QList<QStringList> KQ_Contact_CsvCodec::parse(const QString& text)
{
    QList<QStringList> cells;
    const QList<Row> rows = readRows(text);
    cells.reserve(rows.size());
    for (const Row& row : rows)
        cells.append(row.cells);
    return cells;
}

QString KQ_Contact_CsvCodec::guardCell(const QString& cell)
{
    return guardedForm(cell) ? QLatin1Char('\'') + cell : cell;
}

QString KQ_Contact_CsvCodec::unguardCell(const QString& cell)
{
    if (cell.startsWith(QLatin1Char('\'')) && guardedForm(cell))
        return cell.mid(1);
    return cell;
}

QByteArray KQ_Contact_CsvCodec::formatRow(const QStringList& cells)
{
    // One empty cell alone would be an empty line, which reads as no row.
    if (cells.size() == 1 && cells.first().isEmpty())
        return "\"\"\r\n";
    QStringList out;
    for (const QString& raw : cells) {
        const QString cell = guardCell(raw);
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
            || cell.contains(QLatin1Char('\r'))) {
            QString escaped = cell;
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            out.append(cell);
        }
    }
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QStringList KQ_Contact_CsvCodec::exportCells(const QString& groupName, const XS_ContactData& contact)
{
    QStringList cells(16);
    cells[0] = groupName;
    cells[1] = contact.name;
    if (!contact.number.isEmpty())
        cells[2] = contact.serviceNumber;
    // The import reads the e-mail column back: a backup without it would lose the addresses.
    cells[7] = contact.email;
    cells[8] = contact.mobileNumber;
    cells[9] = contact.companyNumber;
    cells[10] = contact.homeNumber;
    cells[11] = contact.faxNumber;
    cells[12] = contact.otherNumber;
    for (QString& cell : cells)
        cell = exportedValue(cell);
    return cells;
}
