// calvrenna-xlsreader FILE SHEET: prints the rows of the sheet of an .xls workbook as CSV (UTF-8)
// and ends with 0, or ends with 1 when the workbook cannot be read. The client runs it for the
// Outlook import so that a malformed workbook cannot harm the client's own process.

#include "kq_contact_csvcodec.h"
#include "kq_contact_xlsreader.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    QList<QStringList> rows;
    if (!KQ_Contact_XlsReader::readSheetHere(args.at(1), args.at(2), rows))
        return 1;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const QStringList& row : rows)
        out.write(KQ_Contact_CsvCodec::formatRow(row));
    out.flush();
    return 0;
}
