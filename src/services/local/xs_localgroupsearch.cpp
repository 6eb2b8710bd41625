#include "xs_localgroupsearch.h"

#include "xs_control.h"

XS_LocalGroupSearch::XS_LocalGroupSearch(QObject* parent)
    : XS_GroupSearch(parent)
{
}

XS_LocalGroupSearch::~XS_LocalGroupSearch() = default;

void XS_LocalGroupSearch::start()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupSearch::start"), {});
}

void XS_LocalGroupSearch::getResults(QList<XS_GroupInfo>& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupSearch::getResults"), {QVariant::fromValue(out)});
    out = {};
}

XS_GroupSP XS_LocalGroupSearch::getGroup(const XS_GroupInfo& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupSearch::getGroup"), {QVariant::fromValue(info)});
    return {};
}
