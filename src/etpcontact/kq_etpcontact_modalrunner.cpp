/*
 * Runs a menu or dialog through a replaceable function if one is set, otherwise through its own
 * exec(). Both functions are shared by the whole process and stay until set again.
 */
#include "kq_etpcontact_modalrunner.h"

#include <QDialog>
#include <QMenu>
#include <QPoint>

namespace {

KQ_EtpContact_ModalRunner::MenuRunner& menuRunner()
{
    // Built on first use, so setting a runner doesn't depend on the order of static
    // initialisation.
    static KQ_EtpContact_ModalRunner::MenuRunner runner;
    return runner;
}

KQ_EtpContact_ModalRunner::DialogRunner& dialogRunner()
{
    static KQ_EtpContact_ModalRunner::DialogRunner runner;
    return runner;
}

} // namespace

QAction* KQ_EtpContact_ModalRunner::runMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return nullptr;
    if (menuRunner())
        return menuRunner()(menu, globalPos);
    return menu->exec(globalPos);
}

int KQ_EtpContact_ModalRunner::runDialog(QDialog* dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

void KQ_EtpContact_ModalRunner::setMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

void KQ_EtpContact_ModalRunner::setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}
