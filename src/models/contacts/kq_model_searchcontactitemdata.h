#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"

// A row of the search bar's drop-down: a person's record and the presence status the directory
// gave. Its type says what the row is: 29 a personal contact, 30 someone else with an account,
// 31 a personal contact without an account, 32 the typed number, 33 the user.
class KQ_Model_SearchContactItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT
public:
    explicit KQ_Model_SearchContactItemData(QObject* parent = nullptr);
    ~KQ_Model_SearchContactItemData() override;

    // Stores a copy and derives the type again.
    void setContactData(XS_ContactData data);
    XS_ContactData contactData() const;
    int presenceStatus() const;
    void setPresenceStatus(int status);

private:
    void updateType();

    XS_ContactData m_contactData;
    int m_presenceStatus = 0;
};
