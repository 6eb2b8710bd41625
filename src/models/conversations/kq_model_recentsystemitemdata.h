#pragma once

#include "kq_model_recentabstractitemdata.h"

// The recent row of the system messages (item type 23).
class KQ_Model_RecentSystemItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentSystemItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentSystemItemData() override;

    // The unread system messages; 0 without a conversation.
    int unreadCount() const;
};
