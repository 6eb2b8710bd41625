// Contact CSV files: any bytes as an imported file. Decoding and parsing never fail, rows keep
// their lines in order, a quote read as a character stays in its cell, a read that keeps a few
// cells of each row keeps the first cells of the same rows, and no value of an import row holds
// the mark of a byte that is no UTF-8 (the row is marked instead); the values of every row
// read, written by the writer and read again, come back the same (the formula guard included), and
// so does any cell's raw text taken as a value of its own. Each row fitted to the contact form
// holds no control or direction character in any value (a line break or a tab in a contact's
// value a space), and keeps the start of every value so cleaned, within the form's lengths,
// never half of a character.

#include "kq_contact_contactimporter.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_fuzzsupport.h"
#include "kq_platform_plaintext.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

namespace {

// A row of values (what a contact holds, or what the import read) written by the writer and read
// back: the same values.
void requireRoundTrip(const QStringList& values)
{
    // After a first line, as in a written file (UTF-8 decoding drops a byte-order mark only at the
    // very start, and a file starts with its title line).
    const QByteArray written = "title\r\n" + KQ_Contact_CsvCodec::formatRow(values);
    const QList<QStringList> again = KQ_Contact_CsvCodec::parse(QString::fromUtf8(written));
    KqFuzz::require(again.size() == 2 && again.at(1).size() == values.size());
    for (int i = 0; i < values.size(); ++i)
        KqFuzz::require(KQ_Contact_CsvCodec::unguardCell(again.at(1).at(i)) == values.at(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = KQ_Contact_CsvCodec::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<QStringList> rows = KQ_Contact_CsvCodec::parse(text);
    const QVector<Datastruct> contacts = KQ_Contact_ImOrExContactInfo::rowsOf(text);
    KqFuzz::require(contacts.size() == qMax(qsizetype(0), rows.size() - 1));
    // Rows start on lines further and further down; a row whose quote was read as a character
    // starts with it in one of its cells.
    int lastLine = 0;
    for (const KQ_Contact_CsvCodec::Row& row : KQ_Contact_CsvCodec::readRows(text)) {
        KqFuzz::require(row.line > lastLine);
        lastLine = row.line;
        KqFuzz::require(!row.unclosedQuote
                        || std::any_of(row.cells.cbegin(), row.cells.cend(), [](const QString& cell) { return cell.startsWith(QLatin1Char('"')); }));
    }
    qsizetype next = 0;
    KQ_Contact_CsvCodec::readRows(text, 3, [&](KQ_Contact_CsvCodec::Row& row) {
        KqFuzz::require(next < rows.size() && row.cells == rows.at(next).mid(0, 3));
        ++next;
        return true;
    });
    KqFuzz::require(next == rows.size());
    for (int i = 0; i < contacts.size(); ++i) {
        KqFuzz::require(contacts.at(i).line > (i == 0 ? 1 : contacts.at(i - 1).line));
        const Datastruct& c = contacts.at(i);
        for (const QString* value : {&c.groupName, &c.contact.name, &c.contact.email, &c.contact.mobileNumber})
            KqFuzz::require(!value->contains(KQ_Contact_CsvCodec::BadByte));
    }
    for (const Datastruct& row : contacts) {
        Datastruct fitted = row;
        const bool cut = KQ_Contact_ContactImporter::fitToForm(fitted, {});
        // The value as the form takes it: without controls (a group name loses its line breaks
        // too), a contact's line breaks and tabs spaces; cut only when still too long, at the
        // length or one short of it, never after half a character.
        const auto kept = [](const QString& cleaned, const QString& now, int length) {
            KqFuzz::require(std::none_of(now.cbegin(), now.cend(), &KQ_Platform_PlainText::isControl));
            KqFuzz::require(now.size() <= length && cleaned.startsWith(now));
            if (now.size() != cleaned.size())
                KqFuzz::require(cleaned.size() > length && now.size() >= length - 1 && (now.isEmpty() || !now.back().isHighSurrogate()));
            return now.size() != cleaned.size();
        };
        bool anyCut = kept(KQ_Platform_PlainText::withoutControls(row.groupName), fitted.groupName, KQ_Contact_WCreateNewGroup::NameMaxLength);
        for (const auto member : {&XS_ContactData::name, &XS_ContactData::email, &XS_ContactData::mobileNumber, &XS_ContactData::companyNumber,
                                  &XS_ContactData::homeNumber, &XS_ContactData::faxNumber, &XS_ContactData::otherNumber})
            anyCut = kept(KQ_Platform_PlainText::oneLine(row.contact.*member), fitted.contact.*member, KQ_Contact_WContactDetail_RCS::FieldMaxLength)
                || anyCut;
        KqFuzz::require(cut == anyCut);
    }
    for (const QStringList& row : rows) {
        // The cells as the import reads them, and the raw cells taken as values of their own.
        QStringList read;
        for (const QString& cell : row)
            read.append(KQ_Contact_CsvCodec::unguardCell(cell));
        requireRoundTrip(read);
        requireRoundTrip(row);
    }
    return 0;
}
