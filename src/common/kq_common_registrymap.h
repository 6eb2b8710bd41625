#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

class QObject;

// The name -> object map shared by the three registries, with the bodies of their operations.
// The registry passed in is the QObject whose slotObjectDestroyed(QObject*) tracks windows.
class KQ_Common_RegistryMap
{
public:
    // Null for an empty name or a name not present.
    QSharedPointer<QObject> get(const QString& name) const;
    // Refuses a null object, an empty name, a name already present (never replaces) and a
    // pointer that kqSharedObject did not make.
    // A widget gets WA_DeleteOnClose, and its destroyed() reaches the registry.
    bool add(const QString& name, const QSharedPointer<QObject>& object, QObject* registry);
    // Forgets the first entry (in name order) that holds this very object.
    void removeObject(const QObject* object);
    // Moves the object's entry to the new name (the object keeps its connection to the registry).
    // When the name is empty or held by another object the old entry is still dropped, so that
    // the old name never leads to an object that no longer answers to it. False when the object
    // ends up under no name.
    bool rename(const QObject* object, const QString& name);
    // Disconnects every stored object from the registry, then drops every entry.
    void closeAll(QObject* registry);

private:
    QMap<QString, QSharedPointer<QObject>> m_objects;
};
