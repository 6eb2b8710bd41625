#pragma once

#include "kq_common_registrymap.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The process-wide registry of shared objects by name ("imWidgetMgr", "imEmotion",
// "tranIconLogo", the view factories ...); a named singleton. GUI thread only.
class KQ_Common_ObjectMgr : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Common_ObjectMgr(QObject* parent = nullptr);
    ~KQ_Common_ObjectMgr() override;

    static QSharedPointer<KQ_Common_ObjectMgr> getInstance();

    // Null for an empty name or a name not present.
    QSharedPointer<QObject> getObject(const QString& name) const;
    // False (nothing stored) for a null object, an empty name, a name already present or a
    // pointer not made by kqSharedObject; an entry is never replaced. A widget is deleted when it
    // closes, which frees its name.
    bool addObject(const QString& name, QSharedPointer<QObject> object);
    // The same for an object not yet shared: the registry makes its one shared pointer.
    bool addObject(const QString& name, QObject* object);

public slots:
    virtual void slotCloseAll();
    virtual void slotObjectDestroyed(QObject* object);

protected:
    // The registered object now answers to another name: see KQ_Common_RegistryMap::rename.
    bool renameObject(const QObject* object, const QString& name);

private:
    KQ_Common_RegistryMap m_objects;
};
