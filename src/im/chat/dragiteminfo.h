#pragma once

#include <QString>

// The record of one entry of the chat container's tab list, copied by value.
struct dragItemInfo
{
    int pageIndex = 0;      // the chat window's page in the container; renumbered on removals
    QString serviceNum;     // the peer's account (one-to-one) or the chat id (multi-party)
    QString peerNumber;     // the number of a one-to-one chat without an account
    QString displayName;    // fallback name: account, number, "临时群组" or the group's name
    QString avatarPath;     // set by the container, read by nobody
    int chatKind = 0;       // 0 one-to-one, 1 multi-party, 2 fixed group
};
