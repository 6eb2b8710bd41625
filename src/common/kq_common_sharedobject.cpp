#include "kq_common_sharedobject.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QPointer>
#include <QWeakPointer>

namespace {

struct Entry
{
    QWeakPointer<QObject> pointer;
    // Null once Qt destroyed the object: a new object at the same address is another object.
    QPointer<QObject> object;
};

// Never destroyed, like the table. Recursive: dropping a pointer under the lock may run a deleter that comes back here.
QRecursiveMutex& tableMutex()
{
    static auto* mutex = new QRecursiveMutex;
    return *mutex;
}

// Never destroyed: pointers may be released by statics at exit.
QHash<const QObject*, Entry>& table()
{
    static auto* entries = new QHash<const QObject*, Entry>;
    return *entries;
}

QSharedPointer<QObject> liveEntry(const QObject* object)
{
    const auto it = table().constFind(object);
    if (it == table().constEnd() || !it->object)
        return QSharedPointer<QObject>();
    return it->pointer.toStrongRef();
}

// Runs when the last copy of a pointer goes: drops its entry unless a newer one took the address.
void forget(const QObject* object)
{
    QMutexLocker<QRecursiveMutex> lock(&tableMutex());
    const auto it = table().find(object);
    if (it != table().end() && !it->pointer.toStrongRef())
        table().erase(it);
}

} // namespace

QSharedPointer<QObject> KqSharedObject::share(QObject* object)
{
    if (!object)
        return QSharedPointer<QObject>();
    QMutexLocker<QRecursiveMutex> lock(&tableMutex());
    if (QSharedPointer<QObject> found = liveEntry(object))
        return found;
    const QPointer<QObject> guard(object);
    QSharedPointer<QObject> made(object, [guard](QObject* raw) {
        forget(raw);
        if (guard)
            guard->deleteLater();
    });
    table().insert(object, Entry{made.toWeakRef(), guard});
    return made;
}

bool KqSharedObject::isShared(const QSharedPointer<QObject>& pointer)
{
    if (!pointer)
        return false;
    QMutexLocker<QRecursiveMutex> lock(&tableMutex());
    return liveEntry(pointer.data()) == pointer;
}
