// The main window's edge docking: the hover strip, the slide animations, the topmost state and
// the move, leave and activation handling that drive them. A window dragged with its top 15
// pixels or more above the screen is docked: it slides up when the pointer leaves it, leaving a
// two-pixel sliver, and down again when the pointer touches the strip above it or when it is
// activated.
#include "kq_mainframe_wmainframe.h"

#include "kq_mainframe_wboguswiget.h"
#include "kq_model_uisetting.h"
#include "kq_platform_keepontop.h"

#include <QCursor>
#include <QEvent>
#include <QMoveEvent>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// A top at this row or above is docked; -14 and below it is free.
constexpr int DockedTop = -15;
// Docked and shown: the top at -20 (the transparent margin above the frame).
constexpr int ShownTop = -20;
constexpr int SlideMs = 200;
constexpr int LeaveCheckMs = 100;
constexpr int StripHeight = 10;
constexpr int StripInset = 22;

bool awaysOnTop()
{
    const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();
    return settings && settings->getAwaysOnTopStatus();
}

} // namespace

void KQ_MainFrame_WMainFrame::createBogusWidget()
{
    auto* strip = new KQ_MainFrame_WBogusWiget(this);
    m_bogusWidget = strip;
    strip->setGeometry(0, 0, 200, 200);
    // Its own top-level window, owned by the main window.
    strip->setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    strip->show();
    strip->raise();
    connect(strip, SIGNAL(sigEnterBogusWidget()), this, SLOT(slotEnterBogusWidget()));
}

void KQ_MainFrame_WMainFrame::setTopmost(bool on, QWidget* other)
{
    QWidget* target = other ? other : this;
    if (on)
        setWindowKeepOnTop(target, true);
    else if (!awaysOnTop())
        setWindowKeepOnTop(target, false);
}

bool KQ_MainFrame_WMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_docked && !m_slidOut) {
        if (isHidden())
            setVisible(true);
        setTopmost(true);
        setTopmost(true, m_bogusWidget);
        if (!m_showAnimation)
            m_showAnimation = new QPropertyAnimation(this, "pos");
        m_showAnimation->setDuration(SlideMs);
        m_showAnimation->setStartValue(QPoint(m_lastDragPos.x(), 21 - height()));
        m_showAnimation->setEndValue(QPoint(m_lastDragPos.x(), ShownTop));
        m_showAnimation->start();
        m_slidOut = true;
    }
    return KQ_Common_QssWindow::event(event);
}

void KQ_MainFrame_WMainFrame::leaveEvent(QEvent* event)
{
    KQ_Common_QssWindow::leaveEvent(event);
    QTimer::singleShot(LeaveCheckMs, this, SLOT(slotLeaveBogusWidget()));
}

void KQ_MainFrame_WMainFrame::moveEvent(QMoveEvent* event)
{
    const QPoint position = event->pos();
    if (m_bogusWidget)
        m_bogusWidget->setGeometry(position.x() + StripInset, 0, width() - 2 * StripInset, StripHeight);
    if (position.y() <= DockedTop) {
        m_docked = true;
    } else if (m_docked) {
        setTopmost(false);
        setTopmost(true, m_bogusWidget);
        m_docked = false;
    }
    KQ_Common_QssWindow::moveEvent(event);
}

void KQ_MainFrame_WMainFrame::slotAnimationShow()
{
    setTopmost(false);
    setTopmost(true, m_bogusWidget);
}

void KQ_MainFrame_WMainFrame::slotEnterBogusWidget()
{
    QPoint topCentre = mapToGlobal(QPoint(width() / 2, 0));
    if (topCentre.y() <= 0)
        topCentre.setY(1);
    const int stripHeight = m_bogusWidget ? m_bogusWidget->height() : StripHeight;
    if (topCentre.y() >= stripHeight || m_slidOut || !m_docked)
        return;
    if (!m_showAnimation) {
        m_showAnimation = new QPropertyAnimation(this, "pos");
        connect(m_showAnimation, SIGNAL(finished()), this, SLOT(slotAnimationShow()));
    }
    setTopmost(true);
    setTopmost(true, m_bogusWidget);
    m_showAnimation->setDuration(SlideMs);
    m_showAnimation->setStartValue(QPoint(m_lastDragPos.x(), 21 - height()));
    m_showAnimation->setEndValue(QPoint(m_lastDragPos.x(), ShownTop));
    m_showAnimation->start();
    if (m_bogusWidget)
        m_bogusWidget->hide();
    m_slidOut = true;
}

void KQ_MainFrame_WMainFrame::slotLeaveBogusWidget()
{
    QPoint pointer = mapFromGlobal(QCursor::pos());
    if (pointer.y() <= 0)
        pointer.setY(1);
    // Back on the window's visible frame within the delay: it stays.
    if (rect().adjusted(20, 20, -20, -20).contains(pointer))
        return;
    if (!m_docked || (!m_firstHide && !m_slidOut))
        return;
    if (!m_hideAnimation) {
        m_hideAnimation = new QPropertyAnimation(this, "pos");
        if (m_showAnimation)
            connect(m_showAnimation, SIGNAL(finished()), this, SLOT(slotAnimationShow()), Qt::UniqueConnection);
    }
    if (m_bogusWidget)
        m_bogusWidget->show();
    setTopmost(true);
    m_hideAnimation->setDuration(SlideMs);
    m_hideAnimation->setStartValue(QPoint(m_lastDragPos.x(), ShownTop));
    m_hideAnimation->setEndValue(QPoint(m_lastDragPos.x(), 21 - height()));
    m_hideAnimation->start();
    m_firstHide = false;
    m_slidOut = false;
}
