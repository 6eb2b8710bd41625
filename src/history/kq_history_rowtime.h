#pragma once

#include <QString>

// The times that the history rows show. Stored times are UTC ("yyyy-MM-ddThh:mm:ssZ") and are
// shown in local time.
struct KQ_History_RowTime
{
    // "yyyy-MM-dd hh:mm:ss"; the current time when the stored time cannot be read.
    static QString fullTime(const QString& stored);
    // Today's (or a later day's) time as "hh:mm:ss", an earlier day's in full; empty when the
    // stored time cannot be read.
    static QString shortTime(const QString& stored);
    // The current time as "hh:mm:ss".
    static QString nowShort();
};
