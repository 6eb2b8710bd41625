#pragma once

#include "kq_common_registrymap.h"
#include "kq_common_sharedobject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The process-wide registry of named singletons (module controllers, models, view factories,
// the other registries), by class name. GUI thread only.
class KQ_Common_InstanceMgr : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Common_InstanceMgr(QObject* parent = nullptr);
    ~KQ_Common_InstanceMgr() override;

    // The registry, created on first use; it lives as long as the process.
    static QSharedPointer<KQ_Common_InstanceMgr> getInstance();
    static QSharedPointer<QObject> findInstance(const QString& name);
    // Refuses what the object registry refuses (a pointer not made by kqSharedObject among it);
    // the raw form makes the object's one shared pointer.
    static bool registerInstance(const QString& name, QSharedPointer<QObject> object);
    static bool registerInstance(const QString& name, QObject* object);

    QSharedPointer<QObject> getObject(const QString& name) const;
    bool addObject(const QString& name, QSharedPointer<QObject> object);
    bool addObject(const QString& name, QObject* object);

    // The named-singleton pattern behind every X::getInstance(): the object registered under
    // X's class name (null when that name holds an object of another class), else a new X
    // without parent, registered under that name.
    template <class T>
    static QSharedPointer<T> namedInstance()
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        if (const QSharedPointer<QObject> found = findInstance(name))
            return qSharedPointerObjectCast<T>(found);
        const QSharedPointer<T> created = kqSharedObject(new T(nullptr));
        registerInstance(name, created);
        return created;
    }

public slots:
    virtual void slotCloseAll();
    virtual void slotObjectDestroyed(QObject* object);

private:
    KQ_Common_RegistryMap m_objects;
};
