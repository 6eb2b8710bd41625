#pragma once

#include "kq_model_immsgabstractdata.h"

// An IP SMS (item type 10). Nothing feeds its read report.
class KQ_Model_ImMsgSmsItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgSmsItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgSmsItemData() override;

    // An empty record without a message of its kind.
    XS_ImTextInfo smsInfo() const;

signals:
    void sigIpSMSSendOK();
    void sigIpSMSSendFailed();
    void sigIpSMSReadOK();
};
