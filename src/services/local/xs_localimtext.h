#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local text message; a sent text that could not be delivered has state 2.
class XS_LocalImText : public XS_LocalImMessage<XS_ImText>
{
    Q_OBJECT
public:
    explicit XS_LocalImText(QObject* parent = nullptr);
    ~XS_LocalImText() override;

    XS_ImTextInfo getTextInfo() override;
    // A failed text is sent again; a new failure is reported again with sigTextSendFailed.
    void resend() override;
};
typedef QSharedPointer<XS_LocalImText> XS_LocalImTextSP;
