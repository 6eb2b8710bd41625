#include "xs_localmeetinghistorysearch.h"

#include "xs_control.h"

XS_LocalMeetingHistorySearch::XS_LocalMeetingHistorySearch(QObject* parent)
    : XS_MeetingHistorySearch(parent)
{
}

XS_LocalMeetingHistorySearch::~XS_LocalMeetingHistorySearch() = default;

int XS_LocalMeetingHistorySearch::start(XS_MeetingSearchCondition* cond)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingHistorySearch::start"), {cond ? QVariant::fromValue(*cond) : QVariant()});
    return 0;
}

void XS_LocalMeetingHistorySearch::getResults(QSharedPointer<QList<XS_MeetingScheduledConfSP>>& list, int& page, int& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingHistorySearch::getResults"), {QVariant::fromValue(list), page, total});
    list = {};
    page = {};
    total = {};
}
