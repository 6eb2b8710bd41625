/*
 * Backs a location row by reading the location record from the row's message at each call, so no
 * copy can go stale here.
 */
#include "kq_model_immsglocationitemdata.h"

KQ_Model_ImMsgLocationItemData::KQ_Model_ImMsgLocationItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_LOCATION;
}

KQ_Model_ImMsgLocationItemData::~KQ_Model_ImMsgLocationItemData() = default;

XS_ImLocationInfo KQ_Model_ImMsgLocationItemData::locationInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImLocation>(m_message);
    return message ? message->getLocationInfo() : XS_ImLocationInfo();
}
