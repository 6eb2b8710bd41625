#pragma once

#include <QPoint>

#include <functional>

class QAction;
class QDialog;
class QMenu;

// Runs the recent tab's modal menus and dialogs. By default a menu runs with exec() at the point
// and a dialog with exec(); tests put runners in their place that answer without a nested event
// loop (a menu runner triggers the entry it chooses, as exec() would). GUI thread only.
class KQ_Recent_ModalRunner
{
public:
    using MenuRunner = std::function<QAction*(QMenu*, QPoint)>;
    using DialogRunner = std::function<int(QDialog*)>;

    // The chosen entry (already triggered), or null.
    static QAction* execMenu(QMenu* menu, QPoint globalPos);
    // The dialog's result code.
    static int execDialog(QDialog* dialog);
    // An empty runner goes back to exec().
    static void setMenuRunner(MenuRunner runner);
    static void setDialogRunner(DialogRunner runner);
};
