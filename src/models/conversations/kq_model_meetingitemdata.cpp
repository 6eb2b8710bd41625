/*
 * Ties a row of the conference list to one conference object. setConference swaps the object, its
 * signal relays and the copied id and start time; the other methods read those copies or ask the
 * object. The list finds and places rows by the copies.
 */
#include "kq_model_meetingitemdata.h"

KQ_Model_MeetingItemData::KQ_Model_MeetingItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_MEETING;
}

KQ_Model_MeetingItemData::~KQ_Model_MeetingItemData() = default;

void KQ_Model_MeetingItemData::setConference(XS_MeetingScheduledConfSP conference)
{
    // A row relays one object only: the previous object's answers are not this row's any more.
    for (const QMetaObject::Connection& c : std::as_const(m_relays))
        disconnect(c);
    // With null, the id and start time copied from an earlier object stay as they were.
    m_relays.clear();
    m_conference = conference;
    if (!m_conference)
        return;
    XS_MeetingScheduledConf* conf = m_conference.data();
    m_relays = {
        connect(conf, &XS_MeetingScheduledConf::sigDispayResult, this, &KQ_Model_MeetingItemData::sigDispayResult),
        connect(conf, &XS_MeetingScheduledConf::sigStateChanged, this, &KQ_Model_MeetingItemData::sigStateChanged),
        connect(conf, &XS_MeetingScheduledConf::sigConfInfoChanged, this, &KQ_Model_MeetingItemData::sigConfInfoChanged),
        connect(conf, &XS_MeetingScheduledConf::sigModifyResult, this, &KQ_Model_MeetingItemData::sigModifyResult),
        connect(conf, &XS_MeetingScheduledConf::sigCancelResult, this, &KQ_Model_MeetingItemData::sigCancelResult),
        connect(conf, &XS_MeetingScheduledConf::sigJoinResult, this, &KQ_Model_MeetingItemData::sigJoinResult),
    };
    // The copies are taken once and do not follow later changes: refreshConference in the list
    // model compares the copied start with the current one to decide whether the row must move.
    const XS_MeetingManageConfInfo info = m_conference->getConfInfo();
    m_startTime = info.startTime;
    m_confId = info.conferenceId;
}

QString KQ_Model_MeetingItemData::conferenceId() const
{
    return m_confId;
}

QDateTime KQ_Model_MeetingItemData::startTime() const
{
    return m_startTime;
}

int KQ_Model_MeetingItemData::requestDetail()
{
    if (!m_conference)
        return 2147483647;
    // The details come later by signal, so 0 means only that the request was made.
    m_conference->display(0);
    return 0;
}

void KQ_Model_MeetingItemData::confInfo(XS_MeetingManageConfInfo& out) const
{
    if (m_conference)
        m_conference->getConfInfo(out);
}

int KQ_Model_MeetingItemData::confState() const
{
    return m_conference ? m_conference->getState() : EN_MEETING_STATE_ENDED;
}

int KQ_Model_MeetingItemData::isChairman() const
{
    return m_conference ? m_conference->isChairman() : 0;
}
