/*
 * Keeps a stranger's contact record and presence record side by side, each with its own setter, so
 * one can be replaced without touching the other. The setters move their argument in, and the
 * getters return by value.
 */
#include "kq_model_strangercontactitemdata.h"

KQ_Model_StrangerContactItemData::KQ_Model_StrangerContactItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_HISTORY_STRANGER;
}

KQ_Model_StrangerContactItemData::~KQ_Model_StrangerContactItemData() = default;

void KQ_Model_StrangerContactItemData::setContactData(XS_ContactData data)
{
    m_contactData = std::move(data);
}

void KQ_Model_StrangerContactItemData::setPresData(XS_PresData data)
{
    m_presData = std::move(data);
}

XS_ContactData KQ_Model_StrangerContactItemData::contactData() const
{
    return m_contactData;
}

XS_PresData KQ_Model_StrangerContactItemData::presData() const
{
    return m_presData;
}
