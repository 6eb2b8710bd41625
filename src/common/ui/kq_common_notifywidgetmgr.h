#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>

#include "kq_common_widgetmgr.h"

class QPropertyAnimation;

// The one manager of the small notice windows (arrivals, calls, requests): it keeps the open
// notices in arrival order, stacks them upward from the bottom-right corner of the screen's
// available area (the newest slides in), and forgets each one when it is destroyed. A named
// singleton. The manager takes the notice window itself and holds it through the window's one
// shared pointer (kqSharedObject): it deletes itself when closed, and dropping the manager's
// reference then deletes nothing twice.
class KQ_Common_NotifyWidgetMgr : public KQ_Common_WidgetMgr
{
    Q_OBJECT

public:
    explicit KQ_Common_NotifyWidgetMgr(QObject* parent = nullptr);
    ~KQ_Common_NotifyWidgetMgr() override;

    static QSharedPointer<KQ_Common_NotifyWidgetMgr> getInstance();

    // Takes the notice (sized by the caller; null is ignored), places every notice again; the
    // caller shows it after this (present() does both), and it shows without taking the keyboard. A
    // caller that keeps the notice holds a QPointer or kqSharedObject(notice), which is the
    // manager's own pointer.
    void addWidget(QWidget* notice);
    // Sizes the notice as showing would, takes it (addWidget) and shows it (showNotice): placed in
    // the stack before it is seen, and without taking the keyboard.
    void present(QWidget* notice);
    void layoutWidgets();
    // Shows the notice, or, while a menu or another popup is open, once that has closed: a
    // window that shows closes the open popups, which would take a menu away from under the
    // user's pointer whenever something arrives.
    static void showNotice(QWidget* notice);

    int noticeCount() const { return m_notices.size(); }

public slots:
    // Forgets every notice without placing anything.
    void slotCloseAll() override;

protected slots:
    void slotObjectDestroyed(QObject* object) override;

protected:
    // The area notices stack in: the primary screen's available geometry.
    virtual QRect availableArea() const;

private:
    QList<QSharedPointer<QWidget>> m_notices;
    QSharedPointer<QWidget> m_newest;
    QPointer<QPropertyAnimation> m_animation;
};
