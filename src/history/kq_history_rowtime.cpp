#include "kq_history_rowtime.h"

#include <QDateTime>

namespace {

const QString fullFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString shortFormat = QStringLiteral("hh:mm:ss");

QDateTime localTime(const QString& stored)
{
    QDateTime utc = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    if (!utc.isValid())
        return QDateTime();
    utc.setTimeSpec(Qt::UTC);
    return utc.toLocalTime();
}

} // namespace

QString KQ_History_RowTime::fullTime(const QString& stored)
{
    const QDateTime local = localTime(stored);
    return local.isValid() ? local.toString(fullFormat) : QDateTime::currentDateTime().toString(fullFormat);
}

QString KQ_History_RowTime::shortTime(const QString& stored)
{
    const QDateTime local = localTime(stored);
    if (!local.isValid())
        return QString();
    return local.toString(local.date() < QDate::currentDate() ? fullFormat : shortFormat);
}

QString KQ_History_RowTime::nowShort()
{
    return QDateTime::currentDateTime().toString(shortFormat);
}
