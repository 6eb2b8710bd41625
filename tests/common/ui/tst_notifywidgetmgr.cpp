// Notice manager: notices stacked upward from the bottom-right corner of the available area
// (also an area that does not start at the desktop's origin), the newest sliding in, the stack
// closing up when a notice in the middle closes, and notices forgotten on close-all.

#include <QPropertyAnimation>
#include <QTest>

#include "kq_common_notifywidgetmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_testenv.h"

namespace {

// The manager over a chosen work area, in place of the screen's.
class AreaNotifyMgr : public KQ_Common_NotifyWidgetMgr
{
public:
    explicit AreaNotifyMgr(QRect area) : m_area(area) {}

protected:
    QRect availableArea() const override { return m_area; }

private:
    QRect m_area;
};

QSharedPointer<QWidget> notice(int w = 300, int h = 200)
{
    auto* widget = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    widget->resize(w, h);
    return kqSharedObject(widget);
}

// Where a notice ends up: at its slide's end while it slides in.
QPoint placeOf(const QSharedPointer<QWidget>& w)
{
    const auto animations = w->findChildren<QPropertyAnimation*>();
    for (QPropertyAnimation* animation : animations) {
        if (animation->state() == QAbstractAnimation::Running)
            return animation->endValue().toPoint();
    }
    return w->pos();
}

} // namespace

class TestNotifyWidgetMgr : public QObject
{
    Q_OBJECT

private slots:
    void stacksUpwardThenInColumns_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QList<QPoint>>("places");
        const QList<QPoint> atOrigin{{1620, 840}, {1620, 640}, {1620, 440}, {1620, 240}, {1620, 40}, {1320, 840}};
        QTest::newRow("area at the origin") << QRect(0, 0, 1920, 1040) << atOrigin;
        // A dock at the left: the column keeps to the work area's right edge.
        QList<QPoint> shifted;
        for (const QPoint& p : atOrigin)
            shifted << p + QPoint(60, 0);
        QTest::newRow("area at (60, 0)") << QRect(60, 0, 1920, 1040) << shifted;
        // A panel at the top: a notice that would reach into it opens the next column.
        const QList<QPoint> belowPanel{{1620, 850}, {1620, 650}, {1620, 450}, {1620, 250}, {1320, 850}, {1320, 650}};
        QTest::newRow("area at (0, 100)") << QRect(0, 100, 1920, 950) << belowPanel;
        // A primary screen right of another one.
        QList<QPoint> second;
        for (const QPoint& p : atOrigin)
            second << p + QPoint(1920, 0);
        QTest::newRow("second screen") << QRect(1920, 0, 1920, 1040) << second;
    }

    void stacksUpwardThenInColumns()
    {
        QFETCH(QRect, area);
        QFETCH(QList<QPoint>, places);
        AreaNotifyMgr mgr(area);
        QList<QSharedPointer<QWidget>> notices;
        for (int i = 0; i < places.size(); ++i) {
            notices << notice();
            mgr.addWidget(notices.last().data());
        }
        for (int i = 0; i < places.size(); ++i)
            QCOMPARE(placeOf(notices.at(i)), places.at(i));
        QVERIFY(notices.first()->testAttribute(Qt::WA_DeleteOnClose));
    }

    // Notices of mixed widths: a wider one keeps to its column's right edge instead of the x of
    // the one that opened the column, and the next column starts left of the widest one.
    void mixedWidthsStayInside_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::newRow("wider above narrower")
            << QList<QSize>{{262, 200}, {300, 200}, {200, 200}} << QList<QPoint>{{738, 300}, {700, 100}, {500, 300}};
        QTest::newRow("narrower above wider")
            << QList<QSize>{{300, 200}, {262, 200}, {300, 200}} << QList<QPoint>{{700, 300}, {700, 100}, {400, 300}};
    }

    void mixedWidthsStayInside()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<QPoint>, places);
        AreaNotifyMgr mgr(QRect(0, 0, 1000, 500));
        QList<QSharedPointer<QWidget>> notices;
        for (const QSize& size : sizes) {
            notices << notice(size.width(), size.height());
            mgr.addWidget(notices.last().data());
        }
        for (int i = 0; i < places.size(); ++i)
            QCOMPARE(placeOf(notices.at(i)), places.at(i));
    }

    void newestSlidesIn()
    {
        AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
        const auto first = notice();
        mgr.addWidget(first.data());
        const auto animations = first->findChildren<QPropertyAnimation*>();
        QCOMPARE(animations.size(), 1);
        QPropertyAnimation* slide = animations.first();
        QCOMPARE(slide->propertyName(), QByteArray("pos"));
        QCOMPARE(slide->startValue().toPoint(), QPoint(1620, 1040));
        QCOMPARE(slide->endValue().toPoint(), QPoint(1620, 840));
        QCOMPARE(slide->duration(), 1000);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::InOutQuad);
        // Later layouts move it without a new slide.
        mgr.addWidget(notice().data());
        QCOMPARE(first->findChildren<QPropertyAnimation*>().size(), 1);
    }

    void middleNoticeClosing()
    {
        AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
        QList<QSharedPointer<QWidget>> notices;
        for (int i = 0; i < 3; ++i) {
            notices << notice();
            mgr.addWidget(notices.last().data());
        }
        QPointer<QWidget> middle = notices.at(1).data();
        QWeakPointer<QWidget> weakMiddle = notices.at(1);
        notices.removeAt(1);
        QVERIFY(middle->close());
        QTRY_VERIFY(!middle);
        QCOMPARE(mgr.noticeCount(), 2);
        // The one above moves down at once, its slide stopped.
        QCOMPARE(notices.at(1)->pos(), QPoint(1620, 640));
        QCOMPARE(placeOf(notices.at(1)), QPoint(1620, 640));
        QCOMPARE(placeOf(notices.at(0)), QPoint(1620, 840));
    }

    void noticesThatDoNotFitStay()
    {
        AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
        const auto tall = notice(300, 1100);
        tall->move(5, 5);
        mgr.addWidget(tall.data());
        QCOMPARE(placeOf(tall), QPoint(5, 5));

        AreaNotifyMgr narrow(QRect(0, 0, 500, 500));
        QList<QSharedPointer<QWidget>> notices;
        for (int i = 0; i < 3; ++i) {
            notices << notice(300, 300);
            notices.last()->move(7, 7);
            narrow.addWidget(notices.last().data());
        }
        QCOMPARE(placeOf(notices.at(0)), QPoint(200, 200));
        // The second column would start left of the area.
        QCOMPARE(placeOf(notices.at(1)), QPoint(7, 7));
    }

    void closeAllForgets()
    {
        AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
        mgr.slotCloseAll();
        mgr.addWidget(nullptr);
        QCOMPARE(mgr.noticeCount(), 0);

        const auto lower = notice();
        const auto upper = notice();
        mgr.addWidget(lower.data());
        mgr.addWidget(upper.data());
        mgr.slotCloseAll();
        QCOMPARE(mgr.noticeCount(), 0);
        QVERIFY(lower && upper);
        const QPoint before = placeOf(upper);
        lower->close();
        QCoreApplication::processEvents();
        QCOMPARE(placeOf(upper), before);
    }

    // Notices nobody else holds go with the manager's reference.
    void droppedNoticesAreDeleted()
    {
        QPointer<QWidget> orphan;
        {
            AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
            auto n = notice();
            orphan = n.data();
            mgr.addWidget(n.data());
        }
        QTRY_VERIFY(!orphan);
    }

    // The manager holds a notice through the window's one shared pointer: a notice handed over
    // alone is deleted once when it closes, and a caller keeping kqSharedObject(notice) shares
    // the manager's count, so the manager letting go leaves the caller's notice alive.
    void noticeHeldThroughItsOneSharedPointer()
    {
        AreaNotifyMgr mgr(QRect(0, 0, 1920, 1040));
        QPointer<QWidget> alone = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        mgr.addWidget(alone);
        alone->show();
        QVERIFY(alone->close());
        QTRY_VERIFY(!alone);
        QCOMPARE(mgr.noticeCount(), 0);

        auto* kept = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        const QSharedPointer<QWidget> holder = kqSharedObject(kept);
        QPointer<QWidget> guard = kept;
        mgr.addWidget(kept);
        mgr.slotCloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(holder.data(), kept);
    }

    void oneManagerPerProcess()
    {
        const auto mgr = KQ_Common_NotifyWidgetMgr::getInstance();
        QVERIFY(mgr);
        QCOMPARE(KQ_Common_NotifyWidgetMgr::getInstance(), mgr);
    }
};

KQ_TEST_MAIN(TestNotifyWidgetMgr)
#include "tst_notifywidgetmgr.moc"
