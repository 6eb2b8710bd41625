// The conference tab against the local backend: created conferences first, the kind buttons with
// and without a keyword, the search bar, pages, the loading animation and the time-out tips, and
// a click on a subject opening the past conference in the meeting module.
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_history.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmeetingtableview.h"
#include "kq_history_wmeetingwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wturnpage.h"
#include "kq_meeting.h"
#include "kq_meetinghistoryworld.h"
#include "kq_model_historymeetingmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace KqMeetingWorld;

namespace {

const QString StartOp = QStringLiteral("XS_MeetingHistorySearch::start");

QJsonObject past(const QString& id, const QString& owner, const QString& subject, int daysAgo, const QJsonArray& attended = {})
{
    return QJsonObject{{"conferenceId", id},
                       {"owner", owner},
                       {"subject", subject},
                       {"time", QStringLiteral("day-%1 15:00").arg(daysAgo)},
                       {"duration", 45},
                       {"state", 3},
                       {"attended", attended},
                       {"participants", QJsonArray{part(owner, 1), part(owner == QLatin1String(Me) ? Bob : Me)}}};
}

// Me created Retro (and attended it) and "extra" more; Me attended Bob's Review.
QByteArray pastWorld(int extra = 0)
{
    QJsonArray conferences{past("P1", Me, "Retro", 2, {Me}), past("P2", Bob, "Review", 3, {Me})};
    for (int i = 0; i < extra; ++i)
        conferences.append(past(QStringLiteral("X%1").arg(i), Me, QStringLiteral("Extra %1").arg(i), 10 + i));
    return world({{"conferences", conferences}});
}

QStringList subjects(KQ_History_WMeetingTableView* table)
{
    QStringList out;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        out.append(table->model()->index(row, 0).data().toString());
    return out;
}

// Waits until the table's running search is answered.
bool settled(KQ_History_WMeetingTableView* table)
{
    drain();
    return QTest::qWaitFor([table] { return !table->historyModel->guardTimer()->isActive(); }, 3000);
}

QString bar(KQ_History_WMeetingWidget& tab)
{
    return tab.m_pageBar->m_lineedit->text();
}

// With KQ_SCREENSHOT_DIR set, the widget is saved there under the name.
void shot(QWidget* widget, const char* name)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
}

void moveTo(QWidget* viewport, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
}

} // namespace

class TestHistoryMeetingTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tab's look comes from the client's application-wide sheet.
        qApp->setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wtelwidget.qss")));
    }

    void kindsSearchAndPages()
    {
        QVERIFY(!start(pastWorld(30)).isEmpty());
        KQ_History_WMeetingWidget tab;
        KQ_History_WMeetingTableView* table = tab.m_tableView;
        // The first search, started with the tab, lists created conferences; the animation
        // covers the table exactly while a search runs.
        QVERIFY(table->historyModel->guardTimer()->isActive());
        QVERIFY(!table->loadingLabel->isHidden());
        QCOMPARE(table->loadingMovie->state(), QMovie::Running);
        QVERIFY(settled(table));
        QVERIFY(table->loadingLabel->isHidden());
        QCOMPARE(table->loadingMovie->state(), QMovie::NotRunning);
        QVERIFY(tab.m_createdBnt->isChecked() && !tab.m_attendedBnt->isChecked());
        QCOMPARE(table->model()->rowCount(), 25);
        QCOMPARE(subjects(table).first(), QStringLiteral("Retro"));
        QCOMPARE(bar(tab), QStringLiteral("1/2"));
        const QList<int> widths{140, 128, 88, 128, 100};
        for (int column = 0; column < 5; ++column)
            QCOMPARE(table->columnWidth(column), widths.at(column));

        // Pages follow every answer; the clear code searches nothing.
        tab.m_pageBar->m_nextpage->click();
        QVERIFY(settled(table));
        QCOMPARE(bar(tab), QStringLiteral("2/2"));
        QCOMPARE(table->model()->rowCount(), 6);
        calls(StartOp);
        table->slotTrunPage(4);
        QVERIFY(calls(StartOp).isEmpty());
        QCOMPARE(table->model()->rowCount(), 6);

        // The attended kind.
        tab.m_attendedBnt->click();
        QVERIFY(tab.m_attendedBnt->isChecked() && !tab.m_createdBnt->isChecked());
        QVERIFY(settled(table));
        QCOMPARE(subjects(table), (QStringList{"Retro", "Review"}));
        QCOMPARE(bar(tab), QStringLiteral("1/1"));

        // A keyword from the search bar searches the checked kind.
        tab.m_searchBar->m_lineedit->setText(QStringLiteral("Rev"));
        tab.m_searchBar->slotInputTimeOut();
        QVERIFY(settled(table));
        QCOMPARE(subjects(table), QStringList{"Review"});

        // Switching kinds with the keyword typed searches that kind over the whole past.
        tab.m_createdBnt->click();
        QVERIFY(tab.m_createdBnt->isChecked() && !tab.m_attendedBnt->isChecked());
        QVERIFY(settled(table));
        QCOMPARE(subjects(table), QStringList());
        tab.m_searchBar->m_lineedit->setText(QStringLiteral("Retr"));
        tab.m_createdBnt->click();
        QVERIFY(tab.m_createdBnt->isChecked());
        QVERIFY(settled(table));
        QCOMPARE(subjects(table), QStringList{"Retro"});
        QCOMPARE(calls(StartOp).last().at(2).toString(), QStringLiteral("Retr"));

        // Clearing the field lists the checked kind without a filter.
        tab.m_searchBar->m_lineedit->clear();
        tab.m_searchBar->slotInputTimeOut();
        QVERIFY(settled(table));
        QCOMPARE(table->model()->rowCount(), 25);
        QCOMPARE(bar(tab), QStringLiteral("1/2"));
    }

    void timeOutTips()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_History_WMeetingWidget tab;
        tab.resize(700, 400);
        tab.show();
        KQ_History_WMeetingTableView* table = tab.m_tableView;
        QVERIFY(settled(table));
        // The animation covers the rows without the scroll bars, its picture in the middle.
        QCOMPARE(table->loadingLabel->geometry(), QRect(0, 0, table->width(), table->height()));
        QCOMPARE(table->loadingGifLabel->geometry(), QRect((table->width() - 36) / 2, (table->height() - 36) / 2, 36, 36));

        XS_LocalControl::instance()->withhold(StartOp);
        QPointer<KQ_Common_TipsDialog> first;
        for (int round = 0; round < 2; ++round) {
            tab.m_attendedBnt->click();
            QVERIFY(!table->loadingLabel->isHidden());
            // Ten seconds pass quicker here.
            table->historyModel->guardTimer()->setInterval(20);
            QTRY_VERIFY(table->loadingLabel->isHidden());
            QVERIFY(table->tipsDialog);
            QVERIFY(table->tipsDialog->isVisible());
            QVERIFY(table->tipsDialog->findChild<QLabel*>(QStringLiteral("m_contentLab"))->text() == QStringLiteral("搜索超时，请检查网络连接是否正常！"));
            if (round == 0)
                first = table->tipsDialog;
            else
                shot(table->tipsDialog, "history-conference-timeout.png");
        }
        // The second time-out replaced the first dialog.
        QVERIFY(!first);
        QPointer<KQ_Common_TipsDialog> second = table->tipsDialog;
        second->accept();
        QTRY_VERIFY(!second);
        QVERIFY(!table->tipsDialog);
        XS_LocalControl::instance()->release(QStringLiteral("all"));
        drain();
    }

    void hiddenButtonReachesThePage()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_History_Wmainwindow window{QString()};
        QVERIFY(window.m_meetingBtn->isHidden());
        window.m_meetingBtn->click();
        QVERIFY(window.meetingWidget);
        QCOMPARE(window.m_stackwidget->currentWidget(), window.meetingWidget);
        QVERIFY(window.m_meetingBtn->isChecked());
        // Kept for the life of the window.
        KQ_History_WMeetingWidget* page = window.meetingWidget;
        window.m_msgBtn->click();
        window.m_meetingBtn->click();
        QCOMPARE(window.meetingWidget, page);
        QVERIFY(settled(page->m_tableView));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shot(&window, "history-conferences.png");
    }

    void subjectClickOpensConference()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_History_WMeetingWidget tab;
        tab.resize(700, 400);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        KQ_History_WMeetingTableView* table = tab.m_tableView;
        QVERIFY(settled(table));
        const QSharedPointer<KQ_History> history = KQ_History::getInstance();
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        connect(history.data(), qOverload<XS_MeetingScheduledConfSP>(&KQ_History::sigMeetingInfo), meeting.data(),
                &KQ_Meeting::slotShowHistoryDetail);
        QSignalSpy opened(history.data(), qOverload<XS_MeetingScheduledConfSP>(&KQ_History::sigMeetingInfo));
        QWidget* viewport = table->viewport();

        // Another column and the space below the rows: nothing; the pointer is a hand only over
        // a subject.
        const QRect type = table->visualRect(table->model()->index(0, 1));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, type.center());
        moveTo(viewport, type.center());
        QCOMPARE(table->cursor().shape(), Qt::ArrowCursor);
        const QRect below = table->visualRect(table->model()->index(table->model()->rowCount() - 1, 0));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, below.center() + QPoint(0, 3 * below.height()));
        QCOMPARE(opened.size(), 0);

        const QRect subject = table->visualRect(table->model()->index(0, 0));
        moveTo(viewport, subject.center());
        QCOMPARE(table->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, subject.center());
        QCOMPARE(opened.size(), 1);
        const auto conference = opened.first().first().value<XS_MeetingScheduledConfSP>();
        QVERIFY(conference);
        QCOMPARE(conference->getConfId(), QStringLiteral("P1"));
        QTRY_VERIFY(meeting->openWindow(QStringLiteral("P1")));
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
    }
};

KQ_TEST_MAIN(TestHistoryMeetingTab)
#include "tst_history_meetingtab.moc"
