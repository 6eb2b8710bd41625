#pragma once

#include "kq_model_recentabstractitemdata.h"

// A recent row of a conversation with a stranger (item type 21).
class KQ_Model_RecentStrangerItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentStrangerItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentStrangerItemData() override;

    QString peerNumber() const;
    int unreadCount() const;
    int missedCallCount() const;

private:
    XS_ConversationStrangerConverSP conversation() const;
};
