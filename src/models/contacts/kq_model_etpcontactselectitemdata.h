#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"

// A row of the picker's result table: a directory entry (person and directory status). Its type
// says what the person is to the user: 29 a personal contact, 30 someone else with an account,
// 31 an entry without an account (a conference terminal, the typed number).
class KQ_Model_EtpContactSelectItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT
public:
    explicit KQ_Model_EtpContactSelectItemData(QObject* parent = nullptr);
    ~KQ_Model_EtpContactSelectItemData() override;

    // Copies the entry in and derives the type again.
    virtual void setEabData(XS_ContactEabData data);
    XS_ContactEabData eabData() const;

private:
    XS_ContactEabData m_data;
};
