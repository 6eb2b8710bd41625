#include "xs_localimvcard.h"

#include "xs_control.h"

XS_LocalImVcard::XS_LocalImVcard(QObject* parent)
    : XS_LocalImMessage<XS_ImVcard>(parent)
{
}

XS_LocalImVcard::~XS_LocalImVcard() = default;

XS_ImVcardInfo XS_LocalImVcard::getVcardInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVcard::getVcardInfo"), {});
    return {};
}

int XS_LocalImVcard::accept(const QString& path)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVcard::accept"), {path});
    return 0;
}

XS_ImVcardInfo XS_LocalImVcard::getVcardInfoOf(const QString& path)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVcard::getVcardInfoOf"), {path});
    return {};
}
