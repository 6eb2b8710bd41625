#include "kq_common_wcard.h"

#include "kq_common_startupwork.h"

KQ_Common_WCard::KQ_Common_WCard(QWidget* parent)
    : KQ_Common_QssWindow(parent, Qt::WindowFlags())
{
}

KQ_Common_WCard::~KQ_Common_WCard() = default;

void KQ_Common_WCard::layOutAhead()
{
    // A card is first needed after sign-in: at start-up this waits until the login window is up.
    KQ_Common_StartupWork::later(this, [this] {
        // Shown beside a row in the meantime: laid out already, and hiding it would take it away.
        if (isVisible())
            return;
        const bool offScreen = testAttribute(Qt::WA_DontShowOnScreen);
        setAttribute(Qt::WA_DontShowOnScreen, true);
        show();
        hide();
        setAttribute(Qt::WA_DontShowOnScreen, offScreen);
    });
}
