/*
 * Turns stored UTC texts into local times for display. All forms go through localTime(), whose
 * invalid result marks an unreadable text; shortTime() passes that on as an empty string, while
 * shownTime() and fullTime() put the current time in its place. show() fills a label and registers
 * the same drawing step to run again when the day changes.
 */
#include "kq_common_messagetime.h"

#include "kq_common_clock.h"
#include "kq_common_daywatch.h"

#include <QLabel>
#include <QTimeZone>

namespace {

const QString fullFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString shortFormat = QStringLiteral("hh:mm:ss");

} // namespace

QDateTime KQ_Common_MessageTime::localTime(const QString& stored)
{
    QString text = stored.trimmed();
    if (text.endsWith(QLatin1Char('T')))
        text.back() = QLatin1Char('Z');
    QDateTime utc = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    if (!utc.isValid())
        return QDateTime();
    // The parsed value counts as local time so far. This keeps its digits and changes only their
    // meaning: 10:00 stays 10:00 but in UTC, and toLocalTime() then does the real conversion.
    utc.setTimeZone(QTimeZone::utc());
    return utc.toLocalTime();
}

QString KQ_Common_MessageTime::shortTime(const QString& stored, const QDate& today)
{
    const QDateTime local = localTime(stored);
    if (!local.isValid())
        return QString();
    return local.toString(local.date() < today ? fullFormat : shortFormat);
}

QString KQ_Common_MessageTime::shortTime(const QString& stored)
{
    return shortTime(stored, KQ_Common_Clock::today());
}

QString KQ_Common_MessageTime::shownTime(const QString& stored)
{
    const QString shown = shortTime(stored);
    return shown.isEmpty() ? nowShort() : shown;
}

QString KQ_Common_MessageTime::fullTime(const QString& stored)
{
    const QDateTime local = localTime(stored);
    return (local.isValid() ? local : KQ_Common_Clock::now()).toString(fullFormat);
}

QString KQ_Common_MessageTime::nowShort()
{
    return KQ_Common_Clock::now().toString(shortFormat);
}

void KQ_Common_MessageTime::show(QLabel* label, const QString& stored, const QString& before, Unreadable unreadable)
{
    if (!label)
        return;
    // Taken once: a row drawn again at midnight keeps the time it was filled at.
    const QString standIn = unreadable == Unreadable::FillTime ? nowShort() : QString();
    // Captures copies because it runs again after show() has returned; shortTime() then compares
    // with the new day.
    const auto draw = [label, stored, before, standIn] {
        const QString time = shortTime(stored);
        label->setText(before + (time.isEmpty() ? standIn : time));
    };
    draw();
    KQ_Common_DayWatch::follow(label, draw);
}
