#pragma once

#include "xs_meeting.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// The local search of past conferences (ended, or past their end) of the signed-in user: created
// by the user (condition account set) or attended (attended 1), by keyword in the subject and by
// start time window, newest first, answered later with sigSearchResult(0, 0).
class XS_LocalMeetingHistorySearch : public XS_MeetingHistorySearch, public QEnableSharedFromThis<XS_LocalMeetingHistorySearch>
{
    Q_OBJECT
public:
    explicit XS_LocalMeetingHistorySearch(QObject* parent = nullptr);
    ~XS_LocalMeetingHistorySearch() override;

    int start(XS_MeetingSearchCondition* cond) override;
    void getResults(QSharedPointer<QList<XS_MeetingScheduledConfSP>>& list, int& page, int& total) override;

private:
    void run(const XS_MeetingSearchCondition& cond);

    QSharedPointer<QList<XS_MeetingScheduledConfSP>> m_results;
    int m_page = 0;
    int m_total = 0;
};
typedef QSharedPointer<XS_LocalMeetingHistorySearch> XS_LocalMeetingHistorySearchSP;
