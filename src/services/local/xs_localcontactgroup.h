#pragma once

#include "xs_contact.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// One personal contact group of one user. It follows a rename (the name is its key in the world).
class XS_LocalContactGroup : public XS_ContactGroup, public QEnableSharedFromThis<XS_LocalContactGroup>
{
    Q_OBJECT
public:
    XS_LocalContactGroup(const QString& owner, const QString& name, QObject* parent = nullptr);
    ~XS_LocalContactGroup() override;

    QString getName() override;
    QList<ZELQ_ULONG> getMemberIds() override;
    XS_ContactSP getContact(ZELQ_ULONG id) override;
    // -1 when refused at once: no session, no name and no number, or the account or number is
    // a contact already. data.id gets the new id.
    ZELQ_ULONG addContact(XS_ContactData& data) override;
    int removeContact(ZELQ_ULONG id) override;
    int rename(const QString& newName) override;

    // For the service: emits on this object (called from delivered answers only).
    void emitContactAdd(ZELQ_ULONG id);
    void emitContactDel(ZELQ_ULONG id);

private:
    // Acts only for the account it was made for, while the group exists.
    bool usable() const;

    QString m_owner;
    QString m_name;
};
typedef QSharedPointer<XS_LocalContactGroup> XS_LocalContactGroupSP;
