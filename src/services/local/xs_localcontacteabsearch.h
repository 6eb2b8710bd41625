#pragma once

#include "xs_contact.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// One directory (EAB) search task: one page of the people whose name, numbers, account, staff
// number or department (the person's own and those above it) contain the keyword, in directory
// order, with the total of all matches. It answers once per start, also after the caller has
// replaced it by another task (callers compare the sender).
class XS_LocalContactEabSearch : public XS_ContactEabSearch, public QEnableSharedFromThis<XS_LocalContactEabSearch>
{
    Q_OBJECT
public:
    explicit XS_LocalContactEabSearch(const XS_ContactEabSearchConds& conds, QObject* parent = nullptr);
    ~XS_LocalContactEabSearch() override;

    // Page size 40 when the conditions give none; an empty keyword matches everybody.
    static constexpr int DefaultPageSize = 40;

    void start() override;
    void getResults(QList<XS_ContactEabData>& out) override;

private:
    XS_ContactEabSearchConds m_conds;
    QList<XS_ContactEabData> m_results;
};
typedef QSharedPointer<XS_LocalContactEabSearch> XS_LocalContactEabSearchSP;
