/*
 * Splits the placing of a hover card in two: the first function computes the position from plain
 * numbers, the second supplies the card's size and the screen's bottom edge, and moves the card
 * before showing it.
 */
#include "kq_contact_cardplacement.h"

#include "kq_model_uisetting.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QPoint kqContactCardPosition(QSize card, int x, int y, int availableBottom)
{
    int offset = 300;
    int border = 0;
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        border = setting->getBorderWidth();
        const QRect mainFrame = setting->getMainFrameRect();
        // A default QRect has its right edge at -1 and its left at 0, so it fails here and the
        // offset stays 300.
        if (mainFrame.left() <= mainFrame.right() && mainFrame.top() <= mainFrame.bottom())
            offset = mainFrame.width() - 4 * border + 4;
    }
    const int w = card.width();
    const int h = card.height();
    // A card 250 wide asked for at x = 400 goes to 150. At x = 100 it does not fit; with a main
    // window 300 wide and a border of 5 the offset is 300 - 20 + 4 = 284, so it goes to 384.
    const int newX = x >= w ? x - w : x + offset;
    // With the bottom at 1040, a card 200 high asked for at y = 900 would end at 1100, so its top
    // becomes 840.
    const int newY = h + y < availableBottom ? y + border : availableBottom - h;
    return {newX, newY};
}

void kqPlaceContactCard(QWidget* card, int x, int y)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The available area measured from its origin: its bottom edge is its height there.
    const int bottom = screen ? screen->availableGeometry().bottom() + 1 : 0;
    card->move(kqContactCardPosition(card->size(), x, y, bottom));
    card->show();
}
