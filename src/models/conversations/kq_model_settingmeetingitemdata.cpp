/*
 * Holds one conference template's details and returns them by value, so a change to the returned
 * object reaches the row only through setTemplate.
 */
#include "kq_model_settingmeetingitemdata.h"

KQ_Model_SettingMeetingItemData::KQ_Model_SettingMeetingItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
}

KQ_Model_SettingMeetingItemData::~KQ_Model_SettingMeetingItemData() = default;

void KQ_Model_SettingMeetingItemData::setTemplate(XS_MeetingTemplateInfo info)
{
    m_info = std::move(info);
}

XS_MeetingTemplateInfo KQ_Model_SettingMeetingItemData::templateInfo() const
{
    return m_info;
}
