#pragma once

#include "kq_common_abstractitemdata.h"

#include <QDate>

// A day row of the conference list (item type 35): the conferences of that day are its children.
class KQ_Model_MeetingDateItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_MeetingDateItemData(QObject* parent = nullptr);
    ~KQ_Model_MeetingDateItemData() override;

    void setDate(const QDate& date);
    // Invalid until set.
    QDate date() const;

private:
    QDate m_date;
};
