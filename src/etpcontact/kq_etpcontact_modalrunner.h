#pragma once

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;

// Runs the directory's modal menus and message boxes. By default a menu runs with exec() at the
// point and a dialog with exec(); tests put runners in their place that answer without a nested
// event loop. GUI thread only.
class KQ_EtpContact_ModalRunner
{
public:
    using MenuRunner = std::function<QAction*(QMenu*, const QPoint&)>;
    using DialogRunner = std::function<int(QDialog*)>;

    // The action chosen in the menu, or null.
    static QAction* runMenu(QMenu* menu, const QPoint& globalPos);
    // The dialog's result code.
    static int runDialog(QDialog* dialog);
    // An empty runner goes back to exec().
    static void setMenuRunner(MenuRunner runner);
    static void setDialogRunner(DialogRunner runner);
};
