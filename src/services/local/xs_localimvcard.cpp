/*
 * Serves a business card message from its stored row and turns a received card into a file. accept
 * writes the bytes first, then stores path, summary and state, and last queues the received signal
 * through the backend, so a client told of success finds the file and row ready. applyStep lets a
 * named step raise the receive signals without fetching anything.
 */
#include "xs_localimvcard.h"

#include "xs_localmediafiles.h"
#include "xs_localreceivepath.h"
#include "xs_localshared.h"

#include <QFile>

namespace {

using XS_LocalShared::k;

} // namespace

XS_LocalImVcard::XS_LocalImVcard(QObject* parent)
    : XS_LocalImMessage<XS_ImVcard>(parent)
{
}

XS_LocalImVcard::~XS_LocalImVcard() = default;

XS_ImVcardInfo XS_LocalImVcard::getVcardInfo()
{
    const QVariantMap r = row();
    XS_ImVcardInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(k("time")).toString();
    const QString path = r.value(k("filePath")).toString();
    // Until accept has stored a path, the client gets the bare file name here.
    info.cardFile = path.isEmpty() ? r.value(k("fileName")).toString() : path;
    // The summary is known once the card has been read.
    if (r.value(k("fetched")).toInt() || r.value(k("isSend")).toInt())
        info.cardSummary = r.value(k("text")).toString();
    return info;
}

int XS_LocalImVcard::accept(const QString& path)
{
    static const QString op = QStringLiteral("XS_ImVcard::accept");
    XS_LocalControl::instance()->record(op, {m_msgId, path});
    const QVariantMap r = row();
    if (r.isEmpty() || r.value(k("isSend")).toInt())
        return 1;
    // The queued lambda holds this shared pointer, so the message outlives the wait for delivery.
    // A null pointer fails the cast, and then nothing is emitted.
    XS_ImMessageSP self = XS_LocalImStore::instance()->liveMessage(m_msgId);
    if (r.value(k("state")).toInt() == 5) {
        XS_LocalBackend::instance()->post(op, nullptr, [self] {
            if (auto* card = qobject_cast<XS_LocalImVcard*>(self.data()))
                emit card->sigVcardReceiveOK();
        });
        return 0;
    }
    QString name = r.value(k("fileName")).toString();
    const QString target = XS_LocalReceivePath::target(path, name, QStringLiteral("card-") + m_msgId + QStringLiteral(".vcf"));
    // Read before the write because both the file and the summary are made from these bytes.
    const QByteArray data = XS_LocalImStore::instance()->contentOf(r);
    // Not written (a full disk, say): nothing is kept, and the card is fetched again when its row
    // is next made.
    if (target.isEmpty() || !XS_LocalReceivePath::write(target, data))
        return 1;
    // State 5 sends a later accept into the short branch above, which signals without writing
    // again.
    store({{k("state"), 5}, {k("fetched"), 1}, {k("filePath"), target}, {k("text"), XS_LocalMediaFiles::cardSummary(data)}});
    XS_LocalBackend::instance()->post(op, nullptr, [self] {
        if (auto* card = qobject_cast<XS_LocalImVcard*>(self.data()))
            emit card->sigVcardReceiveOK();
    });
    return 0;
}

XS_ImVcardInfo XS_LocalImVcard::getVcardInfoOf(const QString& path)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImVcard::getVcardInfoOf"), {m_msgId, path});
    XS_ImVcardInfo info = getVcardInfo();
    info.cardFile = path;
    QFile file(path);
    // An unreadable file leaves the summary that getVcardInfo supplied from the row.
    if (!file.open(QIODevice::ReadOnly))
        return info;
    // A card is small; anything big is not one.
    info.cardSummary = XS_LocalMediaFiles::cardSummary(file.read(256 * 1024));
    return info;
}

void XS_LocalImVcard::applyStep(const QString& step)
{
    if (step == QLatin1String("ok")) {
        const QVariantMap r = row();
        if (r.value(k("state")).toInt() == 5)
            emit sigVcardReceiveOK();
    } else if (step == QLatin1String("fail") || step == QLatin1String("timeout") || step == QLatin1String("cancel")
               || step == QLatin1String("reject")) {
        // A card in state 6 can be accepted again: only state 5 skips the fetch.
        store({{k("state"), 6}});
        emit sigVcardReceiveFailed();
    }
}
