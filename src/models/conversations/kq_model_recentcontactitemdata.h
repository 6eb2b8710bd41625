#pragma once

#include "kq_model_recentabstractitemdata.h"
#include "xs_contact.h"

// A recent row of a conversation with a contact (item type 19).
class KQ_Model_RecentContactItemData : public KQ_Model_RecentAbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentContactItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentContactItemData() override;

    // The contact's record: the contact object's, else what the contact service fills for the
    // conversation id; an empty record without the service.
    XS_ContactData contactData() const;
    int unreadCount() const;
    int missedCallCount() const;

private:
    XS_ConversationContactConverSP conversation() const;
};
