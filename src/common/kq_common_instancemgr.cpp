/*
 * Keeps one process-wide map from names to shared objects, reached through static helpers that
 * forward to a single instance. The map class does the work and is handed this object, so that a
 * registered widget's destruction comes back to slotObjectDestroyed and its name becomes free
 * again.
 */
#include "kq_common_instancemgr.h"

KQ_Common_InstanceMgr::KQ_Common_InstanceMgr(QObject* parent)
    : QObject(parent)
{
}

KQ_Common_InstanceMgr::~KQ_Common_InstanceMgr()
{
    // Named with its class because a virtual call made in a destructor would not reach a
    // subclass's override anyway.
    KQ_Common_InstanceMgr::slotCloseAll();
}

QSharedPointer<KQ_Common_InstanceMgr> KQ_Common_InstanceMgr::getInstance()
{
    // Never destroyed: it must outlive every static that might still look something up at exit.
    static QSharedPointer<KQ_Common_InstanceMgr>* instance =
        new QSharedPointer<KQ_Common_InstanceMgr>(new KQ_Common_InstanceMgr);
    return *instance;
}

QSharedPointer<QObject> KQ_Common_InstanceMgr::findInstance(const QString& name)
{
    return getInstance()->getObject(name);
}

bool KQ_Common_InstanceMgr::registerInstance(const QString& name, QSharedPointer<QObject> object)
{
    return getInstance()->addObject(name, object);
}

bool KQ_Common_InstanceMgr::registerInstance(const QString& name, QObject* object)
{
    return getInstance()->addObject(name, object);
}

QSharedPointer<QObject> KQ_Common_InstanceMgr::getObject(const QString& name) const
{
    return m_objects.get(name);
}

bool KQ_Common_InstanceMgr::addObject(const QString& name, QSharedPointer<QObject> object)
{
    return m_objects.add(name, object, this);
}

bool KQ_Common_InstanceMgr::addObject(const QString& name, QObject* object)
{
    // The shared pointer is made before the name is checked, so it exists even when the
    // registration is then refused.
    return addObject(name, kqSharedObject(object));
}

void KQ_Common_InstanceMgr::slotCloseAll()
{
    m_objects.closeAll(this);
}

void KQ_Common_InstanceMgr::slotObjectDestroyed(QObject* object)
{
    m_objects.removeObject(object);
}
