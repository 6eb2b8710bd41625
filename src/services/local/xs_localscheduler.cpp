/*
 * Keeps posted functions in a map ordered by due time and post sequence, and runs them one at a
 * time from a single-shot timer. A post goes into the queue or, while its operation is withheld,
 * into a second map that no timer serves; releasing moves it back. Whatever changes the queue arms
 * the timer again for the new front entry. One mutex guards the maps and settings, while the timer
 * is touched only on the scheduler's own thread.
 */
#include "xs_localscheduler.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

XS_LocalScheduler::XS_LocalScheduler(QObject* parent)
    : QObject(parent)
    , m_timer(this)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &XS_LocalScheduler::deliverNext);
}

XS_LocalScheduler::~XS_LocalScheduler()
{
    clear();
}

void XS_LocalScheduler::post(const QString& op, QObject* context, std::function<void()> fn)
{
    Entry entry;
    entry.op = op;
    entry.context = context;
    entry.hasContext = context != nullptr;
    entry.fn = std::move(fn);
    {
        QMutexLocker lock(&m_mutex);
        // Numbered even when withheld, so that a later release can restore the post order.
        const quint64 seq = ++m_sequence;
        if (m_withheldOps.contains(op)) {
            m_withheld.emplace(seq, std::move(entry));
            return;
        }
        // The delay is read once, here: a later setDelay() does not move entries already queued.
        // Posted at 1000 with delay 50, an entry is keyed 1050 and goes after one posted at 1010
        // with delay 0.
        const qint64 due = m_clock.elapsed() + m_delays.value(op, m_defaultDelay);
        m_queue.emplace(Key(due, seq), std::move(entry));
    }
    // Called after the block has dropped the lock, since requestArm() may take the same
    // non-recursive mutex.
    requestArm();
}

void XS_LocalScheduler::setDelay(const QString& op, int ms)
{
    QMutexLocker lock(&m_mutex);
    if (ms < 0)
        m_delays.remove(op);
    else
        m_delays.insert(op, ms);
}

void XS_LocalScheduler::setDefaultDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_defaultDelay = std::max(0, ms);
}

int XS_LocalScheduler::delay(const QString& op) const
{
    QMutexLocker lock(&m_mutex);
    return m_delays.value(op, m_defaultDelay);
}

void XS_LocalScheduler::withhold(const QString& op)
{
    {
        QMutexLocker lock(&m_mutex);
        m_withheldOps.insert(op);
        for (auto it = m_queue.begin(); it != m_queue.end();) {
            if (it->second.op == op) {
                // Only the sequence survives the move; the old due time is lost, so a release does
                // not wait out a remaining delay.
                m_withheld.emplace(it->first.second, std::move(it->second));
                it = m_queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    requestArm();
}

void XS_LocalScheduler::release(const QString& op)
{
    if (op == QLatin1String("all")) {
        releaseAll();
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_withheldOps.remove(op);
        const qint64 now = m_clock.elapsed();
        for (auto it = m_withheld.begin(); it != m_withheld.end();) {
            if (it->second.op == op) {
                // Released entries share one due time, so the sequence decides: posts 3 and 7
                // released at 500 become (500, 3) and (500, 7).
                m_queue.emplace(Key(now, it->first), std::move(it->second));
                it = m_withheld.erase(it);
            } else {
                ++it;
            }
        }
    }
    requestArm();
}

void XS_LocalScheduler::releaseAll()
{
    {
        QMutexLocker lock(&m_mutex);
        m_withheldOps.clear();
        const qint64 now = m_clock.elapsed();
        for (auto& [seq, entry] : m_withheld)
            m_queue.emplace(Key(now, seq), std::move(entry));
        m_withheld.clear();
    }
    requestArm();
}

bool XS_LocalScheduler::isWithheld(const QString& op) const
{
    QMutexLocker lock(&m_mutex);
    return m_withheldOps.contains(op);
}

int XS_LocalScheduler::pendingCount(const QString& op) const
{
    QMutexLocker lock(&m_mutex);
    if (op.isEmpty())
        return int(m_queue.size() + m_withheld.size());
    int n = 0;
    for (const auto& [key, entry] : m_queue)
        n += entry.op == op ? 1 : 0;
    for (const auto& [seq, entry] : m_withheld)
        n += entry.op == op ? 1 : 0;
    return n;
}

void XS_LocalScheduler::clear()
{
    std::map<Key, Entry> queue;
    std::map<quint64, Entry> withheld;
    {
        QMutexLocker lock(&m_mutex);
        queue.swap(m_queue);
        withheld.swap(m_withheld);
        m_withheldOps.clear();
        m_delays.clear();
        m_defaultDelay = 0;
    }
    // The dropped functions may hold the last reference to service objects: release them unlocked.
    queue.clear();
    withheld.clear();
    requestArm();
}

void XS_LocalScheduler::deliverNext()
{
    Entry entry;
    {
        QMutexLocker lock(&m_mutex);
        if (m_queue.empty())
            return;
        auto first = m_queue.begin();
        // The timer can fire before the front entry is due, as when a wait of 30 hours was cut to
        // 24; then it is armed for the rest.
        if (first->first.first > m_clock.elapsed()) {
            armLocked();
            return;
        }
        entry = std::move(first->second);
        m_queue.erase(first);
        // Armed before the delivery: a receiver that opens a modal loop keeps the rest flowing.
        armLocked();
    }
    // Runs unlocked, so the function may itself post or withhold. A null context counts as a
    // destroyed one only if a context was given at the post.
    if (!entry.hasContext || entry.context)
        entry.fn();
}

void XS_LocalScheduler::arm()
{
    QMutexLocker lock(&m_mutex);
    armLocked();
}

void XS_LocalScheduler::armLocked()
{
    if (m_queue.empty()) {
        m_timer.stop();
        return;
    }
    // Negative when the entry is overdue, which becomes 0: delivery on the next turn of the event
    // loop.
    const qint64 wait = m_queue.begin()->first.first - m_clock.elapsed();
    m_timer.start(int(std::clamp<qint64>(wait, 0, 24 * 3600 * 1000)));
}

void XS_LocalScheduler::requestArm()
{
    // A QTimer may only be started or stopped from its own thread; other threads queue a call to
    // arm() there.
    if (QThread::currentThread() == thread()) {
        QMutexLocker lock(&m_mutex);
        armLocked();
    } else {
        QMetaObject::invokeMethod(this, "arm", Qt::QueuedConnection);
    }
}
