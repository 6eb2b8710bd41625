#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_meeting.h"

// One conference template of the settings window's template table (item type 0).
class KQ_Model_SettingMeetingItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_SettingMeetingItemData(QObject* parent = nullptr);
    ~KQ_Model_SettingMeetingItemData() override;

    virtual void setTemplate(XS_MeetingTemplateInfo info);
    XS_MeetingTemplateInfo templateInfo() const;

private:
    XS_MeetingTemplateInfo m_info;
};
