/*
 * Answers the texts of one member row from two sources: the picked contact first, then the contact
 * service, asked by the member's account. setContact() and setMember() fill these sources, and a
 * row may start with the first and get the second later. Both compare the account with the user's
 * own; m_ownRow only ever goes from false to true and steers presenceText() and avatarPath().
 */
#include "kq_model_groupmembercontactitemdata.h"

#include "kq_common_functions.h"
#include "xs_presence.h"

namespace {

// The user's own account; empty without the contact service.
QString ownAccount()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return QString();
    // If the service fills in nothing, the number stays empty and the callers match nobody.
    XS_ContactData mine;
    service->getMyContactData(mine);
    return mine.number;
}

// A missing service and a missing presence object both end in default data, so callers need no
// null checks.
XS_PresData presenceOf(const QString& account)
{
    const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
    const XS_PresContactPresenceSP object = service ? service->getPresence(account) : XS_PresContactPresenceSP();
    return object ? object->getData() : XS_PresData();
}

} // namespace

KQ_Model_GroupMemberContactItemData::KQ_Model_GroupMemberContactItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
    , m_admin(false)
    , m_ownRow(false)
{
    m_itemType = ITEM_TYPE_GROUP_MEMBER;
}

KQ_Model_GroupMemberContactItemData::~KQ_Model_GroupMemberContactItemData() = default;

bool KQ_Model_GroupMemberContactItemData::isInviting()
{
    return !m_member || m_member->getJoinState() == 1;
}

int KQ_Model_GroupMemberContactItemData::isPersonalContact()
{
    return m_member ? m_member->isPersonalContact() : 0;
}

void KQ_Model_GroupMemberContactItemData::setContact(const KQ_Model_EtpContactData& contact)
{
    m_contact = contact;
    // Without a known own account no picked person is taken for the user.
    const QString mine = ownAccount();
    if (!mine.isEmpty() && m_contact.contactData.number == mine) {
        // A picked person has no member object to ask for a role, so the user's own row counts as
        // admin. setMember() later replaces this with the real role.
        m_admin = true;
        m_ownRow = true;
    }
}

void KQ_Model_GroupMemberContactItemData::setMember(XS_GroupMemberSP member)
{
    m_member = std::move(member);
    // A null member leaves both flags as they were; isAdmin() then answers the last known role.
    if (!m_member)
        return;
    m_admin = m_member->isAdmin() != 0;
    const QString mine = ownAccount();
    if (!mine.isEmpty() && m_member->getAccount() == mine)
        m_ownRow = true;
}

QString KQ_Model_GroupMemberContactItemData::account()
{
    // The contact's number goes first, so a row keeps the account it is looked up by when a member
    // object joins it.
    if (!m_contact.contactData.number.isEmpty())
        return m_contact.contactData.number;
    return m_member ? m_member->getAccount() : QString();
}

bool KQ_Model_GroupMemberContactItemData::isAdmin()
{
    // Read again while there is a member object, so a change of admin shows without a new
    // setMember().
    if (m_member)
        m_admin = m_member->isAdmin() != 0;
    return m_admin;
}

QString KQ_Model_GroupMemberContactItemData::name()
{
    if (!m_contact.contactData.name.isEmpty())
        return m_contact.contactData.name;
    if (!m_member)
        return QString();
    const QString memberAccount = m_member->getAccount();
    const QString known = contactDataOf(memberAccount).name;
    // Unlike the service and staff numbers, which may stay empty, an unknown name is replaced by
    // what contactServiceFormat() makes of the account.
    return known.isEmpty() ? contactServiceFormat(memberAccount, memberAccount) : known;
}

QString KQ_Model_GroupMemberContactItemData::serviceNumber()
{
    if (!m_contact.contactData.serviceNumber.isEmpty())
        return m_contact.contactData.serviceNumber;
    return m_member ? contactDataOf(m_member->getAccount()).serviceNumber : QString();
}

QString KQ_Model_GroupMemberContactItemData::contactText()
{
    if (!m_contact.contactData.jobNumber.isEmpty())
        return m_contact.contactData.jobNumber;
    return m_member ? contactDataOf(m_member->getAccount()).jobNumber : QString();
}

QString KQ_Model_GroupMemberContactItemData::presenceText()
{
    if (m_ownRow)
        return QString();
    return presenceOf(account()).remarkName;
}

QString KQ_Model_GroupMemberContactItemData::avatarPath()
{
    if (!m_ownRow)
        return presenceOf(account()).avatarPath;
    // The user's own presence is a separate object of the service, not one looked up by account.
    const XS_PresenceServiceSP service = XS_PresenceFactory::getService();
    const XS_PresMyPresenceSP mine = service ? service->getMyPresence() : XS_PresMyPresenceSP();
    return mine ? mine->getMyData().avatarPath : QString();
}

XS_ContactData KQ_Model_GroupMemberContactItemData::contactDataOf(const QString& account)
{
    // Stays at its defaults without the service. Each call asks the service anew.
    XS_ContactData data;
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService())
        service->getContactInfo(account, data);
    return data;
}
