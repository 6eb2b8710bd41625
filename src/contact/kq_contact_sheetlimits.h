#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// What reading a file for an import keeps at most. What the client holds is the rows, not the
// file: a line of one letter is a row of a whole contact record, a zip of a few KB unpacks to
// millions of rows or cells, and one shared string of a workbook can stand in every cell. A file
// past these bounds is refused as soon as the read gets there, before its rows add up.
struct KQ_Contact_SheetLimits
{
    // How a read of a sheet ended: its rows read, or why there are none.
    enum class Outcome {
        Read,
        Unreadable,     // no workbook, no such sheet, or a reader that failed
        TooManyLines,   // more lines than maxLines
        TooLarge,       // more text than the bounds of the read allow
    };

    // Takes each row of a sheet as the read gets to it (its cells may be moved from), so that what
    // the client keeps of a sheet is what it makes of each row, not every row's cells: a sheet of
    // a few KB with one cell far right in each of 100,000 lines would otherwise hold a line of
    // empty cells up to that column for each. A read that fails after some rows says so when it
    // ends: what was made of them is to be dropped.
    using TakeRow = std::function<void(QStringList&)>;

    // The rows a read (given the take) hands on, gathered: none unless it ends Read.
    static Outcome gather(QList<QStringList>& rows, const std::function<Outcome(const TakeRow&)>& read)
    {
        rows.clear();
        const Outcome outcome = read([&rows](QStringList& row) { rows.append(std::move(row)); });
        if (outcome != Outcome::Read)
            rows.clear();
        return outcome;
    }

    // The most contacts one import takes: far more than any address book, few enough that their
    // rows, the result line of each and the contacts made of them take a few hundred MB at most.
    static constexpr int MaxContacts = 100000;
    // The most text one import reads: the bytes of a contact CSV file, the characters of a
    // workbook's cells.
    static constexpr qint64 MaxText = 32 * 1024 * 1024;

    // Lines of a sheet with text, its title line included: a sheet with more cannot be read.
    int maxLines = MaxContacts + 1;
    // Cells kept of each line; those further right are read and dropped.
    int maxColumns = 16384;
    // Characters kept of a cell; the rest is read and dropped. One more than a spreadsheet's cell
    // holds (32,767), so that a longer value is still seen to be cut where the import keeps it.
    int maxCellChars = 32768;
    // Characters of the kept cells together, a shared string counted at each of its uses (what
    // the import takes of it is copied): a sheet with more cannot be read.
    qint64 maxChars = MaxText;

    // The length of the text cut to at most most code units: never half of a character written
    // as two of them.
    static qsizetype cutLength(QStringView text, qsizetype most)
    {
        if (text.size() <= most)
            return text.size();
        return most > 0 && text.at(most - 1).isHighSurrogate() ? most - 1 : qMax<qsizetype>(most, 0);
    }

    // What a read has kept so far, against the limits.
    class Tally
    {
    public:
        explicit Tally(const KQ_Contact_SheetLimits& limits)
            : m_limits(limits)
        {
        }
        // A kept cell; false once the kept cells hold more characters than the limits allow.
        bool keepCell(const QString& text)
        {
            m_chars += text.size();
            if (m_chars > m_limits.maxChars)
                m_past = Outcome::TooLarge;
            return m_chars <= m_limits.maxChars;
        }
        // A kept line; false once there are more lines than the limits allow.
        bool keepLine()
        {
            if (++m_lines > m_limits.maxLines)
                m_past = Outcome::TooManyLines;
            return m_lines <= m_limits.maxLines;
        }
        // Which limit the read went past (Read while none).
        Outcome past() const { return m_past; }

    private:
        const KQ_Contact_SheetLimits& m_limits;
        qint64 m_chars = 0;
        int m_lines = 0;
        Outcome m_past = Outcome::Read;
    };
};
