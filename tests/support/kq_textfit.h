#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

// What a window shows cut off: for each visible label, button, check box and empty line edit of
// the window, whether its whole text (or placeholder) fits the room its widget gives it and lies
// inside the part of the window where it can be seen.
class KqTextFit
{
public:
    // "<object name or class> \"text\" needs N px, has M" for each text that does not fit.
    static QStringList clipped(QWidget* window);
    // The same for the placeholder of an empty line edit; empty when it fits.
    static QString placeholderCut(QLineEdit* edit);
};
