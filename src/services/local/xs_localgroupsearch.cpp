/*
 * Runs a paged keyword search over the group table and hands out the groups found. start() queues
 * the query, fills the result list at delivery and then signals, so getResults() is to be called
 * after the signal. getGroup() leads from a result to the service's shared group object.
 */
#include "xs_localgroupsearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localgroup.h"
#include "xs_localgroupservice.h"
#include "xs_localsession.h"
#include "xs_localworld.h"

XS_LocalGroupSearch::XS_LocalGroupSearch(int page, int pageSize, const QString& keyword, QObject* parent)
    : XS_GroupSearch(parent)
    , m_page(page)
    , m_pageSize(pageSize)
    , m_keyword(keyword)
{
}

XS_LocalGroupSearch::~XS_LocalGroupSearch() = default;

void XS_LocalGroupSearch::start()
{
    static const QString op = QStringLiteral("XS_GroupSearch::start");
    XS_LocalControl::instance()->record(op, {m_page, m_pageSize, m_keyword});
    XS_LocalBackend::instance()->post(op, nullptr, [self = sharedFromThis()] {
        // The list is cleared at delivery, so the previous page stays readable until then, and a
        // failed search leaves no old results behind.
        self->m_results.clear();
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && !XS_LocalSession::online())
            result = XS_LocalGroupService::Failed;
        const QString keyword = self->m_keyword.trimmed();
        // A blank keyword finds nothing and is still a success, rather than matching every group.
        if (result == 0 && !keyword.isEmpty()) {
            // A page size of 0 or less falls back to 40, which also keeps the LIMIT valid.
            const int pageSize = self->m_pageSize > 0 ? self->m_pageSize : 40;
            const qint64 offset = XS_LocalWorld::pageOffset(self->m_page, pageSize);
            // instr() keeps the keyword a value: no LIKE wildcards to escape.
            const auto rows = XS_LocalBackend::instance()->world().select(
                QStringLiteral("SELECT * FROM chat_groups WHERE dismissed = 0 AND (instr(lower(name), lower(:k)) > 0 OR instr(number, :k2) > 0) "
                               "ORDER BY CAST(number AS INTEGER), number LIMIT :n OFFSET :off"),
                {{QStringLiteral("k"), keyword}, {QStringLiteral("k2"), keyword}, {QStringLiteral("n"), pageSize}, {QStringLiteral("off"), offset}});
            for (const QVariantMap& row : rows)
                self->m_results.append(XS_LocalGroupService::infoOf(row));
        }
        emit self->sigSearchGroupRst(ZELQ_INT(self->m_results.size()), result);
    });
}

void XS_LocalGroupSearch::getResults(QList<XS_GroupInfo>& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupSearch::getResults"));
    out = m_results;
}

XS_GroupSP XS_LocalGroupSearch::getGroup(const XS_GroupInfo& info)
{
    static const QString op = QStringLiteral("XS_GroupSearch::getGroup");
    XS_LocalControl::instance()->record(op, {info.groupId});
    const auto service = XS_LocalGroupService::active();
    if (!service || XS_LocalControl::instance()->isGetterNull(op))
        return {};
    // Goes through the service so that the caller gets the same object as other holders and hears
    // its signals. Membership is not required, which lets the caller ask to join.
    return service->groupObject(info.groupId);
}
