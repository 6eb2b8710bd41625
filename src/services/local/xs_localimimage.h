#pragma once

#include "xs_localimmessage.h"
#include "xs_localimtransfer.h"

#include <QSharedPointer>

// The local picture message. A received picture is 0 until fetched, then 5 (6 failed, 7
// refused or cancelled; one that could not be written stays 0, to be fetched again); a sent one
// 10 while sending, then 1 (6 failed, 7 cancelled).
class XS_LocalImImage : public XS_LocalImMessage<XS_ImImage>, public XS_LocalImTransfer
{
    Q_OBJECT
public:
    explicit XS_LocalImImage(QObject* parent = nullptr);
    ~XS_LocalImImage() override;

    XS_ImImageInfo getImageInfo() override;
    int accept(const QString& path) override;
    int reject() override;
    int cancel() override;
    void resend() override;

    void applyStep(const QString& step) override;

    // Starts sending a picture the user sent (state 10): later sigImageSendOK or sigImageSendFailed.
    static void startSending(const XS_ImMessageSP& message, bool fail, const QString& op);

private:
    void finishReceiving();
};
typedef QSharedPointer<XS_LocalImImage> XS_LocalImImageSP;
