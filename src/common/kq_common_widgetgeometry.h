#pragma once

#include <QPoint>

class QWidget;

// Geometry helpers of the frameless windows.

// Where the widget's top-left corner goes, in its parent's coordinates, when the widget moves
// by (dx, dy) screen pixels (dragging a frameless window).
QPoint offsetWidgetPos(QWidget* widget, int dx, int dy);

// The contents margins of the widget's layout when it has one, else the widget's own.
void getWidgetContentsMargins(QWidget* widget, int* left, int* top, int* right, int* bottom);
