#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Geometry helpers of the frameless windows.

// Where the widget's top-left corner goes, in its parent's coordinates, when the widget moves
// by (dx, dy) screen pixels (dragging a frameless window).
QPoint offsetWidgetPos(QWidget* widget, int dx, int dy);

// The rectangle moved, at its size, as little as needed to lie inside bounds; one larger than
// bounds keeps to their left and top edges.
QRect movedInside(QRect rect, const QRect& bounds);

// Moves the top-level window, at the size its layout gives it, to the centre of over's window,
// kept inside the available part of the screen that holds that centre (the user's opener).
void centreOnWindow(QWidget* window, QWidget* over);

// The contents margins of the widget's layout when it has one, else the widget's own.
void getWidgetContentsMargins(QWidget* widget, int* left, int* top, int* right, int* bottom);
