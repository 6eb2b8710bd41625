#pragma once

#include "xs_localconversation.h"

#include <QSharedPointer>

// The local system conversation: a plain conversation without counts of its own.
class XS_LocalConversationConver : public XS_LocalConversation<XS_ConversationConver>
{
    Q_OBJECT
public:
    explicit XS_LocalConversationConver(QObject* parent = nullptr);
    ~XS_LocalConversationConver() override;
};
typedef QSharedPointer<XS_LocalConversationConver> XS_LocalConversationConverSP;
