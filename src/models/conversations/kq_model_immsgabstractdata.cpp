/*
 * Answers a chat row's questions by passing them to the one message object that setMessage()
 * stores; each forwarder tests it for null first, so a row can be asked before it has a message.
 */
#include "kq_model_immsgabstractdata.h"

KQ_Model_ImMsgAbstractData::KQ_Model_ImMsgAbstractData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    // A derived constructor runs after this one and overwrites the value with its own type.
    m_itemType = ITEM_TYPE_IM_MSG;
}

KQ_Model_ImMsgAbstractData::~KQ_Model_ImMsgAbstractData() = default;

void KQ_Model_ImMsgAbstractData::setRead()
{
    if (m_message)
        m_message->setRead();
}

QString KQ_Model_ImMsgAbstractData::msgId() const
{
    return m_message ? m_message->getMsgId() : QString();
}

int KQ_Model_ImMsgAbstractData::msgType() const
{
    return m_message ? m_message->getMsgType() : 0;
}

QString KQ_Model_ImMsgAbstractData::sender() const
{
    return m_message ? m_message->getSender() : QString();
}

int KQ_Model_ImMsgAbstractData::isSend() const
{
    return m_message ? m_message->isSend() : 1;
}

int KQ_Model_ImMsgAbstractData::isRead() const
{
    return m_message ? m_message->isRead() : 1;
}

void KQ_Model_ImMsgAbstractData::resend()
{
    if (m_message)
        m_message->resend();
}

void KQ_Model_ImMsgAbstractData::setMessage(XS_ImMessageSP message)
{
    m_message = message;
}
