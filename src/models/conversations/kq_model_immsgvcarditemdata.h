#pragma once

#include "kq_model_immsgabstractdata.h"

// A business card (item type 13). The card object's receive signals leave as the row's signals.
class KQ_Model_ImMsgVcardItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgVcardItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgVcardItemData() override;

    // Empty records without a card message.
    XS_ImVcardInfo vcardInfo() const;
    // What the card object reads from a received card file.
    XS_ImVcardInfo vcardInfoOf(const QString& path) const;
    // Receives the card file (1 = failure); 1 without a card message.
    virtual int acceptVcard(const QString& savePath);

signals:
    void sigVcardReceiveOK();
    void sigVcardReceiveFailed();

private:
    XS_ImVcardSP vcard() const;
};
