#pragma once

#include <initializer_list>

class KQ_History_WButton;
class QBoxLayout;
class QLabel;
class QString;
class QWidget;

// What the call, conference and system-message tabs build alike.
struct KQ_History_TabParts
{
    // A checkable kind button of a tab's left column.
    static KQ_History_WButton* kindButton(QWidget* parent, const char* name, const QString& text);
    // The centred title label of a tab's left column.
    static QLabel* titleLabel(QWidget* parent, const QString& text);
    // The left column's layout on the widget: the widgets top to bottom, no spacing, a one-pixel
    // right margin for the column's rule.
    static QBoxLayout* leftColumn(QWidget* column, std::initializer_list<QWidget*> widgets);
    // The right column's layout on the widget: the search bar, the list 10 px in from the left,
    // the page bar.
    static QBoxLayout* listColumn(QWidget* column, QWidget* searchBar, QWidget* list, QWidget* pageBar);
};
