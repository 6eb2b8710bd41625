// Last input where the system cannot tell (offscreen): the application's own input moves the
// tick; a replacement takes over the free functions.

#include "kq_platform_applastinput.h"
#include "kq_platform_lastinput.h"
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
