// Text browser of the message rows (selection reported on release, the list asked to scroll
// while a selection is dragged down) and the draggable move label.

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

#include "kq_common_movelabel.h"
#include "kq_common_textbrowser.h"
#include "kq_testenv.h"

namespace {

// The first button is the one that changed, the second set holds those still down after it. A move
// therefore has no button but may have held ones, and a release no longer lists its own button.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Label events with a chosen global position (the label reports global distances).
void labelMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The local position stays at (2, 2) throughout, so a label that measured local distances
    // would report no movement at all.
    QMouseEvent event(type, QPointF(2, 2), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The row behind a browser: counts the presses that reach it.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Accepting the press ends its way up the parents, so each delivery to this widget adds
        // exactly one.
        ++presses;
        event->accept();
    }
};

} // namespace

class TestTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void selectionOnRelease()
    {
        KQ_Common_TextBrowser browser;
        QSignalSpy selected(&browser, &KQ_Common_TextBrowser::sigSelectText);
        browser.setHtml(QStringLiteral("你好 world"));
        // Nothing is selected yet, so a release alone must not report an empty text.
        mouse(browser.viewport(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(selected.count(), 0);

        browser.selectAll();
        mouse(browser.viewport(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(selected.count(), 1);
        // The content was set as HTML, yet a selection of text alone comes out plain, without
        // markup.
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("你好 world"));
        // The same selection again gives the same text again; other buttons give nothing.
        mouse(browser.viewport(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        mouse(browser.viewport(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
        // Three releases came after selectAll(), two left and one right; a count of 2 shows that
        // the right one was ignored and the repeated left one was not.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toString(), QStringLiteral("你好 world"));
    }

    void selectionWithAnEmoticonGivesHtml()
    {
        KQ_Common_TextBrowser browser;
        QSignalSpy selected(&browser, &KQ_Common_TextBrowser::sigSelectText);
        // An image has no characters of its own in plain text, so the emoticon would lose its file
        // name there; the markup keeps it.
        browser.setHtml(QStringLiteral("hi <img src=\":/faceexpress/expression-44-cloud.png\"/>"));
        browser.selectAll();
        mouse(browser.viewport(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(selected.count(), 1);
        const QString text = selected.at(0).at(0).toString();
        QVERIFY2(text.contains(QStringLiteral("<img")) && text.contains(QStringLiteral("expression-44-cloud.png")), qPrintable(text));
    }

    void dragDownAsksToScroll()
    {
        // Row widget > list viewport > list: the browser's third ancestor is the list.
        QWidget list;
        // The height of 200 sets where the scroll band lies. All widgets sit at (0, 0), so a y in
        // the browser is the same y in the list.
        list.resize(300, 200);
        auto* viewport = new QWidget(&list);
        auto* row = new QWidget(viewport);
        auto* browser = new KQ_Common_TextBrowser(row);
        // The browser is taller than the list, as a long message is, so the position has to be
        // judged against the list's height and not the browser's own.
        browser->resize(300, 400);
        QSignalSpy scroll(browser, &KQ_Common_TextBrowser::sigMoveScroller);
        QWidget* target = browser->viewport();

        // This position asks for a scroll further down, but no press came before it, so here it is
        // only a passing mouse.
        mouse(target, QEvent::MouseMove, QPoint(10, 190), Qt::NoButton, Qt::NoButton);
        QCOMPARE(scroll.count(), 0);
        mouse(target, QEvent::MouseButtonPress, QPoint(10, 100), Qt::LeftButton, Qt::LeftButton);
        // Dragged down by 50, but 150 is still too far from the list's lower end at 200.
        mouse(target, QEvent::MouseMove, QPoint(10, 150), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(scroll.count(), 0);
        // Now both conditions hold: 190 lies below the press at 100 and close to the lower end,
        // which gives one request.
        mouse(target, QEvent::MouseMove, QPoint(10, 190), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(scroll.count(), 1);
        // Upwards inside the band: nothing.
        mouse(target, QEvent::MouseButtonPress, QPoint(10, 195), Qt::LeftButton, Qt::LeftButton);
        // 185 is above the press at 195, so the direction alone rules the request out.
        mouse(target, QEvent::MouseMove, QPoint(10, 185), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(scroll.count(), 1);
        // After leaving, no press counts.
        mouse(target, QEvent::MouseButtonPress, QPoint(10, 100), Qt::LeftButton, Qt::LeftButton);
        // The leave goes to the browser, while the presses and moves go to its viewport; it has to
        // clear the remembered press.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(browser, &leave);
        // The same press and move gave a request before, so only the leave between them explains
        // the unchanged count.
        mouse(target, QEvent::MouseMove, QPoint(10, 190), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(scroll.count(), 1);
    }

    void pressReachesTheRowToo()
    {
        PressRecorder row;
        auto* browser = new KQ_Common_TextBrowser(&row);
        browser->setGeometry(0, 0, 200, 100);
        mouse(browser->viewport(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        // Exactly one: a press that was both passed on by the browser and propagated by Qt would
        // count twice.
        QCOMPARE(row.presses, 1);
    }

    void moveLabelReportsDistances()
    {
        KQ_Common_MoveLabel label;
        QSignalSpy moved(&label, &KQ_Common_MoveLabel::sigMove);
        QSignalSpy released(&label, &KQ_Common_MoveLabel::sigRleaseMouse);
        labelMouse(&label, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton, Qt::LeftButton);
        // Distances run from the previous reported position, not from the press: from (100, 50) to
        // (117, 48) is (17, -2), and on to (110, 48) is (-7, 0).
        labelMouse(&label, QEvent::MouseMove, QPoint(117, 48), Qt::NoButton, Qt::LeftButton);
        labelMouse(&label, QEvent::MouseMove, QPoint(110, 48), Qt::NoButton, Qt::LeftButton);
        // Right and left held together: no report until only the left is held.
        labelMouse(&label, QEvent::MouseMove, QPoint(140, 48), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        // The skipped move to 140 leaves the stored position at 110, so this reports (1, 0); had
        // 140 been stored it would be (-29, 0).
        labelMouse(&label, QEvent::MouseMove, QPoint(111, 48), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(moved.count(), 3);
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(17, -2));
        QCOMPARE(moved.at(1).at(0).toPoint(), QPoint(-7, 0));
        QCOMPARE(moved.at(2).at(0).toPoint(), QPoint(1, 0));
        // A release is reported only while a drag is on, and it ends that drag.
        labelMouse(&label, QEvent::MouseButtonRelease, QPoint(111, 48), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(released.count(), 1);
        // The drag has ended: moves report nothing, another release nothing.
        labelMouse(&label, QEvent::MouseMove, QPoint(150, 48), Qt::NoButton, Qt::LeftButton);
        labelMouse(&label, QEvent::MouseButtonRelease, QPoint(150, 48), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(moved.count(), 3);
        QCOMPARE(released.count(), 1);
    }

    void dragFromTheOriginReportsNothing()
    {
        KQ_Common_MoveLabel label;
        QSignalSpy moved(&label, &KQ_Common_MoveLabel::sigMove);
        QSignalSpy released(&label, &KQ_Common_MoveLabel::sigRleaseMouse);
        // A press at global (0, 0) starts no drag, so the move and release after it stay silent,
        // where the same sequence from (100, 50) reports both.
        labelMouse(&label, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        labelMouse(&label, QEvent::MouseMove, QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        labelMouse(&label, QEvent::MouseButtonRelease, QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(released.count(), 0);
    }
};

KQ_TEST_MAIN(TestTextBrowser)
#include "tst_textbrowser.moc"
