#include "kq_model_recentabstractitemdata.h"

KQ_Model_RecentAbstractItemData::KQ_Model_RecentAbstractItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT;
}

KQ_Model_RecentAbstractItemData::~KQ_Model_RecentAbstractItemData() = default;

QString KQ_Model_RecentAbstractItemData::timeText() const
{
    if (!m_conversation)
        return QString();
    // Stored times are UTC; the user reads them in local time.
    const QDateTime time = m_conversation->getTime().toLocalTime();
    switch (m_conversation->getDayKind()) {
    case 0: return time.toString(QStringLiteral("hh:mm"));
    case 1: return tr("昨天");
    default: return time.toString(QStringLiteral("yyyy/MM/dd"));
    }
}

QString KQ_Model_RecentAbstractItemData::lastMessageText() const
{
    return lastMessage().text.simplified();
}

int KQ_Model_RecentAbstractItemData::lastMessageType() const
{
    return lastMessage().msgType;
}

QDateTime KQ_Model_RecentAbstractItemData::lastTime() const
{
    return m_conversation ? m_conversation->getTime() : QDateTime();
}

void KQ_Model_RecentAbstractItemData::refreshConversation()
{
    if (m_conversation)
        m_conversation->refresh();
}

QString KQ_Model_RecentAbstractItemData::conversationId() const
{
    return m_conversation ? m_conversation->getId() : QString();
}

void KQ_Model_RecentAbstractItemData::setConversation(XS_ConversationConverSP conversation)
{
    m_conversation = conversation;
}

bool KQ_Model_RecentAbstractItemData::isConversation(XS_ConversationConverSP conversation) const
{
    return m_conversation && conversation.data() == m_conversation.data();
}

XS_ImLastMsg KQ_Model_RecentAbstractItemData::lastMessage() const
{
    XS_ImLastMsg last;
    if (m_conversation)
        m_conversation->getLastMsg(last);
    return last;
}
