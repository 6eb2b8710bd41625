#include "xs_localimchatmember.h"

#include "xs_control.h"

XS_LocalImChatMember::XS_LocalImChatMember(QObject* parent)
    : XS_ImChatMember(parent)
{
}

XS_LocalImChatMember::~XS_LocalImChatMember() = default;

QString XS_LocalImChatMember::getInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::getInfo"), {});
    return {};
}

int XS_LocalImChatMember::getRole()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::getRole"), {});
    return 0;
}

int XS_LocalImChatMember::isChairman()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::isChairman"), {});
    return 0;
}

int XS_LocalImChatMember::getSubState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::getSubState"), {});
    return 0;
}

int XS_LocalImChatMember::getMuteState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::getMuteState"), {});
    return 0;
}

int XS_LocalImChatMember::firstStateFlag()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::firstStateFlag"), {});
    return 0;
}

int XS_LocalImChatMember::secondStateFlag()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::secondStateFlag"), {});
    return 0;
}

int XS_LocalImChatMember::getCallId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::getCallId"), {});
    return 0;
}

void XS_LocalImChatMember::setCallId(int state)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::setCallId"), {state});
}

int XS_LocalImChatMember::canRecall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::canRecall"), {});
    return 0;
}

void XS_LocalImChatMember::recall()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::recall"), {});
}

void XS_LocalImChatMember::mute()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::mute"), {});
}

void XS_LocalImChatMember::unmute()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::unmute"), {});
}

void XS_LocalImChatMember::remove()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImChatMember::remove"), {});
}
