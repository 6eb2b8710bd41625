#pragma once

#include "kq_model_immsgabstractdata.h"

// The view-more row at the top of a chat (item type 11): it never holds a message.
class KQ_Model_ImMsgMoreMsgItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgMoreMsgItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgMoreMsgItemData() override;
};
