// Excel 2007 workbooks: any bytes as the zip of an imported .xlsx file. Reading never fails
// badly; a sheet read has no row wider than a sheet can be.

#include "kq_contact_xlsxreader.h"
#include "kq_fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    QList<QStringList> rows;
    const bool read = KQ_Contact_XlsxReader::readSheet(&buffer, QStringLiteral("联系人"), rows) == KQ_Contact_SheetLimits::Outcome::Read;
    KqFuzz::require(read || rows.isEmpty());
    for (const QStringList& row : rows)
        KqFuzz::require(!row.isEmpty() && row.size() <= 16384);
    return 0;
}
