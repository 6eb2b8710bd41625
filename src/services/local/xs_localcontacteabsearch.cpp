#include "xs_localcontacteabsearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localsession.h"

#include <QHash>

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
        self->m_results.clear();
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && !XS_LocalSession::online())
            result = 1;   // no session, or no server
        if (result != 0) {
            emit self->sigSearchRst(ZELQ_ULONG(result), 0);
            return;
        }
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        QHash<QString, QVariantMap> departments;
        for (const QVariantMap& d : world.select(QStringLiteral("SELECT id, parentId, name FROM departments")))
            departments.insert(d.value(QStringLiteral("id")).toString(), d);
        const QString keyword = self->m_conds.keyword.trimmed();
        static const char* const fields[] = {"name", "secondName", "number", "serviceNumber", "jobNumber", "mobileNumber", "companyNumber",
                                             "homeNumber", "otherNumber", "faxNumber", "email", "extraNumber1", "extraNumber2", "department"};
        QList<XS_ContactEabData> matches;
        for (const QVariantMap& row : world.select(QStringLiteral("SELECT * FROM people ORDER BY position, personId"))) {
            bool hit = keyword.isEmpty() || row.value(QStringLiteral("account")).toString().contains(keyword, Qt::CaseInsensitive);
            for (const char* f : fields) {
                if (hit)
                    break;
                hit = row.value(QLatin1String(f)).toString().contains(keyword, Qt::CaseInsensitive);
            }
            // A click on a department searches its name: its people and those of the departments below.
            QString dept = row.value(QStringLiteral("deptId")).toString();
            for (int depth = 0; !hit && !dept.isEmpty() && depth <= departments.size(); ++depth) {
                const QVariantMap d = departments.value(dept);
                hit = d.value(QStringLiteral("name")).toString().contains(keyword, Qt::CaseInsensitive);
                dept = d.value(QStringLiteral("parentId")).toString();
            }
            if (!hit)
                continue;
            XS_ContactEabData data;
            data.contactData = XS_LocalWorld::contactFromRow(row);
            data.contactData.id = ZELQ_INVALID_ID;
            data.status = row.value(QStringLiteral("status")).toInt();
            matches.append(data);
        }
        const int pageSize = self->m_conds.pageSize > 0 ? self->m_conds.pageSize : DefaultPageSize;
        const qint64 first = qint64(qMax(1, self->m_conds.page) - 1) * pageSize;
        if (first < matches.size())
            self->m_results = matches.mid(int(first), pageSize);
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
