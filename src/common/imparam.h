#pragma once

#include "zelq.h"

#include <QSharedPointer>
#include <QString>

// Kind of chat asked for. Not the IM service's message kinds, where 1 is a fixed group and 2 a
// multi-party chat.
enum EnChatKind {
    EN_CHAT_KIND_SINGLE = 0,   // one-to-one
    EN_CHAT_KIND_MULTI = 1,    // multi-party chat
    EN_CHAT_KIND_GROUP = 2,    // fixed group chat
};

// What the chat window shows.
enum EnWindowMode {
    EN_WINDOW_MODE_CALL = 0,   // call only
    EN_WINDOW_MODE_IM = 1,     // chat with an account
    EN_WINDOW_MODE_SMS = 2,    // SMS to a number
};

// Call asked for.
enum EnMediaMode {
    EN_MEDIA_MODE_NONE = 0,
    EN_MEDIA_MODE_AUDIO = 1,
    EN_MEDIA_MODE_VIDEO = 2,
};

// Where a call comes from.
enum EnCallOrigin {
    EN_CALL_ORIGIN_NONE = 0,
    EN_CALL_ORIGIN_OUTGOING = 1,   // placed by this client
    EN_CALL_ORIGIN_INCOMING = 2,   // answered (or escalated) by this client
};

// The one record that asks the client to open, raise or drive a chat window. A producer makes
// one, wraps it at once in a QSharedPointer<IMParam>, assigns the fields it needs and hands it
// to the IM controller (signal sigShowIM(QSharedPointer<IMParam>), connected by string: keep that
// spelling). The chat window gets a plain pointer that is valid only during slotChangeParam and
// copies what it keeps. Delivery is always synchronous: the shared pointer is not registered for
// queued connections.
struct IMParam
{
    int chatKind = EN_CHAT_KIND_SINGLE;       // EnChatKind
    int windowMode = EN_WINDOW_MODE_IM;       // EnWindowMode
    int mediaRequest = EN_MEDIA_MODE_NONE;    // EnMediaMode
    int callOrigin = EN_CALL_ORIGIN_NONE;     // EnCallOrigin; the IM controller sets it from mediaRequest
    QString id;                               // account (one-to-one) or chat id (multi-party, group)
    QString number;                           // dialled or peer number
    QString displayNumber;                    // the number shown for the peer
    ZELQ_ULONG callId = ZELQ_INVALID_ID;      // established call; 0xFFFFFFFF = none
    bool openSendFile = false;                // open the window's send-file dialog
    bool attachCall = false;                  // attach the established call instead of starting one
    bool showStrangerTip = false;             // the peer is a stranger: the window shows the tip
    bool fromDialPad = false;                 // asked on the main window's dial pad
};
