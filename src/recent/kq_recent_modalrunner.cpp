/*
 * Sends modal menus and dialogs through one replaceable function each, and falls back to exec()
 * while none is set. The runners are shared by the whole process, so a replacement stays in force
 * until another call sets or empties it.
 */
#include "kq_recent_modalrunner.h"

#include <QDialog>
#include <QMenu>

namespace {

KQ_Recent_ModalRunner::MenuRunner& menuRunner()
{
    // Created empty on first use, which frees callers from any static initialisation order.
    static KQ_Recent_ModalRunner::MenuRunner runner;
    return runner;
}

KQ_Recent_ModalRunner::DialogRunner& dialogRunner()
{
    static KQ_Recent_ModalRunner::DialogRunner runner;
    return runner;
}

} // namespace

QAction* KQ_Recent_ModalRunner::execMenu(QMenu* menu, QPoint globalPos)
{
    if (!menu)
        return nullptr;
    if (const MenuRunner& runner = menuRunner())
        return runner(menu, globalPos);
    return menu->exec(globalPos);
}

int KQ_Recent_ModalRunner::execDialog(QDialog* dialog)
{
    // 0 equals QDialog::Rejected, so a missing dialog reads like a cancelled one.
    if (!dialog)
        return 0;
    if (const DialogRunner& runner = dialogRunner())
        return runner(dialog);
    return dialog->exec();
}

void KQ_Recent_ModalRunner::setMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

void KQ_Recent_ModalRunner::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}
