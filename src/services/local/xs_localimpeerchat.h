#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Multi-party chats that another user makes with the signed-in user, or adds the user to: the
// user's copy of such a chat (its maker chairs it) and the notification the user gets of it.
class XS_LocalImPeerChat
{
public:
    // Whether chatId can name a multi-party chat of owner: not empty, no account or number, no
    // fixed group, not the system chat, and no chat of another kind.
    static bool isMultiChatId(const QString& owner, const QString& chatId);

    // Stores owner's copy of chat chatId with owner as a member: the chat made (chair, subject),
    // or joined again after owner had left it, and every listed person missing from it added (the
    // chair, the members and owner; accounts only, in that order). The accounts that the copy
    // gained, in order; nullopt when refused (see isMultiChatId; a chair or member who is no
    // account; more than 40 members) or not stored.
    static std::optional<QStringList> join(const QString& owner, const QString& chatId, const QString& chair, const QStringList& members,
                                           const QString& subject);

    // What follows a join that gained people: sigMembersUpdated and sigUnifiedChatChanged on the
    // live chat object, and the chair's membership notification ("1||" + the accounts) in the chat,
    // with the IM service's arrival signal when toService. The notification's id.
    static QString announce(const QString& owner, const QString& chatId, const QString& chair, const QStringList& joined, const QString& op,
                            bool toService);
};
