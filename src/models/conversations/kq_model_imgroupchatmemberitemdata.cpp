/*
 * Wraps one chat member object for a list row. setParticipant() swaps the object and chains its
 * signals to the row's own signals, so views listen to the row and need not know the member. The
 * other methods ask the held member at the time of the call and cache nothing, with a fixed answer
 * when there is none. adminNumber() alone goes further, to the contact service.
 */
#include "kq_model_imgroupchatmemberitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_ImGroupChatMemberItemData::KQ_Model_ImGroupChatMemberItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_IM_CHAT_MEMBER;
}

KQ_Model_ImGroupChatMemberItemData::~KQ_Model_ImGroupChatMemberItemData() = default;

void KQ_Model_ImGroupChatMemberItemData::setParticipant(XS_ImChatMemberSP member)
{
    // Without this the former member would still signal through the row, and setting the same
    // member twice would deliver each signal twice.
    if (m_member)
        disconnect(m_member.data(), nullptr, this, nullptr);
    m_member = member;
    // A null member is a valid way to empty the row; the getters then give their fallback values.
    if (!m_member)
        return;
    XS_ImChatMember* m = m_member.data();
    // Signal chained to signal: being direct, the row's signal is emitted in the emitting thread,
    // before the member's emit returns.
    connect(m, &XS_ImChatMember::sigPartStateChanged, this, &KQ_Model_ImGroupChatMemberItemData::sigPartStateChanged, Qt::DirectConnection);
    connect(m, &XS_ImChatMember::sigPartInviteRst, this, &KQ_Model_ImGroupChatMemberItemData::sigPartInviteRst, Qt::DirectConnection);
    connect(m, &XS_ImChatMember::sigPartMuteRst, this, &KQ_Model_ImGroupChatMemberItemData::sigPartMuteRst, Qt::DirectConnection);
    connect(m, &XS_ImChatMember::sigPartUnmuteRst, this, &KQ_Model_ImGroupChatMemberItemData::sigPartUnmuteRst, Qt::DirectConnection);
    connect(m, &XS_ImChatMember::sigPartSpeaking, this, &KQ_Model_ImGroupChatMemberItemData::sigPartSpeaking, Qt::DirectConnection);
    connect(m, &XS_ImChatMember::sigStatusChanged, this, &KQ_Model_ImGroupChatMemberItemData::sigStatusChanged, Qt::DirectConnection);
}

QString KQ_Model_ImGroupChatMemberItemData::account() const
{
    return m_member ? m_member->getInfo() : QString();
}

int KQ_Model_ImGroupChatMemberItemData::memberRole() const
{
    // The fallback must differ from 2, which the member model takes for the administrator.
    return m_member ? m_member->getRole() : -1;
}

int KQ_Model_ImGroupChatMemberItemData::isChairman() const
{
    return m_member ? m_member->isChairman() : 0;
}

int KQ_Model_ImGroupChatMemberItemData::subState() const
{
    return m_member ? m_member->getSubState() : 0;
}

void KQ_Model_ImGroupChatMemberItemData::recall()
{
    if (m_member)
        m_member->recall();
}

void KQ_Model_ImGroupChatMemberItemData::mute()
{
    if (m_member)
        m_member->mute();
}

void KQ_Model_ImGroupChatMemberItemData::unmute()
{
    if (m_member)
        m_member->unmute();
}

int KQ_Model_ImGroupChatMemberItemData::canRecall() const
{
    return m_member ? m_member->canRecall() : 0;
}

int KQ_Model_ImGroupChatMemberItemData::callId() const
{
    return m_member ? m_member->getCallId() : -1;
}

void KQ_Model_ImGroupChatMemberItemData::setCallId(int callId)
{
    if (m_member)
        m_member->setCallId(callId);
}

int KQ_Model_ImGroupChatMemberItemData::partStatus() const
{
    if (!m_member)
        return 4;
    // The second flag picks the pair, the first the value within it: second set and first clear
    // gives 0, both set 1, only the first set 2, neither 3.
    const bool takesMessages = m_member->secondStateFlag() != 0;
    const bool isContact = m_member->firstStateFlag() != 0;
    if (takesMessages)
        return isContact ? 1 : 0;
    return isContact ? 2 : 3;
}

int KQ_Model_ImGroupChatMemberItemData::muteState() const
{
    return m_member ? m_member->getMuteState() : 0;
}

QString KQ_Model_ImGroupChatMemberItemData::adminNumber() const
{
    if (!m_member)
        return QString();
    const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService();
    if (!contacts)
        return QString();
    XS_ContactData data;
    // Looked up anew at each call under the member's account, so a changed contact record shows at
    // the next call.
    contacts->getContactInfo(account(), data);
    return data.serviceNumber;
}
