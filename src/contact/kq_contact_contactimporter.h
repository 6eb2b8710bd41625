#pragma once

#include "datastruct.h"
#include "xs_contact.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class KQ_Contact_WContactView;
class KQ_Contact_WLoadinDetail;

// Adds the rows of an import to the personal contacts in slices, each taking a few tens of
// milliseconds: the slice's rows are one batch that the contact service stores whole (with how
// far the import got), the contact list then takes each group's new contacts in one step, and
// every row's result goes to the result window. Between slices the event loop serves the user
// and the rest of the client, so a file of many thousands of contacts neither freezes the window
// nor holds up the end of the program; an import cut short leaves whole batches, which the next
// sign-in tells (KQ_Contact_WContactView::slotTellCutShortImports).
//
// Values longer than the contact form takes are cut as the form cuts them, and the row's line in
// the result window says so. A row without a group asks for one (the group choice dialog) once
// the rows before it are stored.
class KQ_Contact_ContactImporter : public QObject
{
    Q_OBJECT

public:
    // The failure reason and the note of a row whose values were cut (KQ_Contact_WLoadinDetail).
    static const char* const CutNote;
    // The failure reason of a row whose batch could not be written (a full disk).
    static const char* const NotStoredNote;

    // The tree adds the stored contacts to the list; the window, when given, shows each row.
    KQ_Contact_ContactImporter(KQ_Contact_WContactView* tree, const QVector<Datastruct>& rows,
                               KQ_Contact_WLoadinDetail* window, const QString& source);
    ~KQ_Contact_ContactImporter() override;

    // Starts with the first slice on the next turn of the event loop.
    void start();
    int total() const { return int(m_rows.size()); }
    // Rows handled so far.
    int done() const { return m_next; }
    bool isFinished() const { return m_finished; }

    // Cuts the row's values to what the contact form takes: each field to the form's field
    // length, and a group name that names no group of groups to the new-group dialog's length.
    // Control characters and direction controls are taken out of every value, as the form's
    // fields drop them when typed or pasted (KQ_Common_NameValidator): a workbook's bell or a
    // file's right-to-left override would otherwise be stored in the name and turn its row
    // around; a line break or a tab in a contact's value becomes a space. True when a value was
    // cut to a length.
    static bool fitToForm(Datastruct& row, const QStringList& groups);

signals:
    // A slice was handled: rows done of the total.
    void sigProgress(int done, int total);
    void sigFinished();
    // Emitted before sigFinished when some rows could not be written (a full disk): how many.
    // The import goes on with the next batches meanwhile (space may come free); the user can
    // import the file again for them.
    void sigRowsNotStored(int rows);

private:
    void runSlice();
    void finish();
    // A row the file does not hold as written (a quote that does not close, bytes that are no
    // UTF-8): reported with its line, never stored.
    static bool isUnread(const Datastruct& row);
    // The group for a row that names none, asked of the user; empty when cancelled.
    QString askGroup(const Datastruct& row) const;

    QPointer<KQ_Contact_WContactView> m_tree;
    QVector<Datastruct> m_rows;
    QPointer<KQ_Contact_WLoadinDetail> m_window;
    XS_ContactImportSP m_import;
    int m_next = 0;
    int m_notStored = 0;   // rows of batches that could not be written
    // Rows per slice: adapted so that a slice takes about the time the event loop may wait.
    int m_sliceRows = 64;
    bool m_started = false;
    bool m_finished = false;
    bool m_stopped = false;   // the client is ending
};
