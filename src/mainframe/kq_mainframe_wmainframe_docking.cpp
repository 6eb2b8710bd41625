// The main window's edge docking: the hover strip, the slide animations, the topmost state and
// the move, leave and activation handling that drive them. Kept apart from the window's other
// work; until the docking is in, these only pass events on.
#include "kq_mainframe_wmainframe.h"

#include <QEvent>
#include <QMoveEvent>

void KQ_MainFrame_WMainFrame::createBogusWidget()
{
}

void KQ_MainFrame_WMainFrame::setTopmost(bool, QWidget*)
{
}

bool KQ_MainFrame_WMainFrame::event(QEvent* event)
{
    return KQ_Common_QssWindow::event(event);
}

void KQ_MainFrame_WMainFrame::leaveEvent(QEvent* event)
{
    KQ_Common_QssWindow::leaveEvent(event);
}

void KQ_MainFrame_WMainFrame::moveEvent(QMoveEvent* event)
{
    KQ_Common_QssWindow::moveEvent(event);
}

void KQ_MainFrame_WMainFrame::slotAnimationShow()
{
}

void KQ_MainFrame_WMainFrame::slotEnterBogusWidget()
{
}

void KQ_MainFrame_WMainFrame::slotLeaveBogusWidget()
{
}
