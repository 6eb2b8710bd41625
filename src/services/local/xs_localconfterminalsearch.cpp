/*
 * Finds conference terminals whose name or number contains a keyword and keeps one page of them
 * with the count of all matches. start records the call and posts the query; the posted closure
 * fills m_results, m_page and m_total and then emits the signal. getResults just hands out these
 * three, so it belongs after the signal.
 */
#include "xs_localconfterminalsearch.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

XS_LocalConfTerminalSearch::XS_LocalConfTerminalSearch(QObject* parent)
    : XS_ConfTerminalSearch(parent)
{
}

XS_LocalConfTerminalSearch::~XS_LocalConfTerminalSearch() = default;

void XS_LocalConfTerminalSearch::start(const XS_ConfTerminalSearchCondition& cond)
{
    static const QString name = QStringLiteral("XS_ConfTerminalSearch::start");
    XS_LocalControl::instance()->record(name, {cond.page, cond.pageSize, cond.keyword});
    // The closure's strong reference keeps the search alive until its answer, even if the caller
    // lets go. The object must already be owned by a QSharedPointer.
    QSharedPointer<XS_LocalConfTerminalSearch> self = sharedFromThis();
    XS_LocalBackend::instance()->post(name, nullptr, [self, cond] {
        int error = 0;
        const int result = XS_LocalControl::instance()->resultOr(QStringLiteral("XS_ConfTerminalSearch::start"), 0, &error);
        // A new list for each run, so a pointer that getResults gave out earlier keeps its page.
        self->m_results = QSharedPointer<QList<XS_ConfTerminalPartInfo>>::create();
        self->m_page = qMax(1, cond.page);
        self->m_total = 0;
        XS_LocalBackend* backend = XS_LocalBackend::instance();
        if (result == 0 && backend->isReady()) {
            QString pattern = cond.keyword.trimmed();
            // The backslash goes first: replaced last, it would double the escapes just put before
            // % and _. The keyword 50% becomes 50\% and matches a literal percent sign; an empty
            // keyword gives %%, which matches any text.
            pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
            const QVariantMap binds{{QStringLiteral("kw"), QLatin1Char('%') + pattern + QLatin1Char('%')}};
            const QString where = QStringLiteral(" WHERE name LIKE :kw ESCAPE '\\' OR number LIKE :kw ESCAPE '\\'");
            self->m_total = backend->world().scalar(QStringLiteral("SELECT COUNT(*) FROM conference_terminals") + where, binds, 0).toInt();
            const int pageSize = cond.pageSize > 0 ? cond.pageSize : 40;
            QVariantMap page = binds;
            page.insert(QStringLiteral("lim"), pageSize);
            page.insert(QStringLiteral("off"), XS_LocalWorld::pageOffset(self->m_page, pageSize));
            for (const QVariantMap& r : backend->world().select(QStringLiteral("SELECT * FROM conference_terminals") + where
                                                                     + QStringLiteral(" ORDER BY position, id LIMIT :lim OFFSET :off"),
                                                                 page)) {
                XS_ConfTerminalPartInfo t;
                t.id = r.value(QStringLiteral("id")).toString();
                t.name = r.value(QStringLiteral("name")).toString();
                t.number = r.value(QStringLiteral("number")).toString();
                self->m_results->append(t);
            }
        }
        // Also sent when the result is not 0 or the backend is not ready; the list is then empty
        // and the total 0.
        emit self->sigConfTerminalSearchResult(result, error);
    });
}

QSharedPointer<QList<XS_ConfTerminalPartInfo>> XS_LocalConfTerminalSearch::getResults(int& page, int& total)
{
    page = m_page;
    total = m_total;
    return m_results;
}
