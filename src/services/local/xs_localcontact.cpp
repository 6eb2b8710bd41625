#include "xs_localcontact.h"

#include "xs_control.h"

XS_LocalContact::XS_LocalContact(QObject* parent)
    : XS_Contact(parent)
{
}

XS_LocalContact::~XS_LocalContact() = default;

QString XS_LocalContact::getAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getAccount"), {});
    return {};
}

XS_ContactData XS_LocalContact::getData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getData"), {});
    return {};
}

QString XS_LocalContact::getGroupName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getGroupName"), {});
    return {};
}

int XS_LocalContact::modify(XS_ContactData& data)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::modify"), {QVariant::fromValue(data)});
    return 0;
}
