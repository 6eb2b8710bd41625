#include "kq_common_notifywidgetmgr.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"

namespace {

// Watches an open popup and shows the held notice once the popup has gone (hidden or deleted).
class NoticeAfterPopup : public QObject
{
public:
    NoticeAfterPopup(QWidget* popup, QWidget* notice)
        : QObject(popup)
        , m_notice(notice)
    {
        popup->installEventFilter(this);
    }

    ~NoticeAfterPopup() override
    {
        // After the hiding has run its course: a menu over its parent menu leaves that one open,
        // and the notice waits again.
        if (!m_notice || !qApp)
            return;
        QTimer::singleShot(0, qApp, [notice = m_notice] {
            if (notice)
                KQ_Common_NotifyWidgetMgr::showNotice(notice);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_notice;
};

} // namespace

KQ_Common_NotifyWidgetMgr::KQ_Common_NotifyWidgetMgr(QObject* parent)
    : KQ_Common_WidgetMgr(parent)
{
}

KQ_Common_NotifyWidgetMgr::~KQ_Common_NotifyWidgetMgr()
{
    KQ_Common_NotifyWidgetMgr::slotCloseAll();
}

QSharedPointer<KQ_Common_NotifyWidgetMgr> KQ_Common_NotifyWidgetMgr::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Common_NotifyWidgetMgr>();
}

void KQ_Common_NotifyWidgetMgr::addWidget(QWidget* widget)
{
    const QSharedPointer<QWidget> notice = kqSharedObject(widget);
    if (!notice)
        return;
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // A notice comes by itself: it leaves the keyboard with the window the user types in (a Return
    // meant for a chat must not answer a call), until the user clicks it.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    m_newest = notice;
    m_notices.append(notice);
    connect(notice.data(), SIGNAL(destroyed(QObject*)), this, SLOT(slotObjectDestroyed(QObject*)));
    layoutWidgets();
}

void KQ_Common_NotifyWidgetMgr::present(QWidget* notice)
{
    if (!notice)
        return;
    // Placed in the stack (the slide-in starts below the screen's edge) before it shows, so that
    // it is never seen where it was made; sized first as showing would size it.
    notice->ensurePolished();
    if (!notice->testAttribute(Qt::WA_Resized))
        notice->adjustSize();
    addWidget(notice);
    showNotice(notice);
}

void KQ_Common_NotifyWidgetMgr::showNotice(QWidget* notice)
{
    if (!notice || notice->isVisible())
        return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        new NoticeAfterPopup(popup, notice);
        return;
    }
    notice->show();
}

void KQ_Common_NotifyWidgetMgr::slotObjectDestroyed(QObject* object)
{
    if (!object)
        return;
    for (int i = 0; i < m_notices.size(); ++i) {
        if (static_cast<QObject*>(m_notices.at(i).data()) == object) {
            // Qt is destroying the notice: the pointer's deleter sees that and deletes nothing.
            const QSharedPointer<QWidget> dropped = m_notices.takeAt(i);
            if (m_newest == dropped)
                m_newest.reset();
            break;
        }
    }
    layoutWidgets();
}

void KQ_Common_NotifyWidgetMgr::slotCloseAll()
{
    if (m_notices.isEmpty())
        return;
    for (const QSharedPointer<QWidget>& notice : std::as_const(m_notices)) {
        if (notice)
            disconnect(notice.data(), nullptr, this, nullptr);
    }
    // Swap first: releasing a notice may run code that comes back here.
    QList<QSharedPointer<QWidget>> released;
    released.swap(m_notices);
    m_newest.reset();
    released.clear();
}

QRect KQ_Common_NotifyWidgetMgr::availableArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void KQ_Common_NotifyWidgetMgr::layoutWidgets()
{
    // Measured from the available area's own edges, so that a work area that does not start at
    // the desktop's origin (a panel at the top or left, a second screen) holds the stack.
    const QRect area = availableArea();
    const int left = area.left();
    const int top = area.top();
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    // A column's notices share the x of the one that opened it, but a wider notice keeps to the
    // column's right edge, and the next column starts left of the widest one, so that notices of
    // mixed widths never reach past the area or over each other.
    int columnRight = right;
    int columnLeft = right;
    int x = right;
    bool opened = false;
    int y = bottom;
    const QList<QSharedPointer<QWidget>> notices = m_notices;
    for (const QSharedPointer<QWidget>& notice : notices) {
        if (!notice)
            continue;
        const int w = notice->width();
        const int h = notice->height();
        if (!opened) {
            x = columnRight - w;
            columnLeft = x;
            opened = true;
        }
        y -= h;
        if (y < top) {
            columnRight = columnLeft;
            x = columnRight - w;
            columnLeft = x;
            y = bottom - h;
        }
        const int place = qMin(x, columnRight - w);
        if (place < left || place >= right || y < top || y >= bottom)
            continue;
        columnLeft = qMin(columnLeft, place);
        if (notice == m_newest) {
            auto* animation = new QPropertyAnimation(notice.data(), "pos", notice.data());
            animation->setDuration(1000);
            animation->setStartValue(QPoint(place, y + h));
            animation->setEndValue(QPoint(place, y));
            animation->setEasingCurve(QEasingCurve::InOutQuad);
            m_animation = animation;
            m_newest.reset();
            animation->start(QAbstractAnimation::KeepWhenStopped);
        } else {
            // A slide-in still running would carry the notice back to its old place.
            if (m_animation && m_animation->targetObject() == notice.data())
                m_animation->stop();
            notice->move(place, y);
        }
    }
}
