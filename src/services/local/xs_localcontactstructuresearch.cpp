/*
 * Answers one page of a department's direct children from the world's departments table. The
 * search conditions are fixed at construction; start() posts the work, and the posted answer fills
 * m_results before it emits sigSearchStructureRst, so getResults() has the list from that signal
 * on.
 */
#include "xs_localcontactstructuresearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localsession.h"
#include "xs_localworld.h"

XS_LocalContactStructureSearch::XS_LocalContactStructureSearch(const XS_ContactStructureSearchConds& conds, QObject* parent)
    : XS_ContactStructureSearch(parent)
    , m_conds(conds)
{
}

XS_LocalContactStructureSearch::~XS_LocalContactStructureSearch() = default;

void XS_LocalContactStructureSearch::start()
{
    static const QString op = QStringLiteral("XS_ContactStructureSearch::start");
    XS_LocalControl::instance()->record(op, {m_conds.deptId, m_conds.page, m_conds.pageSize});
    // The shared pointer keeps the search alive until its answer has run, so the object must
    // already be held by a QSharedPointer when start() is called.
    XS_LocalBackend::instance()->post(op, nullptr, [self = sharedFromThis()] {
        // Emptied first, so a failed search leaves no departments of an earlier one.
        self->m_results = XS_ContactStructureData();
        const QString deptId = self->m_conds.deptId.isEmpty() ? QStringLiteral("ROOT") : self->m_conds.deptId;
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && !XS_LocalSession::online())
            result = 1;
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        // ROOT is checked like the others and needs its own row; a count that can't be read falls
        // back to 0 and also gives 2.
        if (result == 0
            && world.scalar(QStringLiteral("SELECT COUNT(*) FROM departments WHERE id = :d"), {{QStringLiteral("d"), deptId}}, 0).toInt() == 0)
            result = 2;
        if (result == 0) {
            const int pageSize = self->m_conds.pageSize > 0 ? self->m_conds.pageSize : 40;
            const qint64 offset = XS_LocalWorld::pageOffset(self->m_conds.page, pageSize);
            const auto rows = world.select(QStringLiteral("SELECT id, name FROM departments WHERE parentId = :d ORDER BY position, id "
                                                          "LIMIT :n OFFSET :off"),
                                           {{QStringLiteral("d"), deptId}, {QStringLiteral("n"), pageSize}, {QStringLiteral("off"), offset}});
            for (const QVariantMap& row : rows) {
                XS_ContactDepartmentData d;
                d.id = row.value(QStringLiteral("id")).toString();
                d.name = row.value(QStringLiteral("name")).toString();
                self->m_results.departments.append(d);
            }
        }
        // Carries the id as it was asked for: an empty one stays empty here, not ROOT.
        emit self->sigSearchStructureRst(ZELQ_ULONG(result), self->m_conds.deptId);
    });
}

void XS_LocalContactStructureSearch::getResults(XS_ContactStructureData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactStructureSearch::getResults"));
    out = m_results;
}
