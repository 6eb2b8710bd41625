#include "xs_localimhistoryquery.h"

#include "xs_control.h"

XS_LocalImHistoryQuery::XS_LocalImHistoryQuery(QObject* parent)
    : XS_ImHistoryQuery(parent)
{
}

XS_LocalImHistoryQuery::~XS_LocalImHistoryQuery() = default;

void XS_LocalImHistoryQuery::getHistoryPeers(QVector<XS_ImGroup>& multi, QVector<XS_ImGroup>& fixed)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::getHistoryPeers"), {QVariant::fromValue(multi), QVariant::fromValue(fixed)});
    multi = {};
    fixed = {};
}

void XS_LocalImHistoryQuery::getHistoryChats(QStringList& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::getHistoryChats"), {QVariant::fromValue(out)});
    out = {};
}

void XS_LocalImHistoryQuery::search(const XS_ImHistorySearchConds& conds, QVector<XS_ImHistoryData>& out, ZELQ_ULONG& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::search"), {QVariant::fromValue(conds), QVariant::fromValue(out), QVariant::fromValue(total)});
    out = {};
    total = {};
}
