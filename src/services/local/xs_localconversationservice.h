#pragma once

#include "xs_conversation.h"

#include <QSharedPointer>

// The local conversation service. Every operation answers a safe default until its behaviour is built.
class XS_LocalConversationService : public XS_ConversationService
{
    Q_OBJECT
public:
    explicit XS_LocalConversationService(QObject* parent = nullptr);
    ~XS_LocalConversationService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalConversationService> active();

    QStringList getConversations() override;
    XS_ConversationConverSP getConversation(const QString& id) override;
    void removeConversation(const QString& id) override;
    void ignoreAllUnread() override;
};
typedef QSharedPointer<XS_LocalConversationService> XS_LocalConversationServiceSP;
