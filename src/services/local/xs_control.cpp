/*
 * Holds the switches, chosen answers and operation log through which tests and the demo steer the
 * local service. A hook stores its setting under m_mutex, and a service later queries or takes it
 * when it works out an answer; one-shot settings are used up by that. Delays, withheld answers,
 * the clock and the world file are not stored here but passed on to XS_LocalBackend and its
 * scheduler.
 */
#include "xs_control.h"

#include "xs_localapplicationthread.h"
#include "xs_localbackend.h"

#include <QMutexLocker>
#include <QThread>

XS_LocalControl* XS_LocalControl::instance()
{
    static XS_LocalControl* control = onApplicationThread(new XS_LocalControl());
    return control;
}

XS_LocalControl::XS_LocalControl() = default;

QString XS_LocalControl::LogEntry::toString() const
{
    QStringList parts;
    for (const QVariant& v : args) {
        // A value that converts to neither text nor a list is shown as its type name in angle
        // brackets, as with the figures that qos records.
        if (v.canConvert<QString>())
            parts.append(v.toString());
        else if (v.canConvert<QStringList>())
            parts.append(QLatin1Char('[') + v.toStringList().join(QStringLiteral(", ")) + QLatin1Char(']'));
        else
            parts.append(QLatin1Char('<') + QString::fromLatin1(v.typeName()) + QLatin1Char('>'));
    }
    return op + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void XS_LocalControl::reset()
{
    {
        QMutexLocker lock(&m_mutex);
        m_log.clear();
        m_initialFails.clear();
        m_nullServices.clear();
        m_nullGetters.clear();
        m_results.clear();
        m_nextResults.clear();
        m_widgetContainer.reset();
    }
    // The backend is called after the inner block has released m_mutex, so the lock is not held
    // while foreign code runs.
    XS_LocalBackend::instance()->scheduler().clear();
    XS_LocalBackend::instance()->setClock(QDateTime());
}

void XS_LocalControl::setInitialFails(Service service, int code)
{
    QMutexLocker lock(&m_mutex);
    // Zero means no failure, which is also what takeInitialFail returns for a missing entry, so it
    // is never stored.
    if (code == 0)
        m_initialFails.remove(service);
    else
        m_initialFails.insert(service, code);
}

int XS_LocalControl::takeInitialFail(Service service)
{
    QMutexLocker lock(&m_mutex);
    // QHash::take removes the entry and gives 0 when there is none: after setInitialFails with 5,
    // the first call returns 5 and the second 0.
    return m_initialFails.take(service);
}

void XS_LocalControl::setServiceNull(Service service, bool on)
{
    QMutexLocker lock(&m_mutex);
    if (on)
        m_nullServices.insert(service);
    else
        m_nullServices.remove(service);
}

bool XS_LocalControl::isServiceNull(Service service) const
{
    QMutexLocker lock(&m_mutex);
    return m_nullServices.contains(service);
}

void XS_LocalControl::setGetterNull(const QString& op, bool on)
{
    QMutexLocker lock(&m_mutex);
    if (on)
        m_nullGetters.insert(op);
    else
        m_nullGetters.remove(op);
}

bool XS_LocalControl::isGetterNull(const QString& op) const
{
    QMutexLocker lock(&m_mutex);
    return m_nullGetters.contains(op);
}

void XS_LocalControl::setResult(const QString& op, int result, int error)
{
    QMutexLocker lock(&m_mutex);
    // Replaces an earlier standing result but leaves queued one-shots alone.
    m_results.insert(op, Result{result, error});
}

void XS_LocalControl::setNextResult(const QString& op, int result, int error)
{
    QMutexLocker lock(&m_mutex);
    m_nextResults[op].enqueue(Result{result, error});
}

void XS_LocalControl::clearResult(const QString& op)
{
    QMutexLocker lock(&m_mutex);
    m_results.remove(op);
    m_nextResults.remove(op);
}

std::optional<XS_LocalControl::Result> XS_LocalControl::takeResult(const QString& op)
{
    // Finding and dequeuing happen under one lock, so two threads cannot take the same one-shot.
    QMutexLocker lock(&m_mutex);
    auto next = m_nextResults.find(op);
    if (next != m_nextResults.end() && !next->isEmpty()) {
        const Result r = next->dequeue();
        // An emptied queue is dropped from the hash; r is a copy, so it outlives the erase that
        // invalidates next.
        if (next->isEmpty())
            m_nextResults.erase(next);
        return r;
    }
    // A standing result is read, not removed. With 1 standing and 5 and 6 queued, successive calls
    // give 5, 6, 1, 1.
    const auto standing = m_results.constFind(op);
    if (standing != m_results.constEnd())
        return *standing;
    return std::nullopt;
}

int XS_LocalControl::resultOr(const QString& op, int dflt, int* error)
{
    // This uses up a queued one-shot, so call it once per answer and keep the value.
    const std::optional<Result> r = takeResult(op);
    if (error)
        *error = r ? r->error : 0;
    return r ? r->result : dflt;
}

void XS_LocalControl::setDelay(const QString& op, int ms)
{
    XS_LocalBackend::instance()->scheduler().setDelay(op, ms);
}

void XS_LocalControl::withhold(const QString& op)
{
    XS_LocalBackend::instance()->scheduler().withhold(op);
}

void XS_LocalControl::release(const QString& op)
{
    XS_LocalBackend::instance()->scheduler().release(op);
}

void XS_LocalControl::releaseAll()
{
    XS_LocalBackend::instance()->scheduler().releaseAll();
}

int XS_LocalControl::pending(const QString& op) const
{
    return XS_LocalBackend::instance()->scheduler().pendingCount(op);
}

void XS_LocalControl::record(const QString& op, const QVariantList& args)
{
    // A long demo run never takes the log: keep only the newest entries. The oldest quarter goes
    // at once, so that a full log does not shift every entry on each call.
    static constexpr int MaxEntries = 20000;
    QMutexLocker lock(&m_mutex);
    // At 20000 entries this removes 20000 - 15000 + 1 = 5001, and the append below brings the log
    // to 15000. The next trim is therefore 5000 further entries away.
    if (m_log.size() >= MaxEntries)
        m_log.remove(0, m_log.size() - MaxEntries * 3 / 4 + 1);
    m_log.append(LogEntry{op, args});
}

QList<XS_LocalControl::LogEntry> XS_LocalControl::takeLog()
{
    QMutexLocker lock(&m_mutex);
    QList<LogEntry> log;
    // The swap takes and empties the log in one step under the lock, so a concurrent record lands
    // either in this list or in the next one.
    log.swap(m_log);
    return log;
}

void XS_LocalControl::setClock(const QDateTime& time)
{
    XS_LocalBackend::instance()->setClock(time);
}

void XS_LocalControl::setWorldFile(const QString& path)
{
    XS_LocalBackend::instance()->setWorldFile(path);
}

void XS_LocalControl::setMeetingWidgetContainer(const XSW_MeetingWidgetContainerSP& container)
{
    QMutexLocker lock(&m_mutex);
    m_widgetContainer = container;
}

XSW_MeetingWidgetContainerSP XS_LocalControl::meetingWidgetContainer() const
{
    QMutexLocker lock(&m_mutex);
    return m_widgetContainer;
}
