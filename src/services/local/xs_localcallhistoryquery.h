#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// The local call history query. Every operation answers a safe default until its behaviour is built.
class XS_LocalCallHistoryQuery : public XS_CallHistoryQuery
{
    Q_OBJECT
public:
    explicit XS_LocalCallHistoryQuery(QObject* parent = nullptr);
    ~XS_LocalCallHistoryQuery() override;

    void search(const XS_CallHistorySearchConds& conds, QList<XS_CallHistoryData>& out, ZELQ_ULONG& total) override;
};
typedef QSharedPointer<XS_LocalCallHistoryQuery> XS_LocalCallHistoryQuerySP;
