/*
 * Plain storage for one conference row: three independent values, each set on its own and handed
 * back as a copy, the conference as a further shared reference to the same object. The setters
 * emit no signal, so they do not announce a change.
 */
#include "kq_model_historymeetingitemdata.h"

KQ_Model_HistoryMeetingItemData::KQ_Model_HistoryMeetingItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
}

KQ_Model_HistoryMeetingItemData::~KQ_Model_HistoryMeetingItemData() = default;

void KQ_Model_HistoryMeetingItemData::setConfId(const QString& confId)
{
    m_confId = confId;
}

QString KQ_Model_HistoryMeetingItemData::confId() const
{
    return m_confId;
}

void KQ_Model_HistoryMeetingItemData::setConfInfo(const XS_MeetingManageConfInfo& info)
{
    m_confInfo = info;
}

XS_MeetingManageConfInfo KQ_Model_HistoryMeetingItemData::confInfo() const
{
    return m_confInfo;
}

void KQ_Model_HistoryMeetingItemData::setConference(XS_MeetingScheduledConfSP conference)
{
    m_conference = std::move(conference);
}

XS_MeetingScheduledConfSP KQ_Model_HistoryMeetingItemData::conference() const
{
    return m_conference;
}
