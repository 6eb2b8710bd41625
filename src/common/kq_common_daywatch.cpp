#include "kq_common_daywatch.h"

#include "kq_common_clock.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<KQ_Common_DayWatch> g_watch;

// What follows the day for an owner: a child of the owner, so that it goes with it.
const QString kFollower = QStringLiteral("kq_common_dayfollower");

} // namespace

KQ_Common_DayWatch* KQ_Common_DayWatch::instance()
{
    if (!g_watch)
        g_watch = new KQ_Common_DayWatch([] { return KQ_Common_Clock::now(); }, 60000, QCoreApplication::instance());
    return g_watch;
}

void KQ_Common_DayWatch::follow(QObject* owner, std::function<void()> redraw)
{
    if (!owner || !redraw)
        return;
    delete owner->findChild<QObject*>(kFollower, Qt::FindDirectChildrenOnly);
    auto* follower = new QObject(owner);
    follower->setObjectName(kFollower);
    connect(instance(), &KQ_Common_DayWatch::dayChanged, follower, [redraw = std::move(redraw)] { redraw(); });
}

void KQ_Common_DayWatch::clockSet()
{
    if (g_watch)
        g_watch->look();
}

KQ_Common_DayWatch::KQ_Common_DayWatch(Clock clock, int checkMs, QObject* parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_day(m_clock().date())
{
    m_midnight.setSingleShot(true);
    // A coarse timer may come a little early; the look arms it again for what is left.
    m_midnight.setTimerType(Qt::PreciseTimer);
    connect(&m_midnight, &QTimer::timeout, this, &KQ_Common_DayWatch::look);
    m_check.setInterval(checkMs);
    connect(&m_check, &QTimer::timeout, this, &KQ_Common_DayWatch::look);
    m_check.start();
    look();
}

KQ_Common_DayWatch::~KQ_Common_DayWatch() = default;

void KQ_Common_DayWatch::look()
{
    const QDateTime now = m_clock();
    if (now.date() != m_day) {
        m_day = now.date();
        emit dayChanged(m_day);
    }
    // The next midnight of the local day, summer time included (a day of 23 or 25 hours).
    const QDateTime next = now.date().addDays(1).startOfDay();
    m_midnight.start(int(qBound<qint64>(1, now.msecsTo(next) + 1, 24 * 3600 * 1000LL + 3600 * 1000LL)));
}
