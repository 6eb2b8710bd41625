#include "kq_common_rowhover.h"

#include "kq_common_abstractitemwidget.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool isPopupWindow(const QObject* object)
{
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object)->window()->windowType() == Qt::Popup;
    return object->isWindowType() && static_cast<const QWindow*>(object)->type() == Qt::Popup;
}

// The window, as the window system knows it, that an event for the object came through.
const QWindow* windowOf(const QObject* object)
{
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object)->window()->windowHandle();
    return object->isWindowType() ? static_cast<const QWindow*>(object) : nullptr;
}

} // namespace

KQ_Common_RowHover::KQ_Common_RowHover(QObject* parent)
    : QObject(parent)
{
}

KQ_Common_RowHover* KQ_Common_RowHover::tracker()
{
    // Lives with the application: rows of every list share it.
    static QPointer<KQ_Common_RowHover> instance;
    if (!instance && qApp)
        instance = new KQ_Common_RowHover(qApp);
    return instance;
}

void KQ_Common_RowHover::entered(KQ_Common_AbstractItemWidget* row)
{
    if (KQ_Common_RowHover* t = tracker())
        t->setRow(row);
}

void KQ_Common_RowHover::left(KQ_Common_AbstractItemWidget* row)
{
    KQ_Common_RowHover* t = tracker();
    if (t && t->m_row == row)
        t->setRow(nullptr);
    else if (row)
        row->showHoverControls(false);
}

void KQ_Common_RowHover::forget(KQ_Common_AbstractItemWidget* row)
{
    // Before the row's QWidget part goes: the events of its children's end must find no row here.
    KQ_Common_RowHover* t = tracker();
    if (t && t->m_row == row) {
        t->m_row = nullptr;
        qApp->removeEventFilter(t);
    }
}

KQ_Common_AbstractItemWidget* KQ_Common_RowHover::hoveredRow()
{
    KQ_Common_RowHover* t = tracker();
    return t ? t->m_row.data() : nullptr;
}

void KQ_Common_RowHover::setRow(KQ_Common_AbstractItemWidget* row)
{
    if (m_row == row) {
        if (row)
            row->showHoverControls(true);
        return;
    }
    if (m_row)
        m_row->showHoverControls(false);
    m_row = row;
    // Every event of the application passes the filter: only while a row is hovered.
    if (row) {
        qApp->installEventFilter(this);
        row->showHoverControls(true);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool KQ_Common_RowHover::holds(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && m_row && (widget == m_row || m_row->isAncestorOf(widget));
}

bool KQ_Common_RowHover::covers(const QObject* receiver, const QPoint& global) const
{
    // A move reaches the window, then the widget under the pointer and its parents, and an entry
    // reaches every widget down to it: where the pointer is decides, not who is told.
    return m_row && windowOf(receiver) == m_row->window()->windowHandle() && m_row->rect().contains(m_row->mapFromGlobal(global));
}

void KQ_Common_RowHover::queueCheck()
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    QTimer::singleShot(0, this, &KQ_Common_RowHover::checkPointer);
}

void KQ_Common_RowHover::checkPointer()
{
    m_checkQueued = false;
    if (!m_row)
        return;
    if (!m_row->isVisible() || !holds(QApplication::widgetAt(QCursor::pos())))
        setRow(nullptr);
}

bool KQ_Common_RowHover::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_row) {
        setRow(nullptr);
        return false;
    }
    if (!watched->isWidgetType() && !watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        // A popup opened from the row does not end it; where the pointer is counts once it closes.
        if (isPopupWindow(watched))
            break;
        const QPointF global = event->type() == QEvent::Enter ? static_cast<QEnterEvent*>(event)->globalPosition()
                                                               : static_cast<QMouseEvent*>(event)->globalPosition();
        if (!covers(watched, global.toPoint()))
            setRow(nullptr);
        break;
    }
    case QEvent::Hide:
        if (holds(watched) || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
            queueCheck();
        break;
    case QEvent::Show:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        // A window shown over the row, or the pointer gone from a window.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
            && static_cast<QWidget*>(watched)->windowType() != Qt::ToolTip)
            queueCheck();
        break;
    default:
        break;
    }
    return false;
}
