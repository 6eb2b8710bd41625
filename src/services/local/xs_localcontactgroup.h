#pragma once

#include "xs_contact.h"

#include <QSharedPointer>

// One local personal contact group. Every operation answers a safe default until its behaviour is built.
class XS_LocalContactGroup : public XS_ContactGroup
{
    Q_OBJECT
public:
    explicit XS_LocalContactGroup(QObject* parent = nullptr);
    ~XS_LocalContactGroup() override;

    QString getName() override;
    QList<ZELQ_ULONG> getMemberIds() override;
    XS_ContactSP getContact(ZELQ_ULONG id) override;
    ZELQ_ULONG addContact(XS_ContactData& data) override;
    int removeContact(ZELQ_ULONG id) override;
    int rename(const QString& newName) override;
};
typedef QSharedPointer<XS_LocalContactGroup> XS_LocalContactGroupSP;
