#pragma once

#include "xs_group.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// A search over all groups that are not dismissed: the keyword in the name or the number, ordered
// by number, one page per task. The answer gives the number of groups on that page (0 = no
// further group), then the result.
class XS_LocalGroupSearch : public XS_GroupSearch, public QEnableSharedFromThis<XS_LocalGroupSearch>
{
    Q_OBJECT
public:
    XS_LocalGroupSearch(int page, int pageSize, const QString& keyword, QObject* parent = nullptr);
    ~XS_LocalGroupSearch() override;

    void start() override;
    void getResults(QList<XS_GroupInfo>& out) override;
    XS_GroupSP getGroup(const XS_GroupInfo& info) override;

private:
    int m_page;
    int m_pageSize;
    QString m_keyword;
    QList<XS_GroupInfo> m_results;
};
typedef QSharedPointer<XS_LocalGroupSearch> XS_LocalGroupSearchSP;
