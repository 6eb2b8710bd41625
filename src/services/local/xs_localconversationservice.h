#pragma once

#include "xs_conversation.h"

#include <QSharedPointer>

// The local conversation service: the recent conversations of the signed-in user, as the IM and
// call services store them (XS_LocalImStore). The store keeps every conversation; the recent
// model trims it to 50 through removeConversation.
class XS_LocalConversationService : public XS_ConversationService
{
    Q_OBJECT
public:
    explicit XS_LocalConversationService(QObject* parent = nullptr);
    ~XS_LocalConversationService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalConversationService> active();

    // Emits sigConversationArrived (isNew) or sigConversationUpdated for owner's conversation at
    // once; only from a function that the backend delivers. Nothing when owner is no longer signed in.
    static void emitStored(const QString& owner, const QString& convId, bool isNew);
    // Posts sigConversationUpdated under op.
    static void postUpdated(const QString& owner, const QString& convId, const QString& op);
    // Every message of owner read and every unread count 0 (stored); then, under op,
    // sigConversationUpdated for each conversation that had unread messages and the IM service's
    // sigAllUnreadMsgsCleared.
    static void clearAllUnread(const QString& owner, const QString& op);

    QStringList getConversations() override;
    XS_ConversationConverSP getConversation(const QString& id) override;
    void removeConversation(const QString& id) override;
    void ignoreAllUnread() override;
};
typedef QSharedPointer<XS_LocalConversationService> XS_LocalConversationServiceSP;
