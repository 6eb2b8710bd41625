// Input widgets: the styled combo box with its popup, the signalling button and line edits.

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_common_wcombobox.h"
#include "kq_common_wlineedit.h"
#include "kq_common_wlistview.h"
#include "kq_testenv.h"

namespace {

// A shown combo box with numbered rows, plus access to its inner widgets. Row i has the text 分组i
// and the user data i * 10. No row is selected at the start.
struct Combo
{
    explicit Combo(int rows, int visibleRows = 5, int itemHeight = 26)
    {
        // Set before the rows go in, because adding rows to a box that has no item height leaves
        // the popup's height as it was.
        box.setItemHeight(visibleRows, itemHeight);
        for (int i = 0; i < rows; ++i)
            box.addItem(QStringLiteral("分组%1").arg(i), i * 10);
        box.setGeometry(100, 100, 200, 28);
        box.show();
    }
    // The popup is found by type among the box's children, although it opens as a separate area
    // with its own geometry. The result is used unchecked, so a missing view would crash the test.
    KQ_Common_WListView* popup() { return box.findChild<KQ_Common_WListView*>(); }
    // Found by object name, so renaming the field or the button in the widget breaks the lookup.
    QLineEdit* field() { return box.findChild<QLineEdit*>(QStringLiteral("m_lineEdit")); }
    QPushButton* dropButton() { return box.findChild<QPushButton*>(QStringLiteral("m_showView")); }
    // Item views take mouse input on their viewport, and visualRect() is in viewport coordinates,
    // so the click goes there. Open the popup first and choose a row that is in sight.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        KQ_Common_WListView* view = popup();
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    KQ_Common_WComboBox box;
};

} // namespace

class TestInputs : public QObject
{
    Q_OBJECT

private slots:
    // The expected height is the smaller of the two row counts times 26, without the border: 7
    // rows in 5 give 5 * 26 = 130, and 3 rows in 5 give 78. The scroll bar appears when there are
    // more rows than places, so 6 in 6 has none.
    void popupHeightFollowsTheRows_data()
    {
        QTest::addColumn<int>("visibleRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("7 rows in 5") << 5 << 7 << 130 << true;
        QTest::newRow("3 rows in 5") << 5 << 3 << 78 << false;
        QTest::newRow("6 rows in 6") << 6 << 6 << 156 << false;
        QTest::newRow("7 rows in 6") << 6 << 7 << 156 << true;
    }

    void popupHeightFollowsTheRows()
    {
        QFETCH(int, visibleRows);
        QFETCH(int, rows);
        QFETCH(int, height);
        QFETCH(bool, scrollBar);
        Combo combo(rows, visibleRows);
        QVERIFY(QTest::qWaitForWindowExposed(&combo.box));
        combo.dropButton()->click();
        QVERIFY(combo.popup()->isVisible());
        // The rows' height and the border's, so that the last row in sight is drawn whole.
        const int frame = 2 * combo.popup()->frameWidth();
        // Without a border the height check below could not tell whether the popup allows for it.
        QVERIFY(frame > 0);
        QCOMPARE(combo.popup()->height(), height + frame);
        QCOMPARE(combo.popup()->verticalScrollBar()->isVisible(), scrollBar);
        QCOMPARE(combo.popup()->visualRect(combo.popup()->model()->index(0, 0)).height(), 26);
        // With 7 rows in 5 this is row 4. If the border were taken out of the rows' 130 pixels,
        // its lower edge would fall outside the viewport.
        const QRect lastInSight = combo.popup()->visualRect(combo.popup()->model()->index(qMin(rows, visibleRows) - 1, 0));
        QVERIFY(combo.popup()->viewport()->rect().contains(lastInSight));

        // Removing rows shrinks it again.
        while (combo.box.count() > 1)
            combo.box.removeItem(0);
        // The popup is still open, so the height must follow each removal and not wait for the
        // next opening.
        QCOMPARE(combo.popup()->height(), 26 + frame);
    }

    void heightWaitsForItemHeight()
    {
        KQ_Common_WComboBox box;
        const int before = box.findChild<KQ_Common_WListView*>()->height();
        box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(box.findChild<KQ_Common_WListView*>()->height(), before);
        // addItems() takes texts alone, and each text also serves as its row's user data.
        QCOMPARE(box.itemData(2, Qt::UserRole), QVariant(QStringLiteral("c")));
    }

    void selectingARow()
    {
        Combo combo(4);
        QVERIFY(QTest::qWaitForWindowExposed(&combo.box));
        // activated has an int and a QString overload, so qOverload must name the one to watch.
        QSignalSpy rows(&combo.box, qOverload<int>(&KQ_Common_WComboBox::activated));
        QSignalSpy texts(&combo.box, qOverload<QString>(&KQ_Common_WComboBox::activated));
        QSignalSpy clicks(&combo.box, &KQ_Common_WComboBox::sigClickCombox);

        // A click on the field opens the popup too.
        QTest::mouseClick(combo.field(), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(combo.popup()->isVisible());
        // A right click on a row neither selects nor announces. The index is still -1 afterwards,
        // which also shows that adding rows selects none.
        combo.clickRow(2, Qt::RightButton);
        QVERIFY(rows.isEmpty());
        QCOMPARE(combo.box.currentIndex(), -1);
        combo.clickRow(2);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first().toInt(), 2);
        QCOMPARE(texts.first().first().toString(), QStringLiteral("分组2"));
        QCOMPARE(combo.box.currentIndex(), 2);
        QCOMPARE(combo.box.text(), QStringLiteral("分组2"));
        QVERIFY(!combo.popup()->isVisible());
    }

    void lastRowHandledByReceiver()
    {
        Combo combo(4);
        QVERIFY(QTest::qWaitForWindowExposed(&combo.box));
        // Start from a known row, so that a refused choice can be seen to leave text and index
        // alone.
        combo.box.setCurrentIndex(1);
        QList<int> asked;
        // The signal returns a value: the box asks the receiver before it selects, and true means
        // the receiver has dealt with the row. This needs a direct connection, since a queued one
        // could not return an answer.
        connect(&combo.box, &KQ_Common_WComboBox::sigSelectLastItem, &combo.box, [&](int row) {
            asked << row;
            return row == combo.box.count() - 1;
        });
        QSignalSpy rows(&combo.box, qOverload<int>(&KQ_Common_WComboBox::activated));
        combo.dropButton()->click();
        combo.clickRow(3);
        QVERIFY(rows.isEmpty());
        // A row taken by the receiver leaves the popup open, unlike a normal selection, which
        // closes it.
        QVERIFY(combo.popup()->isVisible());
        QCOMPARE(combo.box.text(), QStringLiteral("分组1"));
        QCOMPARE(combo.box.currentIndex(), 1);
        combo.clickRow(0);
        // The receiver is asked about row 0 as well as the last row, so it must compare the row
        // itself. Its false for row 0 lets the selection go ahead.
        QCOMPARE(asked, (QList<int>{3, 0}));
        QCOMPARE(combo.box.currentIndex(), 0);
    }

    void indexTextAndRowsBookkeeping()
    {
        Combo combo(3);
        combo.box.setCurrentIndex(2);
        QCOMPARE(combo.box.text(), QStringLiteral("分组2"));
        // clear() keeps the text and the current row.
        combo.box.clear();
        QCOMPARE(combo.box.count(), 0);
        // The index can therefore point at a row that no longer exists; check count() before using
        // it.
        QCOMPARE(combo.box.currentIndex(), 2);
        QCOMPARE(combo.box.text(), QStringLiteral("分组2"));

        combo.box.addItem(QStringLiteral("甲"), 7);
        combo.box.addItem(QStringLiteral("乙"), 7);
        combo.box.addItem(QStringLiteral("丙"), 8);
        // Rows 0 and 1 both carry 7, and the first match wins.
        QCOMPARE(combo.box.findData(7, Qt::UserRole, 16), 0);
        QCOMPARE(combo.box.findData(8, Qt::UserRole, 16), 2);
        QCOMPARE(combo.box.findData(9, Qt::UserRole, 16), -1);
        QCOMPARE(combo.box.itemData(5, Qt::UserRole), QVariant());

        // Both calls are out of range, 3 being one past the last row, and must leave the rows
        // untouched.
        combo.box.removeItem(-1);
        combo.box.removeItem(3);
        QCOMPARE(combo.box.count(), 3);

        for (int row : {-1, 3}) {
            // Select a real row first in each round, otherwise the second round would find the box
            // already empty and prove nothing.
            combo.box.setCurrentIndex(1);
            combo.box.setCurrentIndex(row);
            QCOMPARE(combo.box.currentIndex(), -1);
            QCOMPARE(combo.box.text(), QString());
        }

        combo.box.setEditable(false);
        QVERIFY(combo.field()->isReadOnly());
        combo.box.setEditable(true);
        QVERIFY(!combo.field()->isReadOnly());
        // The bool overload sets whether the drop button can be reached with Tab; the
        // Qt::FocusPolicy overload below acts on the combo box itself.
        combo.box.setFocusPolicy(true);
        QCOMPARE(combo.dropButton()->focusPolicy(), Qt::TabFocus);
        combo.box.setFocusPolicy(false);
        QCOMPARE(combo.dropButton()->focusPolicy(), Qt::NoFocus);
        combo.box.setFocusPolicy(Qt::StrongFocus);
        QCOMPARE(combo.box.focusPolicy(), Qt::StrongFocus);
    }

    void popupPlacement_data()
    {
        QTest::addColumn<int>("comboY");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("popupY");
        // Offscreen desktop: 800 pixels high; combo boxes 28 high.
        QTest::newRow("room below") << 100 << 3 << 128;
        // Below, the popup would start at 788 and run past 800. Its height is 3 * 26 = 78 plus a
        // border of 2, so above it starts at 760 - 80 = 680.
        QTest::newRow("near the bottom: above") << 760 << 3 << 680;
        // 30 rows need 782 pixels: from 68 they would end at 850, and above the box there are just
        // 40. Below wins when neither side fits.
        QTest::newRow("no room either way: below") << 40 << 30 << 68;
    }

    void popupPlacement()
    {
        QFETCH(int, comboY);
        QFETCH(int, rows);
        QFETCH(int, popupY);
        // As many places as rows, so the popup takes its full height and does not scroll.
        Combo combo(rows, rows);
        combo.box.setGeometry(100, comboY, 200, 28);
        QVERIFY(QTest::qWaitForWindowExposed(&combo.box));
        combo.dropButton()->click();
        // The rows and the popup's border.
        QCOMPARE(combo.popup()->geometry(), QRect(100, popupY, 200, rows * 26 + 2 * combo.popup()->frameWidth()));
        combo.dropButton()->click();
        QVERIFY(!combo.popup()->isVisible());

        // Losing activation hides it, unless the cursor is on the field, which toggles it itself.
        combo.dropButton()->click();
        // Were the popup hidden here as well, the click on the field that caused the loss of
        // activation would find it closed and open it again.
        QCursor::setPos(combo.field()->mapToGlobal(QPoint(5, 5)));
        emit combo.popup()->sigHideView();
        QVERIFY(combo.popup()->isVisible());
        // Move the cursor off the field, so that the same loss of activation now does hide the
        // popup.
        QCursor::setPos(QPoint(0, 0));
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(combo.popup(), &deactivate);
        QVERIFY(!combo.popup()->isVisible());

        combo.dropButton()->click();
        // The popup must not stay on screen after its box has gone.
        combo.box.hide();
        QVERIFY(!combo.popup()->isVisible());
    }

    void buttonSignals()
    {
        KQ_Common_Button button;
        button.resize(80, 28);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QSignalSpy doubleClicked(&button, &KQ_Common_Button::sigDoubleClicked);
        QSignalSpy rightPressed(&button, &KQ_Common_Button::sigRightPressEvent);
        // Through the window, as real input: press, release, double click, release.
        const QPoint centre = button.rect().center();
        QTest::mouseDClick(button.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // QPushButton would by default treat the double click as another press and emit clicked
        // twice. Here the second press is reported through sigDoubleClicked alone.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(doubleClicked.size(), 1);
        QTest::mouseDClick(button.windowHandle(), Qt::RightButton, Qt::NoModifier, centre);
        // A right double click adds nothing to the double clicks and counts as one right press,
        // for its first press.
        QCOMPARE(doubleClicked.size(), 1);
        QCOMPARE(rightPressed.size(), 1);
        QTest::mouseClick(&button, Qt::RightButton);
        QCOMPARE(rightPressed.size(), 2);
        QCOMPARE(clicked.size(), 1);

        QSignalSpy entered(&button, &KQ_Common_Button::sigEnterEvent);
        QSignalSpy left(&button, &KQ_Common_Button::sigLeaveEvent);
        // Enter and leave events are built and sent by hand, so the counts do not depend on where
        // the cursor is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&button, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(left.size(), 1);
    }

    void lineEdits()
    {
        KQ_COMMON_LineEdit edit;
        QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
        KQ_Common_WLineEdit field;
        field.resize(100, 28);
        QSignalSpy clicked(&field, &KQ_Common_WLineEdit::clicked);
        // The field's clicked signal answers to the left button and ignores the right one.
        QTest::mouseClick(&field, Qt::RightButton);
        QVERIFY(clicked.isEmpty());
        QTest::mouseClick(&field, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }
};

KQ_TEST_MAIN(TestInputs)
#include "tst_inputs.moc"
