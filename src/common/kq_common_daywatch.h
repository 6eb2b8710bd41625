#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// Tells when the local day changes while the client runs, so that the lists that name days
// (今天, 昨天, a time of today, a date of an earlier day) draw them anew: at local midnight, by a
// timer armed to the next midnight and armed again each time, and after a jump of the clock or
// a suspend, which the timer does not see (it counts the machine's running time), by a look at
// the day every minute and whenever the clock is set. GUI thread only.
class KQ_Common_DayWatch : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // The client's watch, on KQ_Common_Clock; made on first use, it lives as long as the
    // application.
    static KQ_Common_DayWatch* instance();
    // Calls redraw each time the day changes, for as long as owner lives; a later call for the
    // same owner replaces the earlier redraw (a row filled again draws its time anew, once).
    static void follow(QObject* owner, std::function<void()> redraw);
    // The clock was set: the client's watch, if made, looks at the day at once.
    static void clockSet();

    // A watch on another clock, looking at the day every checkMs as well.
    explicit KQ_Common_DayWatch(Clock clock, int checkMs = 60000, QObject* parent = nullptr);
    ~KQ_Common_DayWatch() override;

    QDate day() const { return m_day; }

signals:
    // The local day is another than when last told (or than at the start): it is day now.
    void dayChanged(QDate day);

private:
    // Compares the clock's day with the last one told, tells a change, and arms the timer to the
    // next midnight by the clock.
    void look();

    Clock m_clock;
    QDate m_day;
    QTimer m_midnight;
    QTimer m_check;
};
