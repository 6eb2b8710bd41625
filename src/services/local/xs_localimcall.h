#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local call record of a chat.
class XS_LocalImCall : public XS_LocalImMessage<XS_ImCall>
{
    Q_OBJECT
public:
    explicit XS_LocalImCall(QObject* parent = nullptr);
    ~XS_LocalImCall() override;

    XS_ImCallInfo getCallInfo() override;
};
typedef QSharedPointer<XS_LocalImCall> XS_LocalImCallSP;
