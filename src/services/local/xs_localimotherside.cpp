#include "xs_localimotherside.h"

#include "xs_call.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localreceivepath.h"
#include "xs_localshared.h"
#include "xs_localworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

using XS_LocalShared::k;

// Kinds of message kept for the other side: those the client sends (texts with their emoticons,
// files, pictures), which its rows draw either way. Locations, cards and voice clips come only
// from the other side, and their rows draw them as received; call records, notices and system
// messages are each side's own.
bool passesBetweenPeople(int msgType)
{
    switch (msgType) {
    case EN_IM_MSG_TEXT:
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3:
    case EN_IM_MSG_IMAGE: return true;
    default: return false;
    }
}

bool carriesContent(int msgType)
{
    return msgType != EN_IM_MSG_TEXT;
}

// The content of a message sent from a file, stored once; -1 when there is none to keep.
qint64 blobOfFile(const QString& path, const QString& name)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    const qint64 limit = world.configInt(k("maxFileSizeKb"), 20480) * qint64(1024);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() > limit || !file.open(QIODevice::ReadOnly))
        return -1;
    return world.insert(k("INSERT INTO blobs(name, data) VALUES (:n, :d)"), {{k("n"), name}, {k("d"), file.readAll()}});
}

// A picture the sender's own copy shows from, as the user's sent pictures show from theirs: the
// stored content written to <data directory>/send/<account>/ under a generated name. "" when it
// cannot be written (the copy then keeps only its stored content).
QString sentPictureFile(const QString& account, const QString& fileName, qint64 blobId)
{
    if (!XS_LocalReceivePath::isSafeName(account))
        return QString();
    const QByteArray data = XS_LocalImStore::instance()->blob(blobId);
    if (data.isEmpty())
        return QString();
    QString suffix = QFileInfo(XS_LocalReceivePath::namePart(fileName)).suffix().toLower();
    if (suffix.isEmpty() || suffix.size() > 8 || !std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        suffix = k("png");
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + suffix;
    const QString folder = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir) + k("/send/") + account;
    const QString path = XS_LocalReceivePath::target(folder + QLatin1Char('/') + name, name, name);
    return XS_LocalReceivePath::write(path, data) ? path : QString();
}

} // namespace

QString XS_LocalImOtherSide::copyKey()
{
    return k("otherSideCopy");
}

void XS_LocalImOtherSide::keepMessage(const QString& owner, const QString& msgId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    const QString peer = row.value(k("chatId")).toString();
    const int msgType = row.value(k("msgType")).toInt();
    if (row.isEmpty() || row.value(k("chatKind")).toInt() != 0 || peer == owner || !store->isAccount(peer) || !passesBetweenPeople(msgType))
        return;
    const bool sentByOwner = row.value(k("isSend")).toInt() != 0;
    // A message received is the sender's own: it was sent by the peer.
    if (!sentByOwner && row.value(k("senderAccount")).toString() != peer)
        return;
    QVariantMap copy{{copyKey(), true},
                     {k("owner"), peer},
                     {k("chatId"), owner},
                     {k("chatKind"), 0},
                     {k("msgType"), msgType},
                     {k("isSend"), sentByOwner ? 0 : 1},
                     {k("isRead"), sentByOwner ? 0 : 1},
                     {k("senderAccount"), row.value(k("senderAccount"))},
                     {k("senderName"), row.value(k("senderName"))},
                     {k("time"), row.value(k("time"))},
                     {k("text"), row.value(k("text"))},
                     {k("fileName"), row.value(k("fileName"))},
                     {k("totalSize"), row.value(k("totalSize"))},
                     {k("duration"), row.value(k("duration"))}};
    if (carriesContent(msgType)) {
        // The receiver's copy waits to be taken; the sender's was sent. Stored content is never
        // deleted, so both copies read the same.
        copy.insert(k("state"), sentByOwner ? int(EN_FILE_STATE_WAITING) : int(EN_FILE_STATE_SENT));
        const QVariant blobId = row.value(k("blobId"));
        const qint64 blob = (blobId.isValid() && !blobId.isNull()) ? blobId.toLongLong()
                                                                    : blobOfFile(row.value(k("filePath")).toString(), row.value(k("fileName")).toString());
        if (blob >= 0)
            copy.insert(k("blobId"), blob);
        if (blob >= 0 && !sentByOwner && msgType == EN_IM_MSG_IMAGE) {
            // A sent picture is drawn from its file, never fetched.
            const QString path = sentPictureFile(peer, row.value(k("fileName")).toString(), blob);
            if (!path.isEmpty()) {
                copy.insert(k("filePath"), path);
                copy.insert(k("fetched"), 1);
            }
        } else if (blob < 0 && sentByOwner)
            return;   // nothing the peer could take
    }
    store->arrive(copy, k("XS_LocalImOtherSide::keepMessage"), false);
}

void XS_LocalImOtherSide::keepCall(const QString& owner, const QString& peer, bool outgoing, bool video, bool connected, qint64 start,
                                   qint64 end, bool refusedByPeer)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (peer.isEmpty() || peer == owner || !store->isAccount(peer) || !store->isAccount(owner))
        return;
    // The peer's side: the user's outgoing call came in (or was missed), an incoming one went out.
    const bool missed = outgoing && !connected && !refusedByPeer;
    int type = video ? EN_CALL_HISTORY_OUT_VIDEO : EN_CALL_HISTORY_OUT_VOICE;
    if (outgoing && connected)
        type = video ? EN_CALL_HISTORY_IN_VIDEO : EN_CALL_HISTORY_IN_VOICE;
    else if (outgoing)
        type = video ? EN_CALL_HISTORY_MISSED_VIDEO : EN_CALL_HISTORY_MISSED_VOICE;
    const QString ownerName = store->personName(owner);
    store->world().insert(k("INSERT INTO call_history(owner, number, name, account, startTime, endTime, type) VALUES (:o, :n, :name, :a, :s, :e, :t)"),
                          {{k("o"), peer}, {k("n"), owner}, {k("name"), ownerName}, {k("a"), owner}, {k("s"), start}, {k("e"), end}, {k("t"), type}});
    store->arrive({{copyKey(), true},
                   {k("owner"), peer},
                   {k("chatId"), owner},
                   {k("chatKind"), 0},
                   {k("msgType"), int(EN_IM_MSG_CALL)},
                   {k("isSend"), outgoing ? 0 : 1},
                   {k("isRead"), 1},
                   {k("senderAccount"), outgoing ? owner : peer},
                   {k("senderName"), outgoing ? ownerName : store->personName(peer)},
                   {k("peerNumber"), owner},
                   {k("startTime"), start},
                   {k("endTime"), end},
                   {k("mediaType"), video ? 1 : 0},
                   {k("isOutgoing"), outgoing ? 0 : 1},
                   {k("missed"), missed ? 1 : 0}},
                  k("XS_LocalImOtherSide::keepCall"), false);
}
