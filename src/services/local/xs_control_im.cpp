// IM hooks of the control object, with the IM and conversation services.
#include "xs_control.h"

QString XS_LocalControl::injectMessage(int chatKind, const QString& chatOrPeer, const QString& sender, int msgType,
                                       const QVariantMap& payload)
{
    notBuilt("injectMessage", {chatKind, chatOrPeer, sender, msgType, payload});
    return QString();
}

void XS_LocalControl::scriptTransfer(const QString& msgId, const QStringList& steps)
{
    notBuilt("scriptTransfer", {msgId, steps});
}

void XS_LocalControl::peerTyping(const QString& peer)
{
    notBuilt("peerTyping", {peer});
}

void XS_LocalControl::markAllRead()
{
    notBuilt("markAllRead", {});
}

void XS_LocalControl::chatEvent(const QString& chatId, const QString& signal, const QVariantList& args)
{
    notBuilt("chatEvent", QVariantList{chatId, signal} + args);
}
