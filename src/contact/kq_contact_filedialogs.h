#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the contact import and export: Qt's own, unless a test puts its chooser in
// place. The answer is the chosen path, empty when the user cancelled. A name typed into the save
// dialog gets the suffix of its filter when it does not end in it.
namespace KQ_Contact_FileDialogs {

enum Kind { Open, Save };
using Chooser = std::function<QString(Kind kind, QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter)>;
// An empty chooser brings Qt's dialogs back.
void setChooser(Chooser chooser);
QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

} // namespace KQ_Contact_FileDialogs
