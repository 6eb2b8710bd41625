#pragma once

// How a call recorded in a chat went: the message state (stCommonInfo.msgState) of a call message.
// Records written before this was kept read 0, a connected call.
enum EnImCallResult
{
    EN_IM_CALL_CONNECTED = 0,
    EN_IM_CALL_MISSED = 1,      // came in and was not answered (also refused unseen while busy)
    EN_IM_CALL_REFUSED = 2,     // came in and the user refused it
    EN_IM_CALL_UNANSWERED = 3,  // placed; the other side never answered (busy, refused, unreachable)
    EN_IM_CALL_CANCELLED = 4,   // placed; the user hung up before it was answered
};
