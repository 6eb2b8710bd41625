#pragma once

#include "xs_meeting.h"

#include <QHash>
#include <QSharedPointer>
#include <QWeakPointer>

class XS_LocalMeetingConfControl;
class XS_LocalMeetingScheduleManager;
class XS_LocalMeetingTemplateManager;

// The local meeting service: the schedule manager and the template manager of the signed-in user
// (one each), the searches, joining a conference by id and password, and one live control object
// per conference.
class XS_LocalMeetingService : public XS_MeetingService
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingService(QObject* parent = nullptr);
    ~XS_LocalMeetingService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalMeetingService> active();

    QVector<int> getMediaTypes() override;
    XS_MeetingScheduleManagerSP getScheduleManager() override;
    XS_MeetingTemplateManagerSP getTemplateManager() override;
    XS_MeetingHistorySearchSP createHistorySearch() override;
    XS_ConfTerminalSearchSP createTerminalSearch() override;
    // The password is the conference's chair or guest password. sigJoinResult(0, 0), or (1, 11021)
    // for a wrong password or unknown conference, 11026 ended, 11029 locked.
    void joinConference(const QString& confIdOrNumber, const QString& password, int origin) override;
    XS_MeetingConfControlSP getConfControl(const QString& confId) override;

    // The live control object of a conference, null when nobody holds one.
    QSharedPointer<XS_LocalMeetingConfControl> liveControl(const QString& confId) const;

private:
    QSharedPointer<XS_LocalMeetingScheduleManager> m_schedule;
    QSharedPointer<XS_LocalMeetingTemplateManager> m_templates;
    QHash<QString, QWeakPointer<XS_LocalMeetingConfControl>> m_controls;
};
typedef QSharedPointer<XS_LocalMeetingService> XS_LocalMeetingServiceSP;
