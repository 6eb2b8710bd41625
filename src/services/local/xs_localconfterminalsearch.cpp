#include "xs_localconfterminalsearch.h"

#include "xs_control.h"

XS_LocalConfTerminalSearch::XS_LocalConfTerminalSearch(QObject* parent)
    : XS_ConfTerminalSearch(parent)
{
}

XS_LocalConfTerminalSearch::~XS_LocalConfTerminalSearch() = default;

void XS_LocalConfTerminalSearch::start(const XS_ConfTerminalSearchCondition& cond)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConfTerminalSearch::start"), {QVariant::fromValue(cond)});
}

QSharedPointer<QList<XS_ConfTerminalPartInfo>> XS_LocalConfTerminalSearch::getResults(int& page, int& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConfTerminalSearch::getResults"), {page, total});
    page = {};
    total = {};
    return {};
}
