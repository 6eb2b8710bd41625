#include "xs_localimunifiedchat.h"

#include "xs_control.h"

XS_LocalImUnifiedChat::XS_LocalImUnifiedChat(QObject* parent)
    : XS_ImUnifiedChat(parent)
{
}

XS_LocalImUnifiedChat::~XS_LocalImUnifiedChat() = default;

QString XS_LocalImUnifiedChat::getChatId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getChatId"), {});
    return {};
}

QString XS_LocalImUnifiedChat::getGroupId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getGroupId"), {});
    return {};
}

QString XS_LocalImUnifiedChat::getName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getName"), {});
    return {};
}

void XS_LocalImUnifiedChat::setSubject(const QString& subject)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::setSubject"), {subject});
}

XS_ImMessageSP XS_LocalImUnifiedChat::getMsg(const QString& msgId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMsg"), {msgId});
    return {};
}

QStringList XS_LocalImUnifiedChat::getMsgs(const QString& anchorMsgId, int count)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMsgs"), {anchorMsgId, count});
    return {};
}

QStringList XS_LocalImUnifiedChat::getUnreadMsgs()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getUnreadMsgs"), {});
    return {};
}

int XS_LocalImUnifiedChat::markUnreadTaken()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::markUnreadTaken"), {});
    return 0;
}

QStringList XS_LocalImUnifiedChat::getMembers()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMembers"), {});
    return {};
}

XS_ImChatMemberSP XS_LocalImUnifiedChat::getMember(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMember"), {account});
    return {};
}

void XS_LocalImUnifiedChat::refreshMember(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::refreshMember"), {account});
}

int XS_LocalImUnifiedChat::addMembers(const QStringList& numbers)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::addMembers"), {QVariant::fromValue(numbers)});
    return 0;
}

int XS_LocalImUnifiedChat::removeMember(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::removeMember"), {account});
    return 0;
}

XS_ImChatMemberSP XS_LocalImUnifiedChat::getMyMember()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMyMember"), {});
    return {};
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendText(const QString& text)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::sendText"), {text});
    return {};
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendIpSms(const QString& number, const QString& text)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::sendIpSms"), {number, text});
    return {};
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendImage(const QString& path, const QString& path2)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::sendImage"), {path, path2});
    return {};
}

XS_ImMessageSP XS_LocalImUnifiedChat::sendFile(const QString& path, const QString& path2)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::sendFile"), {path, path2});
    return {};
}

void XS_LocalImUnifiedChat::sendTyping()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::sendTyping"), {});
}

int XS_LocalImUnifiedChat::getMaxFileSize()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getMaxFileSize"), {});
    return 0;
}

int XS_LocalImUnifiedChat::isTransferringFile()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::isTransferringFile"), {});
    return 0;
}

int XS_LocalImUnifiedChat::getConfState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getConfState"), {});
    return 0;
}

bool XS_LocalImUnifiedChat::isInConference()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::isInConference"), {});
    return false;
}

QString XS_LocalImUnifiedChat::getConfId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getConfId"), {});
    return {};
}

void XS_LocalImUnifiedChat::addConfMembers(const QList<XS_ImChatMemberInfo>& members)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::addConfMembers"), {QVariant::fromValue(members)});
}

void XS_LocalImUnifiedChat::getConfMembers(const QList<XS_ImChatMemberInfo>& members)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::getConfMembers"), {QVariant::fromValue(members)});
}

int XS_LocalImUnifiedChat::startGroupCall(const QString& langTag)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::startGroupCall"), {langTag});
    return 0;
}

void XS_LocalImUnifiedChat::inviteToConference(const QString& langTag, const QString& peerNumber)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::inviteToConference"), {langTag, peerNumber});
}

void XS_LocalImUnifiedChat::inviteToConferenceSingle(const QString& langTag, const QString& peerNumber)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::inviteToConferenceSingle"), {langTag, peerNumber});
}

void XS_LocalImUnifiedChat::startShare()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::startShare"), {});
}

void XS_LocalImUnifiedChat::stopShare()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::stopShare"), {});
}

void XS_LocalImUnifiedChat::closeConference()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImUnifiedChat::closeConference"), {});
}
