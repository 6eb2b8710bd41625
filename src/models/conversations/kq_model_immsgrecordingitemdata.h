#pragma once

#include "kq_model_immsgabstractdata.h"

// A call recording in a chat (item type 15).
class KQ_Model_ImMsgRecordingItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgRecordingItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgRecordingItemData() override;

    // An empty record without a message of its kind.
    XS_ImRecordInfo recordInfo() const;
};
