#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation of kind Stranger. Every operation answers a safe default until its behaviour is built.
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
