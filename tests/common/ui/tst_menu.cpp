// Menus and actions: cut texts with the full text as tool tip, right clicks ignored.

#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_testenv.h"

namespace {

// Checks that actions and menus cut long texts, keep the full text reachable through a tool tip,
// and react to left clicks but not right ones. The expected widths are measured here with widthAt,
// apart from the classes under test. Tool tip events are sent straight to an opened menu, and the
// result is read back from QToolTip, whose state is shared by the whole application. That is why
// cleanup hides the tip after every test.
const QChar kEllipsis(0x2026);

// The size is in pixels, so the result doesn't depend on the screen's DPI. Without this font Qt
// measures with a substitute.
int widthAt(const QString& text, int pixelSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

// sendEvent delivers at once and takes no ownership, so the event can live on the stack and the
// tip can be checked right after the call.
void sendToolTipEvent(QWidget* w, QPoint local)
{
    QHelpEvent event(QEvent::ToolTip, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &event);
}

// Fifteen full-width characters, each about as wide as the pixel size: roughly 210 pixels at 14 px
// and 180 at 12 px.
const QString kLong = QStringLiteral("一个很长很长很长很长的分组名称");

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QToolTip::hideText(); }

    void actionTextsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("viaConstructor");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("width");
        QTest::newRow("fits") << QStringLiteral("发起聊天") << false << 14 << 120;
        QTest::newRow("long, setText") << kLong << false << 14 << 120;
        // About 180 pixels against 200, so this long text still fits; the next row, with 60, is
        // the one that forces a cut.
        QTest::newRow("long, constructor 12 px 200") << kLong << true << 12 << 200;
        QTest::newRow("long, constructor 12 px 60") << kLong << true << 12 << 60;
    }

    void actionTextsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, viaConstructor);
        QFETCH(int, pixelSize);
        QFETCH(int, width);
        QObject owner;
        // Without the constructor route pixelSize and width are not passed on; they then only
        // state the limits setText is expected to use.
        KQ_Common_Action* action = viaConstructor ? new KQ_Common_Action(text, &owner, pixelSize, width)
                                                  : new KQ_Common_Action(&owner);
        if (!viaConstructor)
            action->setText(text);
        QCOMPARE(action->fullText(), text);
        // The branch follows the measurement, not the row's name, so the rows stay valid when a
        // substitute font has other widths.
        const bool fits = widthAt(text, pixelSize) <= width;
        if (fits) {
            QCOMPARE(action->text(), text);
            QCOMPARE(action->toolTip(), text); // QAction's own default: the text
        } else {
            QVERIFY(action->text().endsWith(kEllipsis));
            QVERIFY(widthAt(action->text(), pixelSize) <= width);
            QCOMPARE(action->toolTip(), text);
        }
    }

    void setTextAlwaysCutsAt14And120()
    {
        QObject owner;
        KQ_Common_Action action(QStringLiteral("短"), &owner, 12, 400);
        // At the constructor's 12 px and 400 the text would fit uncut, so an ellipsis shows that
        // setText doesn't take over those values.
        action.setText(kLong);
        QVERIFY(action.text().endsWith(kEllipsis));
        QVERIFY(widthAt(action.text(), 14) <= 120);
        QCOMPARE(action.toolTip(), kLong);
        // The tool tip stays when a later text fits.
        action.setText(QStringLiteral("同事"));
        QCOMPARE(action.text(), QStringLiteral("同事"));
        QCOMPARE(action.toolTip(), kLong);
    }

    void titlesAndToolTips()
    {
        KQ_Common_Menu given(kLong);
        // A title given to the constructor stays whole, while setTitle below cuts the same text.
        QCOMPARE(given.title(), kLong);

        KQ_Common_Menu menu;
        menu.setTitle(QStringLiteral("移动到"));
        QCOMPARE(menu.title(), QStringLiteral("移动到"));
        menu.addAction(QStringLiteral("x"));
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        sendToolTipEvent(&menu, QPoint(5, 5));
        QVERIFY(QToolTip::text().isEmpty());

        menu.setTitle(kLong);
        QVERIFY(menu.title().endsWith(kEllipsis));
        sendToolTipEvent(&menu, QPoint(5, 5));
        QCOMPARE(QToolTip::text(), kLong);
    }

    void hoveredEntryShowsItsFullText()
    {
        KQ_Common_Menu menu;
        auto* longAction = new KQ_Common_Action(kLong, &menu);
        auto* shortAction = new KQ_Common_Action(QStringLiteral("同事"), &menu);
        menu.addAction(longAction);
        menu.addAction(shortAction);
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        // Makes the entry current without moving the mouse. The short entry goes first, while no
        // tip is up, so that an empty text means it raised none.
        menu.setActiveAction(shortAction);
        sendToolTipEvent(&menu, menu.actionGeometry(shortAction).center());
        QVERIFY(QToolTip::text().isEmpty());
        menu.setActiveAction(longAction);
        sendToolTipEvent(&menu, menu.actionGeometry(longAction).center());
        QCOMPARE(QToolTip::text(), kLong);
    }

    void rightClicksInsideAreIgnored()
    {
        KQ_Common_Menu menu;
        auto* action = new KQ_Common_Action(QStringLiteral("删除"), &menu);
        menu.addAction(action);
        QSignalSpy triggered(action, &QAction::triggered);
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint at = menu.actionGeometry(action).center();
        QTest::mouseClick(&menu, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseDClick(&menu, Qt::RightButton, Qt::NoModifier, at);
        QVERIFY(triggered.isEmpty());
        QVERIFY(menu.isVisible());
        // The same point with the left button triggers the action once, which proves that the
        // right clicks did hit the entry.
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(triggered.size(), 1);
        QTRY_VERIFY(!menu.isVisible());
    }
};

KQ_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
