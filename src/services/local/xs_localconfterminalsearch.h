#pragma once

#include "xs_meeting.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// The local search of conference room terminals by name or number, answered later with
// sigConfTerminalSearchResult(0, 0).
class XS_LocalConfTerminalSearch : public XS_ConfTerminalSearch, public QEnableSharedFromThis<XS_LocalConfTerminalSearch>
{
    Q_OBJECT
public:
    explicit XS_LocalConfTerminalSearch(QObject* parent = nullptr);
    ~XS_LocalConfTerminalSearch() override;

    void start(const XS_ConfTerminalSearchCondition& cond) override;
    QSharedPointer<QList<XS_ConfTerminalPartInfo>> getResults(int& page, int& total) override;

private:
    QSharedPointer<QList<XS_ConfTerminalPartInfo>> m_results;
    int m_page = 0;
    int m_total = 0;
};
typedef QSharedPointer<XS_LocalConfTerminalSearch> XS_LocalConfTerminalSearchSP;
