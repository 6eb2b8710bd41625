#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation with a personal contact.
class XS_LocalConversationContactConver : public XS_LocalConversation<XS_ConversationContactConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationContactConver(QObject* parent = nullptr);
    ~XS_LocalConversationContactConver() override;

    int getUnreadCount() override;
    int getMissedCallCount() override;
};
typedef QSharedPointer<XS_LocalConversationContactConver> XS_LocalConversationContactConverSP;
