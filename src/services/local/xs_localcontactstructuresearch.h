#pragma once

#include "xs_contact.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// The child departments of one department ("ROOT" for the top), in the directory's order. The
// people of a department come from a directory search by its name.
class XS_LocalContactStructureSearch : public XS_ContactStructureSearch, public QEnableSharedFromThis<XS_LocalContactStructureSearch>
{
    Q_OBJECT
public:
    explicit XS_LocalContactStructureSearch(const XS_ContactStructureSearchConds& conds, QObject* parent = nullptr);
    ~XS_LocalContactStructureSearch() override;

    // Answers result 0, 1 without a session or server, 2 for an unknown department.
    void start() override;
    void getResults(XS_ContactStructureData& out) override;

private:
    XS_ContactStructureSearchConds m_conds;
    XS_ContactStructureData m_results;
};
typedef QSharedPointer<XS_LocalContactStructureSearch> XS_LocalContactStructureSearchSP;
