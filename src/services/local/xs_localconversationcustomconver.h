#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation with a user-defined contact (a contact without account).
class XS_LocalConversationCustomConver : public XS_LocalConversation<XS_ConversationCustomConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationCustomConver(QObject* parent = nullptr);
    ~XS_LocalConversationCustomConver() override;

    int getUnreadCount() override;
    ZELQ_ULONG getContactId() override;
};
typedef QSharedPointer<XS_LocalConversationCustomConver> XS_LocalConversationCustomConverSP;
