/*
 * Forces an early layout through a show and hide that stay off the screen.
 */
#include "kq_common_wcard.h"

KQ_Common_WCard::KQ_Common_WCard(QWidget* parent)
    : KQ_Common_QssWindow(parent, Qt::WindowFlags())
{
}

KQ_Common_WCard::~KQ_Common_WCard() = default;

void KQ_Common_WCard::layOutAhead()
{
    // Kept so that a caller's own setting survives.
    const bool offScreen = testAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, offScreen);
}
