#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QString>

// A group row of the contact tree (item type 2): the group's name and the contact service's
// group object. It forwards the page's group operations to the object and relays the object's
// per-contact results, adding its own name so that the model knows which group they concern.
class KQ_Model_ContactGroupItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    // Every group row hears the contact service's network failures.
    explicit KQ_Model_ContactGroupItemData(QObject* parent = nullptr);
    ~KQ_Model_ContactGroupItemData() override;

    virtual void setName(QString name);
    virtual QString name() const;
    // Holds the object and connects its per-contact signals (set once per row).
    virtual void setGroup(XS_ContactGroupSP group);
    // XS_ContactGroup::rename: 1 = renamed; 0 without a group object. The stored name stays:
    // the caller sets it when the result is 1.
    virtual int renameGroup(const QString& newName);
    // XS_ContactGroup::addContact: the new id, or -1 (also without a group object).
    virtual ZELQ_ULONG addContact(XS_ContactData& data);
    // XS_ContactGroup::removeContact: 1 = removed; 0 without a group object, since 1 would
    // report a removal that never happened.
    virtual int removeContact(ZELQ_ULONG id);

    XS_ContactGroupSP group() const { return m_group; }

signals:
    void sigContactDelFailed(QString account, QString group, ZELQ_ULONG id, ZELQ_ULONG code, XS_ContactSP contact);
    void sigContactAddFailed(QString account, QString group, ZELQ_ULONG id, ZELQ_ULONG code);
    void sigContactAddSuccessed(QString group, ZELQ_ULONG id, ZELQ_ULONG result);
    void sigContactAdd(QString group, ZELQ_ULONG id, XS_ContactSP contact);
    void sigContactDel(QString group, ZELQ_ULONG id);
    void sigPresInfoChanged(QString group, ZELQ_ULONG id, XS_PresData data);
    void sigAddContactNetAnomaly(QString account, QString group, ZELQ_ULONG id);
    void sigDelContactNetAnomaly(QString account, QString group, ZELQ_ULONG id, XS_ContactSP contact);

public slots:
    void slotPresInfoChanged(ZELQ_ULONG id, XS_PresData data);
    void slotContactDelFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code);
    void slotContactAddFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code);
    void slotContactAddSuccessed(ZELQ_ULONG id, ZELQ_ULONG result);
    void slotContactAdd(ZELQ_ULONG id);
    void slotContactDel(ZELQ_ULONG id);
    void slotAddContactNetAnomaly(QString account, ZELQ_ULONG id);
    void slotDelContactNetAnomaly(QString account, ZELQ_ULONG id);

private:
    // The group object's contact for the id: null when the row has no object or the id is no
    // member of the group.
    XS_ContactSP memberContact(ZELQ_ULONG id) const;

    QString m_name;
    XS_ContactGroupSP m_group;
};
