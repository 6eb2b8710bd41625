// Excel 97-2003 workbooks: any bytes as an imported .xls file, read through freexl. Reading
// never fails badly; a failed read gives no rows.

#include "kq_contact_xlsreader.h"
#include "kq_fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = KqFuzz::scratchDir("xlssheet") + QStringLiteral("/input.xls");
    KqFuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QList<QStringList> rows;
    const bool read = KQ_Contact_XlsReader::readSheetHere(path, QStringLiteral("联系人"), rows);
    KqFuzz::require(read || rows.isEmpty());
    for (const QStringList& row : rows)
        KqFuzz::require(!row.isEmpty());
    return 0;
}
