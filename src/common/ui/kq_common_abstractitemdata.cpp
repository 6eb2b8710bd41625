/*
 * Starts a row's item data at ITEM_TYPE_BASE, which stays unless a subclass overwrites m_itemType.
 */
#include "kq_common_abstractitemdata.h"

KQ_Common_AbstractItemData::KQ_Common_AbstractItemData(QObject* parent)
    : QObject(parent)
    , m_itemType(ITEM_TYPE_BASE)
{
}

KQ_Common_AbstractItemData::~KQ_Common_AbstractItemData() = default;

QVariant KQ_Common_AbstractItemData::data(int) const
{
    return QVariant();
}
