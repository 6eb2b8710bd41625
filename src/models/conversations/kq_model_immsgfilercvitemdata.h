#pragma once

#include "kq_model_immsgabstractdata.h"

// A file offered to the user (item type 7, message types 2, 8 and 9). The file object's transfer
// signals reach its slots queued and leave again as the row's signals; the time-out leaves as
// sigFileReceivedTimeOut.
class KQ_Model_ImMsgFileRcvItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgFileRcvItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgFileRcvItemData() override;

    // An empty record without a file message.
    virtual XS_ImFileInfo fileInfo() const;
    // The file object's answers; 1 without a file message (the service is not asked then).
    virtual int acceptFile(const QString& savePath);
    virtual int rejectFile();
    virtual int cancelFile();
    virtual int timeOutFile();
    // Whether the offer was accepted; false without a file message.
    bool isAccepted() const;

signals:
    void sigFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void sigFileReceiveOK();
    void sigFileReceiveFailed();
    void sigFileCanceled();
    void sigFileRejected();
    void sigFileReject();
    void sigFileReceivedTimeOut();

public slots:
    void slotFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void slotFileReceiveOK();
    void slotFileReceiveFailed();
    void slotFileCanceled();
    void slotFileRejected();
    void slotFileReject();
    void slotFileReceiveTimeOut();

private:
    XS_ImFileSP file() const;
};
