// The system-message window as a user first opens it on a fresh demo world, from the recent list:
// the administrator has an announcement read already between two unread messages (an older
// announcement and a join request), and the window lists all three, with nothing older to load;
// the join request's row shows the requester's additional information, inside the row.

#include "kq_appclient.h"
#include "kq_common_textbrowser.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wsysmsgmore.h"
#include "kq_im_wsystemmsggroupitem.h"
#include "kq_im_wsystemmsgitem.h"
#include "kq_im_wsystemmsgview.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_recent_itemsystemmsgwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QFontMetrics>
#include <QLabel>

#include <memory>

using namespace KqUserRoad;

namespace {

// What the rows of the list show, each scrolled into view first: an announcement's note, a group
// row's title and note, "查看更多" for the view-more row.
QStringList shownRows(KQ_Im_WSystemMsgView* list)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex index = list->model()->index(r, 0);
        list->scrollTo(index);
        QWidget* row = list->indexWidget(index);
        if (!row || !QTest::qWaitFor([row] { return row->isVisible(); }, 2000)) {
            out.append(QStringLiteral("(row %1 not shown)").arg(r));
            continue;
        }
        if (auto* announcement = qobject_cast<KQ_Im_WSystemMsgItem*>(row))
            out.append(announcement->note()->toPlainText());
        else if (qobject_cast<KQ_Im_WSystemMsgGroupItem*>(row))
            out.append(texts(row).join(QLatin1Char('|')));
        else if (qobject_cast<KQ_IM_WSysMsgMore*>(row))
            out.append(QStringLiteral("查看更多"));
    }
    return out;
}

} // namespace

class TestAppSystemMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        m_client.reset();
    }

    void firstOpeningListsEveryMessage()
    {
        KQ_IM_WSystemMsgWidget* window = openSystemMessages();
        QVERIFY(window);

        const QStringList rows = shownRows(window->view());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringLiteral("公司年会将于下月举行，请各部门做好准备。"));
        QCOMPARE(rows.at(1), QStringLiteral("系统将于本周六凌晨 2:00 维护，届时服务暂停一小时。"));
        QVERIFY2(rows.at(2).contains(QStringLiteral("马超 申请加入该群")), qPrintable(rows.at(2)));

        // The requester's words, whole and inside the row that answers the request.
        auto* request = window->view()->findChild<KQ_Im_WSystemMsgGroupItem*>();
        QVERIFY(request);
        window->view()->scrollToBottom();
        auto* info = request->findChild<QLabel*>(QStringLiteral("m_labelAdditionalInfo"));
        QVERIFY(info);
        QTRY_COMPARE(unreachable(info), QString());
        QCOMPARE(info->text(), QStringLiteral("附加信息：希望加入讨论"));
        QVERIFY(info->fontMetrics().horizontalAdvance(info->text()) <= info->contentsRect().width());
        QVERIFY(request->rect().contains(QRect(info->mapTo(request, QPoint(0, 0)), info->size())));
        screenshot(window, QStringLiteral("im-system-messages"));
        QVERIFY(click(window->closeButton()));
        QTRY_VERIFY(!KQ_IM_IMWidgetMgr::getInstance()->systemMsgWidget());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppSystemMessages)
#include "tst_kq_app_systemmsgs_xcb.moc"
