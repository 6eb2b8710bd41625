// Styled scroll bar: the range signal that keeps views at the bottom, sheets, types and fading.

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTest>

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_testenv.h"

// Drives the bar without waiting for a timer or a real mouse: ranges and values are set by hand,
// enter and leave events are sent, and the fade slots are invoked by name.
class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void rangeChangeOnlyAtTheOldMaximum()
    {
        KQ_Common_ScrollBar bar(0, Qt::Vertical);
        QSignalSpy spy(&bar, &KQ_Common_ScrollBar::sigRangeChange);
        // A new bar stands at 0, its last maximum.
        bar.setRange(0, 100);
        QCOMPARE(spy.size(), 1);

        // Scrolled up: content grows, no signal.
        bar.setValue(40);
        bar.setRange(0, 150);
        QCOMPARE(spy.size(), 1);

        // At the maximum: once per range change.
        bar.setValue(150);
        bar.setRange(0, 200);
        QCOMPARE(spy.size(), 2);
        // The bar only reports the growth; its value stays at 150, and moving to the new end is
        // left to the receiver. So the next change, to 260, finds 150 below the maximum 200 and
        // emits nothing.
        QCOMPARE(bar.value(), 150);
        bar.setRange(0, 260);
        QCOMPARE(spy.size(), 2);

        // The value alone never emits.
        bar.setValue(260);
        bar.setValue(0);
        bar.setValue(260);
        QCOMPARE(spy.size(), 2);
        // setMaximum() changes the range too: the value 260 equals the old maximum, which gives
        // the third signal.
        bar.setMaximum(300);
        QCOMPARE(spy.size(), 3);
    }

    void typeAndSheets()
    {
        KQ_Common_ScrollBar normal(0, Qt::Horizontal);
        QCOMPARE(normal.orientation(), Qt::Horizontal);
        QCOMPARE(normal.property("Type").toInt(), 0);
        QVERIFY(normal.isEnabled());
        const QString normalSheet = readTextFile(QStringLiteral(":/qss/qscrollbar.qss"));
        const QString hoverSheet = readTextFile(QStringLiteral(":/qss/qscrollbar_hover.qss"));
        // The two sheets must differ, or the enter and leave checks below could not tell a switch
        // from no change.
        QVERIFY(!normalSheet.isEmpty() && normalSheet != hoverSheet);
        QCOMPARE(normal.styleSheet(), normalSheet);

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&normal, &enter);
        QCOMPARE(normal.styleSheet(), hoverSheet);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&normal, &leave);
        QCOMPARE(normal.styleSheet(), normalSheet);

        KQ_Common_ScrollBar disabled(1, Qt::Vertical);
        QVERIFY(!disabled.isEnabled());
        QCOMPARE(disabled.property("Type").toInt(), 1);
    }

    void fadeSteps()
    {
        KQ_Common_ScrollBar bar(0, Qt::Vertical);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(bar.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 1.0);
        QList<qreal> seen;
        for (int i = 0; i < 6; ++i) {
            QVERIFY(QMetaObject::invokeMethod(&bar, "slotTimerOut"));
            seen << effect->opacity();
        }
        // Each call takes 0.2 off until 0.2 is reached, then the opacity holds. Repeated
        // floating-point subtraction is not exact, hence the tolerance.
        const QList<qreal> expected{0.8, 0.6, 0.4, 0.2, 0.2, 0.2};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qAbs(seen[i] - expected[i]) < 1e-6, qPrintable(QString::number(seen[i])));

        effect->setOpacity(0.3);
        bar.setStyleSheet(QString());
        QVERIFY(QMetaObject::invokeMethod(&bar, "slotTimerOut"));
        // 0.3 less a step would be 0.1, below the lowest level of 0.2, so the opacity stays, but
        // the call still puts the normal sheet back.
        QCOMPARE(effect->opacity(), 0.3);
        QCOMPARE(bar.styleSheet(), readTextFile(QStringLiteral(":/qss/qscrollbar.qss")));

        QVERIFY(QMetaObject::invokeMethod(&bar, "slotTimerIn"));
        QVERIFY(qAbs(effect->opacity() - 0.5) < 1e-6);
        effect->setOpacity(0.9);
        // 0.9 + 0.2 would be 1.1; the result ends at 1.0.
        QVERIFY(QMetaObject::invokeMethod(&bar, "slotTimerIn"));
        QCOMPARE(effect->opacity(), 1.0);
    }
};

KQ_TEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
