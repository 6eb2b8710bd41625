/*
 * Holds the name to object map behind the registries. Entries are added under unused names only,
 * and those of widgets leave again when the widget is destroyed, through the registry's slot and
 * removeObject(). Lookups by object compare addresses, so they still work after a rename.
 */
#include "kq_common_registrymap.h"

#include <QWidget>
#include <QtDebug>

#include "kq_common_sharedobject.h"

QSharedPointer<QObject> KQ_Common_RegistryMap::get(const QString& name) const
{
    if (name.isEmpty())
        return QSharedPointer<QObject>();
    return m_objects.value(name);
}

bool KQ_Common_RegistryMap::add(const QString& name, const QSharedPointer<QObject>& object, QObject* registry)
{
    if (!object || name.isEmpty() || m_objects.contains(name))
        return false;
    if (!KqSharedObject::isShared(object)) {
        // Its own deleter would delete a window that Qt deletes on close as well.
        qCritical("registry: \"%s\" refused, its pointer was not made by kqSharedObject", qUtf8Printable(name));
        return false;
    }
    m_objects.insert(name, object);
    if (object->isWidgetType()) {
        // Closing the window now deletes it, and destroyed() then removes the entry although the
        // map still holds a pointer to it.
        static_cast<QWidget*>(object.data())->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(object.data(), SIGNAL(destroyed(QObject*)), registry, SLOT(slotObjectDestroyed(QObject*)));
    }
    return true;
}

void KQ_Common_RegistryMap::removeObject(const QObject* object)
{
    if (!object)
        return;
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
        if (it.value().data() == object) {
            // Qt has destroyed the object: its pointer's deleter knows and does nothing.
            m_objects.erase(it);
            return;
        }
    }
}

bool KQ_Common_RegistryMap::rename(const QObject* object, const QString& name)
{
    if (!object)
        return false;
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
        if (it.value().data() != object)
            continue;
        if (it.key() == name)
            return true;
        // Held across the erase, since the map's pointer may be the last one and the object must
        // survive until it is inserted again.
        const QSharedPointer<QObject> held = it.value();
        m_objects.erase(it);
        if (name.isEmpty() || m_objects.contains(name))
            return false;
        m_objects.insert(name, held);
        return true;
    }
    return false;
}

void KQ_Common_RegistryMap::closeAll(QObject* registry)
{
    if (m_objects.isEmpty())
        return;
    // Done before the release, so that a widget destroyed by it does not call back into the
    // registry's slot.
    for (const QSharedPointer<QObject>& object : std::as_const(m_objects))
        QObject::disconnect(object.data(), nullptr, registry, nullptr);
    // Swap first: releasing an object may run code that looks into the registry.
    QMap<QString, QSharedPointer<QObject>> released;
    released.swap(m_objects);
    released.clear();
}
