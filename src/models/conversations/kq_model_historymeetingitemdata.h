#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_meeting.h"

#include <QString>

// One past conference of the history window's conference table (item type 0): its id, its record
// and the conference object, through which the window opens the conference's detail.
class KQ_Model_HistoryMeetingItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryMeetingItemData(QObject* parent = nullptr);
    ~KQ_Model_HistoryMeetingItemData() override;

    void setConfId(const QString& confId);
    QString confId() const;
    void setConfInfo(const XS_MeetingManageConfInfo& info);
    XS_MeetingManageConfInfo confInfo() const;
    void setConference(XS_MeetingScheduledConfSP conference);
    XS_MeetingScheduledConfSP conference() const;

signals:
    void sigItemDataChanged();

private:
    QString m_confId;
    XS_MeetingManageConfInfo m_confInfo;
    XS_MeetingScheduledConfSP m_conference;
};
