/*
 * Forwards each window call to the name table inherited from KQ_Common_ObjectMgr, so this class
 * adds no state of its own.
 */
#include "kq_common_widgetmgr.h"

#include "kq_common_instancemgr.h"

#include <QWidget>

KQ_Common_WidgetMgr::KQ_Common_WidgetMgr(QObject* parent)
    : KQ_Common_ObjectMgr(parent)
{
}

KQ_Common_WidgetMgr::~KQ_Common_WidgetMgr() = default;

QSharedPointer<KQ_Common_WidgetMgr> KQ_Common_WidgetMgr::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Common_WidgetMgr>();
}

QSharedPointer<QObject> KQ_Common_WidgetMgr::getWidget(const QString& name) const
{
    return getObject(name);
}

bool KQ_Common_WidgetMgr::addWidget(const QString& name, QSharedPointer<QObject> widget)
{
    return addObject(name, widget);
}

bool KQ_Common_WidgetMgr::addWidget(const QString& name, QWidget* widget)
{
    // The upcast needs the complete QWidget type, which the header only forward declares.
    return addObject(name, static_cast<QObject*>(widget));
}
