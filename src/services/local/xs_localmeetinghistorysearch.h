#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local search of past conferences. Every operation answers a safe default until its behaviour is built.
class XS_LocalMeetingHistorySearch : public XS_MeetingHistorySearch
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingHistorySearch(QObject* parent = nullptr);
    ~XS_LocalMeetingHistorySearch() override;

    int start(XS_MeetingSearchCondition* cond) override;
    void getResults(QSharedPointer<QList<XS_MeetingScheduledConfSP>>& list, int& page, int& total) override;
};
typedef QSharedPointer<XS_LocalMeetingHistorySearch> XS_LocalMeetingHistorySearchSP;
