/*
 * Reads an IP SMS from its stored row and sends a failed one again, storing the new state before
 * report posts the signal for it.
 */
#include "xs_localimipsms.h"

XS_LocalImIpSMS::XS_LocalImIpSMS(QObject* parent)
    : XS_LocalImMessage<XS_ImIpSMS>(parent)
{
}

XS_LocalImIpSMS::~XS_LocalImIpSMS() = default;

XS_ImTextInfo XS_LocalImIpSMS::getSmsInfo()
{
    const QVariantMap r = row();
    XS_ImTextInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(QStringLiteral("time")).toString();
    info.text = r.value(QStringLiteral("text")).toString();
    return info;
}

void XS_LocalImIpSMS::resend()
{
    static const QString op = QStringLiteral("XS_ImMessage::resend");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    // Received messages, and sent ones in a state other than 2, are left alone.
    if (!r.value(QStringLiteral("isSend")).toInt() || r.value(QStringLiteral("state")).toInt() != 2)
        return;
    const bool fail = XS_LocalControl::instance()->resultOr(op, 0) != 0;
    // The outcome is known at once, so there is no state for sending in between.
    store({{QStringLiteral("state"), fail ? 2 : 0}});
    report(XS_LocalImStore::instance()->liveMessage(m_msgId), fail, op);
}

void XS_LocalImIpSMS::report(const XS_ImMessageSP& message, bool fail, const QString& op)
{
    XS_LocalBackend::instance()->post(op, nullptr, [message, fail] {
        auto* sms = qobject_cast<XS_LocalImIpSMS*>(message.data());
        // The cast gives null for an empty pointer or another kind of message.
        if (!sms)
            return;
        if (fail)
            emit sms->sigIpSMSSendFailed();
        else
            emit sms->sigIpSMSSendOK();
    });
}
