#include "xs_localcontactgroup.h"

#include "xs_control.h"

XS_LocalContactGroup::XS_LocalContactGroup(QObject* parent)
    : XS_ContactGroup(parent)
{
}

XS_LocalContactGroup::~XS_LocalContactGroup() = default;

QString XS_LocalContactGroup::getName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getName"), {});
    return {};
}

QList<ZELQ_ULONG> XS_LocalContactGroup::getMemberIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getMemberIds"), {});
    return {};
}

XS_ContactSP XS_LocalContactGroup::getContact(ZELQ_ULONG id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getContact"), {QVariant::fromValue(id)});
    return {};
}

ZELQ_ULONG XS_LocalContactGroup::addContact(XS_ContactData& data)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::addContact"), {QVariant::fromValue(data)});
    return ZELQ_INVALID_ID;
}

int XS_LocalContactGroup::removeContact(ZELQ_ULONG id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::removeContact"), {QVariant::fromValue(id)});
    return 0;
}

int XS_LocalContactGroup::rename(const QString& newName)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::rename"), {newName});
    return 0;
}
