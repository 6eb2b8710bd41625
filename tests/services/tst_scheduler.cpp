// The scheduler of answers: later than the call, in order, delayed, withheld and released, kept
// alive for late delivery, on the GUI thread.
#include "kq_testenv.h"
#include "xs_localscheduler.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

// Checks when and in what order a scheduler runs the callbacks posted to it. A callback is posted
// under an operation name, with an optional context object, and runs later from the event loop;
// delays and withholding are set per operation name. Each test builds its own scheduler, so no
// delay or hold carries over. The callbacks write to local variables by reference, and the QTRY
// macros turn the event loop until those variables show the delivery.
class TestScheduler : public QObject
{
    Q_OBJECT

private slots:
    void neverInsideTheCall()
    {
        XS_LocalScheduler scheduler;
        bool ran = false;
        scheduler.post(QStringLiteral("op"), nullptr, [&] { ran = true; });
        QVERIFY(!ran);
        QCOMPARE(scheduler.pendingCount(), 1);
        QTRY_VERIFY(ran);
        QCOMPARE(scheduler.pendingCount(), 0);
    }

    // With delays 40, 0, 0 the callbacks b and c run first and a follows, giving "bca". With 20,
    // 0, 20 b runs first, then a and c share a delay and keep their posting order, giving "bac".
    void orderFollowsDelayThenPosting_data()
    {
        QTest::addColumn<QList<int>>("delays");   // ms for the operations a, b, c (posted in that order)
        QTest::addColumn<QString>("expected");
        QTest::newRow("equal delays keep the post order") << QList<int>{0, 0, 0} << "abc";
        QTest::newRow("a delayed answer comes after later ones") << QList<int>{40, 0, 0} << "bca";
        QTest::newRow("longest last") << QList<int>{60, 20, 0} << "cba";
        QTest::newRow("same delay, same order") << QList<int>{20, 0, 20} << "bac";
    }

    void orderFollowsDelayThenPosting()
    {
        QFETCH(QList<int>, delays);
        QFETCH(QString, expected);
        XS_LocalScheduler scheduler;
        QString order;
        for (int i = 0; i < 3; ++i) {
            // The operation's name is also the letter its callback appends. It is captured by
            // value because op ends with each pass of the loop, before the callback runs.
            const QString op = QString(QChar('a' + i));
            scheduler.setDelay(op, delays.at(i));
            scheduler.post(op, nullptr, [&order, op] { order += op; });
        }
        QTRY_COMPARE(order, expected);
    }

    void defaultDelayAppliesToOperationsWithoutTheirOwn()
    {
        XS_LocalScheduler scheduler;
        scheduler.setDefaultDelay(30);
        // An explicit 0 is a delay of its own and beats the default of 30, so "quick" overtakes
        // "other" although it was posted second.
        scheduler.setDelay(QStringLiteral("quick"), 0);
        QString order;
        scheduler.post(QStringLiteral("other"), nullptr, [&] { order += QLatin1Char('o'); });
        scheduler.post(QStringLiteral("quick"), nullptr, [&] { order += QLatin1Char('q'); });
        QTRY_COMPARE(order, QStringLiteral("qo"));
        QCOMPARE(scheduler.delay(QStringLiteral("other")), 30);
        // A negative delay removes the operation's own setting, and the default applies again.
        scheduler.setDelay(QStringLiteral("quick"), -1);
        QCOMPARE(scheduler.delay(QStringLiteral("quick")), 30);
    }

    void withheldUntilReleased()
    {
        XS_LocalScheduler scheduler;
        QStringList got;
        auto post = [&](const QString& op, const QString& name) { scheduler.post(op, nullptr, [&got, name] { got << name; }); };
        post(QStringLiteral("held"), QStringLiteral("h1"));   // queued before the withhold: held back too
        scheduler.withhold(QStringLiteral("held"));
        post(QStringLiteral("held"), QStringLiteral("h2"));
        post(QStringLiteral("free"), QStringLiteral("f"));
        // h1 was posted before f with no longer delay, so f arriving alone shows that h1 is being
        // held and is not merely late.
        QTRY_COMPARE(got, QStringList{QStringLiteral("f")});
        QVERIFY(scheduler.isWithheld(QStringLiteral("held")));
        // Withheld answers still count as pending.
        QCOMPARE(scheduler.pendingCount(QStringLiteral("held")), 2);

        scheduler.release(QStringLiteral("held"));
        QTRY_COMPARE(got, (QStringList{QStringLiteral("f"), QStringLiteral("h1"), QStringLiteral("h2")}));
        post(QStringLiteral("held"), QStringLiteral("h3"));   // released: flows again
        QTRY_COMPARE(got.size(), 4);
    }

    void releaseAll_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("releaseAll()") << false;
        QTest::newRow("release(\"all\")") << true;
    }

    void releaseAll()
    {
        QFETCH(bool, byName);
        XS_LocalScheduler scheduler;
        QString got;
        scheduler.withhold(QStringLiteral("x"));
        scheduler.withhold(QStringLiteral("y"));
        // y is posted first although x was withheld first: the expected "yx" shows that release
        // follows the posting order, not the order of the holds.
        scheduler.post(QStringLiteral("y"), nullptr, [&] { got += QLatin1Char('y'); });
        scheduler.post(QStringLiteral("x"), nullptr, [&] { got += QLatin1Char('x'); });
        // The name "all" is special to release(): it frees the held operations just as
        // releaseAll() does, so it cannot stand for a single operation.
        if (byName)
            scheduler.release(QStringLiteral("all"));
        else
            scheduler.releaseAll();
        QTRY_COMPARE(got, QStringLiteral("yx"));
        QVERIFY(!scheduler.isWithheld(QStringLiteral("x")));
    }

    void goneContextDropsTheAnswer()
    {
        XS_LocalScheduler scheduler;
        auto* context = new QObject();
        bool ran = false;
        bool after = false;
        scheduler.post(QStringLiteral("op"), context, [&] { ran = true; });
        // This one has no context and is posted last, so it serves as a marker: once it has run,
        // the first answer has had its turn and was dropped.
        scheduler.post(QStringLiteral("op"), nullptr, [&] { after = true; });
        delete context;
        QTRY_VERIFY(after);
        QVERIFY(!ran);
    }

    void droppedTaskStillGetsItsLateAnswer()
    {
        XS_LocalScheduler scheduler;
        scheduler.withhold(QStringLiteral("search"));
        auto task = QSharedPointer<QObject>::create();
        // A QPointer does not own the object and turns null when it is deleted, so it can show
        // both that the task survives reset() and that it is freed later.
        QPointer<QObject> watch = task.data();
        QObject* const asked = task.data();
        QObject* sender = nullptr;
        // The callback's copy of the shared pointer is what keeps the task alive after the reset
        // below; the scheduler has to destroy the callback after running it for the task to be
        // freed.
        scheduler.post(QStringLiteral("search"), nullptr, [task, &sender] { sender = task.data(); });
        task.reset();   // the caller replaced its task
        QVERIFY(watch);
        scheduler.release(QStringLiteral("search"));
        QTRY_VERIFY(sender);
        QCOMPARE(sender, asked);
        QTRY_VERIFY(!watch);   // freed once delivered
    }

    void postFromAnotherThreadRunsOnTheGuiThread()
    {
        XS_LocalScheduler scheduler;
        QThread* ranOn = nullptr;
        QThread* worker = QThread::create([&] { scheduler.post(QStringLiteral("op"), nullptr, [&] { ranOn = QThread::currentThread(); }); });
        worker->start();
        // wait() blocks this thread without turning its event loop, so the answer cannot run here
        // until the check below, when the worker is already gone.
        worker->wait();
        delete worker;
        QTRY_VERIFY(ranOn);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void modalLoopInReceiverDoesNotStallTheRest()
    {
        XS_LocalScheduler scheduler;
        bool secondRan = false;
        bool secondRanInsideFirst = false;
        scheduler.post(QStringLiteral("op"), nullptr, [&] {
            QEventLoop loop;   // as a modal dialog opened by a receiver
            // Ends the nested loop after two seconds if the second answer never comes, so a
            // stalled scheduler fails the test instead of hanging it.
            QTimer::singleShot(2000, &loop, &QEventLoop::quit);
            QTimer poll;
            connect(&poll, &QTimer::timeout, &loop, [&] {
                if (secondRan)
                    loop.quit();
            });
            poll.start(1);
            loop.exec();
            // Taken before the first callback returns, so it is true only if the second answer ran
            // inside the nested loop.
            secondRanInsideFirst = secondRan;
        });
        scheduler.post(QStringLiteral("op"), nullptr, [&] { secondRan = true; });
        QTRY_VERIFY(secondRan);
        QTRY_VERIFY(secondRanInsideFirst);
    }

    void clearDropsEverything()
    {
        XS_LocalScheduler scheduler;
        bool ran = false;
        scheduler.setDelay(QStringLiteral("op"), 10);
        scheduler.withhold(QStringLiteral("held"));
        scheduler.post(QStringLiteral("op"), nullptr, [&] { ran = true; });
        scheduler.post(QStringLiteral("held"), nullptr, [&] { ran = true; });
        scheduler.clear();
        QCOMPARE(scheduler.pendingCount(), 0);
        QCOMPARE(scheduler.delay(QStringLiteral("op")), 0);
        QVERIFY(!scheduler.isWithheld(QStringLiteral("held")));
        // The wait is longer than the delay of 10 ms set above, so an answer that survived clear()
        // would have time to run and set the flag.
        QTest::qWait(30);
        QVERIFY(!ran);
    }
};

KQ_TEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
