/*
 * Moves a picture message through its states by writing each to the stored row and emitting the
 * matching signal. The user's actions check direction and state in the row, store the change and
 * return 0, or 1 when refused; the signal follows from a posted step. Those steps hold the
 * message's shared pointer, so the object outlives the wait, and the ones that finish a transfer
 * look at the row again because it may have been cancelled meanwhile. Scripted steps enter through
 * applyStep, where "ok" on a received picture ends in the same finishReceiving as an ordinary
 * accept.
 */
#include "xs_localimimage.h"

#include "xs_localreceivepath.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

// Values of the row's state column. Stopped stands for both refused and cancelled; only the signal
// tells them apart.
constexpr int Waiting = 0;
constexpr int Sent = 1;
constexpr int Fetched = 5;
constexpr int Failed = 6;
constexpr int Stopped = 7;
constexpr int Sending = 10;

} // namespace

XS_LocalImImage::XS_LocalImImage(QObject* parent)
    : XS_LocalImMessage<XS_ImImage>(parent)
{
}

XS_LocalImImage::~XS_LocalImImage() = default;

XS_ImImageInfo XS_LocalImImage::getImageInfo()
{
    const QVariantMap r = row();
    XS_ImImageInfo info;
    info.stCommonInfo = common();
    info.time = r.value(k("time")).toString();
    const QString path = r.value(k("filePath")).toString();
    info.filePath = path.isEmpty() ? r.value(k("fileName")).toString() : path;
    return info;
}

int XS_LocalImImage::accept(const QString& path)
{
    static const QString op = QStringLiteral("XS_ImImage::accept");
    XS_LocalControl::instance()->record(op, {m_msgId, path});
    const QVariantMap r = row();
    // The state stays Waiting until the file is written, so the fetched flag is what turns away a
    // second accept in between.
    if (r.isEmpty() || r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != Waiting || r.value(k("fetched")).toInt())
        return 1;
    // The last argument is a fallback name built from the message id: id 42 gives picture-42.png.
    const QString target = XS_LocalReceivePath::target(path, r.value(k("fileName")).toString(), QStringLiteral("picture-") + m_msgId + QStringLiteral(".png"));
    // Flag and path are stored before any step runs, since finishReceiving takes both from the
    // row.
    if (target.isEmpty() || !store({{k("fetched"), 1}, {k("filePath"), target}}))
        return 1;
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    const QStringList script = XS_LocalImStore::instance()->takeScript(m_msgId);
    // A script replaces the ordinary completion, hence the return; otherwise the picture would
    // finish twice.
    if (!script.isEmpty()) {
        XS_LocalImStore::playSteps(self, script, QStringLiteral("XS_LocalControl::scriptTransfer"));
        return 0;
    }
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* image = qobject_cast<XS_LocalImImage*>(self.data()))
            image->finishReceiving();
    });
    return 0;
}

void XS_LocalImImage::finishReceiving()
{
    const QVariantMap r = row();
    // A reject or cancel after accept leaves fetched set but changes the state, so the state test
    // is what stops the write.
    if (r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != Waiting || !r.value(k("fetched")).toInt())
        return;
    const QByteArray data = XS_LocalImStore::instance()->contentOf(r);
    if (!XS_LocalReceivePath::write(r.value(k("filePath")).toString(), data)) {
        // Nothing of it was kept (a full disk, say): it is fetched again when its row is next made.
        store({{k("fetched"), 0}, {k("filePath"), QString()}});
        emit sigImageReceiveFailed();
        return;
    }
    // State 5 is stored only once the file is on disk, and before the signals, so a slot that asks
    // the message sees it as fetched.
    store({{k("state"), Fetched}, {k("doneSize"), data.size()}});
    emit sigImageProgress(ZELQ_ULONG(data.size()), 100);
    emit sigImageReceiveOK();
}

int XS_LocalImImage::reject()
{
    static const QString op = QStringLiteral("XS_ImImage::reject");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    // An empty row would read as received and Waiting, both being 0, so it has to be excluded by
    // itself.
    if (r.isEmpty() || r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != Waiting || !store({{k("state"), Stopped}}))
        return 1;
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* image = qobject_cast<XS_LocalImImage*>(self.data()))
            emit image->sigImageRejected();
    });
    return 0;
}

int XS_LocalImImage::cancel()
{
    static const QString op = QStringLiteral("XS_ImImage::cancel");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    const int state = r.value(k("state")).toInt();
    // A picture being sent can be cancelled only in state 10. A received one can be while it
    // waits, whether or not it was accepted.
    const bool running = r.value(k("isSend")).toInt() ? state == Sending : state == Waiting;
    if (r.isEmpty() || !running || !store({{k("state"), Stopped}}))
        return 1;
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* image = qobject_cast<XS_LocalImImage*>(self.data()))
            emit image->sigImageCanceled();
    });
    return 0;
}

void XS_LocalImImage::resend()
{
    static const QString op = QStringLiteral("XS_ImMessage::resend");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    const int state = r.value(k("state")).toInt();
    // Only a sent picture that failed or was cancelled goes again. Sending must be stored first,
    // because the step posted by startSending does nothing in another state.
    if (!r.value(k("isSend")).toInt() || (state != Failed && state != Stopped) || !store({{k("state"), Sending}}))
        return;
    startSending(XS_LocalImStore::instance()->liveMessage(m_msgId), XS_LocalControl::instance()->resultOr(op, 0) != 0, op);
}

void XS_LocalImImage::startSending(const XS_ImMessageSP& message, bool fail, const QString& op)
{
    XS_LocalBackend::instance()->post(op, nullptr, [message, fail] {
        auto* image = qobject_cast<XS_LocalImImage*>(message.data());
        // If the user cancelled before this runs, the state is no longer Sending and the late
        // outcome is dropped.
        if (image && image->row().value(k("state")).toInt() == Sending)
            image->applyStep(fail ? QStringLiteral("fail") : QStringLiteral("ok"));
    });
}

void XS_LocalImImage::applyStep(const QString& step)
{
    const QVariantMap r = row();
    if (r.isEmpty())
        return;
    const bool sent = r.value(k("isSend")).toInt();
    // At least 1, so an unknown size still gives a usable progress total.
    const qint64 total = qMax<qint64>(r.value(k("totalSize")).toLongLong(), 1);
    bool isNumber = false;
    const int percent = step.toInt(&isNumber);
    if (isNumber) {
        // Progress is only announced, not stored. With 2000 bytes, step "25" reports 500 and 25;
        // step "150" is held to 2000 and 100.
        emit sigImageProgress(ZELQ_ULONG(total * qBound(0, percent, 100) / 100), qBound(0, percent, 100));
    } else if (step == QLatin1String("ok")) {
        if (sent) {
            store({{k("state"), Sent}});
            // A received picture completes only if it was accepted, as there is no save path
            // before that.
            emit sigImageSendOK();
        } else if (r.value(k("fetched")).toInt()) {
            finishReceiving();
        }
    } else if (step == QLatin1String("fail") || step == QLatin1String("timeout")) {
        // One stored state serves both directions; isSend picks the signal.
        store({{k("state"), Failed}});
        if (sent)
            emit sigImageSendFailed();
        else
            emit sigImageReceiveFailed();
    } else if (step == QLatin1String("reject")) {
        store({{k("state"), Stopped}});
        emit sigImageRejected();
    } else if (step == QLatin1String("cancel")) {
        store({{k("state"), Stopped}});
        emit sigImageCanceled();
    }
}
