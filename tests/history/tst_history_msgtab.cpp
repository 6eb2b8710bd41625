// The message tab of the history window against the local backend: the search bar, page bar and
// tab button; the tree of peers with its clicks, toggles and texts; pre-selection, paging, search
// and clearing of the peers' cached pages.
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_wbutton.h"
#include "kq_history_wcontactitemwidget.h"
#include "kq_history_wgroupitemwidget.h"
#include "kq_history_wgroupwidget.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wturnpage.h"
#include "kq_meetinghistoryworld.h"
#include "kq_testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace KqMeetingWorld;

namespace {

QJsonObject chatMessage(int chatKind, const QString& chatId, const QString& from, int n, const QString& text)
{
    return QJsonObject{{"owner", Me},   {"chatKind", chatKind}, {"chatId", chatId},
                       {"from", from},  {"text", text},         {"time", QStringLiteral("day-2 09:%1").arg(n, 2, 10, QLatin1Char('0'))}};
}

// Thirty messages with Bob, three in the chat T5001 (two about apples), one in the chat the user
// left (T5002), one in the group G1,
// one from the stranger Zed.
QByteArray historyWorld()
{
    QJsonArray messages;
    for (int i = 0; i < 30; ++i)
        messages.append(chatMessage(0, Bob, i % 2 ? Me : Bob, i, QStringLiteral("bob %1%2").arg(i).arg(i == 3 ? " apple" : "")));
    messages.append(chatMessage(1, "T5001", Carol, 40, "an apple"));
    messages.append(chatMessage(1, "T5001", Bob, 41, "apple pie"));
    messages.append(chatMessage(1, "T5001", Me, 42, "pears"));
    messages.append(chatMessage(1, "T5002", Bob, 45, "old"));
    messages.append(chatMessage(2, "G1", Bob, 43, "team news"));
    messages.append(chatMessage(0, Zed, Zed, 44, "who"));
    return world({{"messages", messages}});
}

// Every row widget of the tree, with its index.
template <class T>
QList<std::pair<QModelIndex, T*>> rowsOf(KQ_History_ContactView* view)
{
    QList<std::pair<QModelIndex, T*>> out;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < view->model()->rowCount(parent); ++row) {
            const QModelIndex index = view->model()->index(row, 0, parent);
            if (auto* w = qobject_cast<T*>(view->indexWidget(index)))
                out.append({index, w});
            walk(index);
        }
    };
    walk(QModelIndex());
    return out;
}

QString textOf(QWidget* w, const char* label)
{
    return w->findChild<QLabel*>(QLatin1String(label))->text();
}

// The history queries since the last call.
int searches()
{
    return calls(QStringLiteral("XS_ImHistoryQuery::search")).size();
}

QString bar(KQ_History_WMsgWidget& tab)
{
    return tab.m_turnpage->m_lineedit->text();
}

KQ_History_MsgView* shownView(KQ_History_WMsgWidget& tab)
{
    return qobject_cast<KQ_History_MsgView*>(tab.m_stackwidget->currentWidget());
}

} // namespace

class TestHistoryMsgTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!start(historyWorld()).isEmpty());
    }

    void searchBar()
    {
        KQ_History_WSearchTitle search;
        QSignalSpy spy(&search, &KQ_History_WSearchTitle::sigSearch);
        QTest::keyClicks(search.m_lineedit, QStringLiteral("abc"));
        QTest::qWait(KQ_History_WSearchTitle::InputDelayMs / 2);
        QVERIFY(spy.isEmpty());
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("abc"));
        QVERIFY(!spy.first().at(0).toBool());
        QVERIFY(spy.first().at(2).toDateTime().isNull() && spy.first().at(3).toDateTime().isNull());
        // Enter within the second: at once, and again when the second is up.
        spy.clear();
        search.m_lineedit->setText(QStringLiteral("  "));
        QTest::keyClick(search.m_lineedit, Qt::Key_Return);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).toString(), QString());
        QTRY_COMPARE(spy.size(), 2);
        QTest::qWait(KQ_History_WSearchTitle::InputDelayMs + 200);
        QCOMPARE(spy.size(), 2);
    }

    void pageBarAndButton()
    {
        KQ_History_WTurnPage page;
        QCOMPARE(page.m_lineedit->text(), QStringLiteral("1/1"));
        page.slotPageChanged(3, 0, 25);
        QCOMPARE(page.m_lineedit->text(), QStringLiteral("3/1"));
        int current = 0;
        int count = 0;
        page.pageState(current, count);
        QCOMPARE((QList<int>{current, count}), (QList<int>{3, 1}));
        QSignalSpy codes(&page, &KQ_History_WTurnPage::sigTurnPage);
        for (QPushButton* b : {page.m_homepage, page.m_trailerpage, page.m_prepage, page.m_nextpage, page.m_clearBtn})
            b->click();
        QCOMPARE(codes.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(codes.at(i).first().toInt(), i);
        // Clicks change no numbers: the tab answers.
        QCOMPARE(page.m_lineedit->text(), QStringLiteral("3/1"));

        KQ_History_WButton button;
        button.setCheckable(true);
        button.setText(QStringLiteral("通话"));
        QVERIFY(!button.m_unChecked->isHidden() && button.m_checked->isHidden());
        button.click();
        QVERIFY(button.m_unChecked->isHidden() && !button.m_checked->isHidden());
        button.setChecked(false);
        QVERIFY(!button.m_unChecked->isHidden() && button.m_checked->isHidden());
        QCOMPARE(button.m_checked->text(), QStringLiteral("通话"));
        QVERIFY(button.QPushButton::text().isEmpty());
    }

    void treeRowsAndClicks()
    {
        KQ_History_WMsgWidget tab{QString()};
        tab.resize(800, 600);
        tab.show();
        KQ_History_ContactView* tree = tab.m_contactview;
        tree->expandAll();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));

        QStringList nodes;
        for (const auto& [index, w] : rowsOf<KQ_History_WGroupItemWidget>(tree))
            nodes.append(textOf(w, "m_groupInfoLab"));
        QVERIFY(nodes.contains(QStringLiteral("Friends (2)")));
        QCOMPARE(nodes.mid(0, 1), QStringList{QStringLiteral("联系人")});
        QStringList chats;
        for (const auto& [index, w] : rowsOf<KQ_History_WGroupWidget>(tree))
            chats.append(textOf(w, "m_groupInfoLab"));
        QVERIFY(chats.contains(QStringLiteral("Weekend")));
        QVERIFY(chats.contains(QStringLiteral("Old days (已退出)")));

        QSignalSpy shown(tree, &KQ_History_ContactView::sigContactHistoryShow);
        const auto click = [&](const QModelIndex& index, Qt::MouseButton button) {
            QWidget* row = tree->indexWidget(index);
            QTest::mouseClick(row, button, {}, row->rect().center());
        };
        // Leaves: id and kind by row type (contact 0, stranger 1, multi-party 2, group 3).
        QMap<QString, int> kinds;
        for (const auto& [index, w] : rowsOf<KQ_History_WContactItemWidget>(tree)) {
            click(index, Qt::RightButton);
            QVERIFY(shown.isEmpty());
            click(index, Qt::LeftButton);
            QCOMPARE(shown.size(), 1);
            kinds.insert(shown.first().at(0).toString(), shown.first().at(1).toInt());
            shown.clear();
        }
        for (const auto& [index, w] : rowsOf<KQ_History_WGroupWidget>(tree)) {
            click(index, Qt::LeftButton);
            kinds.insert(shown.last().at(0).toString(), shown.last().at(1).toInt());
        }
        QCOMPARE(kinds.value(QString::fromLatin1(Bob), -1), 0);
        QCOMPARE(kinds.value(QString::fromLatin1(Zed), -1), 1);
        QCOMPARE(kinds.value(QStringLiteral("T5001"), -1), 2);
        QCOMPARE(kinds.value(QStringLiteral("G1"), -1), 3);

        // A node emits nothing; its release toggles it. Its arrow follows the tree, also after the
        // tree opened every node itself: open, then closed by the first release, open again by the
        // second.
        shown.clear();
        const auto [friendsIndex, friends] = rowsOf<KQ_History_WGroupItemWidget>(tree).at(1);
        QVERIFY(tree->isExpanded(friendsIndex));
        QLabel* arrow = friends->findChild<QLabel*>(QStringLiteral("m_nodePicLab"));
        QVERIFY(!arrow->property("Style").toBool());
        click(friendsIndex, Qt::LeftButton);
        QVERIFY(arrow->property("Style").toBool());
        QVERIFY(!tree->isExpanded(friendsIndex));
        click(friendsIndex, Qt::LeftButton);
        QVERIFY(!arrow->property("Style").toBool());
        QVERIFY(tree->isExpanded(friendsIndex));
        QVERIFY(shown.isEmpty());
    }

    void preSelectionAndPaging()
    {
        calls(QString());
        KQ_History_WMsgWidget tab(QStringLiteral("T5001"));
        KQ_History_ContactView* tree = tab.m_contactview;
        QVERIFY(shownView(tab));
        QCOMPARE(shownView(tab)->model()->rowCount(), 3);
        QCOMPARE(bar(tab), QStringLiteral("1/1"));
        QVERIFY(tree->isExpanded(tree->currentIndex().parent()));
        QCOMPARE(qobject_cast<KQ_History_WGroupWidget*>(tree->indexWidget(tree->currentIndex()))->groupIdentifier(), QStringLiteral("T5001"));

        // Bob's 30 messages: two pages; next on the last and previous on the first ask nothing.
        tab.slotContactHistoryShow(QString::fromLatin1(Bob), 0);
        QCOMPARE(bar(tab), QStringLiteral("1/2"));
        QCOMPARE(shownView(tab)->model()->rowCount(), 25);
        searches();
        tab.slotTurnPage(KQ_History_WTurnPage::PreviousPage);
        QCOMPARE(searches(), 0);
        tab.slotTurnPage(KQ_History_WTurnPage::NextPage);
        QCOMPARE(bar(tab), QStringLiteral("2/2"));
        QCOMPARE(shownView(tab)->model()->rowCount(), 5);
        searches();
        tab.slotTurnPage(KQ_History_WTurnPage::NextPage);
        tab.slotTurnPage(KQ_History_WTurnPage::LastPage);
        QCOMPARE(searches(), 0);
        tab.slotTurnPage(KQ_History_WTurnPage::FirstPage);
        QCOMPARE(bar(tab), QStringLiteral("1/2"));
        // Every row of the page has its widget.
        for (int row = 0; row < shownView(tab)->model()->rowCount(); ++row)
            QVERIFY(shownView(tab)->indexWidget(shownView(tab)->model()->index(row, 0)));

        // Clearing empties the view and leaves the bar.
        tab.slotTurnPage(KQ_History_WTurnPage::ClearRows);
        QCOMPARE(shownView(tab)->model()->rowCount(), 0);
        QCOMPARE(bar(tab), QStringLiteral("1/2"));
    }

    void searchCarriesOverToCachedViews()
    {
        KQ_History_WMsgWidget tab(QStringLiteral("T5001"));
        KQ_History_MsgView* chat = shownView(tab);
        tab.slotContactHistoryShow(QString::fromLatin1(Bob), 0);
        KQ_History_MsgView* bob = shownView(tab);
        tab.slotSearch(false, QStringLiteral("apple"), QDateTime(), QDateTime());
        QCOMPARE(bob->model()->rowCount(), 1);
        QCOMPARE(bar(tab), QStringLiteral("1/1"));
        // Back to a peer opened before: the same view, filtered by the same word.
        tab.slotContactHistoryShow(QStringLiteral("T5001"), 2);
        QCOMPARE(shownView(tab), chat);
        QCOMPARE(chat->model()->rowCount(), 2);
        // A peer never opened: unfiltered, and the word is gone.
        tab.slotContactHistoryShow(QStringLiteral("G1"), 3);
        QCOMPARE(shownView(tab)->model()->rowCount(), 1);
        tab.slotContactHistoryShow(QString::fromLatin1(Bob), 0);
        QCOMPARE(shownView(tab), bob);
        QCOMPARE(bob->model()->rowCount(), 25);
    }

    void retargeting()
    {
        // Nobody with that id: nothing shows and the bar reads 1/1; a page turn asks nothing.
        KQ_History_WMsgWidget tab(QStringLiteral("nobody"));
        QVERIFY(!shownView(tab));
        QCOMPARE(bar(tab), QStringLiteral("1/1"));
        searches();
        tab.slotTurnPage(KQ_History_WTurnPage::NextPage);
        tab.slotSearch(false, QStringLiteral("x"), QDateTime(), QDateTime());
        QCOMPARE(searches(), 0);
        // A contact asked for by account opens on that contact; views opened before stay.
        tab.setContact(QStringLiteral("G1"));
        KQ_History_MsgView* group = shownView(tab);
        QVERIFY(group);
        tab.setContact(QString::fromLatin1(Bob));
        QCOMPARE(shownView(tab)->model()->rowCount(), 25);
        QCOMPARE(tab.m_stackwidget->count(), 2);
        QCOMPARE(qobject_cast<KQ_History_WContactItemWidget*>(tab.m_contactview->indexWidget(tab.m_contactview->currentIndex()))->historyId(),
                 QString::fromLatin1(Bob));
    }

    void pageCounts()
    {
        QCOMPARE(KQ_History_WMsgWidget::pageCountOf(25), 1);
        QCOMPARE(KQ_History_WMsgWidget::pageCountOf(26), 2);
        QCOMPARE(KQ_History_WMsgWidget::pageCountOf(0), 0);
    }
};

KQ_TEST_MAIN(TestHistoryMsgTab)
#include "tst_history_msgtab.moc"
