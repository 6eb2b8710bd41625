#include "xs_localcallhistoryquery.h"

#include "xs_control.h"

XS_LocalCallHistoryQuery::XS_LocalCallHistoryQuery(QObject* parent)
    : XS_CallHistoryQuery(parent)
{
}

XS_LocalCallHistoryQuery::~XS_LocalCallHistoryQuery() = default;

void XS_LocalCallHistoryQuery::search(const XS_CallHistorySearchConds& conds, QList<XS_CallHistoryData>& out, ZELQ_ULONG& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallHistoryQuery::search"), {QVariant::fromValue(conds), QVariant::fromValue(out), QVariant::fromValue(total)});
    out = {};
    total = {};
}
