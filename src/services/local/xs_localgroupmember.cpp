/*
 * Answers questions about one person in one group from the current group, contact and presence
 * data. The object holds nothing but the two keys, so it stays usable while the rows behind it
 * change.
 */
#include "xs_localgroupmember.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_localgroupservice.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"

XS_LocalGroupMember::XS_LocalGroupMember(const QString& groupId, const QString& account, QObject* parent)
    : XS_GroupMember(parent)
    , m_groupId(groupId)
    , m_account(account)
{
}

XS_LocalGroupMember::~XS_LocalGroupMember() = default;

QString XS_LocalGroupMember::getAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getAccount"), {m_account});
    return m_account;
}

int XS_LocalGroupMember::getJoinState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getJoinState"), {m_account});
    // Gives 0 for a missing row as well as for a joined member, so whether the person is still in
    // the group has to be asked of the group.
    return XS_LocalGroupService::memberRow(m_groupId, m_account).value(QStringLiteral("joinState"), 0).toInt();
}

int XS_LocalGroupMember::isAdmin()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::isAdmin"), {m_account});
    // Uses the group's adminAccount, the same source as the permission checks, not the member
    // row's flag. The comparison is exact, so m_account must be canonical, as
    // XS_LocalGroup::getMember() passes it.
    return XS_LocalGroupService::groupRow(m_groupId).value(QStringLiteral("adminAccount")).toString() == m_account ? 1 : 0;
}

int XS_LocalGroupMember::isPersonalContact()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::isPersonalContact"), {m_account});
    // Looks in the contact list of whoever is signed in now, so the answer can change with the
    // account.
    return XS_LocalContactService::findContact(XS_LocalSession::account(), m_account) != ZELQ_INVALID_ID ? 1 : 0;
}

int XS_LocalGroupMember::getState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getState"), {m_account});
    if (!XS_LocalBackend::instance()->isReady())
        return 4;
    // The presence service's record (4 for a person without presence), read once per change.
    return XS_LocalPresenceService::presData(m_account).status;
}
