#pragma once

#include <functional>

class QDialog;

// Runs the main window's modal dialogs (prompts, warnings, progress). By default a dialog runs
// with exec(); tests put a runner in its place that answers the dialog without a nested event
// loop. GUI thread only.
class KQ_MainFrame_DialogRunner
{
public:
    using Runner = std::function<int(QDialog*)>;

    // exec() of the dialog, or the runner in place; the result is the dialog's result code.
    static int run(QDialog* dialog);
    // An empty runner goes back to exec().
    static void setRunner(Runner runner);
};
