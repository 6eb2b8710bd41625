/*
 * Carries one directory record per table row; the record goes in and out by value, so an edit must
 * be set back.
 */
#include "kq_model_etpcontactitemdata.h"

KQ_Model_EtpContactItemData::KQ_Model_EtpContactItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_PERSON_CONTACT;
}

KQ_Model_EtpContactItemData::~KQ_Model_EtpContactItemData() = default;

void KQ_Model_EtpContactItemData::setData(KQ_Model_EtpContactData data)
{
    m_data = data;
}

KQ_Model_EtpContactData KQ_Model_EtpContactItemData::etpContactData() const
{
    return m_data;
}
