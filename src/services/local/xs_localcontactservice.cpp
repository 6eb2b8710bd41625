#include "xs_localcontactservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"

#include <QMutexLocker>

XS_LocalContactService::XS_LocalContactService(QObject* parent)
    : XS_ContactService(parent)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    connect(backend, &XS_LocalBackend::sigAccountChanged, this, &XS_LocalContactService::reloadGroupNames);
    connect(backend, &XS_LocalBackend::sigWorldClosed, this, &XS_LocalContactService::reloadGroupNames);
    reloadGroupNames();
}

void XS_LocalContactService::setDefaultGroupName(const QString& name)
{
    m_defaultGroupName = name;
}

QString XS_LocalContactService::defaultGroupName() const
{
    return m_defaultGroupName;
}

void XS_LocalContactService::reloadGroupNames()
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    QStringList names;
    if (backend->isReady() && !backend->currentAccount().isEmpty())
        names = backend->world().contactGroupNames(backend->currentAccount());
    QMutexLocker lock(&m_groupNamesMutex);
    m_groupNames = names;
}

XS_LocalContactService::~XS_LocalContactService() = default;

// Also called from the contact loader thread: only the cache, never the world's connection.
QStringList XS_LocalContactService::getGroupNames()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getGroupNames"), {});
    QMutexLocker lock(&m_groupNamesMutex);
    return m_groupNames;
}

XS_ContactGroupSP XS_LocalContactService::getGroup(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getGroup"), {name});
    return {};
}

QString XS_LocalContactService::getGroupNameByAccount(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getGroupNameByAccount"), {account});
    return {};
}

ZELQ_ULONG XS_LocalContactService::findContactId(const QString& accountOrNumber)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::findContactId"), {accountOrNumber});
    return ZELQ_INVALID_ID;
}

ZELQ_ULONG XS_LocalContactService::findContactIdByNumber(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::findContactIdByNumber"), {number});
    return ZELQ_INVALID_ID;
}

XS_ContactSP XS_LocalContactService::getContact(ZELQ_ULONG id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getContact"), {QVariant::fromValue(id)});
    return {};
}

int XS_LocalContactService::getContactInfo(const QString& key, XS_ContactData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getContactInfo"), {key, QVariant::fromValue(out)});
    out = {};
    return 0;
}

int XS_LocalContactService::getMyContactData(XS_ContactData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getMyContactData"), {QVariant::fromValue(out)});
    out = {};
    return 0;
}

QList<ZELQ_ULONG> XS_LocalContactService::searchLocal(const QString& text)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::searchLocal"), {text});
    return {};
}

int XS_LocalContactService::convertServiceNum(const QString& in, QString& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::convertServiceNum"), {in, out});
    out = {};
    return 1;
}

QString XS_LocalContactService::toServiceNum(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::toServiceNum"), {number});
    return {};
}

QString XS_LocalContactService::formatNumber(const QString& a, const QString& b)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::formatNumber"), {a, b});
    return {};
}

int XS_LocalContactService::getNumberKind(const QString& numberOrName)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getNumberKind"), {numberOrName});
    return 0;
}

int XS_LocalContactService::getIconIndex(const QString& uri)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getIconIndex"), {uri});
    return 0;
}

int XS_LocalContactService::addGroup(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::addGroup"), {name});
    return 0;
}

int XS_LocalContactService::deleteGroup(const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::deleteGroup"), {name});
    return 0;
}

int XS_LocalContactService::moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::moveContact"), {QVariant::fromValue(id), oldGroup, newGroup});
    return 0;
}

void XS_LocalContactService::addTempContact(const XS_ContactData& data)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::addTempContact"), {QVariant::fromValue(data)});
}

int XS_LocalContactService::startSync(int mode)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::startSync"), {mode});
    return 0;
}

XS_ContactEabSearchSP XS_LocalContactService::createEabSearch(const XS_ContactEabSearchConds& conds)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::createEabSearch"), {QVariant::fromValue(conds)});
    return {};
}

XS_ContactStructureSearchSP XS_LocalContactService::createStructureSearch(const XS_ContactStructureSearchConds& conds)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::createStructureSearch"), {QVariant::fromValue(conds)});
    return {};
}
