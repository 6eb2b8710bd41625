/*
 * Gives a dialog to the stored runner if one is set, otherwise to exec(); a null dialog returns 0,
 * the value of QDialog::Rejected.
 */
#include "kq_mainframe_dialogrunner.h"

#include <QDialog>

namespace {

KQ_MainFrame_DialogRunner::Runner& runnerInPlace()
{
    // Built on first use, and empty until setRunner fills it.
    static KQ_MainFrame_DialogRunner::Runner runner;
    return runner;
}

} // namespace

int KQ_MainFrame_DialogRunner::run(QDialog* dialog)
{
    if (!dialog)
        return 0;
    if (const Runner& runner = runnerInPlace())
        return runner(dialog);
    return dialog->exec();
}

void KQ_MainFrame_DialogRunner::setRunner(Runner runner)
{
    runnerInPlace() = std::move(runner);
}
