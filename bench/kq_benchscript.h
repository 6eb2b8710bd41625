#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

#include <time.h>

// A user's steps run from the event loop, one at a time, as a person's clicks arrive, and the
// longest stop of that loop measured in each phase of the script (opening a window, using it,
// closing it). A timer ticks every millisecond; the gap between two ticks is how long the loop
// answered nothing, and it is put down to the step last taken. A step may open a modal dialog:
// the ticks go on in the dialog's own loop (from a timer of the step's own, as a timer does not
// fire again inside its own timeout) and take the next steps there.
class BenchScript
{
public:
    struct Stop
    {
        double ms = 0;
        // The processor time the main thread spent in it: on a busy machine the stop is longer.
        double cpuMs = 0;
        QString step;
    };

    BenchScript() { setUpTicks(m_timer); }

    // The following steps belong to the phase of that name (its longest stop is reported apart).
    void phase(const QString& name)
    {
        m_steps.append({Step::Phase, name, {}, {}, 0});
    }
    // Something the user does (a click, a key): run from one tick, whatever it opens taking its time.
    void act(const QString& label, std::function<void()> what)
    {
        m_steps.append({Step::Act, label, std::move(what), {}, 0});
    }
    // What the user waits to see before the next step; the script fails after timeoutMs.
    void waitFor(const QString& label, std::function<bool()> shown, int timeoutMs = 300000)
    {
        m_steps.append({Step::Wait, label, {}, std::move(shown), timeoutMs});
    }

    // Runs the steps; false when one waited for did not come (failedStep() names it).
    bool run()
    {
        m_next = 0;
        m_failed.clear();
        m_stops.clear();
        m_phases.clear();
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuMs();
        m_timer.start();
        m_loop.exec();
        m_timer.stop();
        return m_failed.isEmpty();
    }

    // Ends the script as failed (from a step that sees something go wrong).
    void fail(const QString& why) { m_failed = why; }
    QString failedStep() const { return m_failed; }
    // The phases in order, with their longest stops.
    QList<QString> phases() const { return m_phases; }
    Stop longestStop(const QString& phase) const
    {
        const int i = int(m_phases.indexOf(phase));
        return i < 0 ? Stop() : m_stops.at(i);
    }

private:
    struct Step
    {
        enum Kind { Phase, Act, Wait } kind;
        QString label;
        std::function<void()> act;
        std::function<bool()> shown;
        int timeoutMs;
    };

    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void setUpTicks(QTimer& timer)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }

    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const double cpu = threadCpuMs();
        const double gap = double(now - m_last) / 1e6;
        m_last = now;
        if (!m_phases.isEmpty() && gap > m_stops.last().ms)
            m_stops.last() = {gap, cpu - m_lastCpu, m_lastStep};
        m_lastCpu = cpu;
        ++m_depth;
        advance();
        --m_depth;
        // Only the outermost tick ends the script: a modal dialog still open holds the steps after it.
        if (m_depth == 0 && (m_next >= m_steps.size() || !m_failed.isEmpty()))
            m_loop.quit();
    }

    void advance()
    {
        while (m_next < m_steps.size() && m_failed.isEmpty()) {
            const Step& step = m_steps.at(m_next);
            if (step.kind == Step::Phase) {
                m_phases.append(step.label);
                m_stops.append(Stop());
                ++m_next;
                continue;
            }
            if (step.kind == Step::Wait) {
                if (!m_waiting) {
                    m_waiting = true;
                    m_waitStart = m_clock.elapsed();
                }
                if (!step.shown()) {
                    if (m_clock.elapsed() - m_waitStart > step.timeoutMs)
                        m_failed = QStringLiteral("gave up waiting for ") + step.label;
                    return;
                }
                m_waiting = false;
                ++m_next;
                continue;
            }
            // Taken before it runs: a dialog it opens runs the next steps from its own loop.
            ++m_next;
            m_lastStep = step.label;
            const std::function<void()> what = step.act;
            QTimer nested;
            setUpTicks(nested);
            nested.start();
            what();
            return;
        }
    }

    QList<Step> m_steps;
    QList<QString> m_phases;
    QList<Stop> m_stops;
    QString m_lastStep;
    QString m_failed;
    int m_next = 0;
    int m_depth = 0;
    bool m_waiting = false;
    qint64 m_waitStart = 0;
    qint64 m_last = 0;
    double m_lastCpu = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QEventLoop m_loop;
};
