// calvrenna-xlsreader FILE SHEET [LINES COLUMNS CHARACTERS]: prints the rows of the sheet of an
// .xls workbook as CSV (UTF-8) and ends with 0, or ends with 1 when the workbook cannot be read,
// also when the sheet has more lines with text than LINES or its first COLUMNS columns more than
// CHARACTERS characters (KQ_Contact_SheetLimits; columns further right are not printed). The
// client runs it for the Outlook import so that a malformed workbook cannot harm the client's own
// process.

#include "kq_contact_csvcodec.h"
#include "kq_contact_xlsreader.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 6)
        return 2;
    KQ_Contact_SheetLimits limits;
    if (args.size() == 6) {
        bool lines = false;
        bool columns = false;
        bool chars = false;
        limits.maxLines = args.at(3).toInt(&lines);
        limits.maxColumns = args.at(4).toInt(&columns);
        limits.maxChars = args.at(5).toLongLong(&chars);
        if (!lines || !columns || !chars)
            return 2;
    }
    QList<QStringList> rows;
    if (!KQ_Contact_XlsReader::readSheetHere(args.at(1), args.at(2), rows, limits))
        return 1;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const QStringList& row : rows)
        out.write(KQ_Contact_CsvCodec::formatRow(row));
    out.flush();
    return 0;
}
