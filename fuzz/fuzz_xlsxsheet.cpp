// Excel 2007 workbooks: any bytes as the zip of an imported .xlsx file, and any bytes that are no
// zip as the sheet (XML) of a workbook made around them, so that the XML is read without a zip's
// checksum to get past. Reading never fails badly; a sheet read has no row wider than a sheet can
// be and no cell longer than the limits keep; the watch on a part's bytes tells the same however
// they come in pieces.

#include "kq_contact_xlsxreader.h"
#include "kq_contact_xmlbounds.h"
#include "kq_fuzzsupport.h"
#include "kq_testworkbook.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool zip = input.startsWith("PK");
    QByteArray bytes = zip ? input : KqTestWorkbook::xlsxOfParts(QStringLiteral("联系人"), input, "<sst><si><t>a</t></si></sst>");
    QBuffer buffer(&bytes);
    QList<QStringList> rows;
    const KQ_Contact_SheetLimits limits;
    const bool read = KQ_Contact_XlsxReader::readSheet(&buffer, QStringLiteral("联系人"), rows, limits) == KQ_Contact_SheetLimits::Outcome::Read;
    KqFuzz::require(read || rows.isEmpty());
    for (const QStringList& row : rows) {
        KqFuzz::require(!row.isEmpty() && row.size() <= 16384);
        for (const QString& cell : row)
            KqFuzz::require(cell.size() <= limits.maxCellChars);
    }
    if (!zip) {
        KQ_Contact_XmlBounds whole;
        KQ_Contact_XmlBounds pieces;
        whole.take(input);
        for (qsizetype at = 0; at < input.size(); at += 3)
            pieces.take(QByteArrayView(input).sliced(at, qMin<qsizetype>(3, input.size() - at)));
        KqFuzz::require(whole.verdict() == pieces.verdict());
    }
    return 0;
}
