/*
 * Carries one chat through the tree. setGroup splits the XS_ImGroup into three stored fields and
 * group builds a new one from them; before the first setGroup that is two empty texts and 0.
 */
#include "kq_model_historygroupgroupitemdata.h"

KQ_Model_HistoryGroupGroupItemData::KQ_Model_HistoryGroupGroupItemData(int itemType, QObject* parent)
    : KQ_Common_AbstractItemData(parent)
    , m_isMember(0)
{
    m_itemType = itemType;
}

KQ_Model_HistoryGroupGroupItemData::~KQ_Model_HistoryGroupGroupItemData() = default;

void KQ_Model_HistoryGroupGroupItemData::setGroup(XS_ImGroup group)
{
    m_id = std::move(group.id);
    m_name = std::move(group.name);
    m_isMember = group.isMember;
}

XS_ImGroup KQ_Model_HistoryGroupGroupItemData::group() const
{
    XS_ImGroup group;
    group.id = m_id;
    group.name = m_name;
    group.isMember = m_isMember;
    return group;
}
