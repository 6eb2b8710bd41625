#pragma once

#include "kq_model_immsgabstractdata.h"

// A call record in a chat (item type 14).
class KQ_Model_ImMsgCallItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgCallItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgCallItemData() override;

    // An empty record without a message of its kind.
    XS_ImCallInfo callInfo() const;
};
