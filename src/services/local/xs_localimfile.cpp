#include "xs_localimfile.h"

#include "xs_localimotherside.h"
#include "xs_localpeers.h"
#include "xs_localreceivepath.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

} // namespace

XS_LocalImFile::XS_LocalImFile(QObject* parent)
    : XS_LocalImMessage<XS_ImFile>(parent)
{
}

XS_LocalImFile::~XS_LocalImFile() = default;

XS_ImFileInfo XS_LocalImFile::getFileInfo()
{
    const QVariantMap r = row();
    XS_ImFileInfo info;
    info.stCommonInfo = common();
    info.time = r.value(k("time")).toString();
    const QString saved = r.value(k("filePath")).toString();
    info.filePath = saved.isEmpty() ? r.value(k("fileName")).toString() : saved;
    info.totalSize = quint32(r.value(k("totalSize")).toLongLong());
    info.doneSize = quint32(r.value(k("doneSize")).toLongLong());
    return info;
}

int XS_LocalImFile::accept(const QString& savePath)
{
    static const QString op = QStringLiteral("XS_ImFile::accept");
    XS_LocalControl::instance()->record(op, {m_msgId, savePath});
    const QVariantMap r = row();
    if (r.isEmpty() || r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != EN_FILE_STATE_WAITING || r.value(k("fetched")).toInt())
        return 1;
    // The file is received under the name the client asks for, or not at all: never kept under
    // another name the user was not told of.
    const QString target = XS_LocalReceivePath::target(savePath, r.value(k("fileName")).toString(), QStringLiteral("file-") + m_msgId,
                                                       XS_LocalReceivePath::AtTheName::Chosen);
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    // No file can be made there (no folder, a name it does not take: another user's link, a
    // folder): nothing is taken, and the offer stands for another try, as for a file the disk
    // could not hold.
    if (target.isEmpty()) {
        XS_LocalBackend::instance()->post(op, nullptr, [self] {
            if (auto* file = qobject_cast<XS_LocalImFile*>(self.data()))
                emit file->sigFileReceiveFailed();
        });
        return 1;
    }
    if (!store({{k("fetched"), 1}, {k("filePath"), target}, {k("doneSize"), 0}}))
        return 1;
    const QStringList script = XS_LocalImStore::instance()->takeScript(m_msgId);
    if (!script.isEmpty()) {
        XS_LocalImStore::playSteps(self, script, QStringLiteral("XS_LocalControl::scriptTransfer"));
        return 0;
    }
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* file = qobject_cast<XS_LocalImFile*>(self.data()))
            file->finishReceiving();
    });
    return 0;
}

void XS_LocalImFile::finishReceiving()
{
    const QVariantMap r = row();
    // Cancelled, refused or timed out meanwhile.
    if (r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != EN_FILE_STATE_WAITING || !r.value(k("fetched")).toInt())
        return;
    const QString path = r.value(k("filePath")).toString();
    const qint64 total = r.value(k("totalSize")).toLongLong();
    if (!XS_LocalReceivePath::write(path, XS_LocalImStore::instance()->contentOf(r))) {
        // Nothing of it was kept (a full disk, a name the last step could not take: another
        // user's file in a shared folder, a folder made read-only meanwhile): the offer stands as
        // before it was taken, to be taken again once there is room, or elsewhere.
        store({{k("fetched"), 0}, {k("filePath"), QString()}, {k("doneSize"), 0}});
        emit sigFileReceiveFailed();
        return;
    }
    store({{k("state"), int(EN_FILE_STATE_RECEIVED)}, {k("doneSize"), total}});
    XS_LocalImOtherSide::ownerTookFile(owner(), m_msgId);
    emit sigFileProgress(ZELQ_ULONG(total), 100);
    emit sigFileReceiveOK();
}

int XS_LocalImFile::reject()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::reject"), {m_msgId});
    const QVariantMap r = row();
    if (r.isEmpty() || r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != EN_FILE_STATE_WAITING || r.value(k("fetched")).toInt())
        return 1;
    if (!store({{k("state"), int(EN_FILE_STATE_FAILED)}}))
        return 1;
    // The sender is told the file was refused.
    XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, EN_FILE_STATE_FAILED);
    return 0;
}

int XS_LocalImFile::cancel()
{
    static const QString op = QStringLiteral("XS_ImFile::cancel");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    if (r.isEmpty())
        return 1;
    const int state = r.value(k("state")).toInt();
    const bool sent = r.value(k("isSend")).toInt();
    // A sent file can be cancelled until the peer has it; an offer until it has arrived.
    const bool running = sent ? (state == EN_FILE_STATE_SENDING || state == EN_FILE_STATE_SENT) : state == EN_FILE_STATE_WAITING;
    if (!running || !store({{k("state"), int(EN_FILE_STATE_CANCELED)}}))
        return 1;
    // The peer's offer is withdrawn; a receiver that gives up refuses the file as the sender sees it.
    XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, sent ? EN_FILE_STATE_CANCELED : EN_FILE_STATE_FAILED);
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* file = qobject_cast<XS_LocalImFile*>(self.data()))
            emit file->sigFileCanceled();
    });
    return 0;
}

int XS_LocalImFile::timeOut()
{
    static const QString op = QStringLiteral("XS_ImFile::timeOut");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    if (r.isEmpty() || r.value(k("isSend")).toInt() || r.value(k("state")).toInt() != EN_FILE_STATE_WAITING)
        return 1;
    // A taken offer that stalls has expired too; a waiting one after OfferSeconds.
    const QDateTime offered = XS_LocalImStore::fromUtc(r.value(k("time")).toString());
    const bool expired = r.value(k("fetched")).toInt() || !offered.isValid()
        || offered.secsTo(XS_LocalBackend::instance()->now()) >= OfferSeconds;
    if (!expired)
        return 0;
    if (!store({{k("state"), int(EN_FILE_STATE_TIMED_OUT)}}))
        return 1;
    XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, EN_FILE_STATE_SEND_FAILED);
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* file = qobject_cast<XS_LocalImFile*>(self.data()))
            emit file->sigFileReceivedTimeOut();
    });
    return 0;
}

int XS_LocalImFile::isReceived()
{
    const QVariantMap r = row();
    return !r.value(k("isSend")).toInt() && r.value(k("fetched")).toInt() ? 1 : 0;
}

void XS_LocalImFile::resend()
{
    static const QString op = QStringLiteral("XS_ImMessage::resend");
    XS_LocalControl::instance()->record(op, {m_msgId});
    const QVariantMap r = row();
    const int state = r.value(k("state")).toInt();
    if (!r.value(k("isSend")).toInt()
        || (state != EN_FILE_STATE_SEND_FAILED && state != EN_FILE_STATE_CANCELED && state != EN_FILE_STATE_FAILED))
        return;
    // Sent again now: the peer's new offer bears the time of this sending, as the sender's row does.
    XS_LocalImStore* messages = XS_LocalImStore::instance();
    if (!store({{k("state"), int(EN_FILE_STATE_SENDING)}, {k("doneSize"), 0}, {k("time"), XS_LocalImStore::utc(messages->now())}}))
        return;
    int error = 0;
    const bool fail = XS_LocalControl::instance()->resultOr(op, 0, &error) != 0;
    startSending(messages->liveMessage(m_msgId), fail, op);
}

void XS_LocalImFile::startSending(const XS_ImMessageSP& message, bool fail, const QString& op)
{
    auto* sending = qobject_cast<XS_LocalImFile*>(message.data());
    if (!sending)
        return;
    XS_LocalBackend::instance()->post(op, nullptr, [message, fail] {
        auto* file = qobject_cast<XS_LocalImFile*>(message.data());
        if (!file || file->row().value(k("state")).toInt() != EN_FILE_STATE_SENDING)
            return;
        file->applyStep(fail ? QStringLiteral("fail") : QStringLiteral("ok"));
    });
    if (fail)
        return;
    // The other side is offered the file at once (again after a resend: the peer's earlier copy
    // has ended), and a colleague the demo plays may take it.
    XS_LocalImOtherSide::keepMessage(sending->owner(), sending->getMsgId());
    XS_LocalPeers::instance()->fileSent(sending->owner(), sending->chatId(), message);
}

void XS_LocalImFile::applyStep(const QString& step)
{
    const QVariantMap r = row();
    if (r.isEmpty())
        return;
    const bool sent = r.value(k("isSend")).toInt();
    const qint64 total = r.value(k("totalSize")).toLongLong();
    bool isNumber = false;
    const int percent = step.toInt(&isNumber);
    if (isNumber) {
        const qint64 done = total * qBound(0, percent, 100) / 100;
        store({{k("doneSize"), done}});
        emit sigFileProgress(ZELQ_ULONG(done), qBound(0, percent, 100));
    } else if (step == QLatin1String("ok")) {
        if (sent) {
            store({{k("state"), int(EN_FILE_STATE_SENT)}, {k("doneSize"), total}});
            emit sigFileProgress(ZELQ_ULONG(total), 100);
            emit sigFileSendOK();
        } else if (r.value(k("fetched")).toInt()) {
            finishReceiving();
        }
    } else if (step == QLatin1String("fail")) {
        store({{k("state"), int(sent ? EN_FILE_STATE_SEND_FAILED : EN_FILE_STATE_RECEIVE_FAILED)}});
        XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, sent ? EN_FILE_STATE_RECEIVE_FAILED : EN_FILE_STATE_SEND_FAILED);
        if (sent)
            emit sigFileSendFailed();
        else
            emit sigFileReceiveFailed();
    } else if (step == QLatin1String("reject")) {
        store({{k("state"), int(EN_FILE_STATE_FAILED)}});
        XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, EN_FILE_STATE_FAILED);
        if (sent)
            emit sigFileRejected();
        else
            emit sigFileReject();
    } else if (step == QLatin1String("cancel")) {
        store({{k("state"), int(EN_FILE_STATE_CANCELED)}});
        XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, EN_FILE_STATE_CANCELED);
        emit sigFileCanceled();
    } else if (step == QLatin1String("deliver")) {
        if (sent) {
            store({{k("state"), int(EN_FILE_STATE_PEER_RECEIVED)}, {k("doneSize"), total}});
            // What the sender is told the peer has, the peer's account holds as received.
            XS_LocalImOtherSide::peerTookFile(owner(), m_msgId);
            emit sigFileDeliverOK();
        }
    } else if (step == QLatin1String("timeout")) {
        store({{k("state"), int(sent ? EN_FILE_STATE_SEND_FAILED : EN_FILE_STATE_TIMED_OUT)}});
        XS_LocalImOtherSide::keepFileEnd(owner(), m_msgId, sent ? EN_FILE_STATE_TIMED_OUT : EN_FILE_STATE_SEND_FAILED);
        if (sent)
            emit sigFileSendFailed();
        else
            emit sigFileReceivedTimeOut();
    }
}
