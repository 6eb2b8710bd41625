#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local schedule manager of the meeting service. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingScheduleManager : public XS_MeetingScheduleManager
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingScheduleManager(QObject* parent = nullptr);
    ~XS_LocalMeetingScheduleManager() override;

    QList<XS_MeetingScheduledConfSP> getConfList() override;
    XS_MeetingScheduledConfSP getConf(const QString& confId) override;
    void book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) override;
    void refresh(int seconds) override;
    void stopRefresh() override;
};
typedef QSharedPointer<XS_LocalMeetingScheduleManager> XS_LocalMeetingScheduleManagerSP;
