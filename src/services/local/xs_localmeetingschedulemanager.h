#pragma once

#include "xs_meeting.h"

#include <QHash>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>

class XS_LocalMeetingScheduledConf;

// The local schedule manager: the signed-in user's conferences (those the user chairs or takes
// part in that have not ended), one live object per conference, booking, and the periodic refresh
// in which conferences past their end are ended.
class XS_LocalMeetingScheduleManager : public XS_MeetingScheduleManager
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingScheduleManager(QObject* parent = nullptr);
    ~XS_LocalMeetingScheduleManager() override;

    QList<XS_MeetingScheduledConfSP> getConfList() override;
    XS_MeetingScheduledConfSP getConf(const QString& confId) override;
    // sigScheduleRst (sigGroupScheduleRst for an ad-hoc record with multiPartyFlag 1), then
    // sigNewConferenceScheduled. An ad-hoc conference starts at once: the user is in it and the
    // others are called.
    void book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved) override;
    void refresh(int seconds) override;
    void stopRefresh() override;

    bool isRefreshing() const { return m_timer.isActive(); }

private:
    // One refresh round: conferences past their end are ended, then sigRefurbishRst.
    void refreshRound();
    bool concerns(const QString& confId);

    QTimer m_timer;
    QHash<QString, QWeakPointer<XS_LocalMeetingScheduledConf>> m_confs;
};
typedef QSharedPointer<XS_LocalMeetingScheduleManager> XS_LocalMeetingScheduleManagerSP;
