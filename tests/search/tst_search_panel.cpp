// The search bar's result panel: the factory's one panel and its row widgets, what each result
// shows (a table of the model's results), the one-second wait before the directory, paging on
// half-range scrolls, the spinners, the time-out and a late answer, the keys the bar hands on, and a
// long list of contacts whose every row is reached.
#include "directoryworld.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_listmodel.h"
#include "kq_model_searchmodel.h"
#include "kq_search.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_searchviewfactory.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

using namespace DirWorld;

namespace {

// Feeds the factory's one result panel the way the search bar does: a text goes in, local hits are
// listed at once, and the directory follows after a wait, page by page. A single Panel serves all
// tests, so init() returns it to the local hits of "Delta" with both timers stopped. Tests hold
// back a directory answer by withholding the operation kEab names and let it arrive with
// release(). pagesAsked() gives the pages requested since it was last read, so a test often calls
// it just to start from nothing.
const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

// A row of a given kind for the factory.
class TypedItem : public KQ_Common_AbstractItemData
{
public:
    // The item carries nothing but its kind, which is what the factory chooses a row widget by.
    explicit TypedItem(int type) { m_itemType = type; }
};

// The panel the main window gets, on screen, 300 x 400.
struct Panel
{
    // Only the panel needs deleting; list and model are obtained from it. If one step of the
    // constructor fails, the pointers after it stay null, so a valid model vouches for all three.
    KQ_Search_WSearchCompsiteView* panel;
    KQ_Search_WSearchView* list;
    KQ_Model_SearchModel* model;
    Panel()
    {
        panel = qobject_cast<KQ_Search_WSearchCompsiteView*>(KQ_Search_SearchViewFactory::getInstance()->createCompsiteView(nullptr));
        list = panel ? panel->searchView() : nullptr;
        model = list ? qobject_cast<KQ_Model_SearchModel*>(list->model()) : nullptr;
        if (panel) {
            panel->resize(300, 400);
            panel->show();
        }
    }
    // The text as the bar hands it over; the rows in view then get their widgets.
    void type(const QString& text)
    {
        panel->slotSearchChange(text);
        list->createVisibleWidgets();
    }
    // -1 when there is no current row.
    int current() const { return list->selectionModel()->currentIndex().row(); }
    void key(int key)
    {
        // Handed straight to the panel, so the test does not depend on which window has the focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        panel->keyPressEvent(&event);
        QCoreApplication::processEvents();
    }
    // The directory's first page after the one-second wait.
    bool waitForDirectory()
    {
        // Both conditions are needed, because local hits alone would satisfy the row count. A
        // search that finds nobody never satisfies it and gives false after five seconds.
        return QTest::qWaitFor([this] { return model->searchType() == SEARCH_TYPE_ENTERPRISE && list->model()->rowCount() > 0; }, 5000);
    }
};

} // namespace

class TestSearchPanel : public QObject
{
    Q_OBJECT

    Panel* m_panel = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(start());
        // The controller registers the factory under the main window's name.
        QVERIFY(KQ_Search::getInstance());
        QCOMPARE(KQ_Search::getInstance(), KQ_Search::getInstance());
        QCOMPARE(KQ_Common_MVDFactory::findObject(QStringLiteral("searchViewFactory")).data(),
                 static_cast<KQ_Common_MVDFactory*>(KQ_Search_SearchViewFactory::getInstance().data()));
        m_panel = new Panel;
        QVERIFY(m_panel->model);
    }
    // The panel goes first, as its pointer is kept in the struct deleted after it.
    void cleanupTestCase() { delete m_panel->panel; delete m_panel; }
    void init()
    {
        // Ends whatever an earlier test still withheld, before a new text is typed.
        XS_LocalControl::instance()->reset();
        m_panel->type(QStringLiteral("Delta"));
        // A wait left running would ask the directory in the middle of the next test.
        m_panel->panel->enterpriseTimer()->stop();
        m_panel->panel->protectTimer()->stop();
        // timeOutThenLateAnswer() shortens this interval, and no other test should run into a
        // time-out.
        m_panel->panel->protectTimer()->setInterval(10000);
        // Last, so that what the set-up itself logged is not counted by the test.
        XS_LocalControl::instance()->takeLog();
    }

    void onePanelAndRowsByKind()
    {
        QWidget* other = new QWidget;
        // A different parent still yields the same panel. The panel must not become that parent's
        // child either: it would be deleted with it on the next line, and later tests go on using
        // it.
        QCOMPARE(KQ_Search_SearchViewFactory::getInstance()->createCompsiteView(other), static_cast<QWidget*>(m_panel->panel));
        delete other;

        KQ_Common_ListModel rows;
        // 28 and 34 lie just outside the kinds that have a widget and must give null.
        for (const int type : {28, 29, 30, 31, 32, 33, 34})
            rows.appendItemData(QSharedPointer<TypedItem>::create(type));
        for (int row = 0; row < rows.rowCount(); ++row) {
            const int type = 28 + row;
            QWidget* widget = KQ_Search_SearchViewFactory::getInstance()->createItemWidget(rows.index(row, 0), nullptr);
            QCOMPARE(widget != nullptr, type >= 29 && type <= 33);
            // Created without a parent, so it belongs to the test; deleting null does nothing.
            delete widget;
        }
    }

    void resultTable_data()
    {
        // Types and states are plain numbers cast to the enums in the test. Type 0 is the local
        // search and 1 the directory; going by the rows, state 0 is a request under way, 1 a
        // result, 2 the complete result and 3 a time-out.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("spinnersHidden");
        QTest::addColumn<bool>("noResult");
        QTest::addColumn<bool>("timeOut");
        QTest::addColumn<bool>("enterpriseTimer");
        QTest::addColumn<bool>("protectTimer");
        // Before each case both timers run, the spinners show, and both lines show.
        QTest::newRow("local, nothing") << 0 << 1 << 0 << true << false << false << true << false;
        // Local hits stop the enterprise timer, so the directory is not asked. With nothing found,
        // in the row before, the timer runs on, since its end is what brings the directory in.
        QTest::newRow("local hits") << 0 << 1 << 3 << true << false << false << false << false;
        // The one case that leaves the protect timer running: it limits the wait for an answer,
        // and each of the others is no longer waiting for one.
        QTest::newRow("page request") << 1 << 0 << 5 << false << false << false << true << true;
        QTest::newRow("page in, more") << 1 << 1 << 40 << true << false << false << true << false;
        // Zero rows are enough for the no-result line, whether or not the search is complete.
        QTest::newRow("page in, none") << 1 << 1 << 0 << true << true << false << true << false;
        QTest::newRow("complete") << 1 << 2 << 12 << true << false << false << true << false;
        QTest::newRow("complete, none") << 1 << 2 << 0 << true << true << false << true << false;
        // Rows already listed do not keep the time-out line away.
        QTest::newRow("timed out") << 1 << 3 << 7 << true << false << true << true << false;
    }

    void resultTable()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(int, rows);
        QFETCH(bool, spinnersHidden);
        QFETCH(bool, noResult);
        QFETCH(bool, timeOut);
        QFETCH(bool, enterpriseTimer);
        QFETCH(bool, protectTimer);
        KQ_Search_WSearchCompsiteView* panel = m_panel->panel;
        // Everything is switched on first, so that whatever is off afterwards was turned off by
        // slotSearchResult() and did not merely start that way.
        panel->enterpriseTimer()->start();
        panel->protectTimer()->start();
        panel->searchingOverlay()->show();
        panel->searchingBottom()->show();
        panel->noResultRow()->show();
        panel->timeOutRow()->show();
        panel->slotSearchResult(SearchType(type), SearchState(state), rows);
        // isHidden() looks at the widget's own flag, not at whether its parents are on screen.
        QCOMPARE(panel->searchingOverlay()->isHidden(), spinnersHidden);
        QCOMPARE(panel->searchingBottom()->isHidden(), spinnersHidden);
        QCOMPARE(!panel->noResultRow()->isHidden(), noResult);
        QCOMPARE(!panel->timeOutRow()->isHidden(), timeOut);
        QCOMPARE(panel->enterpriseTimer()->isActive(), enterpriseTimer);
        QCOMPARE(panel->protectTimer()->isActive(), protectTimer);
        QVERIFY(panel->searchEnterpriseRow()->isHidden());
        panel->enterpriseTimer()->stop();
        panel->protectTimer()->stop();
    }

    void localHitsNeverAskTheDirectory()
    {
        m_panel->type(QStringLiteral("Delta"));
        QCOMPARE(m_panel->list->model()->rowCount(), 2);
        QCOMPARE(m_panel->current(), 0);
        // The first hit is not only current but selected too, without a key being pressed.
        QVERIFY(m_panel->list->selectionModel()->isRowSelected(0, QModelIndex()));
        QVERIFY(qobject_cast<KQ_Search_ContactItemWidget*>(m_panel->list->indexWidget(m_panel->list->model()->index(1, 0))));
        // A contact's number: the contact and the typed number, and no directory either.
        m_panel->type(typed(Delta, 1));
        QCOMPARE(m_panel->list->model()->rowCount(), 2);
        // Outlasts the one-second wait, after which a request would have gone out.
        QTest::qWait(1300);
        QCOMPARE(pagesAsked(), QList<int>());
    }

    // The typed-number row finds nobody: a colleague's number a second later lists the directory's
    // person, and the typed number stays listed last.
    void aNumberAloneAsksTheDirectory()
    {
        const QString number = typed(Charlie, 5);
        m_panel->type(number);
        // The typed number is a row, but it does not count as a hit, so the directory wait goes
        // on.
        QCOMPARE(m_panel->list->model()->rowCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->list->model()->rowCount(), 2, 3000);
        QCOMPARE(pagesAsked(), QList<int>{1});
        QCOMPARE(m_panel->current(), 0);
        // The answer came in after type() had returned, so the new rows have no widgets yet.
        m_panel->list->createVisibleWidgets();
        QStringList shown;
        for (int row = 0; row < 2; ++row) {
            auto* widget = qobject_cast<KQ_Search_ContactItemWidget*>(m_panel->list->indexWidget(m_panel->list->model()->index(row, 0)));
            QVERIFY(widget);
            // Kind 32 is the typed-number row, which keeps its text in mobileNumber; the person's
            // row is told by name.
            shown << (widget->itemType() == 32 ? QStringLiteral("number ") + widget->contactData().mobileNumber : widget->contactData().name);
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("Charlie 05"), QStringLiteral("number ") + number}));
        QVERIFY(m_panel->panel->noResultRow()->isHidden());
    }

    void directoryASecondLater()
    {
        QElapsedTimer clock;
        clock.start();
        m_panel->type(QStringLiteral("Charlie"));
        QCOMPARE(m_panel->list->model()->rowCount(), 0);
        QVERIFY(m_panel->panel->searchingOverlay()->isHidden());
        // Typing again within the second starts the wait again.
        QTest::qWait(600);
        // Had the first wait gone on, it would have ended after 1000 ms. At 600 + 600 = 1200 ms
        // still nothing has been asked, so the second text must have started it anew.
        m_panel->type(QStringLiteral("Charlie 1"));
        QTest::qWait(600);
        QCOMPARE(pagesAsked(), QList<int>());
        // Withheld before the wait ends, so that the spinner stays up long enough to be seen.
        XS_LocalControl::instance()->withhold(kEab);
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->panel->searchingOverlay()->isHidden(), 2000);
        // A second after the second text (timers may run a little early).
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        // One request in all: the first text never reached the directory.
        QCOMPARE(pagesAsked(), QList<int>{1});
        XS_LocalControl::instance()->release(kEab);
        QVERIFY(m_panel->waitForDirectory());
        QVERIFY(m_panel->panel->searchingOverlay()->isHidden());
        // Ten people fit into the first page, which holds 40.
        QCOMPARE(m_panel->list->model()->rowCount(), 10);
        QCOMPARE(m_panel->current(), 0);
    }

    void pagesOnHalfRangeScrolls()
    {
        m_panel->type(QStringLiteral("Charlie"));
        // Asks the directory at once instead of after the wait.
        m_panel->panel->slotSearchEnterprise();
        QVERIFY(m_panel->waitForDirectory());
        QCOMPARE(m_panel->list->model()->rowCount(), 40);
        QScrollBar* bar = m_panel->list->verticalScrollBar();
        // Row counts after each page: two full pages of 40 and a last one of 10.
        const QList<int> expected{40, 80, 90};
        // Page 1 is already in, so step 1 asks for page 2 and step 2 for page 3.
        for (int step = 1; step < expected.size(); ++step) {
            // The scroll range is updated some time after the rows arrive. With a maximum of 0
            // there would be no half to scroll to.
            QTRY_VERIFY(bar->maximum() > 0);
            pagesAsked();
            // One step short of the half must not ask. With a range of 0 to 1000, 499 does nothing
            // and 500 requests the next page.
            bar->setValue((bar->maximum() - bar->minimum()) / 2 - 1);
            QCOMPARE(pagesAsked(), QList<int>());
            bar->setValue((bar->maximum() - bar->minimum()) / 2);
            // The request goes out while the scroll bar is being set; only its answer has to be
            // waited for.
            QCOMPARE(pagesAsked(), QList<int>{step + 1});
            QTRY_COMPARE_WITH_TIMEOUT(m_panel->list->model()->rowCount(), expected.at(step), 5000);
        }
        // Everything is in: no fourth request, however far one scrolls.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(pagesAsked(), QList<int>());
        QVERIFY(m_panel->panel->searchingBottom()->isHidden());
    }

    void bottomSpinnerWhileAPageRuns()
    {
        m_panel->type(QStringLiteral("Charlie"));
        m_panel->panel->slotSearchEnterprise();
        QVERIFY(m_panel->waitForDirectory());
        // Only after the first page is in, as waitForDirectory() would otherwise wait in vain.
        XS_LocalControl::instance()->withhold(kEab);
        QScrollBar* bar = m_panel->list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(!m_panel->panel->searchingBottom()->isHidden());
        XS_LocalControl::instance()->release(kEab);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->list->model()->rowCount(), 80, 5000);
        QVERIFY(m_panel->panel->searchingBottom()->isHidden());
    }

    void timeOutThenLateAnswer()
    {
        // Set before the request starts the timer, so that the time-out comes after 100 ms.
        m_panel->panel->protectTimer()->setInterval(100);
        XS_LocalControl::instance()->withhold(kEab);
        m_panel->type(QStringLiteral("Charlie"));
        m_panel->panel->slotSearchEnterprise();
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->panel->timeOutRow()->isHidden(), 2000);
        QVERIFY(m_panel->panel->searchingOverlay()->isHidden());
        QCOMPARE(m_panel->list->model()->rowCount(), 0);
        // The late answer still fills the list and takes the line away.
        XS_LocalControl::instance()->release(kEab);
        // The time-out only changes what is shown; the request is not given up, and its answer is
        // still taken.
        QVERIFY(m_panel->waitForDirectory());
        QVERIFY(m_panel->panel->timeOutRow()->isHidden());
        QCOMPARE(m_panel->list->model()->rowCount(), 40);

        // A time-out on a later page: the next half-range scroll asks again.
        XS_LocalControl::instance()->withhold(kEab);
        QScrollBar* bar = m_panel->list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        pagesAsked();
        bar->setValue(bar->maximum() / 2);
        QCOMPARE(pagesAsked(), QList<int>{2});
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->panel->timeOutRow()->isHidden(), 2000);
        // The bar already stands at the half, and setting the same value again would send no
        // signal. Going to the top first makes the second scroll count.
        bar->setValue(0);
        bar->setValue(bar->maximum() / 2);
        // Page 2 again and not 3: a page that timed out has not been loaded.
        QCOMPARE(pagesAsked(), QList<int>{2});
        XS_LocalControl::instance()->releaseAll();
        // Page 2 was asked for twice, yet the list is to come to 40 + 40 = 80 rows.
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->list->model()->rowCount(), 80, 5000);
    }

    void nothingFound()
    {
        m_panel->type(QStringLiteral("Zulu"));
        m_panel->panel->slotSearchEnterprise();
        // waitForDirectory() is of no use here, since it waits for rows that never come.
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->panel->noResultRow()->isHidden(), 5000);
        QCOMPARE(m_panel->panel->noResultRow()->findChild<QLabel*>()->text(), QStringLiteral("没有找到相关结果"));
        QVERIFY(m_panel->panel->timeOutRow()->isHidden());
    }

    void keysOfTheBar()
    {
        m_panel->type(QStringLiteral("a"));
        const int rows = m_panel->list->model()->rowCount();
        QVERIFY(m_panel->list->indexWidget(m_panel->list->model()->index(rows - 1, 0)));
        // With three rows or more the last, the first and the second are different rows, so the
        // steps below cannot be mistaken for one another.
        QVERIFY(rows >= 3);
        QCOMPARE(m_panel->current(), 0);
        m_panel->key(Qt::Key_Up);
        // Up from the first row wraps round to the last, and Down from there comes back to the
        // first.
        QCOMPARE(m_panel->current(), rows - 1);
        m_panel->key(Qt::Key_Down);
        QCOMPARE(m_panel->current(), 0);
        m_panel->key(Qt::Key_Down);
        QCOMPARE(m_panel->current(), 1);

        // Enter opens the current row's chat and leaves the bar as it is.
        auto* row = qobject_cast<KQ_Search_ContactItemWidget*>(m_panel->list->indexWidget(m_panel->list->model()->index(1, 0)));
        QVERIFY(row);
        QSignalSpy chats(row, &KQ_Search_ContactItemWidget::sigShowIM);
        QSignalSpy cleared(row, &KQ_Search_ContactItemWidget::sigClearSearchBar);
        m_panel->key(Qt::Key_Return);
        QCOMPARE(chats.size(), 1);
        QCOMPARE(chats.first().at(0).value<QSharedPointer<IMParam>>()->id, firstBundleNumberOf(row));
        QVERIFY(cleared.isEmpty());

        // Without a current row the keys do nothing.
        m_panel->list->selectionModel()->clear();
        m_panel->key(Qt::Key_Down);
        m_panel->key(Qt::Key_Return);
        QVERIFY(!m_panel->list->selectionModel()->currentIndex().isValid());
        QCOMPARE(chats.size(), 1);
    }

    // A text that hundreds of contacts match lists them all at once, reads from the contacts only
    // the rows in view, and every row is reached by scrolling to it or by the keys.
    void everyMatchOfALongListIsReachable()
    {
        const int many = 300;
        // Padded to three digits, 7 becomes "Kilo 007", so sorting by name gives the order of the
        // numbers.
        const auto nameOf = [](int n) { return QStringLiteral("Kilo %1").arg(n, 3, 10, QLatin1Char('0')); };
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        QCOMPARE(service->addGroup(QStringLiteral("Kilos")), 1);
        const XS_ContactGroupSP group = service->getGroup(QStringLiteral("Kilos"));
        QVERIFY(group);
        QList<ZELQ_ULONG> ids;
        // Counting from 1 puts nameOf(r + 1) in row r, and the first id belongs to row 0.
        for (int n = 1; n <= many; ++n) {
            XS_ContactData data;
            data.name = nameOf(n);
            ids.append(group->addContact(data));
            QVERIFY(ids.last() != ZELQ_INVALID_ID);
        }
        // Drops what adding the contacts has logged, so that only reads made for the list are
        // counted.
        XS_LocalControl::instance()->takeLog();

        m_panel->type(QStringLiteral("kilo"));
        QAbstractItemModel* model = m_panel->list->model();
        QCOMPARE(model->rowCount(), many);
        QCOMPARE(m_panel->current(), 0);
        // A set, because one contact read several times should count once.
        QSet<ZELQ_ULONG> read;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
            if (entry.op == QLatin1String("XS_Contact::getData"))
                read.insert(entry.args.value(0).value<ZELQ_ULONG>());
        QVERIFY(read.contains(ids.first()));
        // Fewer than 300 / 4 = 75 different contacts may be read, although all 300 rows are
        // counted by the model.
        QVERIFY2(read.size() < many / 4, qPrintable(QString::number(read.size())));

        const auto shownAt = [&](int row) {
            // Only rows in view get widgets, so this has to run again after each scroll. A row out
            // of view gives "no widget", which names the trouble in the failed comparison.
            m_panel->list->createVisibleWidgets();
            auto* widget = qobject_cast<KQ_Search_ContactItemWidget*>(m_panel->list->indexWidget(model->index(row, 0)));
            return widget ? widget->contactData().name : QStringLiteral("no widget");
        };
        QCOMPARE(shownAt(0), nameOf(1));
        // Scrolled to the end, and to the middle.
        m_panel->list->scrollToBottom();
        QCOMPARE(shownAt(many - 1), nameOf(many));
        QCOMPARE(shownAt(many - 2), nameOf(many - 1));
        m_panel->list->scrollTo(model->index(many / 2, 0));
        // Row 150 holds "Kilo 151".
        QCOMPARE(shownAt(many / 2), nameOf(many / 2 + 1));
        // Up from the first row goes to the last one.
        m_panel->list->scrollToTop();
        // Scrolling does not move the current row, so it is set to the first one explicitly.
        m_panel->list->selectRowAt(0);
        m_panel->key(Qt::Key_Up);
        QCOMPARE(m_panel->current(), many - 1);
        // The list stood at the top, so the key must also have scrolled the last row into view, or
        // it would have no widget.
        QCOMPARE(shownAt(many - 1), nameOf(many));

        // The world is shared by all tests, and 300 extra contacts would turn up in their results.
        // The search afterwards shows that the contacts went with the group.
        QCOMPARE(service->deleteGroup(QStringLiteral("Kilos")), 1);
        m_panel->type(QStringLiteral("kilo"));
        QCOMPARE(model->rowCount(), 0);
    }

private:
    static QString firstBundleNumberOf(KQ_Search_ContactItemWidget* row) { return row->contactData().number; }
};

KQ_TEST_MAIN(TestSearchPanel)
#include "tst_search_panel.moc"
