// Contact CSV files: any bytes as an imported file. Decoding and parsing never fail; every row
// the writer makes of a parsed row reads back as that row (cells the writer would guard are
// compared after the reader removed the guard), and any cell text, taken as a value a contact
// holds, survives the guard: written and read back it is the same text.

#include "kq_contact_csvcodec.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = KQ_Contact_CsvCodec::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<QStringList> rows = KQ_Contact_CsvCodec::parse(text);
    const QVector<Datastruct> contacts = KQ_Contact_ImOrExContactInfo::rowsOf(text);
    KqFuzz::require(contacts.size() == qMax(qsizetype(0), rows.size() - 1));
    for (const QStringList& row : rows) {
        const QList<QStringList> again = KQ_Contact_CsvCodec::parse(QString::fromUtf8(KQ_Contact_CsvCodec::formatRow(row)));
        KqFuzz::require(again.size() == 1 && again.first().size() == row.size());
        for (int i = 0; i < row.size(); ++i)
            KqFuzz::require(KQ_Contact_CsvCodec::unguardCell(again.first().at(i)) == KQ_Contact_CsvCodec::unguardCell(row.at(i)));
        for (const QString& cell : row)
            KqFuzz::require(KQ_Contact_CsvCodec::unguardCell(KQ_Contact_CsvCodec::guardCell(cell)) == cell);
    }
    return 0;
}
