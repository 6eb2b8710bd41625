/*
 * A registry of shared objects by name, itself found through the instance registry under its class
 * name. Its operations are those of the registry map, which gets this object as the receiver of
 * destroyed() from registered widgets.
 */
#include "kq_common_objectmgr.h"

#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"

KQ_Common_ObjectMgr::KQ_Common_ObjectMgr(QObject* parent)
    : QObject(parent)
{
}

KQ_Common_ObjectMgr::~KQ_Common_ObjectMgr()
{
    KQ_Common_ObjectMgr::slotCloseAll();
}

QSharedPointer<KQ_Common_ObjectMgr> KQ_Common_ObjectMgr::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Common_ObjectMgr>();
}

QSharedPointer<QObject> KQ_Common_ObjectMgr::getObject(const QString& name) const
{
    return m_objects.get(name);
}

bool KQ_Common_ObjectMgr::addObject(const QString& name, QSharedPointer<QObject> object)
{
    return m_objects.add(name, object, this);
}

bool KQ_Common_ObjectMgr::addObject(const QString& name, QObject* object)
{
    return addObject(name, kqSharedObject(object));
}

bool KQ_Common_ObjectMgr::renameObject(const QObject* object, const QString& name)
{
    // Finds the entry by object, not by its old name. False may also mean that the old entry was
    // dropped, so the object is no longer registered.
    return m_objects.rename(object, name);
}

void KQ_Common_ObjectMgr::slotCloseAll()
{
    m_objects.closeAll(this);
}

void KQ_Common_ObjectMgr::slotObjectDestroyed(QObject* object)
{
    m_objects.removeObject(object);
}
