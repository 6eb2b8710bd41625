#include "kq_contact_imorexcontactinfo.h"

#include "kq_contact_csvcodec.h"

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
        if (maxRows >= 0 && rows.size() >= maxRows) {
            within = false;
            return false;
        }
        rows.append(importRow(line));
        return true;
    });
    return within;
}

bool KQ_Contact_ImOrExContactInfo::isReadableRow(const Datastruct& row)
{
    const XS_ContactData& c = row.contact;
    for (const QString* value : {&row.groupName, &c.name, &c.email, &c.mobileNumber, &c.companyNumber, &c.homeNumber,
                                 &c.faxNumber, &c.otherNumber}) {
        for (const QChar ch : *value) {
            if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\n') && ch != QLatin1Char('\r')
                && ch != QLatin1Char('\t'))
                return false;
        }
    }
    return true;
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
    const QString text = KQ_Contact_CsvCodec::decode(file.read(MaxFileBytes), &isText);
    if (isText && !rowsOf(text, MaxRows, m_contactList)) {
        qWarning("KQ_Contact_ImOrExContactInfo::ImportDateFromFile: %s has more than %d rows; nothing is imported",
                 qPrintable(QFileInfo(path).fileName()), MaxRows);
        m_contactList.clear();
        emit sigTooManyRows(MaxRows);
        return false;
    }
    if (!isText || !std::all_of(m_contactList.cbegin(), m_contactList.cend(), &isReadableRow)) {
        qWarning("KQ_Contact_ImOrExContactInfo::ImportDateFromFile: %s is no contact file (%s); nothing is imported",
                 qPrintable(QFileInfo(path).fileName()), isText ? "control characters in a row" : "not text");
        m_contactList.clear();
        emit sigUnreadableData();
        return false;
    }
    int withoutGroup = 0;
    for (const Datastruct& row : m_contactList) {
        if (row.groupName.isEmpty())
            ++withoutGroup;
    }
    if (withoutGroup > 0) {
        emit sigEmptyItemCount(withoutGroup, 0);
        return false;
    }
    emit sigImportContacts(m_contactList);
    return true;
}
