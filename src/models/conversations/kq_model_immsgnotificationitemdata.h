#pragma once

#include "kq_model_immsgabstractdata.h"

// A membership notification (item type 17).
class KQ_Model_ImMsgNotificationItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgNotificationItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgNotificationItemData() override;

    // An empty record without a message of its kind.
    virtual XS_ImNotificationInfo notificationInfo() const;
};
