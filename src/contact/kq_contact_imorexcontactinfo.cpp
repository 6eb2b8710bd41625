/*
 * Turns the text of a contact file into import rows and hands them on by signal, all or nothing.
 * ImportDateFromFile checks the path, the size, the decoding, the number of rows and then their
 * groups; the first check that fails emits its own signal and returns false, so each call ends in
 * exactly one signal. The rows gather in m_contactList, which is emptied at the start of each call
 * so that nothing of an earlier file remains.
 */
#include "kq_contact_imorexcontactinfo.h"

#include "kq_contact_csvcodec.h"
#include "kq_platform_plaintext.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

KQ_Contact_ImOrExContactInfo::KQ_Contact_ImOrExContactInfo(QObject* parent)
    : QObject(parent)
{
}

KQ_Contact_ImOrExContactInfo::~KQ_Contact_ImOrExContactInfo() = default;

namespace {

// The columns the import reads: 0 to 12.
constexpr qsizetype kCsvColumnsRead = 13;

// The import row of a data line. Bytes that are no UTF-8 mark the row and show as U+FFFD in its
// values, which are never stored.
Datastruct importRow(const KQ_Contact_CsvCodec::Row& line)
{
    const QStringList& cells = line.cells;
    // A line may end before the columns read here: one of two cells fills the group and the name,
    // and its e-mail and numbers stay empty.
    const auto at = [&cells](int column) {
        return column < cells.size() ? KQ_Contact_CsvCodec::unguardCell(cells.at(column)) : QString();
    };
    Datastruct row;
    row.line = line.line;
    row.unclosedQuote = line.unclosedQuote;
    row.groupName = at(0);
    row.contact.name = at(1);
    row.contact.email = at(7);
    row.contact.mobileNumber = at(8);
    row.contact.companyNumber = at(9);
    row.contact.homeNumber = at(10);
    row.contact.faxNumber = at(11);
    row.contact.otherNumber = at(12);
    XS_ContactData& c = row.contact;
    // Pointers, so that the replacement changes the values in row itself and not copies of them.
    // One bad value is enough to mark the whole row.
    for (QString* value : {&row.groupName, &c.name, &c.email, &c.mobileNumber, &c.companyNumber, &c.homeNumber, &c.faxNumber,
                           &c.otherNumber}) {
        if (value->contains(KQ_Contact_CsvCodec::BadByte)) {
            row.badBytes = true;
            value->replace(KQ_Contact_CsvCodec::BadByte, QChar::ReplacementCharacter);
        }
    }
    return row;
}

} // namespace

QVector<Datastruct> KQ_Contact_ImOrExContactInfo::rowsOf(const QString& text)
{
    QVector<Datastruct> rows;
    rowsOf(text, -1, rows);
    return rows;
}

// A negative maxRows means no limit. The rows given are emptied first, so the result never mixes
// with what the caller had in them.
bool KQ_Contact_ImOrExContactInfo::rowsOf(const QString& text, int maxRows, QVector<Datastruct>& rows)
{
    rows.clear();
    bool title = true;
    bool within = true;
    KQ_Contact_CsvCodec::readRows(text, kCsvColumnsRead, [&](const KQ_Contact_CsvCodec::Row& line) {
        if (title) {
            title = false;
            return true;
        }
        // Checked before the row is added, so a text of exactly maxRows rows still counts as
        // within the limit. With maxRows 2, a third data line finds two rows, sets within to false
        // and ends the reading.
        if (maxRows >= 0 && rows.size() >= maxRows) {
            within = false;
            return false;
        }
        rows.append(importRow(line));
        return true;
    });
    return within;
}

bool KQ_Contact_ImOrExContactInfo::ImportDateFromFile(QString path)
{
    m_contactList.clear();
    QFile file(path);
    // Only a plain file: opening a named pipe would wait for a writer, a device never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "KQ_Contact_ImOrExContactInfo::ImportDateFromFile" << "db open failed!";
        emit sigUnreadableData();
        return false;
    }
    if (file.size() > MaxFileBytes) {
        qWarning("KQ_Contact_ImOrExContactInfo::ImportDateFromFile: %s has %lld bytes, more than a contact file holds; nothing is imported",
                 qPrintable(QFileInfo(path).fileName()), file.size());
        emit sigFileTooLarge(MaxFileBytes);
        return false;
    }
    bool isText = false;
    // The read is bounded as well, since the file may have grown after its size was checked.
    const QString text = KQ_Contact_CsvCodec::decode(file.read(MaxFileBytes), &isText);
    if (isText && !rowsOf(text, MaxRows, m_contactList)) {
        qWarning("KQ_Contact_ImOrExContactInfo::ImportDateFromFile: %s has more than %d rows; nothing is imported",
                 qPrintable(QFileInfo(path).fileName()), MaxRows);
        m_contactList.clear();
        emit sigTooManyRows(MaxRows);
        return false;
    }
    if (!isText) {
        qWarning("KQ_Contact_ImOrExContactInfo::ImportDateFromFile: %s is no text; nothing is imported",
                 qPrintable(QFileInfo(path).fileName()));
        m_contactList.clear();
        emit sigUnreadableData();
        return false;
    }
    // A group of control characters alone names none: the import drops them.
    const auto withoutGroup = std::count_if(m_contactList.cbegin(), m_contactList.cend(), [](const Datastruct& row) {
        return KQ_Platform_PlainText::withoutControls(row.groupName).isEmpty();
    });
    // One such row holds back the whole file, those with a group included; the signal tells how
    // many there are.
    if (withoutGroup > 0) {
        emit sigEmptyItemCount(int(withoutGroup), 0);
        return false;
    }
    emit sigImportContacts(m_contactList);
    return true;
}
