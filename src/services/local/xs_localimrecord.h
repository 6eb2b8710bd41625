#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Record. Every operation answers a safe default until its behaviour is built.
class XS_LocalImRecord : public XS_LocalImMessage<XS_ImRecord>
{
    Q_OBJECT
public:
    explicit XS_LocalImRecord(QObject* parent = nullptr);
    ~XS_LocalImRecord() override;

    XS_ImRecordInfo getRecordInfo() override;
};
typedef QSharedPointer<XS_LocalImRecord> XS_LocalImRecordSP;
