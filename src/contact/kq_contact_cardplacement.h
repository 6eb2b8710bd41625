#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where a hover card goes for a show request at (x, y), global: left of x when it fits there,
// else right of it by the main window's width (less four borders, plus 4; 300 without a stored
// main-window rectangle); at y + border unless the card would pass the bottom of the primary
// screen's available area, then with its bottom there. Shared by the three contact cards.
QPoint kqContactCardPosition(QSize card, int x, int y, int availableBottom);
// Moves the card there (the available area of the primary screen) and shows it.
void kqPlaceContactCard(QWidget* card, int x, int y);
