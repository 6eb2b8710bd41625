#pragma once

#include <QString>

// What reading a file for an import keeps at most. What the client holds is the rows, not the
// file: a line of one letter is a row of a whole contact record, a zip of a few KB unpacks to
// millions of rows or cells, and one shared string of a workbook can stand in every cell. A file
// past these bounds is refused as soon as the read gets there, before its rows add up.
struct KQ_Contact_SheetLimits
{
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
    // Characters of the kept cells together, a shared string counted at each of its uses (what
    // the import takes of it is copied): a sheet with more cannot be read.
    qint64 maxChars = MaxText;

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
            return m_chars <= m_limits.maxChars;
        }
        // A kept line; false once there are more lines than the limits allow.
        bool keepLine() { return ++m_lines <= m_limits.maxLines; }

    private:
        const KQ_Contact_SheetLimits& m_limits;
        qint64 m_chars = 0;
        int m_lines = 0;
    };
};
