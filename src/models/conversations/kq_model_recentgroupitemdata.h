#pragma once

#include "kq_model_recentabstractitemdata.h"
#include "xs_group.h"

// A recent row of a fixed group's conversation (item type 22).
class KQ_Model_RecentGroupItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentGroupItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentGroupItemData() override;

    // The group's record, object and message filter mask, as the group service knows the
    // conversation's group now; empty values when it does not.
    XS_GroupInfo groupInfo() const;
    XS_GroupSP groupObject() const;
    int messageFilter() const;
    int unreadCount() const;
    int missedCallCount() const;

private:
    XS_ConversationGroupConverSP conversation() const;
};
