#pragma once

#include "kq_model_recentabstractitemdata.h"

// A recent row of a multi-party chat's conversation (item type 24).
class KQ_Model_RecentMultiChatItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentMultiChatItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentMultiChatItemData() override;

    // The subject of the IM service's multi-party chat of the conversation id.
    QString chatSubject() const;
    int unreadCount() const;
    int missedCallCount() const;

private:
    XS_ConversationMultiConverSP conversation() const;
};
