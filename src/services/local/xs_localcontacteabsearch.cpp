#include "xs_localcontacteabsearch.h"

#include "xs_control.h"

XS_LocalContactEabSearch::XS_LocalContactEabSearch(QObject* parent)
    : XS_ContactEabSearch(parent)
{
}

XS_LocalContactEabSearch::~XS_LocalContactEabSearch() = default;

void XS_LocalContactEabSearch::start()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactEabSearch::start"), {});
}

void XS_LocalContactEabSearch::getResults(QList<XS_ContactEabData>& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactEabSearch::getResults"), {QVariant::fromValue(out)});
    out = {};
}
