/*
 * Finds the signed-in user's past conferences and keeps one page of them for getResults(). start()
 * checks and copies the condition and posts the work; run() then queries the world, and
 * sigSearchResult tells that the results can be fetched. A return of 1 from start() means that no
 * signal will follow. The results carry conference ids, and their details are read from the store
 * when asked for.
 */
#include "xs_localmeetinghistorysearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localmeetingscheduledconf.h"
#include "xs_localmeetingstore.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

} // namespace

XS_LocalMeetingHistorySearch::XS_LocalMeetingHistorySearch(QObject* parent)
    : XS_MeetingHistorySearch(parent)
{
}

XS_LocalMeetingHistorySearch::~XS_LocalMeetingHistorySearch() = default;

int XS_LocalMeetingHistorySearch::start(XS_MeetingSearchCondition* cond)
{
    static const QString name = QStringLiteral("XS_MeetingHistorySearch::start");
    if (!cond) {
        XS_LocalControl::instance()->record(name, {});
        return 1;
    }
    XS_LocalControl::instance()->record(name, {cond->pageIndex, cond->pageSize, cond->keyword, cond->account, cond->attended});
    if (XS_LocalBackend::instance()->currentAccount().isEmpty())
        return 1;
    // Copied because the work runs from a posted callback, when the caller's condition may be
    // gone.
    const XS_MeetingSearchCondition copy = *cond;
    // The callback holds this reference, which keeps the search alive until it has answered. The
    // object must therefore be owned by a QSharedPointer.
    QSharedPointer<XS_LocalMeetingHistorySearch> self = sharedFromThis();
    XS_LocalBackend::instance()->post(name, nullptr, [self, copy] {
        int error = 0;
        const int result = XS_LocalControl::instance()->resultOr(QStringLiteral("XS_MeetingHistorySearch::start"), 0, &error);
        if (result == 0)
            self->run(copy);
        else
            self->m_results.reset();
        emit self->sigSearchResult(result, error);
    });
    return 0;
}

void XS_LocalMeetingHistorySearch::run(const XS_MeetingSearchCondition& cond)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    // A new list for each run leaves one handed out earlier untouched.
    m_results = QSharedPointer<QList<XS_MeetingScheduledConfSP>>::create();
    m_page = qMax(1, cond.pageIndex);
    m_total = 0;
    if (owner.isEmpty() || !backend->isReady())
        return;
    QString where = QStringLiteral("a.account = :o");
    QVariantMap binds{{k("o"), owner}};
    // Attended wins over account when both are set. The account's value is not compared: being
    // non-empty merely asks for conferences the user created.
    if (cond.attended == 1)
        where += QStringLiteral(" AND a.attended = 1");
    else if (!cond.account.isEmpty())
        where += QStringLiteral(" AND a.created = 1");
    if (!cond.keyword.isEmpty()) {
        QString pattern = cond.keyword;
        // Wildcards in the keyword are to match literally, so "50%" is searched as "%50\%%". The
        // backslash, being the escape sign, is doubled first.
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        where += QStringLiteral(" AND c.subject LIKE :kw ESCAPE '\\'");
        binds.insert(k("kw"), QLatin1Char('%') + pattern + QLatin1Char('%'));
    }
    if (cond.fromTime.isValid()) {
        where += QStringLiteral(" AND c.startTime >= :from");
        binds.insert(k("from"), XS_LocalImStore::utc(cond.fromTime));
    }
    // The window includes its start and excludes its end, so adjoining windows do not share a
    // conference.
    if (cond.toTime.isValid()) {
        where += QStringLiteral(" AND c.startTime < :to");
        binds.insert(k("to"), XS_LocalImStore::utc(cond.toTime));
    }
    // Past: ended, or its time is over.
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT c.conferenceId, c.state, c.startTime, c.duration FROM conferences c JOIN conference_attendance a "
                       "ON a.conferenceId = c.conferenceId WHERE ")
            + where + QStringLiteral(" ORDER BY c.startTime DESC, c.conferenceId DESC"),
        binds);
    const QDateTime now = backend->now();
    QStringList ids;
    for (const QVariantMap& r : rows) {
        const QDateTime start = XS_LocalImStore::fromUtc(r.value(k("startTime")).toString());
        // Duration counts minutes: a start at 10:00 with 30 is over at 10:30 exactly. Without a
        // valid start, the ended state alone decides.
        const bool over = r.value(k("state")).toInt() == EN_MEETING_STATE_ENDED
            || (start.isValid() && start.addSecs(r.value(k("duration")).toLongLong() * 60) <= now);
        if (over)
            ids.append(r.value(k("conferenceId")).toString());
    }
    // The total counts matches on all pages, so paging has to come after this filter and not in
    // the query.
    m_total = int(ids.size());
    const int pageSize = cond.pageSize > 0 ? cond.pageSize : 25;
    // A page past the end gives an empty list with the total still right.
    for (const QString& id : ids.mid(XS_LocalWorld::pageOffset(m_page, pageSize), pageSize))
        m_results->append(QSharedPointer<XS_LocalMeetingScheduledConf>::create(id));
}

void XS_LocalMeetingHistorySearch::getResults(QSharedPointer<QList<XS_MeetingScheduledConfSP>>& list, int& page, int& total)
{
    list = m_results;
    page = m_page;
    total = m_total;
}
