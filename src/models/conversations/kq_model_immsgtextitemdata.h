#pragma once

#include "kq_model_immsgabstractdata.h"

// A text message (item type 5).
class KQ_Model_ImMsgTextItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgTextItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgTextItemData() override;

    // An empty record without a message of its kind.
    virtual XS_ImTextInfo textInfo() const;

signals:
    void sigTextSendFailed();
};
