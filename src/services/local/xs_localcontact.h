#pragma once

#include "xs_contact.h"

#include <QSharedPointer>

// One local personal contact. Every operation answers a safe default until its behaviour is built.
class XS_LocalContact : public XS_Contact
{
    Q_OBJECT
public:
    explicit XS_LocalContact(QObject* parent = nullptr);
    ~XS_LocalContact() override;

    QString getAccount() override;
    XS_ContactData getData() override;
    QString getGroupName() override;
    int modify(XS_ContactData& data) override;
};
typedef QSharedPointer<XS_LocalContact> XS_LocalContactSP;
