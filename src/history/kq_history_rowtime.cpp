#include "kq_history_rowtime.h"

#include "kq_common_messagetime.h"

// The history rows show times as the chat's message rows do: one rule for both.

QString KQ_History_RowTime::fullTime(const QString& stored)
{
    return KQ_Common_MessageTime::fullTime(stored);
}

QString KQ_History_RowTime::shortTime(const QString& stored)
{
    return KQ_Common_MessageTime::shortTime(stored);
}

void KQ_History_RowTime::show(QLabel* label, const QString& stored, const QString& before, KQ_Common_MessageTime::Unreadable unreadable)
{
    KQ_Common_MessageTime::show(label, stored, before, unreadable);
}
