#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"
#include "xs_presence.h"

// A stranger with chat history (item type 39): the contact service's record of the account and
// the presence record, both empty until set.
class KQ_Model_StrangerContactItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_StrangerContactItemData(QObject* parent = nullptr);
    ~KQ_Model_StrangerContactItemData() override;

    virtual void setContactData(XS_ContactData data);
    virtual void setPresData(XS_PresData data);
    virtual XS_ContactData contactData() const;
    virtual XS_PresData presData() const;

private:
    XS_PresData m_presData;
    XS_ContactData m_contactData;
};
