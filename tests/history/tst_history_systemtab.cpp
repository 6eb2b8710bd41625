// The system-message tab against the local backend: pages of stored notices, search and page
// turns, the rows of each notice kind, and the tab's sheet by language.
#include "kq_common_listmodel.h"
#include "kq_common_sharedobject.h"
#include "kq_history_wbutton.h"
#include "kq_history_wsystemmsggroupitem.h"
#include "kq_history_wsystemmsgitem.h"
#include "kq_history_wsystemmsgview.h"
#include "kq_history_wsystemmsgwidget.h"
#include "kq_history_wturnpage.h"
#include "kq_meetinghistoryworld.h"
#include "kq_model_systemmsgdata.h"
#include "kq_testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace KqMeetingWorld;

namespace {

// Sixty system notices, one of them about a "storm".
QByteArray noticeWorld()
{
    // Index 7 holds the only "storm" text, so a search for that word has one match. Minutes are
    // zero-padded to two digits: index 7 becomes "day-2 08:07".
    QJsonArray notices;
    for (int i = 0; i < 60; ++i)
        notices.append(QJsonObject{{"owner", Me}, {"systemType", 0}, {"content", i == 7 ? QStringLiteral("storm warning") : QStringLiteral("notice %1").arg(i)},
                                   {"time", QStringLiteral("day-2 08:%1").arg(i, 2, 10, QLatin1Char('0'))}});
    return world({{"systemMessages", notices}});
}

// Returns the page bar's text in the form "current/total", such as "2/3".
QString bar(KQ_History_WSystemMsgWidget& tab)
{
    return tab.m_pageBar->m_lineedit->text();
}

// Counts the rows loaded for the current page, not every stored notice.
int rows(KQ_History_WSystemMsgWidget& tab)
{
    return tab.m_systemMsgView->model()->rowCount();
}

// The name must be the object name of a QLabel below w, because the lookup result is dereferenced
// directly.
QString labelText(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

// Qt Test runs initTestCase first, then the other slots; groupVerification runs once for each row
// that groupVerification_data adds.
class TestHistorySystemTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The backend must be up with the notices before a tab is built, since a tab loads its
        // first page on construction.
        QVERIFY(!start(noticeWorld()).isEmpty());
    }

    void pagesAndSearch()
    {
        KQ_History_WSystemMsgWidget tab;
        // Sixty notices at 25 a page give pages of 25, 25 and 10, hence three pages.
        QCOMPARE(bar(tab), QStringLiteral("1/3"));
        QCOMPARE(rows(tab), 25);
        QVERIFY(tab.m_btnSystemAnno->isChecked());
        // The tab is never shown, so isVisible() would be false for every button; isHidden() tells
        // which ones were hidden explicitly.
        QVERIFY(tab.m_btnEntAnno->isHidden() && tab.m_btnGroupAnno->isHidden());
        // Each row is drawn by a widget set on its index, so the first index must have one.
        QVERIFY(tab.m_systemMsgView->indexWidget(tab.m_systemMsgView->model()->index(0, 0)));
        // The third turn starts on the last page and must stay at 3/3.
        for (const char* expected : {"2/3", "3/3", "3/3"}) {
            tab.slotTurnPage(KQ_History_WTurnPage::NextPage);
            QCOMPARE(bar(tab), QString::fromLatin1(expected));
        }
        QCOMPARE(rows(tab), 10);
        tab.slotTurnPage(KQ_History_WTurnPage::FirstPage);
        QCOMPARE(bar(tab), QStringLiteral("1/3"));

        // A search; nothing found leaves the bar as it was.
        tab.slotSearch(false, QStringLiteral("storm"), QDateTime(), QDateTime());
        QCOMPARE(rows(tab), 1);
        QCOMPARE(bar(tab), QStringLiteral("1/1"));
        tab.slotSearch(false, QStringLiteral("nothing like it"), QDateTime(), QDateTime());
        QCOMPARE(rows(tab), 0);
        QCOMPARE(bar(tab), QStringLiteral("1/1"));
        // A page turn after a search shows the unfiltered page.
        tab.m_pageBar->slotPageChanged(1, 3, 25);
        // The search left the bar at 1/1, so the call above puts it on page 1 of 3 to give the
        // turn a page to go to. Getting 25 rows instead of 0 shows that the keyword no longer
        // applies.
        tab.slotTurnPage(KQ_History_WTurnPage::NextPage);
        QCOMPARE(rows(tab), 25);
        QCOMPARE(bar(tab), QStringLiteral("2/3"));
        // Clear empties the list and leaves the bar.
        tab.slotTurnPage(KQ_History_WTurnPage::ClearRows);
        QCOMPARE(rows(tab), 0);
        QCOMPARE(bar(tab), QStringLiteral("2/3"));
    }

    void groupVerification_data()
    {
        // The text is split at "||": the first field picks invitation (0) or request (1), the
        // third is the title, the fourth the state (0 accepted, 1 refused, 2 pending) and the
        // sixth the requester's name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("invitation, accepted") << "0||G1||Team||0" << "Team" << "管理员邀请您加入该群" << "已接受" << false;
        QTest::newRow("request, refused") << "1||G1||Team||1||x||Ann" << "Team" << "Ann 请求加入该群" << "已拒绝" << false;
        QTest::newRow("request, pending") << "1||G1||Team||2||x||Ann" << "Team" << "Ann 请求加入该群" << "" << true;
        // No state: the buttons stay as built (shown, disabled).
        QTest::newRow("short") << "1||G1" << "" << " 请求加入该群" << "" << true;
        // A first field of 9 matches neither form, so even the "Team" field is not shown and the
        // buttons keep their built state.
        QTest::newRow("other form") << "9||G1||Team||2" << "" << "" << "" << true;
    }

    void groupVerification()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(QString, accepted);
        QFETCH(bool, buttons);
        KQ_Common_ListModel model;
        auto item = kqSharedObject(new KQ_Model_SystemMsgData(44));
        XS_ImHistoryData record;
        record.text = text;
        record.time = QStringLiteral("not a time");
        item->setData(record, 1);
        model.appendItemData(item);
        // The row reads its record through the model index while being built, so the data has to
        // be set and appended beforehand.
        KQ_History_WSystemMsgGroupItem row(model.index(0, 0));
        QCOMPARE(labelText(&row, "m_labelTitle"), title);
        QCOMPARE(labelText(&row, "m_labelNote"), note);
        QCOMPARE(labelText(&row, "m_labelAccepted"), accepted);
        auto* accept = row.findChild<QPushButton*>(QStringLiteral("m_btnAccept"));
        QCOMPARE(!accept->isHidden(), buttons);
        // The accept button stays disabled in every case, including the pending request where it
        // is shown.
        QVERIFY(!accept->isEnabled());
        // An unreadable time shows the current one.
        QCOMPARE(labelText(&row, "m_labelTime").left(10), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }

    void sheetByLanguage()
    {
        QCOMPARE(KQ_History_WSystemMsgWidget::styleSheetFor(QStringLiteral("zh_CN")), QStringLiteral(":/qss/kq_history_wsystemmsgwidget.qss"));
        QCOMPARE(KQ_History_WSystemMsgWidget::styleSheetFor(QStringLiteral("en_US")), QStringLiteral(":/qss/kq_history_wsystemmsgwidget_en.qss"));
        // A language without a sheet yields an empty path rather than falling back to one of the
        // two above.
        QVERIFY(KQ_History_WSystemMsgWidget::styleSheetFor(QStringLiteral("ru_RU")).isEmpty());
    }
};

KQ_TEST_MAIN(TestHistorySystemTab)
#include "tst_history_systemtab.moc"
