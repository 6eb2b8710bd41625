// Table view and delegate bases: whole-row selection, the right strip and head line, the row
// under the mouse, and the row background painted from the four row images.

#include <QCursor>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "kq_common_itemdelegate.h"
#include "kq_common_wtableview.h"
#include "kq_testenv.h"

namespace {

// Expected colours at the sampled points of the row images. The comparisons are exact, so an image
// recoloured at those points needs the same change here.
const QColor kSelected(QStringLiteral("#E8F1FC"));
const QColor kSelectedEdge(QStringLiteral("#2F7BD9"));
const QColor kHover(QStringLiteral("#EEF1F5"));

// A delegate as the table pages write theirs: the row background, then nothing more.
class PlainDelegate : public KQ_Common_ItemDelegate
{
public:
    using KQ_Common_ItemDelegate::KQ_Common_ItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem copy(option);
        // The selected bit is read as an argument before the call clears it in the copy. The
        // option arrives const, so the copy is what can be changed, and the cast lets the const
        // paint() make the call.
        const_cast<PlainDelegate*>(this)->paintRowBackground(painter, copy, index, copy.state & QStyle::State_Selected);
    }
};

// A delegate as the text columns of the table pages paint: the row background, then the text.
class TextDelegate : public KQ_Common_ItemDelegate
{
public:
    using KQ_Common_ItemDelegate::KQ_Common_ItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem copy(option);
        const_cast<TextDelegate*>(this)->paintRowBackground(painter, copy, index, copy.state & QStyle::State_Selected);
        // The selected bit is gone from the copy by now, so drawDisplay() lays no highlight of its
        // own over the row background.
        drawDisplay(painter, copy, copy.rect, index.data(Qt::DisplayRole).toString());
    }
};

// First x in [left, right) of the band whose pixel is clearly darker than the background.
int firstInkColumn(const QImage& image, int left, int right, int top, int bottom)
{
    // Columns form the outer loop, so the result is the leftmost ink at any height: ink at x 9 in
    // the top line and x 7 further down gives 7.
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (qGray(image.pixel(x, y)) < 160)
                return x;
    // No column is negative, so callers can tell a blank band from a hit at x 0.
    return -1;
}

// A move of the mouse without a button, as the window system delivers it to the viewport.
void moveTo(QWidget* widget, QPoint pos)
{
    // The event is delivered synchronously, so the view has handled it on return. The real cursor
    // stays where it is; code that reads QCursor::pos() needs QCursor::setPos() as well.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Fills each cell with its own place, such as "2/1" for row 2, column 1. The model belongs to the
// parent, so passing the view makes it die with the view.
QStandardItemModel* tableModel(int rows, int columns, QObject* parent)
{
    auto* model = new QStandardItemModel(rows, columns, parent);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
    return model;
}

} // namespace

// View and delegate are tested as a pair: the view passes its usable width, the row under the
// mouse and the press position to the delegate set on it. The painting tests call
// paintRowBackground() on a QImage, where single pixels can be compared.
class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void setUp()
    {
        KQ_Common_WTableView view;
        // Without a model the count has to be 0 rather than a null access; the same view reports 3
        // once a model with three columns is set.
        QCOMPARE(view.columnCount(), 0);
        QVERIFY(!view.showGrid());
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(view.verticalHeader()->isHidden());
        QVERIFY(view.horizontalHeader()->stretchLastSection());
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("m_headLine")));
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("m_rightLabel"))->autoFillBackground());
        // The class is checked by its name as text, which needs no header but has to follow a
        // rename of the scroll bar class.
        QVERIFY(view.verticalScrollBar()->inherits("KQ_Common_ScrollBar"));
        view.setModel(tableModel(2, 3, &view));
        QCOMPARE(view.columnCount(), 3);
    }

    void selectWholeRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selectedCells");
        // Row 0 is selected first and gives 3 cells. Row -1 is out of range, so the second call
        // neither adds to them nor clears them.
        QTest::newRow("before the first") << -1 << 3;
        // With 4 rows the last valid index is 3, so 4 is the first value past the end.
        QTest::newRow("the row count") << 4 << 3;
        // The second call extends the selection instead of replacing it: 3 cells of row 0 and 3 of
        // row 2 make 6.
        QTest::newRow("a row, added to the selection") << 2 << 6;
    }

    void selectWholeRow()
    {
        QFETCH(int, row);
        QFETCH(int, selectedCells);
        KQ_Common_WTableView view;
        view.setModel(tableModel(4, 3, &view));
        view.selectWholeRow(0);
        view.selectWholeRow(row);
        QCOMPARE(view.selectionModel()->selectedIndexes().size(), selectedCells);
    }

    void selectWithoutModel()
    {
        KQ_Common_WTableView view;
        // A view without a model has no selection model either, so the call has to return before
        // it touches one.
        view.selectWholeRow(0);
        QVERIFY(!view.selectionModel());
    }

    void rightStripAndHeadLine()
    {
        KQ_Common_WTableView view;
        PlainDelegate delegate(&view);
        view.setItemDelegate(&delegate);
        view.setRightSpace(10);
        view.setModel(tableModel(3, 2, &view));
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* right = view.findChild<QLabel*>(QStringLiteral("m_rightLabel"));
        auto* head = view.findChild<QLabel*>(QStringLiteral("m_headLine"));
        // The bar is hidden at first, so its width is taken from the size hint, not from its
        // current geometry.
        const int VW = view.verticalScrollBar()->sizeHint().width();
        // Few rows: no vertical bar, the strip also covers its place and reaches the edge.
        QVERIFY(!view.verticalScrollBar()->isVisible());
        // The strip is bar width plus right space. For a bar of 8 it would be 18 wide and run from
        // x 382 to the edge at 400.
        QCOMPARE(right->geometry(), QRect(400 - (VW + 10), 0, VW + 10, 300));
        // The head line lies on the header's last pixel row and spans the full width, the strip's
        // part included.
        QCOMPARE(head->geometry(), QRect(0, view.horizontalHeader()->height() - 1, 400, 1));
        // The delegate gets the width left of the strip, with the bar's place taken off even while
        // no bar is visible.
        QCOMPARE(delegate.viewWidth(), 400 - VW - 10);

        // Many rows: the strip ends where the bar begins.
        auto* model = static_cast<QStandardItemModel*>(view.model());
        // These make 43 rows with the 3 from before, more than the height of 300 can show.
        for (int i = 0; i < 40; ++i)
            model->appendRow({new QStandardItem(QStringLiteral("x")), new QStandardItem(QStringLiteral("y"))});
        // Resizing to an unchanged size sends no resize event, so the width grows by one pixel to
        // have the strip placed anew.
        view.resize(401, 300);
        // The view lays out new rows later, from the event loop, so the bar may not be visible
        // straight away.
        QTRY_VERIFY(view.verticalScrollBar()->isVisible());
        // The strip starts at the same distance from the right edge but is now only the right
        // space wide. For a bar of 8 it covers 383 to 393, and the bar takes the rest up to 401.
        QCOMPARE(right->geometry(), QRect(401 - (VW + 10), 0, 10, 300));
    }

    void hoverRowFollowsTheMouse()
    {
        KQ_Common_WTableView view;
        PlainDelegate delegate(&view);
        view.setItemDelegate(&delegate);
        view.setModel(tableModel(5, 2, &view));
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // -1 stands for no row, the state before any mouse event and again after the mouse leaves
        // the rows.
        QCOMPARE(delegate.hoverRow(), -1);
        // visualRect() answers in viewport coordinates, so its centre can go straight into events
        // for the viewport.
        const QRect second = view.visualRect(view.model()->index(1, 0));
        moveTo(view.viewport(), second.center());
        QCOMPARE(delegate.hoverRow(), 1);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QCOMPARE(delegate.pressPos(), second.center());
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        // Five rows are expected to end above this point, so it hits no index and the hover has to
        // be cleared, not kept at the last row.
        moveTo(view.viewport(), QPoint(5, view.viewport()->height() - 5));
        QCOMPARE(delegate.hoverRow(), -1);
        // The hover is set again first; otherwise the leave below would have nothing to clear and
        // the check would prove nothing.
        moveTo(view.viewport(), second.center());
        QCOMPARE(delegate.hoverRow(), 1);
        QEvent leave(QEvent::Leave);
        // The leave goes to the view itself, not to its viewport as the moves do, so the view's
        // own handling is what counts.
        QCoreApplication::sendEvent(&view, &leave);
        QCOMPARE(delegate.hoverRow(), -1);
    }

    void cursorOverRows()
    {
        KQ_Common_WTableView view;
        view.setModel(tableModel(3, 2, &view));
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int HD = view.horizontalHeader()->height();
        // isCursorOverRows() is asked after moving the real cursor, not after an event. The points
        // are in view coordinates, which include the header, so HD + 10 falls into the first row.
        QCursor::setPos(view.mapToGlobal(QPoint(20, HD + 10)));
        QVERIFY(view.isCursorOverRows());
        QCursor::setPos(view.mapToGlobal(QPoint(20, HD / 2)));
        QVERIFY(!view.isCursorOverRows());
        // This is the last pixel column of the 300 wide view. The height is that of a row, but the
        // edge does not count as over the rows.
        QCursor::setPos(view.mapToGlobal(QPoint(299, HD + 10)));
        QVERIFY(!view.isCursorOverRows());
        // The view is 200 high, so y 250 lies below it altogether.
        QCursor::setPos(view.mapToGlobal(QPoint(20, 250)));
        QVERIFY(!view.isCursorOverRows());
    }

    void rowBackground_data()
    {
        QTest::addColumn<QRect>("cell");
        // A negative value means that the row of data has no edge pixel to check; the strip bounds
        // are both inclusive.
        QTest::addColumn<int>("edgeX");
        QTest::addColumn<int>("stripFrom");
        QTest::addColumn<int>("stripTo");
        // View width 300: the last cell's strip ends at 298, its edge at 299.
        QTest::newRow("first column") << QRect(0, 0, 100, 30) << 0 << 1 << 99;
        QTest::newRow("middle column") << QRect(100, 0, 100, 30) << -1 << 100 << 199;
        // The cell covers 200 to 298, and the edge is drawn one pixel outside it, at 299, the last
        // pixel of a view width of 300.
        QTest::newRow("last column") << QRect(200, 0, 99, 30) << 299 << 200 << 298;
        // At 98 wide the cell ends at 297, so it does not reach the place of the last column, and
        // its strip runs to its own last pixel.
        QTest::newRow("one pixel short of the last") << QRect(200, 0, 98, 30) << -1 << 200 << 297;
    }

    void rowBackground()
    {
        QFETCH(QRect, cell);
        QFETCH(int, edgeX);
        QFETCH(int, stripFrom);
        QFETCH(int, stripTo);
        QStandardItemModel model(1, 3);
        PlainDelegate delegate;
        // This delegate has no view to supply the width, so the test sets it by hand.
        delegate.setViewWidth(300);
        // The image is 20 pixels wider than the view width, which leaves room to notice painting
        // past the end, at x 310.
        QImage image(320, 30, QImage::Format_RGB32);
        // A new QImage holds undefined pixels; black also marks every pixel that the painting
        // leaves alone.
        image.fill(Qt::black);
        QStyleOptionViewItem option;
        option.rect = cell;
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        {
            // The inner scope ends the painter before the image is read and filled again.
            QPainter painter(&image);
            delegate.paintRowBackground(&painter, option, model.index(0, 0), true);
        }
        // The call clears the selected bit in the caller's option, so later drawing with the same
        // option adds no selection colours.
        QVERIFY(!(option.state & QStyle::State_Selected));
        QCOMPARE(image.pixelColor(stripFrom, 15), kSelected);
        QCOMPARE(image.pixelColor(stripTo, 15), kSelected);
        if (edgeX >= 0)
            QCOMPARE(image.pixelColor(edgeX, 15), kSelectedEdge);
        QCOMPARE(image.pixelColor(310, 15), QColor(Qt::black));

        // Not selected: white only, nothing of the hover images without a view.
        image.fill(Qt::black);
        option.state = QStyle::State_Enabled;
        // The hover row equals the painted row, so only the absence of a view keeps the hover
        // images away.
        delegate.setHoverRow(0);
        {
            QPainter painter(&image);
            delegate.paintRowBackground(&painter, option, model.index(0, 0), false);
        }
        QCOMPARE(image.pixelColor(cell.center()), QColor(Qt::white));
    }

    void hoverImagesOnTheRowUnderTheCursor()
    {
        KQ_Common_WTableView view;
        PlainDelegate delegate(&view);
        view.setItemDelegate(&delegate);
        view.setModel(tableModel(3, 2, &view));
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect cell = view.visualRect(view.model()->index(1, 0));
        moveTo(view.viewport(), cell.center());
        // Both steps are needed: the event above sets the delegate's hover row, and the real
        // cursor position decides while painting whether the hover is shown.
        QCursor::setPos(view.viewport()->mapToGlobal(cell.center()));
        QCOMPARE(delegate.hoverRow(), 1);
        QImage image(300, 40, QImage::Format_RGB32);
        QStyleOptionViewItem option;
        // The cell is moved to the image's origin, so the sampled point (10, 10) does not depend
        // on where row 1 lies in the view.
        option.rect = QRect(QPoint(0, 0), cell.size());
        {
            QPainter painter(&image);
            delegate.paintRowBackground(&painter, option, view.model()->index(1, 0), false);
        }
        QCOMPARE(image.pixelColor(10, 10), kHover);
        // Over the header the row stays set but shows no hover.
        QCursor::setPos(view.mapToGlobal(QPoint(10, 2)));
        {
            QPainter painter(&image);
            delegate.paintRowBackground(&painter, option, view.model()->index(1, 0), false);
        }
        // The image was not cleared in between, so white also proves that the second painting
        // covered the hover colour of the first.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    }

    // Each cell's text starts where its header's text starts, under the sheets the tables use.
    void cellTextUnderHeaderText_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("table sheet") << QStringLiteral(":/qss/kq_common_wtableview.qss");
        QTest::newRow("history sheet") << QStringLiteral(":/qss/kq_history_wtelwidget.qss");
    }

    void cellTextUnderHeaderText()
    {
        QFETCH(QString, sheet);
        QFile file(sheet);
        // A sheet missing from the resources fails here by name, instead of leaving an unstyled
        // view to be measured.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(sheet));
        // The history sheet names its own view classes; aim its rules at the base.
        QString css = QString::fromUtf8(file.readAll());
        css.replace(QStringLiteral("KQ_History_WTelTableView"), QStringLiteral("KQ_Common_WTableView"));

        QWidget window;
        // The sheet is set on the parent window and reaches the view by inheritance, with the
        // header and the cells styled together.
        window.setStyleSheet(css);
        auto* view = new KQ_Common_WTableView(&window);
        auto* model = new QStandardItemModel(2, 3, view);
        // Headers and cells carry the same word, so both begin with the same letter and their
        // first ink can be compared directly.
        model->setHorizontalHeaderLabels({QStringLiteral("Hdr"), QStringLiteral("Hdr"), QStringLiteral("Hdr")});
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                model->setItem(r, c, new QStandardItem(QStringLiteral("Hdr")));
        // The tables' model puts every header text at the left.
        for (int c = 0; c < 3; ++c)
            model->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        view->setModel(model);
        view->setItemDelegate(new TextDelegate(view));
        view->setGeometry(0, 0, 420, 160);
        window.resize(420, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Header and viewport are grabbed separately but share their x axis, as the vertical
        // header is hidden; a section's position is valid in both images.
        const QImage head = view->horizontalHeader()->grab().toImage();
        const QImage rows = view->viewport()->grab().toImage();
        const QRect cell = view->visualRect(model->index(0, 0));
        for (int c = 0; c < 3; ++c) {
            const int left = view->horizontalHeader()->sectionViewportPosition(c);
            const int right = left + view->horizontalHeader()->sectionSize(c);
            // Leaving out the lowest pixel rows keeps a line along the header's lower edge from
            // passing for text at the column's first pixel.
            const int headText = firstInkColumn(head, left, right, 0, head.height() - 2);
            // The cell of column 0 supplies only the top and bottom, which are the same for all
            // columns of the row.
            const int cellText = firstInkColumn(rows, left, right, cell.top(), cell.bottom());
            // This has to come first: two blank bands would give -1 and -1, a difference of 0 that
            // passes the next check.
            QVERIFY2(headText >= 0 && cellText >= 0, qPrintable(QStringLiteral("column %1").arg(c)));
            // One pixel of difference is allowed: 8 against 9 passes, 8 against 10 fails.
            QVERIFY2(qAbs(cellText - headText) <= 1,
                     qPrintable(QStringLiteral("column %1: header text at %2, cell text at %3").arg(c).arg(headText).arg(cellText)));
        }
    }
};

KQ_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"
