#pragma once

#include <QCoreApplication>
#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

// The file dialogs the client opens on the user's own files (a file to send, a received file to
// save): titled in the client's language, starting where the user last chose a file, sizes in
// the detail view shown whole, and a name already taken asked about in the client's own
// question box. The answer is the chosen path, "" when the user cancelled.
class KQ_Common_FileDialog
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Common_FileDialog)

public:
    // Where a dialog starts: the folder of the file the user last chose, while it exists; else
    // fallback when that folder exists; else the home folder.
    static QString startFolder(const QString& fallback = QString());
    // Keeps the folder of a chosen file as the next dialog's start.
    static void remember(const QString& chosenFile);

    // exec() of a dialog made on the heap as a child of the window that asked (or of none): it
    // holds that window alone, the rest of the client, and the notices that come meanwhile (a
    // call to answer), staying in the user's hands; without a parent it holds the whole client.
    // The window may close meanwhile and take the dialog along: Rejected then, and the caller's
    // pointer to the dialog is null.
    static int execHolding(QDialog* dialog);

    // The detail view's size, type and date columns as wide as their texts.
    static void fitDetailColumns(QFileDialog* dialog);
    // What the dialog lists gets its icon and type from its name and kind alone: no file listed
    // is read (KQ_Common_NameIconProvider), so that one whose read never ends (/proc/kmsg) holds
    // nothing.
    static void listByName(QFileDialog* dialog);

    // With asking, the dialog holds only the window of that widget (as saveFileName).
    static QString openFileName(const QString& caption, const QString& folder, const QString& filter, QWidget* asking = nullptr);
    // A folder (the folder for received files): folders alone listed, a link among them kept as
    // the path chosen. "" when cancelled.
    static QString folderName(const QString& caption, const QString& start, QWidget* asking = nullptr);
    // start: a folder, or a proposed path (folder and name). With asking, the dialog holds only
    // the window of that widget while it is open, not the whole client; "" also when that window
    // closed meanwhile.
    static QString saveFileName(const QString& caption, const QString& start, const QString& filter,
                                QWidget* asking = nullptr);
};
