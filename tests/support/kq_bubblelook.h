#pragma once

#include <QStringList>

class QWidget;

// How a message row draws a one-line bubble, read from a grab of the row as a user sees it.
class KqBubbleLook
{
public:
    // The text's line stands in the middle of the bubble (2 px off at most), with less than a line of room above and
    // below it; an icon, when given, is drawn before the text and beside it (their middles on one
    // height). Empty when so; otherwise one line per fault, with the places found.
    static QStringList oneLineFaults(QWidget* row, QWidget* bubble, QWidget* text, QWidget* icon = nullptr);
};
