#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

// What one account of the service sends another is kept for both: a one-to-one text, file or
// picture the signed-in user sends is stored for the peer as received (unread, a file waiting to
// be taken), one a colleague sends the user is stored for the colleague as sent; in a multi-party
// chat or a group every member account gets its copy the same way (the sender's as sent), and a
// multi-party chat is held by every member's account. A call between two accounts lands in both
// call logs with its record in both chats. The other accounts are not signed in: their copies are
// only stored, and they find them at their next sign-in. Members joining or leaving a multi-party
// chat change every member's copy.
class XS_LocalImOtherSide
{
public:
    // The owner's stored message of a one-to-one, multi-party or group chat, for the other people
    // of the chat (a member missing the multi-party chat gets it first, with its history); its
    // content goes along (the stored one, else the file it was sent from, as far as the service
    // takes files of its size).
    static void keepMessage(const QString& owner, const QString& msgId);
    // The owner's call with an account ended: the peer's side of it.
    static void keepCall(const QString& owner, const QString& peer, bool outgoing, bool video, bool connected, qint64 start, qint64 end,
                         bool refusedByPeer);
    // The owner's sent file was taken by its peer (the colleague the demo plays while the owner is
    // signed in): the peer's copy, still waiting, becomes received, its content written as a new
    // file into the peer account's own folder (takenFilesFolder), never into the folder the
    // signed-in user receives into, nor over a file.
    static void peerTookFile(const QString& owner, const QString& msgId);
    // The owner took a file its peer sent: the peer's copy, sent, is marked as taken.
    static void ownerTookFile(const QString& owner, const QString& msgId);
    // The owner's one-to-one file transfer ended short of the peer having the file (refused,
    // cancelled, timed out, failed): the peer's copy, while still on its way (sending or sent and
    // not taken, or an offer waiting), takes peerState, as the peer's own client would have been
    // told. A copy that has ended already keeps its state.
    static void keepFileEnd(const QString& owner, const QString& msgId, int peerState);
    // Where the files account took while another account was signed in are kept for it:
    // <data directory>/accountFiles/<account>. "" for an account that is no plain file name.
    static QString takenFilesFolder(const QString& account);
    // Owner made multi-party chat chatId: each member account gets the chat as owner holds it and
    // the notification noticeId of owner's copy.
    static void keepMultiChat(const QString& owner, const QString& chatId, const QString& noticeId);
    // Members joined and left owner's multi-party chat chatId (the owner's copy says so already):
    // the other members' copies follow, each with its membership notification, and one who
    // joined holds the chat from then on; one who left holds it no longer as a member.
    static void keepMembers(const QString& owner, const QString& chatId, const QStringList& joined, const QStringList& left);
    // Multi-party chats other accounts hold with account as a member that account has no copy of
    // (made before copies were kept): its copy with their messages so far, read. Called at sign-in.
    static void adoptMultiChats(const QString& account);
    // The key of a copy's values: a copy is never copied again.
    static QString copyKey();

private:
    // The peer's copy of the owner's one-to-one file message row (the same file at the same time,
    // sent the other way), newest first, in one of states; empty when there is none.
    static QVariantMap peerFileCopy(const QString& owner, const QVariantMap& row, const QList<int>& states);
    static QStringList othersOf(const QString& owner, int chatKind, const QString& chatId);
    // to's copy of from's multi-party chat chatId with its members; true when stored (or there).
    static bool mirrorMultiChat(const QString& from, const QString& to, const QString& chatId);
    // mirrorMultiChat, then the messages of from's copy before seq beforeSeq (all when < 0), read.
    static bool adoptMultiChat(const QString& from, const QString& to, const QString& chatId, qint64 beforeSeq);
    // Copies of owner's message msgId for people; history ones are stored read, without signals.
    static void copyTo(const QString& owner, const QString& msgId, const QStringList& people, bool history);
};
