#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local meeting service. Every operation answers a safe default until its behaviour is built.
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
    void joinConference(const QString& confIdOrNumber, const QString& password, int origin) override;
    XS_MeetingConfControlSP getConfControl(const QString& confId) override;
};
typedef QSharedPointer<XS_LocalMeetingService> XS_LocalMeetingServiceSP;
