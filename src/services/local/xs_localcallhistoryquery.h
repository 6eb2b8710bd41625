#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// The local call history query over the user's stored calls, newest first.
class XS_LocalCallHistoryQuery : public XS_CallHistoryQuery
{
    Q_OBJECT
public:
    explicit XS_LocalCallHistoryQuery(QObject* parent = nullptr);
    ~XS_LocalCallHistoryQuery() override;

    // kind 1 missed, 2 received, 3 dialled, 4 all; the keyword matches number, name or account;
    // the time window (fromTime, toTime) narrows a keyword search (timeFilter 0); pages from 1.
    void search(const XS_CallHistorySearchConds& conds, QList<XS_CallHistoryData>& out, ZELQ_ULONG& total) override;
};
typedef QSharedPointer<XS_LocalCallHistoryQuery> XS_LocalCallHistoryQuerySP;
