/*
 * Holds one participant's record together with a chair flag kept apart from it. The flag may
 * change after the record is stored, and partInfo joins the two again when the record is read
 * back.
 */
#include "kq_model_meetingmemberitemdata.h"

KQ_Model_MeetingMemberItemData::KQ_Model_MeetingMemberItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
    , m_admin(false)
{
    m_itemType = ITEM_TYPE_MEETING_MEMBER;
}

KQ_Model_MeetingMemberItemData::~KQ_Model_MeetingMemberItemData() = default;

void KQ_Model_MeetingMemberItemData::setPartInfo(const XS_MeetingManagePartInfo& info)
{
    m_partInfo = info;
    // A record with another role leaves the flag alone, so a row marked as chair stays so.
    if (info.role == 1)
        m_admin = true;
}

bool KQ_Model_MeetingMemberItemData::isAdmin() const
{
    return m_admin;
}

void KQ_Model_MeetingMemberItemData::setAdmin(bool admin)
{
    m_admin = admin;
    emit sigAdminChange(admin);
}

QString KQ_Model_MeetingMemberItemData::displayName() const
{
    return m_partInfo.name;
}

QString KQ_Model_MeetingMemberItemData::serviceNumber() const
{
    return m_partInfo.serviceNumber;
}

QString KQ_Model_MeetingMemberItemData::account() const
{
    return m_partInfo.number;
}

QString KQ_Model_MeetingMemberItemData::email() const
{
    return m_partInfo.email;
}

QString KQ_Model_MeetingMemberItemData::avatarPath() const
{
    return QString();
}

QString KQ_Model_MeetingMemberItemData::contactText() const
{
    return QString();
}

XS_MeetingManagePartInfo KQ_Model_MeetingMemberItemData::partInfo()
{
    // The flag wins over the stored role: a record stored with role 1 reads back with role 0 after
    // setAdmin(false).
    m_partInfo.role = m_admin ? 1 : 0;
    return m_partInfo;
}
