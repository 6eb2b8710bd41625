/*
 * Serves a voice clip message from its stored row and writes a received clip to disk on accept.
 * The fetched flag in the row decides whether accept has work to do, and success is reported
 * through the backend's queue after the row is stored. applyStep raises the send or receive
 * signals according to the clip's direction.
 */
#include "xs_localimvoice.h"

#include "xs_localreceivepath.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

} // namespace

XS_LocalImVoice::XS_LocalImVoice(QObject* parent)
    : XS_LocalImMessage<XS_ImVoice>(parent)
{
}

XS_LocalImVoice::~XS_LocalImVoice() = default;

XS_ImVoiceInfo XS_LocalImVoice::getVoiceInfo()
{
    const QVariantMap r = row();
    XS_ImVoiceInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(k("time")).toString();
    const QString path = r.value(k("filePath")).toString();
    info.filePath = path.isEmpty() ? r.value(k("fileName")).toString() : path;
    // Any non-zero stored value is reported as 1.
    info.fetched = r.value(k("fetched")).toInt() ? 1 : 0;
    info.duration = r.value(k("duration")).toInt();
    return info;
}

int XS_LocalImVoice::accept(const QString& path)
{
    static const QString op = QStringLiteral("XS_ImVoice::accept");
    XS_LocalControl::instance()->record(op, {m_msgId, path});
    const QVariantMap r = row();
    // Returning 1, here or below, means that no signal follows.
    if (r.isEmpty() || r.value(k("isSend")).toInt())
        return 1;
    // Captured by the lambdas below, which keeps the message alive until the signal is delivered.
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    if (r.value(k("fetched")).toInt()) {
        // Fetched before: it is there already.
        XS_LocalBackend::instance()->post(op, nullptr, [self] {
            if (auto* voice = qobject_cast<XS_LocalImVoice*>(self.data()))
                emit voice->sigVoiceReceiveOK();
        });
        return 0;
    }
    const QString target = XS_LocalReceivePath::target(path, r.value(k("fileName")).toString(), QStringLiteral("voice-") + m_msgId + QStringLiteral(".amr"));
    // The order matters: each part runs only if the one before it succeeded, so the row does not
    // say fetched for a clip that was not written.
    if (target.isEmpty() || !XS_LocalReceivePath::write(target, XS_LocalImStore::instance()->contentOf(r))
        || !store({{k("fetched"), 1}, {k("filePath"), target}, {k("state"), 5}}))
        return 1;
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* voice = qobject_cast<XS_LocalImVoice*>(self.data()))
            emit voice->sigVoiceReceiveOK();
    });
    return 0;
}

void XS_LocalImVoice::applyStep(const QString& step)
{
    // One step name serves both directions; isSend picks the send or the receive signal.
    const bool sent = row().value(k("isSend")).toInt();
    if (step == QLatin1String("ok")) {
        if (sent)
            emit sigVoiceSendOK();
        else
            emit sigVoiceReceiveOK();
    } else if (step == QLatin1String("fail") || step == QLatin1String("timeout") || step == QLatin1String("cancel")
               || step == QLatin1String("reject")) {
        store({{k("state"), 6}});
        if (sent)
            emit sigVoiceSendFailed();
        else
            emit sigVoiceReceiveFailed();
    }
}
