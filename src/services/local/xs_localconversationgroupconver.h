#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation of a fixed chat group.
class XS_LocalConversationGroupConver : public XS_LocalConversation<XS_ConversationGroupConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationGroupConver(QObject* parent = nullptr);
    ~XS_LocalConversationGroupConver() override;

    int getUnreadCount() override;
    QString getGroupId() override;
    int getMissedCallCount() override;
};
typedef QSharedPointer<XS_LocalConversationGroupConver> XS_LocalConversationGroupConverSP;
