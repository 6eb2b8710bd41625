#include "xs_localcontactstructuresearch.h"

#include "xs_control.h"

XS_LocalContactStructureSearch::XS_LocalContactStructureSearch(QObject* parent)
    : XS_ContactStructureSearch(parent)
{
}

XS_LocalContactStructureSearch::~XS_LocalContactStructureSearch() = default;

void XS_LocalContactStructureSearch::start()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactStructureSearch::start"), {});
}

void XS_LocalContactStructureSearch::getResults(XS_ContactStructureData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactStructureSearch::getResults"), {QVariant::fromValue(out)});
    out = {};
}
