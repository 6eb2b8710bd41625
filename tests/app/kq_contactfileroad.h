#pragma once

#include "kq_userroad.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The contact list's file roads, as a user takes them in the signed-in client: the "more" menu of
// the contact list, a CSV import through its dialog and the Outlook import through its own (the
// file chosen in the file dialog, a group chosen from the dialog's list), and what the user is
// told or shown after them.
namespace KqContactFileRoad {

// The shown dialog of that class whose texts hold the text; null when none.
QWidget* dialogSaying(const char* className, const QString& text);
// A contact CSV file: the import template's title line, then the rows; false when not written.
bool writeCsv(const QString& path, const QStringList& rows);

// The contact list's "more" menu and one of its entries.
void moreMenuSteps(KqUserRoad::Script& script, const QString& entry);
// The import of a CSV file through the "more" menu and the import dialog.
void importSteps(KqUserRoad::Script& script, const QString& path);
// The Outlook import of a workbook into the group through the "more" menu (the entry the operator
// edition offers) and its dialog, the group chosen from the dialog's list.
void outlookImportSteps(KqUserRoad::Script& script, const QString& path, const QString& group);
// The steps run, and then the message saying the text, which is answered; false when no such
// message came (the reason given as a warning).
bool refusedWith(KqUserRoad::Script& script, const QString& said);

// The result window's lines ("name result") and its totals line.
QStringList importLines(QWidget* result);
// The import of the file through the "more" menu: the lines its result window shows ("name
// result" lines and the totals line) once they are the lines expected, or after a wait when they
// do not come; whileShown (when given) then looks at the window, which is closed by its title
// bar's button. What went wrong instead of the lines when there was no window.
QStringList importedLines(const QString& path, const QStringList& expected, const std::function<void(QWidget*)>& whileShown = {});

} // namespace KqContactFileRoad
