#pragma once

#include "xs_contact.h"

#include <QSharedPointer>

// One personal contact of one user, read from the world on each call.
class XS_LocalContact : public XS_Contact
{
    Q_OBJECT
public:
    XS_LocalContact(const QString& owner, ZELQ_ULONG id, QObject* parent = nullptr);
    ~XS_LocalContact() override;

    QString getAccount() override;
    XS_ContactData getData() override;
    QString getGroupName() override;
    // 0 saved, 1 failed (no session, no such contact), 2 another contact has the number.
    int modify(XS_ContactData& data) override;

    // For the service and the control: emits on this object (delivered answers only).
    void emitInfoChanged(const XS_ContactData& data);

private:
    QString m_owner;
    ZELQ_ULONG m_id;
};
typedef QSharedPointer<XS_LocalContact> XS_LocalContactSP;
