#pragma once

#include "kq_common_abstractitemdata.h"
#include "kq_model_etpcontactdata.h"

// A person row of the transfer table and of the table of chosen people: one directory record.
class KQ_Model_EtpContactItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT
public:
    explicit KQ_Model_EtpContactItemData(QObject* parent = nullptr);
    ~KQ_Model_EtpContactItemData() override;

    virtual void setData(KQ_Model_EtpContactData data);
    KQ_Model_EtpContactData etpContactData() const;

private:
    KQ_Model_EtpContactData m_data;
};
