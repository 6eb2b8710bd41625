// The heights the message delegate gives the rows of the message lists.

#include "kq_im_immsgdelegate.h"
#include "kq_im_wimmsgview.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"

#include <QListView>

using namespace KqMsgFixture;

// Checks the row heights and text widths that the message delegate computes, without painting or
// showing a list. Tests build a small row model, hand the delegate one of its indexes and compare
// the height of the size hint; widths are set through the delegate's resize slot or taken from its
// parent list. The emoticon dictionary is state shared by the tests: it is registered once before
// the first, and a test that removes it has to put it back.
class TestMsgDelegate : public QObject
{
    Q_OBJECT

    static int heightOf(KQ_IM_IMMsgDelegate& delegate, KqRowModel& model, int row)
    {
        // The default style option carries no widget and no rectangle, so any width the delegate
        // needs has to come from its own state or its parent.
        return delegate.sizeHint(QStyleOptionViewItem(), model.index(row, 0)).height();
    }

private slots:
    void initTestCase() { registerDictionary(); }

    void fixedHeights_data()
    {
        // The column names and types must match the QFETCH calls of the test function, which Qt
        // Test runs once per row added here.
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("height");
        QTest::newRow("file sent") << int(ITEM_TYPE_IM_FILE_SEND) << 72;
        QTest::newRow("file received") << int(ITEM_TYPE_IM_FILE_RCV) << 72;
        QTest::newRow("picture") << int(ITEM_TYPE_IM_IMAGE) << 77;
        QTest::newRow("view more") << int(ITEM_TYPE_IM_MORE_MSG) << 25;
        QTest::newRow("voice") << int(ITEM_TYPE_IM_VOICE) << 77;
        QTest::newRow("card") << int(ITEM_TYPE_IM_VCARD) << 122;
        QTest::newRow("call record") << int(ITEM_TYPE_IM_CALL) << 72;
        QTest::newRow("recording") << int(ITEM_TYPE_IM_RECORDING) << 72;
        QTest::newRow("system") << int(ITEM_TYPE_IM_SYS_MSG) << 98;
        QTest::newRow("notification") << int(ITEM_TYPE_IM_NOTIFICATION) << 72;
    }

    void fixedHeights()
    {
        QFETCH(int, itemType);
        QFETCH(int, height);
        KqRowModel model;
        // The item is built from its type alone, so the height can't depend on any message
        // content.
        model.add(emptyItem(itemType));
        KQ_IM_IMMsgDelegate delegate(nullptr);
        QCOMPARE(heightOf(delegate, model, 0), height);
    }

    // W = list width - 44 - 32 for one's own, - 64 for others'; a line is at least 26 high + 38.
    void measuredText()
    {
        KqRowModel model;
        model.add(textItem(textInfo(true, QStringLiteral("hello"))));
        model.add(textItem(textInfo(false, QStringLiteral("hello"))));
        model.add(smsItem(textInfo(false, QStringLiteral("hello"))));
        KQ_IM_IMMsgDelegate delegate(nullptr);
        // With no parent list, the width is passed in by hand: 400 - 44 - 32 = 324 for one's own
        // text, 400 - 44 - 64 = 292 for others'.
        delegate.slotResizeEvent(400);
        QCOMPARE(delegate.textWidth(true), 324);
        QCOMPARE(delegate.textWidth(false), 292);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(heightOf(delegate, model, row), 64);
        // Three lines are higher; a list narrower than the avatar column still measures.
        model.add(textItem(textInfo(true, QStringLiteral("one\ntwo\nthree"))));
        QVERIFY(heightOf(delegate, model, 3) > 64);
        // 10 - 44 - 64 would be -98; the width is expected to stop at 1 instead.
        delegate.slotResizeEvent(10);
        QCOMPARE(delegate.textWidth(false), 1);
        // Only a lower bound, since how "hello" wraps at such a width depends on the font.
        QVERIFY(heightOf(delegate, model, 1) >= 64);
    }

    // Before its list's first resize the delegate measures from the list's current width.
    void startsFromTheListWidth()
    {
        QListView list;
        list.resize(300, 200);
        KQ_IM_IMMsgDelegate delegate(&list);
        // 300 - 44 = 256, with no call of the resize slot.
        QCOMPARE(delegate.bubbleWidth(), 256);
    }

    // Without a dictionary, or for rows of another model kind, the base height stays.
    void fallbacks()
    {
        KqRowModel model;
        model.add(textItem(textInfo(true, QStringLiteral("hello"))));
        model.add(emptyItem(99));
        KQ_IM_IMMsgDelegate delegate(nullptr);
        delegate.slotResizeEvent(400);
        // Taken from a plain Qt delegate because the base height varies with font and style.
        const int base = QStyledItemDelegate().sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height();
        QCOMPARE(heightOf(delegate, model, 1), base);
        unregisterDictionary();
        QCOMPARE(heightOf(delegate, model, 0), base);
        // Later tests share the dictionary; the same delegate then measures 64 again, so it can't
        // have kept the fallback height.
        registerDictionary();
        QCOMPARE(heightOf(delegate, model, 0), 64);
    }

    // A received file is 90 high in a multi-party chat: list, frame, chat window.
    void receivedFileInMultiPartyChat_data()
    {
        QTest::addColumn<int>("chatKind");
        QTest::addColumn<int>("height");
        QTest::newRow("one-to-one") << int(EN_CHAT_KIND_SINGLE) << 72;
        QTest::newRow("multi-party") << int(EN_CHAT_KIND_MULTI) << 90;
        QTest::newRow("fixed group") << int(EN_CHAT_KIND_GROUP) << 72;
    }

    void receivedFileInMultiPartyChat()
    {
        QFETCH(int, chatKind);
        QFETCH(int, height);
        KQ_IM_WIMWidget window;
        window.state->chatKind = chatKind;
        auto* frame = new KQ_IM_WIMMsgView(&window);
        auto* list = new QListView;
        frame->setView(list);
        auto* delegate = new KQ_IM_IMMsgDelegate(list);
        KqRowModel model;
        // The model is never set on the list: the delegate gets the index directly, and the list
        // serves only as its link to the window's chat kind.
        model.add(emptyItem(ITEM_TYPE_IM_FILE_RCV));
        QCOMPARE(heightOf(*delegate, model, 0), height);
    }
};

KQ_TEST_MAIN(TestMsgDelegate)
#include "tst_msgdelegate.moc"
