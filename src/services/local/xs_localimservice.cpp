#include "xs_localimservice.h"

#include "xs_control.h"

XS_LocalImService::XS_LocalImService(QObject* parent)
    : XS_ImService(parent)
{
}

XS_LocalImService::~XS_LocalImService() = default;

XS_ImUnifiedChatSP XS_LocalImService::createSingleChat(const QString& peer)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::createSingleChat"), {peer});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::getUnifiedChat(const QString& chatId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getUnifiedChat"), {chatId});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::getGroupChat(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getGroupChat"), {groupId});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::getMultiChat(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getMultiChat"), {groupId});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::getSystemChat()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getSystemChat"), {});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::getConfChat(const QString& confIdOrChatId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getConfChat"), {confIdOrChatId});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::createMultiChat(const QString& subject, const QStringList& numbers)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::createMultiChat"), {subject, QVariant::fromValue(numbers)});
    return {};
}

XS_ImUnifiedChatSP XS_LocalImService::createTempGroup(const QString& subject, const QStringList& members, int& err)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::createTempGroup"), {subject, QVariant::fromValue(members), err});
    err = 3;
    return {};
}

void XS_LocalImService::exitMultiChat(const QString& id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::exitMultiChat"), {id});
}

XS_ImHistoryQuerySP XS_LocalImService::getHistoryQuery()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::getHistoryQuery"), {});
    return {};
}

bool XS_LocalImService::isMessagingEnabled()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImService::isMessagingEnabled"), {});
    return false;
}
