#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind IpSMS. Every operation answers a safe default until its behaviour is built.
class XS_LocalImIpSMS : public XS_LocalImMessage<XS_ImIpSMS>
{
    Q_OBJECT
public:
    explicit XS_LocalImIpSMS(QObject* parent = nullptr);
    ~XS_LocalImIpSMS() override;

    XS_ImTextInfo getSmsInfo() override;
};
typedef QSharedPointer<XS_LocalImIpSMS> XS_LocalImIpSMSSP;
