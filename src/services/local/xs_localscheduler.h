#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>

// Delivers every answer and event of the local services on a later turn of the GUI event loop,
// never inside the operation that caused it.
//
// Each post names its operation ("XS_ContactEabSearch::start", "XS_LocalControl::incomingCall",
// ...). Per operation an answer can be delayed (default 0 ms) or withheld until released.
// Answers become due in the order (due time, post order): answers of equal delay keep the order
// in which they were posted. One answer is delivered per event loop turn, so a modal loop opened
// by a receiver does not stall the rest.
//
// The function runs only while its context object lives (the service that posted it). To reach
// an object the caller may have dropped (a replaced search task still answers), capture its
// shared pointer in the function: it stays alive until delivery.
class XS_LocalScheduler : public QObject
{
    Q_OBJECT
public:
    explicit XS_LocalScheduler(QObject* parent = nullptr);
    ~XS_LocalScheduler() override;

    // Safe from any thread; fn always runs on the scheduler's (GUI) thread.
    void post(const QString& op, QObject* context, std::function<void()> fn);

    void setDelay(const QString& op, int ms);     // ms < 0 removes the operation's own delay
    void setDefaultDelay(int ms);                 // for operations without their own delay
    int delay(const QString& op) const;

    // Holds back answers of op (also those already queued) until released.
    void withhold(const QString& op);
    // Lets the withheld answers of op go, in their post order; "all" = releaseAll().
    void release(const QString& op);
    void releaseAll();
    bool isWithheld(const QString& op) const;

    // Queued plus withheld answers; of one operation, or of all when op is empty.
    int pendingCount(const QString& op = QString()) const;
    // Drops every pending answer and every delay and withhold setting.
    void clear();

private slots:
    void deliverNext();
    void arm();

private:
    struct Entry
    {
        QString op;
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> fn;
    };
    using Key = std::pair<qint64, quint64>;   // due (ms on m_clock), post sequence

    void armLocked();
    void requestArm();

    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QTimer m_timer;
    quint64 m_sequence = 0;
    std::map<Key, Entry> m_queue;
    std::map<quint64, Entry> m_withheld;         // by post sequence
    QSet<QString> m_withheldOps;
    QHash<QString, int> m_delays;
    int m_defaultDelay = 0;
};
