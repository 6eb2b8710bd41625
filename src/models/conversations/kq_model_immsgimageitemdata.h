#pragma once

#include "kq_model_immsgabstractdata.h"

// A picture (item type 8). The picture object's transfer signals leave as the row's signals.
class KQ_Model_ImMsgImageItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgImageItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgImageItemData() override;

    // An empty record without a picture message.
    XS_ImImageInfo imageInfo() const;
    // The picture object's answers (1 = failure); 1 without a picture message.
    virtual int acceptImage(const QString& savePath);
    virtual int rejectImage();
    virtual int cancelImage();

signals:
    void sigImageProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void sigImageSendOK();
    void sigImageSendFailed();
    void sigImageReceiveOK();
    void sigImageReceiveFailed();
    void sigImageRejected();
    void sigImageCanceled();

private:
    XS_ImImageSP image() const;
};
