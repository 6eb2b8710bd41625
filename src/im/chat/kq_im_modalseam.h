#pragma once

#include "kq_model_etpcontactdata.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QMenu;

// The modal steps of the chat window's tools (file and colour dialogs, number menus, the directory
// picker) go through here, so that tests choose the answer instead of a person. Unset, each step
// runs the real dialog or menu.
class KQ_IM_ModalSeam
{
public:
    // (caption, start folder, filter) -> the chosen file, "" when cancelled.
    using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;
    // Runs a dialog modally and gives its result.
    using DialogRunner = std::function<int(QDialog*)>;
    // Runs a menu at a screen point; the action the user triggered, or null.
    using MenuRunner = std::function<QAction*(QMenu*, QPoint)>;
    // The people picked in the directory picker; empty when it is cancelled.
    using ContactPicker = std::function<QList<KQ_Model_EtpContactData>()>;

    static void setFileChooser(const FileChooser& chooser);
    static void setDialogRunner(const DialogRunner& runner);
    static void setMenuRunner(const MenuRunner& runner);
    static void setContactPicker(const ContactPicker& picker);

    static QString chooseFile(const QString& caption, const QString& folder, const QString& filter);
    static int runDialog(QDialog* dialog);
    static QAction* runMenu(QMenu* menu, QPoint at);
    // Without a picker set: the directory picker in its selecting mode, run modally.
    static QList<KQ_Model_EtpContactData> pickContacts();
};
