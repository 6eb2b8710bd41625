#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation of a multi-party chat.
class XS_LocalConversationMultiConver : public XS_LocalConversation<XS_ConversationMultiConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationMultiConver(QObject* parent = nullptr);
    ~XS_LocalConversationMultiConver() override;

    int getUnreadCount() override;
    int getMissedCallCount() override;
};
typedef QSharedPointer<XS_LocalConversationMultiConver> XS_LocalConversationMultiConverSP;
