#pragma once

#include <QString>

// What one account of the service sends another is kept for both: a one-to-one text, file or
// picture the signed-in user sends is stored for the peer as received (unread, a file waiting to
// be taken), one a colleague sends the user is stored for the colleague as sent, and a call
// between two accounts lands in both call logs with its record in both chats. The other account is not signed in: its
// copies are only stored, and it finds them at its next sign-in.
class XS_LocalImOtherSide
{
public:
    // The owner's stored one-to-one message; its content goes along (the stored one, else the file
    // it was sent from, as far as the service takes files of its size).
    static void keepMessage(const QString& owner, const QString& msgId);
    // The owner's call with an account ended: the peer's side of it.
    static void keepCall(const QString& owner, const QString& peer, bool outgoing, bool video, bool connected, qint64 start, qint64 end,
                         bool refusedByPeer);
    // The owner's sent file was taken by its peer (the peer's client, or the colleague the demo
    // plays): the peer's copy, still waiting, becomes received, its content written as a new file
    // into the folder for received files (never over a file there).
    static void peerTookFile(const QString& owner, const QString& msgId);
    // The owner took a file its peer sent: the peer's copy, sent, is marked as taken.
    static void ownerTookFile(const QString& owner, const QString& msgId);
    // The key of a copy's values: a copy is never copied again.
    static QString copyKey();
};
