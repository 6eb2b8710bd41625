#pragma once

#include <QList>
#include <QString>

// The marks of the contact imports under way: one empty file per import in the account's folder,
// <data directory>/Userconf/<account>/imports/<import id>, made as the import starts and removed
// as it finishes. Removing a file needs no space, so that an import that finished on a full disk
// (its row in contact_imports could not be deleted then) is known as finished at the next start
// by its mark being gone; one cut short by a kill or the client's end leaves its mark. The folders
// and files are the user's as every file of the data folder (0700, 0600), and a link the user
// made on the way (the account's folder on another disk) is followed.
namespace XS_LocalImportMarkers {

// Makes the mark of owner's import; false when it could not be made.
bool make(const QString& owner, qint64 importId);
// Removes it (a link at its name as the link).
void remove(const QString& owner, qint64 importId);
// The imports of owner that have a mark.
QList<qint64> marked(const QString& owner);

} // namespace XS_LocalImportMarkers
