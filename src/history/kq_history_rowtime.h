#pragma once

#include "kq_common_messagetime.h"

#include <QString>

class QLabel;

// The times that the history rows show. Stored times are UTC ("yyyy-MM-ddThh:mm:ssZ") and are
// shown in local time.
struct KQ_History_RowTime
{
    // "yyyy-MM-dd hh:mm:ss"; the current time when the stored time cannot be read.
    static QString fullTime(const QString& stored);
    // Today's (or a later day's) time as "hh:mm:ss", an earlier day's in full; empty when the
    // stored time cannot be read.
    static QString shortTime(const QString& stored);
    // before and shortTime on the label, drawn anew as the day changes (KQ_Common_MessageTime::show).
    static void show(QLabel* label, const QString& stored, const QString& before = QString(),
                     KQ_Common_MessageTime::Unreadable unreadable = KQ_Common_MessageTime::Unreadable::FillTime);
};
