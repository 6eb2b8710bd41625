/*
 * Keeps a slave window in step with its master by filtering the events of both. Master events
 * move, hide, minimise or show the slave; slave events only update m_slaveShown, the memory of
 * whether it should come back. m_masterShown tells the two causes of a slave's hiding apart: while
 * it is false, the hiding is put down to the master and the memory is left alone. The end of
 * either window ends the magnet too.
 */
#include "kq_common_widgetmagnet.h"

#include <QDebug>
#include <QEvent>
#include <QMoveEvent>
#include <QWidget>

#include "kq_common_widgetgeometry.h"

namespace {

QString windowStateWords(const QWidget* w)
{
    QString words;
    if (w->isMinimized())
        words += QStringLiteral("isMinimized ");
    if (w->isMaximized())
        words += QStringLiteral("isMaximized ");
    if (w->isFullScreen())
        words += QStringLiteral("isFullScreen ");
    if (w->isVisible())
        words += QStringLiteral("isVisible ");
    return words.trimmed();
}

} // namespace

// Either pointer may be null; that side is then not watched. The flags start from the visibility
// at this moment, so windows already on screen are handled without waiting for a Show event.
KQ_Common_WidgetMagnet::KQ_Common_WidgetMagnet(QWidget* master, QWidget* slave)
    : QObject(master)
    , m_master(master)
    , m_slave(slave)
    , m_masterShown(master && master->isVisible())
    , m_slaveShown(slave && slave->isVisible())
{
    if (m_master) {
        // This form of connect looks the slot up by name at run time: after a rename it would
        // still compile, and only a logged warning would tell.
        connect(m_master, SIGNAL(destroyed(QObject*)), this, SLOT(slotObjectDestroyed(QObject*)));
        m_master->installEventFilter(this);
    }
    if (m_slave) {
        connect(m_slave, SIGNAL(destroyed(QObject*)), this, SLOT(slotObjectDestroyed(QObject*)));
        m_slave->installEventFilter(this);
    }
}

KQ_Common_WidgetMagnet::~KQ_Common_WidgetMagnet() = default;

void KQ_Common_WidgetMagnet::slotObjectDestroyed(QObject* object)
{
    if (!object || (object != m_master && object != m_slave))
        return;
    disconnect();
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    if (m_slave)
        disconnect(m_slave, nullptr, this, nullptr);
    // The surviving window stops reporting to a magnet that no longer exists.
    QWidget* other = object == m_master ? m_slave : m_master;
    if (other)
        other->removeEventFilter(this);
    // Cleared before the delete, so that neither pointer can be used for a window during the
    // magnet's own destruction.
    m_master = nullptr;
    m_slave = nullptr;
    // Has to stay the last statement, since the members are gone after it. It also means that a
    // magnet must be created with new.
    delete this;
}

bool KQ_Common_WidgetMagnet::eventFilter(QObject* watched, QEvent* event)
{
    // Without a slave there is nothing to steer, so the master's events pass by; the handlers rely
    // on this check and use m_slave without one of their own.
    if (m_slave && watched == m_master)
        handleMasterEvent(event);
    else if (m_slave && watched == m_slave)
        handleSlaveEvent(event);
    // The base returns false, so the watched window still gets each event: the magnet observes and
    // blocks nothing.
    return QObject::eventFilter(watched, event);
}

// Does nothing if the slave was not showing before the master went away, so one the user had
// closed stays closed.
void KQ_Common_WidgetMagnet::showSlaveAgain()
{
    if (!m_slaveShown)
        return;
    if (m_slave->isMinimized()) {
        qDebug() << "showNormal slave";
        // A plain show() would leave a minimised window minimised.
        m_slave->showNormal();
    } else {
        qDebug() << "Show slave";
        m_slave->show();
    }
}

void KQ_Common_WidgetMagnet::handleMasterEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move: {
        auto* move = static_cast<QMoveEvent*>(event);
        if (m_slave->isVisible()) {
            // A master going from (100, 100) to (130, 90) gives (30, -10), the same shift for the
            // slave. A hidden slave does not follow.
            const QPoint distance = move->pos() - move->oldPos();
            m_slave->move(offsetWidgetPos(m_slave, distance.x(), distance.y()));
        }
        event->accept();
        break;
    }
    case QEvent::Show:
        qDebug().noquote() << "QEvent::Show: " + windowStateWords(m_master);
        m_masterShown = true;
        showSlaveAgain();
        break;
    case QEvent::Hide:
        qDebug().noquote() << "QEvent::Hide: " + windowStateWords(m_master);
        // Must be updated before the slave is hidden below: hide() delivers the slave's Hide event
        // at once, and handleSlaveEvent would otherwise take it for the user's doing and forget to
        // bring the slave back.
        m_masterShown = m_master->isVisible();
        if (m_master->isMinimized()) {
            // Qt still reports a minimised window as visible, so the flag is cleared by hand.
            m_masterShown = false;
            m_slave->showMinimized();
        } else {
            m_slave->hide();
        }
        break;
    case QEvent::WindowActivate:
        qDebug() << "QEvent::WindowActivate";
        showSlaveAgain();
        break;
    case QEvent::WindowDeactivate:
        qDebug() << "QEvent::WindowDeactivate";
        break;
    case QEvent::ZOrderChange:
        qDebug() << "QEvent::ZOrderChange";
        break;
    default:
        break;
    }
}

void KQ_Common_WidgetMagnet::handleSlaveEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        qDebug() << "slave QEvent::Show";
        m_slaveShown = m_slave->isVisible();
        break;
    case QEvent::Hide:
        qDebug() << "slave QEvent::Hide";
        // Counts only while the master is showing. A slave minimised on its own is recorded as not
        // showing, although isVisible() stays true for it.
        if (m_masterShown)
            m_slaveShown = m_slave->isMinimized() ? false : m_slave->isVisible();
        break;
    default:
        break;
    }
}
