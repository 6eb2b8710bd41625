#include "xs_localimtext.h"

#include "xs_control.h"

XS_LocalImText::XS_LocalImText(QObject* parent)
    : XS_LocalImMessage<XS_ImText>(parent)
{
}

XS_LocalImText::~XS_LocalImText() = default;

XS_ImTextInfo XS_LocalImText::getTextInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImText::getTextInfo"), {});
    return {};
}
