/*
 * Holds one person of a search result and works out the row's item type from the record. Each
 * setContactData runs updateType again; without a contact service the type stays as it was, at
 * first the constructor's.
 */
#include "kq_model_searchcontactitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_SearchContactItemData::KQ_Model_SearchContactItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_PERSON_CONTACT;
}

KQ_Model_SearchContactItemData::~KQ_Model_SearchContactItemData() = default;

void KQ_Model_SearchContactItemData::setContactData(XS_ContactData data)
{
    m_contactData = data;
    updateType();
}

XS_ContactData KQ_Model_SearchContactItemData::contactData() const
{
    return m_contactData;
}

int KQ_Model_SearchContactItemData::presenceStatus() const
{
    return m_presenceStatus;
}

void KQ_Model_SearchContactItemData::setPresenceStatus(int status)
{
    m_presenceStatus = status;
}

void KQ_Model_SearchContactItemData::updateType()
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    const QString account = m_contactData.number;
    // Settled before the comparison with the user's account: if that were empty too, the row would
    // pass for the user.
    if (account.isEmpty()) {
        m_itemType = m_contactData.id == ZELQ_INVALID_ID ? ITEM_TYPE_PERSON_TYPED_NUMBER : ITEM_TYPE_PERSON_NO_ACCOUNT;
        return;
    }
    XS_ContactData own;
    service->getMyContactData(own);
    // Checked before the contact lookup, so a user who is among the contacts still gets the type
    // for oneself.
    if (own.number == account) {
        m_itemType = ITEM_TYPE_PERSON_SELF;
        return;
    }
    XS_ContactSP contact;
    service->getContact(contact, service->findContactId(account));
    m_itemType = contact ? ITEM_TYPE_PERSON_CONTACT : ITEM_TYPE_PERSON_STRANGER;
}
