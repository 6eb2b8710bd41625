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

QString KQ_History_RowTime::nowShort()
{
    return KQ_Common_MessageTime::nowShort();
}
