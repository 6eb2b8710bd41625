// Work start-up leaves until the first window is painted: kept in order while held, dropped with
// its context, run once a window has painted (or after the fallback time), at once without a hold.

#include <QTest>
#include <QWidget>

#include <memory>

#include "kq_common_startupwork.h"
#include "kq_testenv.h"

class TestStartupWork : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { KQ_Common_StartupWork::release(); }

    void runsAtOnceWithoutHold()
    {
        QStringList done;
        KQ_Common_StartupWork::later(this, [&] { done << "a"; });
        QCOMPARE(done, QStringList{"a"});
    }

    void keptUntilFirstWindowPaintsThenRunInOrder()
    {
        QStringList done;
        KQ_Common_StartupWork::hold();
        auto gone = std::make_unique<QObject>();
        KQ_Common_StartupWork::later(this, [&] { done << "first"; });
        KQ_Common_StartupWork::later(gone.get(), [&] { done << "context gone"; });
        KQ_Common_StartupWork::later(nullptr, [&] {
            done << "no context";
            // Work kept by kept work, once released, runs at once.
            KQ_Common_StartupWork::later(this, [&] { done << "nested"; });
        });
        gone.reset();
        KQ_Common_StartupWork::releaseAfterFirstPaint(60000);
        QTest::qWait(20);
        QVERIFY(done.isEmpty());
        QVERIFY(KQ_Common_StartupWork::isHeld());

        QWidget window;
        window.resize(100, 80);
        bool paintedFirst = false;
        KQ_Common_StartupWork::later(this, [&] { paintedFirst = window.isVisible(); });
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, 5000));
        QCOMPARE(done, (QStringList{"first", "no context", "nested"}));
        QVERIFY(paintedFirst);
        QVERIFY(!KQ_Common_StartupWork::isHeld());
    }

    void fallbackWithoutAnyPaint()
    {
        bool ran = false;
        KQ_Common_StartupWork::hold();
        KQ_Common_StartupWork::later(this, [&] { ran = true; });
        KQ_Common_StartupWork::releaseAfterFirstPaint(30);
        QVERIFY(!ran);
        QVERIFY(QTest::qWaitFor([&] { return ran; }, 5000));
    }
};

KQ_TEST_MAIN(TestStartupWork)
#include "tst_kq_common_startupwork.moc"
