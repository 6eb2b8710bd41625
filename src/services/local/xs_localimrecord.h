#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local call recording of a chat: the WAV file the call service wrote.
class XS_LocalImRecord : public XS_LocalImMessage<XS_ImRecord>
{
    Q_OBJECT
public:
    explicit XS_LocalImRecord(QObject* parent = nullptr);
    ~XS_LocalImRecord() override;

    XS_ImRecordInfo getRecordInfo() override;
};
typedef QSharedPointer<XS_LocalImRecord> XS_LocalImRecordSP;
