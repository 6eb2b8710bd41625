#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation with somebody who is not a contact.
class XS_LocalConversationStrangerConver : public XS_LocalConversation<XS_ConversationStrangerConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationStrangerConver(QObject* parent = nullptr);
    ~XS_LocalConversationStrangerConver() override;

    int getUnreadCount() override;
    QString getPeerNumber() override;
    int getMissedCallCount() override;
};
typedef QSharedPointer<XS_LocalConversationStrangerConver> XS_LocalConversationStrangerConverSP;
