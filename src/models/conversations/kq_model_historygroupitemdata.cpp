/*
 * Holds a name under the fixed type ITEM_TYPE_HISTORY_GROUP; the name is moved in and stays empty
 * until setName runs.
 */
#include "kq_model_historygroupitemdata.h"

KQ_Model_HistoryGroupItemData::KQ_Model_HistoryGroupItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_HISTORY_GROUP;
}

KQ_Model_HistoryGroupItemData::~KQ_Model_HistoryGroupItemData() = default;

void KQ_Model_HistoryGroupItemData::setName(QString name)
{
    m_name = std::move(name);
}

QString KQ_Model_HistoryGroupItemData::name() const
{
    return m_name;
}
