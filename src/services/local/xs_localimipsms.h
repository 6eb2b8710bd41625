#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local IP SMS message; a sent one that failed has state 2. There is no read report.
class XS_LocalImIpSMS : public XS_LocalImMessage<XS_ImIpSMS>
{
    Q_OBJECT
public:
    explicit XS_LocalImIpSMS(QObject* parent = nullptr);
    ~XS_LocalImIpSMS() override;

    XS_ImTextInfo getSmsInfo() override;
    void resend() override;

    // Reports the outcome of a sent SMS later (sigIpSMSSendOK or sigIpSMSSendFailed).
    static void report(const XS_ImMessageSP& message, bool fail, const QString& op);
};
typedef QSharedPointer<XS_LocalImIpSMS> XS_LocalImIpSMSSP;
