#pragma once

#include <QObject>
#include <QSharedPointer>

namespace KqSharedObject {
// The one shared pointer of the object: the live one made before, else a new one. Windows are
// deleted by Qt when they close (WA_DeleteOnClose), so the pointer's deleter does nothing once Qt
// has destroyed the object and otherwise leaves the deletion to the event loop (deleteLater).
QSharedPointer<QObject> share(QObject* object);
// Whether the pointer is the one share() made for its object (a pointer made any other way
// deletes an object that Qt may delete as well).
bool isShared(const QSharedPointer<QObject>& pointer);
} // namespace KqSharedObject

// The one shared pointer that the registries and their users hold for a QObject. Asking again
// for the same object, while that pointer lives, gives the same pointer (one count per object).
template <class T>
QSharedPointer<T> kqSharedObject(T* object)
{
    if (!object)
        return QSharedPointer<T>();
    return qSharedPointerCast<T>(KqSharedObject::share(object));
}
