#include "xs_localimcall.h"

#include "xs_control.h"

XS_LocalImCall::XS_LocalImCall(QObject* parent)
    : XS_LocalImMessage<XS_ImCall>(parent)
{
}

XS_LocalImCall::~XS_LocalImCall() = default;

XS_ImCallInfo XS_LocalImCall::getCallInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImCall::getCallInfo"), {});
    return {};
}
