#pragma once

#include "kq_model_immsgabstractdata.h"

// A file the user sends (item type 6, message types 2, 8 and 9). The file object's transfer
// signals reach its slots queued and leave again as the row's signals. It has no cancel signal.
class KQ_Model_ImMsgFileSendItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgFileSendItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgFileSendItemData() override;

    // An empty record without a file message.
    virtual XS_ImFileInfo fileInfo() const;
    // Sends the file again; nothing without a file message.
    void resend() override;
    // The file object's answer; 1 without a file message.
    int cancelFile();

signals:
    void sigFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void sigFileSendOK();
    void sigFileSendFailed();
    void sigFileRejected();
    void sigFileDeliverOK();

public slots:
    void slotFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void slotFileSendOK();
    void slotFileSendFailed();
    void slotFileRejected();
    void slotFileDeliverOK();

private:
    XS_ImFileSP file() const;
};
