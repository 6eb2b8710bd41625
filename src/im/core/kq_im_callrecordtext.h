#pragma once

#include <QCoreApplication>
#include <QString>

// What a call record says of its call, the same in a chat and in the history: how long a
// connected call lasted, or how one that never connected ended, and the icon beside it.
class KQ_IM_CallRecordText
{
    Q_DECLARE_TR_FUNCTIONS(KQ_IM_CallRecordText)

public:
    // "hh:mm:ss", each part at least two digits; hours of 100 and more in full.
    static QString duration(uint seconds);
    // The length for a connected call, else 未接来电, 已拒接, 对方未接听 or 已取消.
    static QString outcome(int result, uint seconds);
    // The call's direction, or the missed icon (voice or video) for a missed call.
    static QString iconPath(bool outgoing, bool video, int result);
};
