#pragma once

#include "kq_model_immsgabstractdata.h"

// A system message (item type 16).
class KQ_Model_ImMsgSysMsgItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgSysMsgItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgSysMsgItemData() override;

    // An empty record without a message of its kind.
    virtual XS_ImSystemInfo systemInfo() const;
};
