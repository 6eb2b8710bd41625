// Picture viewer: zoom steps and their bounds, the first fit to the screen, the handle's drag
// counter, the wheel, and the ways of asking to leave.

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "kq_common_movelabel.h"
#include "kq_common_wpicture.h"
#include "kq_common_wpictureshow.h"
#include "kq_testenv.h"

namespace {

// Drives the picture viewer through its slots, its children's signals and hand-made events, then
// reads the outcome from the zoom label and the picture area's geometry. initTestCase first writes
// a small and an oversized picture and records the screen's available area, from which the
// expected positions are worked out. Each test builds its own viewer, so zoom and position start
// afresh. Child widgets are looked up by object name or type, so renaming one in the viewer breaks
// these lookups.
QString zoomLabel(KQ_Common_WPicture& viewer)
{
    return viewer.findChild<KQ_Common_MoveLabel*>(QStringLiteral("m_progressLab"))->text();
}

KQ_Common_WPictureShow* area(KQ_Common_WPicture& viewer)
{
    return viewer.findChild<KQ_Common_WPictureShow*>();
}

// The pixel delta stays empty and only the angle delta is filled. 120 is one notch of an ordinary
// mouse wheel.
void wheel(QWidget* w, QPoint angle)
{
    QWheelEvent event(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
}

// Sends the press to the given widget itself, whichever child lies at that point, so the widget's
// own handler has to judge the position.
void press(QWidget* w, QPoint pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// The temporary directory is removed with the test object, so both picture files last for all
// tests.
class TestPicture : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_small;
    QString m_large;
    QRect m_screen;

private slots:
    // Qt Test runs this once before the other tests and skips them all if a check in here fails.
    void initTestCase()
    {
        m_screen = QGuiApplication::primaryScreen()->availableGeometry();
        QImage small(200, 100, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        m_small = m_dir.filePath(QStringLiteral("small.png"));
        QVERIFY(small.save(m_small));
        // Larger than the screen in both directions; saved as JPEG under a .png name.
        QImage large(m_screen.width() * 2, m_screen.height() + 10, QImage::Format_RGB32);
        large.fill(Qt::darkRed);
        m_large = m_dir.filePath(QStringLiteral("large.png"));
        // The explicit format overrides the suffix, so the viewer can load this file only by
        // looking at its content.
        QVERIFY(large.save(m_large, "JPG"));
    }

    void opensCentredAtFullSize()
    {
        KQ_Common_WPicture viewer(m_small);
        QCOMPARE(viewer.zoomFactor(), 1.0);
        QCOMPARE(zoomLabel(viewer), QStringLiteral("100%"));
        // Half the picture's size is taken from half the screen's: on a 1920 × 1040 area the 200 ×
        // 100 picture starts at (860, 470).
        QCOMPARE(area(viewer)->geometry(), QRect(m_screen.width() / 2 - 100, m_screen.height() / 2 - 50, 200, 100));
        QVERIFY(viewer.windowFlags() & Qt::FramelessWindowHint);
    }

    void zoomInToTheUpperBound()
    {
        KQ_Common_WPicture viewer(m_small);
        // Thirty steps of 10% lead from 100% exactly to 400%, so the extra call further down tests
        // the bound itself.
        for (int i = 0; i < 30; ++i)
            viewer.slotLargeEvent();
        QCOMPARE(zoomLabel(viewer), QStringLiteral("400%"));
        QCOMPARE(area(viewer)->size(), QSize(800, 400));
        viewer.slotLargeEvent();
        QCOMPARE(zoomLabel(viewer), QStringLiteral("400%"));
        QCOMPARE(area(viewer)->size(), QSize(800, 400));
    }

    void zoomOutToTheLowerBound()
    {
        KQ_Common_WPicture viewer(m_small);
        const QRect start = area(viewer)->geometry();
        viewer.slotSmallEvent();
        // Shrinks about its centre: moved by 5% of the picture, 10% smaller.
        QCOMPARE(area(viewer)->geometry(), QRect(start.topLeft() + QPoint(10, 5), QSize(180, 90)));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("90%"));
        // Eight more steps go from 90% to 10%, where 200 × 100 becomes 20 × 10. One step further
        // would leave nothing to show, so it must change nothing.
        for (int i = 0; i < 8; ++i)
            viewer.slotSmallEvent();
        QCOMPARE(zoomLabel(viewer), QStringLiteral("10%"));
        QCOMPARE(area(viewer)->size(), QSize(20, 10));
        viewer.slotSmallEvent();
        QCOMPARE(zoomLabel(viewer), QStringLiteral("10%"));
    }

    void largePictureOpensShrunkToFit()
    {
        // The width decides here: the height is only 10 pixels too large, which a much smaller
        // reduction would cure.
        KQ_Common_WPicture viewer(m_large);
        const QSize shown = area(viewer)->size();
        QVERIFY(shown.width() <= m_screen.width() && shown.height() <= m_screen.height());
        // 2 × screen width needs a factor of at most 0.5: five steps from 1.0.
        QCOMPARE(zoomLabel(viewer), QStringLiteral("50%"));
        QVERIFY(!area(viewer)->pixmap().isNull());
    }

    void unreadableFile()
    {
        const QString text = m_dir.filePath(QStringLiteral("note.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing writes the buffered text to disk before the viewer reads the file.
        file.close();
        KQ_Common_WPicture viewer(text);
        QVERIFY(area(viewer)->pixmap().isNull());
        QCOMPARE(area(viewer)->size(), QSize(0, 0));
        // Showing and closing must also work with a null pixmap and an area of size zero.
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QVERIFY(viewer.close());
    }

    // The drag counter is one for the whole process: this test runs its steps in order.
    void handleDragCountsSixPixelsAStep()
    {
        KQ_Common_WPicture viewer(m_small);
        auto* handle = viewer.findChild<KQ_Common_MoveLabel*>(QStringLiteral("m_progressLab"));
        // The horizontal part counts: 17 pixels make two steps of 6 and leave 5, while the 40
        // downward have no effect. This assumes the counter starts at 0.
        emit handle->sigMove(QPoint(17, 40));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("120%"));
        // 5 pixels kept: 6 to the left leave -1 and do nothing.
        emit handle->sigMove(QPoint(-6, 0));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("120%"));
        // The -1 left over plus 7 gives 6, one full step with nothing kept.
        emit handle->sigMove(QPoint(7, 0));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("130%"));
        // From 0, 11 to the left make one step and keep -5; one more pixel makes the next.
        emit handle->sigMove(QPoint(-11, 0));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("120%"));
        // -5 and -1 make -6, so the counter ends at 0 again and leaves no remainder for a later
        // viewer.
        emit handle->sigMove(QPoint(-1, 0));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("110%"));
        // The handle sits at the factor × 60 on the scale.
        QCOMPARE(handle->pos(), QPoint(66, 3));
        // At 110% the left line ends at 66, where the handle starts. The right one runs from 119
        // to 119 + 181 = 300.
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("m_leftLab"))->geometry(), QRect(0, 15, 66, 1));
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("m_rightLab"))->geometry(), QRect(119, 15, 181, 1));
    }

    void wheelZooms()
    {
        KQ_Common_WPicture viewer(m_small);
        wheel(&viewer, QPoint(0, 120));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("110%"));
        wheel(&viewer, QPoint(0, -120));
        wheel(&viewer, QPoint(0, -120));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("90%"));
        // A purely horizontal turn must leave the zoom alone.
        wheel(&viewer, QPoint(120, 0));
        QCOMPARE(zoomLabel(viewer), QStringLiteral("90%"));
    }

    void askingToLeave()
    {
        KQ_Common_WPicture viewer(m_small);
        // The spy keeps counting through the test, so each expected number includes the earlier
        // requests, and an unchanged number means the input was ignored.
        QSignalSpy exit(&viewer, &KQ_Common_WPicture::sigExit);
        press(&viewer, area(viewer)->geometry().center());
        QCOMPARE(exit.count(), 0);
        // This corner lies outside the small centred picture, unlike the press before it.
        press(&viewer, QPoint(5, 5));
        QCOMPARE(exit.count(), 1);
        QTest::keyClick(&viewer, Qt::Key_Space);
        QCOMPARE(exit.count(), 1);
        QTest::keyClick(&viewer, Qt::Key_Escape);
        QCOMPARE(exit.count(), 2);
        viewer.findChild<QPushButton*>(QStringLiteral("m_closeBtn"))->click();
        QCOMPARE(exit.count(), 3);
        // The viewer still zooms after three requests to leave, so sigExit only asks and doesn't
        // end the viewer itself.
        viewer.findChild<QPushButton*>(QStringLiteral("m_largeBtn"))->click();
        QCOMPARE(zoomLabel(viewer), QStringLiteral("110%"));
    }

    void pictureAreaFollowsALeftDrag()
    {
        KQ_Common_WPicture viewer(m_small);
        KQ_Common_WPictureShow* picture = area(viewer);
        const QPoint start = picture->pos();
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(300, 300), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &down);
        // The local position stays at (5, 5) and only the global one moves, from (300, 300) to
        // (320, 290), so the drag has to be computed from global positions. For a move Qt reports
        // the held button in the button set, not as the event's button.
        QMouseEvent drag(QEvent::MouseMove, QPointF(5, 5), QPointF(320, 290), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &drag);
        QCOMPARE(picture->pos(), start + QPoint(20, -10));
        // Following this move would shift the picture by (100, 100) from its start; with only the
        // right button held it has to stay.
        QMouseEvent rightDrag(QEvent::MouseMove, QPointF(5, 5), QPointF(400, 400), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &rightDrag);
        QCOMPARE(picture->pos(), start + QPoint(20, -10));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
KQ_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
