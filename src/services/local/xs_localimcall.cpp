/*
 * Builds the call record from the message's stored row at each request, so nothing is cached here.
 */
#include "xs_localimcall.h"

XS_LocalImCall::XS_LocalImCall(QObject* parent)
    : XS_LocalImMessage<XS_ImCall>(parent)
{
}

XS_LocalImCall::~XS_LocalImCall() = default;

XS_ImCallInfo XS_LocalImCall::getCallInfo()
{
    const QVariantMap r = row();
    XS_ImCallInfo info;
    info.stCommonInfo = common();
    info.peerNumber = r.value(QStringLiteral("peerNumber")).toString();
    const qint64 start = r.value(QStringLiteral("startTime")).toLongLong();
    const qint64 end = r.value(QStringLiteral("endTime")).toLongLong();
    info.startTime = uint(start);
    // A missing end time reads as 0 and gives duration 0 instead of wrapping around; start 100 and
    // end 160 give 60.
    info.duration = end > start ? uint(end - start) : 0;
    info.mediaType = r.value(QStringLiteral("mediaType")).toInt();
    info.isOutgoing = r.value(QStringLiteral("isOutgoing")).toInt();
    return info;
}
