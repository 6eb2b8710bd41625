#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_conversation.h"

#include <QDateTime>
#include <QString>

// Base of the recent-conversation rows (item type 18; the kinds re-type themselves). It holds the
// conversation object the conversation service handed out for the row and keeps no copy of its
// data: every accessor asks the object when it is called.
class KQ_Model_RecentAbstractItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_RecentAbstractItemData(QObject* parent = nullptr);
    ~KQ_Model_RecentAbstractItemData() override;

    // "hh:mm" for today, "昨天" for yesterday, "yyyy/MM/dd" before; empty without a conversation.
    virtual QString timeText() const;
    // The last message's text, white space simplified.
    virtual QString lastMessageText() const;
    // EnImMsgType of the last message; 0 without a conversation.
    virtual int lastMessageType() const;
    virtual QDateTime lastTime() const;
    // Lets the conversation object read its stored data again.
    virtual void refreshConversation();
    virtual QString conversationId() const;
    virtual void setConversation(XS_ConversationConverSP conversation);
    // Whether the pointer points to the held conversation object.
    virtual bool isConversation(XS_ConversationConverSP conversation) const;

    // The last-message record; an empty record without a conversation.
    XS_ImLastMsg lastMessage() const;

protected:
    XS_ConversationConverSP m_conversation;
};
