/*
 * Reads a text message from its stored row and resends one that failed.
 */
#include "xs_localimtext.h"

#include "xs_localimunifiedchat.h"

XS_LocalImText::XS_LocalImText(QObject* parent)
    : XS_LocalImMessage<XS_ImText>(parent)
{
}

XS_LocalImText::~XS_LocalImText() = default;

XS_ImTextInfo XS_LocalImText::getTextInfo()
{
    const QVariantMap r = row();
    XS_ImTextInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(QStringLiteral("time")).toString();
    info.text = r.value(QStringLiteral("text")).toString();
    return info;
}

void XS_LocalImText::resend()
{
    static const QString op = QStringLiteral("XS_ImMessage::resend");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    // Only an own message in state 2 goes on; for others the call ends without a signal.
    if (!r.value(QStringLiteral("isSend")).toInt() || r.value(QStringLiteral("state")).toInt() != 2)
        return;
    const bool fail = XS_LocalImUnifiedChat::sendRefusal(m_owner, r.value(QStringLiteral("chatId")).toString(), EN_IM_MSG_TEXT) != 0
        || XS_LocalControl::instance()->resultOr(op, 0) != 0;
    // A success is silent, the row just going from 2 to 0. After a failure the state stays 2, so
    // the text can be resent once more.
    if (!fail) {
        store({{QStringLiteral("state"), 0}});
        return;
    }
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* text = qobject_cast<XS_LocalImText*>(self.data()))
            emit text->sigTextSendFailed();
    });
}
