#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local conversation of kind Custom. Every operation answers a safe default until its behaviour is built.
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
