// The message list of a chat window: staying at the newest message, selecting and copying across
// rows, the frame's size, loading older messages from the view-more row, giving back the widgets
// of rows far out of view, and the row the user reads kept in place.

#include "kq_common_action.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_textbrowser.h"
#include "kq_im_menuimview.h"
#include "kq_im_textmsg.h"
#include "kq_im_whistorymsg.h"
#include "kq_im_wimmsgview.h"
#include "kq_im_wimview.h"
#include "kq_localsession.h"
#include "kq_model_immessagemodel.h"
#include "kq_filefixture.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <memory>
#include <utility>

using namespace KqMsgFixture;

namespace {

// A chat window holding the frame and the list, 400 wide, the frame 200 high.
struct ListWindow
{
    KQ_IM_WIMWidget window;
    KQ_IM_WIMMsgView* frame;
    KQ_IM_WImView* list;

    explicit ListWindow(QAbstractItemModel* model)
    {
        window.resize(400, 300);
        frame = new KQ_IM_WIMMsgView(&window);
        frame->setGeometry(0, 0, 400, 200);
        list = new KQ_IM_WImView(&window, nullptr);
        frame->setView(list);
        list->setModel(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20);
    }

    QScrollBar* bar() const { return list->verticalScrollBar(); }
    KQ_IM_TextMsg* textRow(int row) const
    {
        return qobject_cast<KQ_IM_TextMsg*>(list->indexWidget(list->model()->index(row, 0)));
    }
};

// A model of count text rows, "row 0" to "row <count - 1>", added at once.
KqRowModel* textRows(int count)
{
    auto* model = new KqRowModel;
    QList<QSharedPointer<KQ_Common_AbstractItemData>> rows;
    for (int i = 0; i < count; ++i)
        rows << textItem(textInfo(false, QStringLiteral("row %1").arg(i)));
    model->addAll(rows);
    return model;
}

QString copiedMarkup()
{
    return QString::fromLocal8Bit(QApplication::clipboard()->mimeData()->data(QStringLiteral("TextfromIm")));
}

void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, to->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(to, &event);
}

} // namespace

class TestMsgList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startServices());
        registerDictionary();
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    // One's own message brings the list to the bottom; another's only when it was there.
    void staysAtTheNewest()
    {
        auto* model = new KqRowModel;
        for (int i = 0; i < 12; ++i)
            model->add(textItem(textInfo(false, QStringLiteral("line %1").arg(i))));
        ListWindow w(model);
        QTRY_VERIFY(w.bar()->maximum() > 0);
        QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());

        w.bar()->setValue(0);
        model->add(textItem(textInfo(false, QStringLiteral("from somebody"))));
        QTest::qWait(20);
        QCOMPARE(w.bar()->value(), 0);

        model->add(textItem(textInfo(true, QStringLiteral("mine"))));
        QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());
        model->add(textItem(textInfo(false, QStringLiteral("at the bottom already"))));
        QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());
        QVERIFY(w.list->indexWidget(model->index(model->rowCount() - 1, 0)));
    }

    // Ctrl+A then Ctrl+C: every row's lines, without the last newline, in both entries.
    void selectAllAndCopy()
    {
        auto* model = new KqRowModel;
        for (const char* text : {"one", "two", "three"})
            model->add(textItem(textInfo(true, QString::fromLatin1(text))));
        ListWindow w(model);
        QStringList keys;
        for (const QShortcut* shortcut : w.list->findChildren<QShortcut*>())
            keys << shortcut->key().toString();
        QCOMPARE(keys.size(), 2);
        QVERIFY(keys.contains(QStringLiteral("Ctrl+A")) && keys.contains(QStringLiteral("Ctrl+C")));

        QVERIFY(!w.list->menu()->copyAction()->isEnabled());
        w.list->slotShortCutSelectAll();
        QVERIFY(w.list->menu()->copyAction()->isEnabled());
        w.list->slotShortCutCopy();
        const QString time = w.textRow(0)->findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text();
        const QString expected = time + "\none\n" + time + "\ntwo\n" + time + "\nthree";
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(copiedMarkup(), expected);

        // Ctrl+A again keeps every row selected.
        w.list->slotShortCutSelectAll();
        for (int row = 0; row < 3; ++row)
            QVERIFY(w.textRow(row)->isSelected());
        // The menu's Select all toggles: twice from nothing leaves nothing.
        w.list->slotClickViewMenu(1);
        for (int row = 0; row < 3; ++row)
            QVERIFY(!w.textRow(row)->isSelected());
        w.list->slotClickViewMenu(1);
        w.list->slotClickViewMenu(1);
        // Copy with nothing selected leaves what the clipboard holds.
        w.list->slotClickViewMenu(0);
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(copiedMarkup(), expected);
    }

    // Hundreds of rows at once (a chat opened with that many unread messages): the rows near the
    // newest at the bottom get their widgets, the others as the list is scrolled to them; select
    // all and copy still take every row.
    void manyRowsGetTheirWidgetsInView()
    {
        KqRowModel* model = textRows(300);
        ListWindow w(model);
        QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());
        QTRY_VERIFY(w.textRow(299) && w.textRow(299)->isVisible());
        QVERIFY(!w.textRow(0));
        int made = 0;
        for (int row = 0; row < 300; ++row)
            made += w.textRow(row) ? 1 : 0;
        QVERIFY2(made < 300 - KQ_IM_WImView::EagerRows, qPrintable(QString::number(made)));

        w.bar()->setValue(0);
        QTRY_VERIFY(w.textRow(0) && w.textRow(0)->isVisible());
        QCOMPARE(w.textRow(0)->contentEdit()->toPlainText(), QStringLiteral("row 0"));

        w.list->slotShortCutSelectAll();
        w.list->slotShortCutCopy();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("\nrow 0\n")));
        QVERIFY(copied.contains(QStringLiteral("\nrow 150\n")));
        QVERIFY(copied.endsWith(QStringLiteral("\nrow 299")));
    }

    // Shift+click keeps the selection; a plain click clears it.
    void shiftClickKeepsTheSelection()
    {
        auto* model = new KqRowModel;
        model->add(textItem(textInfo(true, QStringLiteral("one"))));
        model->add(textItem(textInfo(true, QStringLiteral("two"))));
        ListWindow w(model);
        w.list->slotShortCutSelectAll();
        const QPoint at(10, 10);
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
        QVERIFY(w.textRow(0)->isSelected() && w.textRow(1)->isSelected());
        QVERIFY(w.list->menu()->copyAction()->isEnabled());
        // A right click keeps it for the menu.
        send(w.list->viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        send(w.list->viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QVERIFY(w.textRow(0)->isSelected());
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!w.textRow(0)->isSelected() && !w.textRow(1)->isSelected());
        QVERIFY(!w.list->menu()->copyAction()->isEnabled());
    }

    // Dragging selects the rows crossed, dragging back gives the last one up; in the bottom 9
    // pixels of the frame every move scrolls 10 pixels.
    void dragSelectsAndScrolls()
    {
        auto* model = new KqRowModel;
        for (int i = 0; i < 12; ++i)
            model->add(textItem(textInfo(true, QStringLiteral("row %1").arg(i))));
        ListWindow w(model);
        QTRY_VERIFY(w.bar()->maximum() > 100);
        w.bar()->setValue(0);
        QWidget* viewport = w.list->viewport();
        send(viewport, QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
        QVERIFY(w.textRow(0)->isSelected());
        send(viewport, QEvent::MouseMove, QPoint(20, 100), Qt::NoButton, Qt::LeftButton);
        QVERIFY(w.textRow(1)->isSelected());
        send(viewport, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!w.textRow(1)->isSelected());
        QVERIFY(w.textRow(0)->isSelected());
        QCOMPARE(w.bar()->value(), 0);
        send(viewport, QEvent::MouseMove, QPoint(20, 191), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.bar()->value(), 10);
        send(viewport, QEvent::MouseMove, QPoint(20, 195), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.bar()->value(), 20);
        // Above the bottom band no scrolling.
        send(viewport, QEvent::MouseMove, QPoint(20, 189), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.bar()->value(), 20);
        send(viewport, QEvent::MouseButtonRelease, QPoint(20, 189), Qt::LeftButton, Qt::NoButton);
        send(viewport, QEvent::MouseMove, QPoint(20, 195), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.bar()->value(), 20);
    }

    // A selection inside one message holding two emoticons: "TextfromIm" holds their tags, the
    // plain text none; without a dictionary the pictures vanish from both.
    void copyEmoticonsOfOneMessage()
    {
        const auto faces = registerDictionary();
        const QString text = faces->codes().at(0) + QStringLiteral(" x ") + faces->codes().at(1);
        auto* model = new KqRowModel;
        model->add(textItem(textInfo(true, text)));
        ListWindow w(model);
        KQ_Common_TextBrowser* body = w.textRow(0)->contentEdit();
        QTextCursor cursor(body->document());
        cursor.select(QTextCursor::Document);
        const QString html = QTextDocumentFragment(cursor).toHtml();

        w.list->slotSelectText(html);
        w.list->slotShortCutCopy();
        const QString markup = copiedMarkup();
        QCOMPARE(markup.count(QStringLiteral("<img src=\"")), 2);
        QVERIFY(markup.contains(QStringLiteral("<img src=\"%1\"/>").arg(faces->images().at(0))));
        QVERIFY(markup.contains(QStringLiteral("<img src=\"%1\"/>").arg(faces->images().at(1))));
        QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("<img")));
        QVERIFY(QApplication::clipboard()->text().contains(QLatin1Char('x')));

        unregisterDictionary();
        w.list->slotShortCutCopy();
        registerDictionary();
        QVERIFY(!copiedMarkup().contains(QStringLiteral("<img")));
        QVERIFY(copiedMarkup().contains(QLatin1Char('x')));
        // Text that is no XML is copied as it stands.
        QCOMPARE(KQ_IM_WImView::copyMarkup(QStringLiteral("a <b")), QStringLiteral("a <b"));
        QCOMPARE(KQ_IM_WImView::copyMarkup(QString()), QString());
    }

    // The frame asks for 300 the first time, its real height afterwards; a panel below takes 30.
    void frameSize()
    {
        KQ_IM_WIMMsgView frame(nullptr);
        frame.resize(400, 250);
        QCOMPARE(frame.sizeHint().height(), 300);
        QCOMPARE(frame.sizeHint().height(), 250);
        frame.setMinimumHeight(50);
        frame.slotResizeView(-30);
        QCOMPARE(frame.height(), 220);
        QCOMPARE(frame.minimumHeight(), 50);
        QCOMPARE(frame.maximumHeight(), QWIDGETSIZE_MAX);
        frame.slotResizeView(30);
        QCOMPARE(frame.height(), 250);
    }

    // The view-more row loads older messages in pages of 10 (a full one brings the next with it);
    // a new view-more row only when older messages are left.
    void viewMorePages_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("moreRow");
        QTest::newRow("10 then 4, the oldest") << 24 << false;
        QTest::newRow("10 then 10, one older left") << 31 << true;
        QTest::newRow("7") << 17 << false;
        QTest::newRow("10 then nothing") << 20 << false;
    }

    void viewMorePages()
    {
        QFETCH(int, stored);
        QFETCH(bool, moreRow);
        static int chat = 0;
        const QString peer = QStringLiteral("+3752920000%1").arg(++chat, 2, 10, QLatin1Char('0'));
        for (int i = 0; i < stored; ++i)
            XS_LocalControl::instance()->injectMessage(0, peer, peer, EN_IM_MSG_TEXT,
                                                       {{"text", QStringLiteral("m%1").arg(i)}, {"read", true}});
        KqLocalSession::drain();
        auto* model = new KQ_Model_ImMessageModel(peer, EN_CHAT_TYPE_SINGLE);
        ListWindow w(model);
        model->init();
        QCOMPARE(model->rowCount(), 11);
        auto* more = qobject_cast<KQ_IM_WhistoryMsg*>(w.list->indexWidget(model->index(0, 0)));
        QVERIFY(more);
        QTest::mouseClick(more->button(), Qt::LeftButton);
        KqLocalSession::drain();
        QTest::qWait(0);
        QCOMPARE(model->rowCount(), qMin(stored, 30) + (moreRow ? 1 : 0));
        // The top row, scrolled to: the list makes the widgets of rows as they come into view.
        w.list->scrollToTop();
        QTRY_VERIFY(w.list->indexWidget(model->index(0, 0)));
        const bool firstIsMore = qobject_cast<KQ_IM_WhistoryMsg*>(w.list->indexWidget(model->index(0, 0))) != nullptr;
        QCOMPARE(firstIsMore, moreRow);
    }

    // A chat left open while hundreds of messages pass keeps the widgets of the rows near what is
    // shown: a row far out of view gives its widget back, unless the row holds live state, which
    // its widget keeps (an open offer, which may say why its last try failed, or a file arriving).
    void farRowsGiveTheirWidgetsBack_data()
    {
        using namespace KqFileFixture;
        QTest::addColumn<QSharedPointer<KQ_Common_AbstractItemData>>("first");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a text") << textItem(textInfo(false, QStringLiteral("first"))) << false << false;
        QTest::newRow("a selected text") << textItem(textInfo(false, QStringLiteral("first"))) << true << true;
        QTest::newRow("an open offer") << receiveItem(fileInfo(false, QStringLiteral("a.txt"), EN_FILE_STATE_WAITING, 100), nullptr) << false << true;
        KqFakeFile* taken = nullptr;
        const auto arriving = receiveItem(fileInfo(false, QStringLiteral("b.txt"), EN_FILE_STATE_WAITING, 100, 10), &taken);
        taken->received = 1;
        QTest::newRow("an offer whose file arrives") << arriving << false << true;
        QTest::newRow("a received file") << receiveItem(fileInfo(false, QStringLiteral("c.txt"), EN_FILE_STATE_RECEIVED, 100, 100), nullptr)
                                         << false << false;
        QTest::newRow("a file being sent") << sendItem(fileInfo(true, QStringLiteral("/tmp/d.txt"), EN_FILE_STATE_SENDING, 100, 10), nullptr)
                                           << false << true;
        QTest::newRow("a sent file") << sendItem(fileInfo(true, QStringLiteral("/tmp/e.txt"), EN_FILE_STATE_PEER_RECEIVED, 100, 100), nullptr)
                                     << false << false;
    }

    void farRowsGiveTheirWidgetsBack()
    {
        QFETCH(QSharedPointer<KQ_Common_AbstractItemData>, first);
        QFETCH(bool, select);
        QFETCH(bool, kept);
        auto* model = new KqRowModel;
        model->add(first);
        ListWindow w(model);
        QPointer<QWidget> row = w.list->indexWidget(model->index(0, 0));
        QVERIFY(row);
        if (select)
            w.list->slotShortCutSelectAll();
        // Messages arrive one by one, the list at the newest.
        for (int i = 0; i < 120; ++i)
            model->add(textItem(textInfo(false, QStringLiteral("arrival %1").arg(i))));
        QTRY_VERIFY(w.textRow(120) && w.textRow(120)->isVisible());
        // The widgets of the rows near the view stay, of the others no more than the list keeps.
        const auto made = [&] {
            int widgets = 0;
            int near = 0;
            const int reach = (KQ_IM_WImView::KeptPages + 1) * w.list->viewport()->height();
            for (int r = 0; r < model->rowCount(); ++r) {
                const QRect at = w.list->visualRect(model->index(r, 0));
                widgets += w.list->indexWidget(model->index(r, 0)) ? 1 : 0;
                near += at.bottom() >= -reach && at.top() <= w.list->viewport()->height() + reach ? 1 : 0;
            }
            return std::pair(widgets, near);
        };
        QTRY_VERIFY(made().first <= qMax(made().second, int(KQ_IM_WImView::KeptWidgets)) + (kept ? 1 : 0));
        QCOMPARE(!row.isNull() && w.list->indexWidget(model->index(0, 0)) == row, kept);

        // Scrolled back up, the row has its widget again, showing the same message.
        w.bar()->setValue(0);
        QTRY_VERIFY(w.list->indexWidget(model->index(0, 0)) && w.list->indexWidget(model->index(0, 0))->isVisible());
        QTRY_VERIFY(!w.textRow(120));
    }

    // Rows dropped above the row the user reads, scrolled up, leave it where it stands on the
    // screen; a row dropped from among others leaves the next one there; when the list drops its
    // oldest rows and the one read with them, it shows the newest messages.
    void theRowReadStaysInPlace_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("there");   // the text at the row read's place; empty: the newest shown
        QTest::newRow("rows above it") << 1 << 12 << QStringLiteral("row 30");
        QTest::newRow("the row read alone") << 30 << 30 << QStringLiteral("row 31");
        QTest::newRow("the oldest rows, the row read with them") << 1 << 31 << QString();
    }

    void theRowReadStaysInPlace()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, there);
        KqRowModel* model = textRows(100);
        ListWindow w(model);
        QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());
        const QModelIndex read = model->index(30, 0);
        w.list->scrollTo(read, QAbstractItemView::PositionAtTop);
        QTRY_VERIFY(w.textRow(30) && w.textRow(30)->isVisible());
        QVERIFY(w.bar()->value() < w.bar()->maximum());
        const int top = w.list->visualRect(read).top();
        model->removeRange(from, to);
        QCoreApplication::processEvents();
        if (there.isEmpty()) {
            QTRY_COMPARE(w.bar()->value(), w.bar()->maximum());
            return;
        }
        const int now = from > 30 ? 30 : to >= 30 ? from : 30 - (to - from + 1);
        QCOMPARE(w.list->visualRect(model->index(now, 0)).top(), top);
        QTRY_VERIFY(w.textRow(now) && w.textRow(now)->isVisible());
        QCOMPARE(w.textRow(now)->contentEdit()->toPlainText(), there);
    }
};

KQ_TEST_MAIN(TestMsgList)
#include "tst_msglist.moc"
