// Last input where the system cannot tell (offscreen): the application's own input moves the
// tick; a replacement takes over the free functions. The X server's readings settle into a tick
// that moves only with input.

#include "kq_platform_applastinput.h"
#include "kq_platform_lastinput.h"
#include "kq_platform_xsslastinput.h"
#include "kq_testenv.h"

#include <QLineEdit>

class FixedInput : public KQ_Platform_LastInput
{
public:
    int lastInputTick() override { return -1; }
    quint32 tickCount() override { return 0xFFFFFFF0u; }
};

class TestLastInput : public QObject
{
    Q_OBJECT

private slots:
    void applicationInputMovesTheTick_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("key") << "key";
        QTest::newRow("mouse press") << "mouse";
        QTest::newRow("mouse move") << "move";
    }

    void applicationInputMovesTheTick()
    {
        QFETCH(QString, input);
        KQ_Platform_AppLastInput source;
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const quint32 created = quint32(source.lastInputTick());
        QTest::qWait(20);
        const quint32 before = source.tickCount();
        QCOMPARE(quint32(source.lastInputTick()), created);
        if (input == QLatin1String("key"))
            QTest::keyClick(&edit, Qt::Key_A);
        else if (input == QLatin1String("mouse"))
            QTest::mouseClick(&edit, Qt::LeftButton);
        else
            QTest::mouseMove(&edit, QPoint(5, 5));
        const quint32 after = source.tickCount();
        const quint32 tick = quint32(source.lastInputTick());
        QVERIFY2(tick - before <= after - before, qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(tick).arg(before).arg(after)));
    }

    // Readings of the server's idle time at local ticks, one after another, and the tick of the
    // last input each gives: the clocks' wobble keeps the tick, input moves it.
    void serverIdleTimeSettles_data()
    {
        QTest::addColumn<QList<quint32>>("readings");   // now, idle, now, idle ...
        QTest::addColumn<QList<quint32>>("ticks");
        QTest::newRow("no input, the clocks wobble")
            << QList<quint32>{10000, 5000, 11000, 6001, 12000, 6998, 13000, 7999, 14000, 9001}
            << QList<quint32>{5000, 5000, 5000, 5000, 5000};
        QTest::newRow("input: the idle time went down")
            << QList<quint32>{10000, 5000, 11000, 200, 12000, 1199}
            << QList<quint32>{5000, 10800, 10800};
        QTest::newRow("input between two readings far apart")
            << QList<quint32>{10000, 200, 40000, 25000, 41000, 26000}
            << QList<quint32>{9800, 15000, 15000};
        QTest::newRow("a small move is within the wobble")
            << QList<quint32>{10000, 200, 11000, 1200, 12000, 1300}
            << QList<quint32>{9800, 9800, 9800};
        QTest::newRow("across the wrap of the tick")
            << QList<quint32>{0xFFFFFF00u, 100, 0x00000100u, 612, 0x00000500u, 10, 0x00002000u, 5000}
            << QList<quint32>{0xFFFFFE9Cu, 0xFFFFFE9Cu, 0x000004F6u, 0x00000C78u};
    }

    void serverIdleTimeSettles()
    {
        QFETCH(QList<quint32>, readings);
        QFETCH(QList<quint32>, ticks);
        KQ_Platform_XssLastInput source;
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(source.settle(readings.at(2 * i), readings.at(2 * i + 1)), ticks.at(i));
    }

    void replacementServesTheFreeFunctions()
    {
        FixedInput fixed;
        KQ_Platform_LastInput::setInstance(&fixed);
        QCOMPARE(getLastInputTick(), -1);
        QCOMPARE(getTickCount(), 0xFFFFFFF0u);
        KQ_Platform_LastInput::setInstance(nullptr);
        QVERIFY(KQ_Platform_LastInput::instance() != &fixed);
    }
};

KQ_TEST_MAIN(TestLastInput)

#include "tst_kq_platform_lastinput.moc"
