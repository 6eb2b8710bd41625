#pragma once

#include "xs_im.h"

#include <QSharedPointer>

// The local IM service: the chats of the signed-in user (XS_LocalImUnifiedChat, one live object
// per chat), multi-party chats, the system chat and the IM history. Arrivals are delivered by
// XS_LocalImStore::arrive.
class XS_LocalImService : public XS_ImService
{
    Q_OBJECT
public:
    explicit XS_LocalImService(QObject* parent = nullptr);
    ~XS_LocalImService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalImService> active();

    XS_ImUnifiedChatSP createSingleChat(const QString& peer) override;
    XS_ImUnifiedChatSP getUnifiedChat(const QString& chatId) override;
    XS_ImUnifiedChatSP getGroupChat(const QString& groupId) override;
    XS_ImUnifiedChatSP getMultiChat(const QString& groupId) override;
    XS_ImUnifiedChatSP getSystemChat() override;
    XS_ImUnifiedChatSP getConfChat(const QString& confIdOrChatId) override;
    XS_ImUnifiedChatSP createMultiChat(const QString& subject, const QStringList& numbers) override;
    XS_ImUnifiedChatSP createTempGroup(const QString& subject, const QStringList& members, int& err) override;
    void exitMultiChat(const QString& id) override;
    XS_ImHistoryQuerySP getHistoryQuery() override;
    bool isMessagingEnabled() override;

private:
    // The chat of any id of the signed-in user, null when it names none.
    XS_ImUnifiedChatSP resolve(const QString& chatId);
    bool getterNull(const char* name) const;
};
typedef QSharedPointer<XS_LocalImService> XS_LocalImServiceSP;
