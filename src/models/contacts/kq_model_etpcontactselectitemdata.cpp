/*
 * Holds one picked entry and derives its row type from the account number and the personal
 * contacts. A new row counts as a contact until setEabData() has run.
 */
#include "kq_model_etpcontactselectitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_EtpContactSelectItemData::KQ_Model_EtpContactSelectItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_PERSON_CONTACT;
}

KQ_Model_EtpContactSelectItemData::~KQ_Model_EtpContactSelectItemData() = default;

void KQ_Model_EtpContactSelectItemData::setEabData(XS_ContactEabData data)
{
    m_data = data;
    const QString account = m_data.contactData.number;
    if (account.isEmpty()) {
        m_itemType = ITEM_TYPE_PERSON_NO_ACCOUNT;
        return;
    }
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    // Without the service the type stays as it was, which on a fresh row is the contact type.
    if (!service)
        return;
    XS_ContactSP contact;
    service->getContact(contact, service->findContactId(account));
    m_itemType = contact ? ITEM_TYPE_PERSON_CONTACT : ITEM_TYPE_PERSON_STRANGER;
}

XS_ContactEabData KQ_Model_EtpContactSelectItemData::eabData() const
{
    return m_data;
}
