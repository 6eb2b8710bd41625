/*
 * Answers one page of the signed-in account's call history from the local world's database,
 * together with the number of matches over all pages. The search builds one WHERE clause and its
 * bind map step by step, then uses both twice: first for the count, then for the page itself.
 * Results go back through the two reference parameters before the call returns, so no signal or
 * later delivery is involved.
 */
#include "xs_localcallhistoryquery.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QStringList>

XS_LocalCallHistoryQuery::XS_LocalCallHistoryQuery(QObject* parent)
    : XS_CallHistoryQuery(parent)
{
}

XS_LocalCallHistoryQuery::~XS_LocalCallHistoryQuery() = default;

void XS_LocalCallHistoryQuery::search(const XS_CallHistorySearchConds& conds, QList<XS_CallHistoryData>& out, ZELQ_ULONG& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallHistoryQuery::search"),
                                        {conds.kind, conds.page, conds.pageSize, conds.keyword, conds.timeFilter});
    // Both outputs are reset before the early return, so with no account or a backend that isn't
    // ready the caller gets an empty list and 0, not leftovers.
    out.clear();
    total = 0;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return;
    QString where = QStringLiteral("owner = :o");
    QVariantMap binds{{QStringLiteral("o"), owner}};
    // A kind other than 1, 2 or 3 adds no condition and so matches calls of every type.
    switch (conds.kind) {
    case 1: where += QStringLiteral(" AND type IN (4, 5)"); break;
    case 2: where += QStringLiteral(" AND type IN (0, 2)"); break;
    case 3: where += QStringLiteral(" AND type IN (1, 3)"); break;
    default: break;
    }
    if (!conds.keyword.isEmpty()) {
        // The keyword is matched as plain text: LIKE's wildcards in it are escaped.
        QString pattern = conds.keyword;
        // The backslash must be doubled first; done later, it would double the ones just put
        // before % and _. A keyword 5%_a becomes 5\%\_a.
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        where += QStringLiteral(" AND (number LIKE :kw ESCAPE '\\' OR name LIKE :kw ESCAPE '\\' OR account LIKE :kw ESCAPE '\\')");
        binds.insert(QStringLiteral("kw"), QLatin1Char('%') + pattern + QLatin1Char('%'));
    }
    // The date range counts only along with a keyword and timeFilter 0. It is half-open: a call
    // starting exactly at toTime is left out.
    if (conds.timeFilter == 0 && !conds.keyword.isEmpty()) {
        if (conds.fromTime.isValid()) {
            where += QStringLiteral(" AND startTime >= :from");
            binds.insert(QStringLiteral("from"), conds.fromTime.toSecsSinceEpoch());
        }
        if (conds.toTime.isValid()) {
            where += QStringLiteral(" AND startTime < :to");
            binds.insert(QStringLiteral("to"), conds.toTime.toSecsSinceEpoch());
        }
    }
    XS_LocalWorld& world = backend->world();
    // Counted before :lim and :off join the binds, as this statement has neither placeholder.
    total = ZELQ_ULONG(world.scalar(QStringLiteral("SELECT COUNT(*) FROM call_history WHERE ") + where, binds, 0).toLongLong());
    // A page size of 0 or less becomes 25, and a page below 1 becomes the first. The id in the
    // sort order keeps calls of the same second in a fixed order across pages.
    const int pageSize = conds.pageSize > 0 ? conds.pageSize : 25;
    const int page = qMax(1, conds.page);
    binds.insert(QStringLiteral("lim"), pageSize);
    binds.insert(QStringLiteral("off"), XS_LocalWorld::pageOffset(page, pageSize));
    const QList<QVariantMap> rows = world.select(QStringLiteral("SELECT * FROM call_history WHERE ") + where
                                                     + QStringLiteral(" ORDER BY startTime DESC, id DESC LIMIT :lim OFFSET :off"),
                                                 binds);
    for (const QVariantMap& r : rows) {
        XS_CallHistoryData d;
        d.number = r.value(QStringLiteral("number")).toString();
        d.name = r.value(QStringLiteral("name")).toString();
        d.account = r.value(QStringLiteral("account")).toString();
        d.startTime = uint(r.value(QStringLiteral("startTime")).toLongLong());
        d.endTime = uint(r.value(QStringLiteral("endTime")).toLongLong());
        d.type = r.value(QStringLiteral("type")).toInt();
        out.append(d);
    }
}
