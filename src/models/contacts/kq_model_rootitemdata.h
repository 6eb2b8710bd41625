#pragma once

#include "kq_common_abstractitemdata.h"
#include "zelq.h"

#include <QSharedPointer>
#include <QString>

// The root row of the contact tree (item type 1). It holds one service object, in the contact
// tree the contact service, and forwards the group operations of the contact page to it.
class KQ_Model_RootItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RootItemData(QObject* parent = nullptr);
    ~KQ_Model_RootItemData() override;

    virtual void setObject(QSharedPointer<QObject> object);
    // XS_ContactService::addGroup: 1 = created; 0 without a service.
    virtual int addGroup(const QString& name);
    // XS_ContactService::deleteGroup: 1 = deleted; 0 without a service.
    virtual int deleteGroup(const QString& name);
    // XS_ContactService::moveContact: 0 = moved; 1 without a service.
    virtual int moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup);

    QSharedPointer<QObject> object() const { return m_object; }

private:
    QSharedPointer<QObject> m_object;
};
