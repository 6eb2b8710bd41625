#pragma once

#include "kq_model_recentabstractitemdata.h"
#include "xs_contact.h"

// A recent row of a conversation with a user-defined contact (item type 20).
class KQ_Model_RecentCustomItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentCustomItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentCustomItemData() override;

    // The user-defined contact's record: the contact object's of the conversation's contact id,
    // else what the contact service fills for the conversation id.
    XS_ContactData contactData() const;
    int unreadCount() const;

private:
    XS_ConversationCustomConverSP conversation() const;
};
