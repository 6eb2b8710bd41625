#pragma once

#include "kq_model_immsgabstractdata.h"

#include <QSharedPointer>

class KQ_Model_ImFileOfferLife;

// A file offered to the user (item type 7, message types 2, 8 and 9). The file object's transfer
// signals reach its slots queued and leave again as the row's signals; the time-out leaves as
// sigFileReceivedTimeOut. The offer's life (its wait, its refusal) is its chat's, shared here so
// that a row drawn late shows how the offer stands; a refusal by the life leaves as sigFileReject.
class KQ_Model_ImMsgFileRcvItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgFileRcvItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgFileRcvItemData() override;

    // An empty record without a file message.
    virtual XS_ImFileInfo fileInfo() const;
    // The offer's life, which the chat holds; null for a row without one (the file object is
    // then asked directly).
    void setOfferLife(const QSharedPointer<KQ_Model_ImFileOfferLife>& life);
    QSharedPointer<KQ_Model_ImFileOfferLife> offerLife() const { return m_life; }
    // Still offered and not taken.
    bool offerStands() const;

    // The file object's answers (through the offer's life, which watches the arrival or ends the
    // wait); 1 without a file message (the service is not asked then).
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

    QSharedPointer<KQ_Model_ImFileOfferLife> m_life;
};
