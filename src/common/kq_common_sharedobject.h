#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

// The one shared pointer that the registries and their users hold for a QObject. Windows are
// deleted by Qt when they close (WA_DeleteOnClose), so the pointer's deleter does nothing once
// Qt has destroyed the object and otherwise leaves the deletion to the event loop
// (deleteLater). Make exactly one such pointer per object and copy it; never wrap the same raw
// pointer twice.
template <class T>
QSharedPointer<T> kqSharedObject(T* object)
{
    if (!object)
        return QSharedPointer<T>();
    const QPointer<QObject> guard(object);
    return QSharedPointer<T>(object, [guard](T*) {
        if (guard)
            guard->deleteLater();
    });
}
