/*
 * Holds the date that a day row stands for, which KQ_Model_MeetingModel uses to find the row and
 * to place it among the days.
 */
#include "kq_model_meetingdateitemdata.h"

KQ_Model_MeetingDateItemData::KQ_Model_MeetingDateItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_MEETING_DATE;
}

KQ_Model_MeetingDateItemData::~KQ_Model_MeetingDateItemData() = default;

void KQ_Model_MeetingDateItemData::setDate(const QDate& date)
{
    m_date = date;
}

QDate KQ_Model_MeetingDateItemData::date() const
{
    return m_date;
}
