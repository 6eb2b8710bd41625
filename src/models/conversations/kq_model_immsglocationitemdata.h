#pragma once

#include "kq_model_immsgabstractdata.h"

// A location (item type 9).
class KQ_Model_ImMsgLocationItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgLocationItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgLocationItemData() override;

    // An empty record without a message of its kind.
    XS_ImLocationInfo locationInfo() const;
};
