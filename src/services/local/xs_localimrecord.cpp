#include "xs_localimrecord.h"

#include "xs_control.h"

XS_LocalImRecord::XS_LocalImRecord(QObject* parent)
    : XS_LocalImMessage<XS_ImRecord>(parent)
{
}

XS_LocalImRecord::~XS_LocalImRecord() = default;

XS_ImRecordInfo XS_LocalImRecord::getRecordInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImRecord::getRecordInfo"), {});
    return {};
}
