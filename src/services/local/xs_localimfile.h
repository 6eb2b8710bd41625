#pragma once

#include "xs_localimmessage.h"
#include "xs_localimtransfer.h"

#include <QSharedPointer>

// The local file message (types 2, 8, 9), sent or offered. A sent file goes 10 sending -> 1 sent
// -> 3 received by the peer (2 failed, 7 cancelled, 8 refused by the peer); an offer stays 0
// until taken (isReceived) and ends 5 received, 6 failed, 7 cancelled, 8 refused or 9 timed out.
class XS_LocalImFile : public XS_LocalImMessage<XS_ImFile>, public XS_LocalImTransfer
{
    Q_OBJECT
public:
    explicit XS_LocalImFile(QObject* parent = nullptr);
    ~XS_LocalImFile() override;

    // Seconds an offer waits to be taken before it expires.
    static constexpr int OfferSeconds = 55;

    XS_ImFileInfo getFileInfo() override;
    int accept(const QString& savePath) override;
    int reject() override;
    int cancel() override;
    int timeOut() override;
    int isReceived() override;
    void resend() override;

    void applyStep(const QString& step) override;

    // Starts sending a file the user sent (state 10): later the progress and sigFileSendOK, or
    // sigFileSendFailed when fail. Unless fail, the other side gets its copy of the offer now.
    static void startSending(const XS_ImMessageSP& message, bool fail, const QString& op);

private:
    // Writes the offered file to its save path: state 5 and sigFileReceiveOK. A file that could not
    // be written whole leaves nothing there and the offer waiting, not taken, and
    // sigFileReceiveFailed says so.
    void finishReceiving();
};
typedef QSharedPointer<XS_LocalImFile> XS_LocalImFileSP;
