#pragma once

#include "datastruct.h"
#include "kq_contact_sheetlimits.h"

#include <QObject>
#include <QString>
#include <QVector>

// Reads a contact CSV file: one row per data line after the title line, the columns by position
// (0 group, 1 name, 7 e-mail, 8 mobile, 9 company, 10 home, 11 fax, 12 other). A file that is
// not text is unreadable data: nothing of it is handed on; so is a file over MaxFileBytes, which
// is not read at all, and one of more than MaxRows rows, whose reading stops there. Control
// characters in a value are the import's to drop (KQ_Contact_ContactImporter::fitToForm), as the
// contact form drops them: they cost the row nothing. Rows without a group (or with a group of
// control characters alone) are counted and stop the import; otherwise every row is handed on,
// with its line; one whose quote does not close its cell (Datastruct::unclosedQuote), or whose
// values hold bytes that are no UTF-8 in a UTF-8 file (Datastruct::badBytes), is marked for the
// import to report instead of adding it.
class KQ_Contact_ImOrExContactInfo : public QObject
{
    Q_OBJECT

public:
    // Far more than any address book (some 100 000 contacts), far less than what reading it
    // whole, twice over while decoding, would weigh.
    static constexpr qint64 MaxFileBytes = KQ_Contact_SheetLimits::MaxText;
    // Each row weighs a contact record, however short its line.
    static constexpr int MaxRows = KQ_Contact_SheetLimits::MaxContacts;

    explicit KQ_Contact_ImOrExContactInfo(QObject* parent = nullptr);
    ~KQ_Contact_ImOrExContactInfo() override;

    // False when the file cannot be read, is unreadable data or rows without a group were found.
    bool ImportDateFromFile(QString path);
    // The rows of the text after its title line (the same rules, for tests and benchmarks).
    static QVector<Datastruct> rowsOf(const QString& text);
    // The same, reading no further than maxRows rows: false when the text has more (rows then
    // holds the first maxRows).
    static bool rowsOf(const QString& text, int maxRows, QVector<Datastruct>& rows);

signals:
    // The file could not be opened or is not text.
    void sigUnreadableData();
    // The file is larger than limit bytes (MaxFileBytes): it was not read.
    void sigFileTooLarge(qint64 limit);
    // The file has more than limit rows (MaxRows): nothing of it is handed on.
    void sigTooManyRows(int limit);
    void sigEmptyItemCount(int group, int servicenum);
    void sigImportContacts(QVector<Datastruct> list);

private:
    QVector<Datastruct> m_contactList;
};
