/*
 * Answers a directory search with one page of people and the count of all matches. start posts the
 * work; the closure asks XS_LocalDirectoryIndex for the ordered person ids, may put the owner of a
 * telephone number in front, and reads rows from the people table for the wanted page only. The
 * page stays in m_results until the next run, and getResults copies it out after sigSearchRst.
 */
#include "xs_localcontacteabsearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localdirectoryindex.h"
#include "xs_localpersonnumbers.h"
#include "xs_localsession.h"
#include "xs_localworld.h"


XS_LocalContactEabSearch::XS_LocalContactEabSearch(const XS_ContactEabSearchConds& conds, QObject* parent)
    : XS_ContactEabSearch(parent)
    , m_conds(conds)
{
}

XS_LocalContactEabSearch::~XS_LocalContactEabSearch() = default;

void XS_LocalContactEabSearch::start()
{
    static const QString op = QStringLiteral("XS_ContactEabSearch::start");
    XS_LocalControl::instance()->record(op, {m_conds.keyword, m_conds.page, m_conds.pageSize});
    XS_LocalBackend::instance()->post(op, nullptr, [self = sharedFromThis()] {
        // Cleared before the checks, so a refused run leaves no people of an earlier one behind.
        self->m_results.clear();
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && !XS_LocalSession::online())
            result = 1;   // no session, or no server
        if (result != 0) {
            emit self->sigSearchRst(ZELQ_ULONG(result), 0);
            return;
        }
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const bool department = self->m_conds.searchKind == XS_ContactEabSearchConds::ByDepartment;
        QList<qint64> matches = department
            ? XS_LocalDirectoryIndex::instance().inDepartment(world, self->m_conds.keyword)
            : XS_LocalDirectoryIndex::instance().matches(world, self->m_conds.keyword.trimmed());
        // A whole number in another form than the directory writes it ("0172900000" or
        // "+375172900000" for "017-2900000") finds the person who has that telephone first.
        XS_LocalBackend* backend = XS_LocalBackend::instance();
        // An empty key skips the telephone lookup, as a department keyword is never a number to
        // dial.
        const QString key = department ? QString()
            : XS_LocalPersonNumbers::keyOf(self->m_conds.keyword.trimmed(), backend->countryCode(), backend->domain());
        if (!key.isEmpty()) {
            const qint64 owner = XS_LocalPersonNumbers::instance().find(world, backend->countryCode(), backend->domain(), key);
            // Added only when the index did not find this person already, so nobody is listed or
            // counted twice.
            if (owner >= 0 && !matches.contains(owner))
                matches.prepend(owner);
        }
        const int pageSize = self->m_conds.pageSize > 0 ? self->m_conds.pageSize : DefaultPageSize;
        const qint64 first = XS_LocalWorld::pageOffset(self->m_conds.page, pageSize);
        // With a first index of 40, a page size of 40 and 50 matches, this reads the indexes 40 to
        // 49 and stops at the end of the list. A first index past the end gives an empty page.
        for (qint64 i = first; i < matches.size() && i < first + pageSize; ++i) {
            const QVariantMap row = world.selectOne(QStringLiteral("SELECT * FROM people WHERE personId = :p"), {{QStringLiteral("p"), matches.at(i)}});
            // An id without a row is left out, so a page can be shorter than its size while the
            // total still counts the id.
            if (row.isEmpty())
                continue;
            XS_ContactEabData data;
            data.contactData = XS_LocalWorld::contactFromRow(row);
            // A match is a person of the directory, not a stored contact, so it carries no contact
            // id.
            data.contactData.id = ZELQ_INVALID_ID;
            data.status = row.value(QStringLiteral("status")).toInt();
            self->m_results.append(data);
        }
        // A server that counts entries it does not hand out: a test's chosen result of
        // "XS_ContactEabSearch::getResults" is the most persons the answer lists; the total
        // still counts every match.
        if (const auto listed = XS_LocalControl::instance()->takeResult(QStringLiteral("XS_ContactEabSearch::getResults")))
            self->m_results = self->m_results.mid(0, qMax(0, listed->result));
        emit self->sigSearchRst(0, ZELQ_ULONG(matches.size()));
    });
}

void XS_LocalContactEabSearch::getResults(QList<XS_ContactEabData>& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactEabSearch::getResults"));
    out = m_results;
}
