#include "xs_localimrecord.h"

XS_LocalImRecord::XS_LocalImRecord(QObject* parent)
    : XS_LocalImMessage<XS_ImRecord>(parent)
{
}

XS_LocalImRecord::~XS_LocalImRecord() = default;

XS_ImRecordInfo XS_LocalImRecord::getRecordInfo()
{
    const QVariantMap r = row();
    XS_ImRecordInfo info;
    info.stCommonInfo = common();
    info.recordPath = r.value(QStringLiteral("filePath")).toString();
    info.startTime = uint(r.value(QStringLiteral("startTime")).toLongLong());
    info.endTime = uint(r.value(QStringLiteral("endTime")).toLongLong());
    return info;
}
