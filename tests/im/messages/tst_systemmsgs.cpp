// The system messages: the window that lists them (announcements, invitations and join
// requests answered in their rows, older ones on request, the history button), the pop-up of a
// new announcement and the prompt of a new invitation or join request.

#include "kq_common_abstractitemmodel.h"
#include "kq_common_textbrowser.h"
#include "kq_conversationworld.h"
#include "kq_im_wpromptdoublekey.h"
#include "kq_im_wsysmsgmore.h"
#include "kq_im_wsystemmsggroupitem.h"
#include "kq_im_wsystemmsgitem.h"
#include "kq_im_wsystemmsgpop.h"
#include "kq_im_wsystemmsgview.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_immsgsysmsgitemdata.h"
#include "kq_localsession.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <ctime>

using namespace KqConversationWorld;

namespace {

const QString Mine = QStringLiteral("G1");      // administered by Me
const QString Theirs = QStringLiteral("G2");    // administered by Bob, Me not in it
const QString Chess = QStringLiteral("G3");     // administered by Bob, Me not in it

// A system message as the model holds it, with the record given.
class FakeSysMsgData : public KQ_Model_ImMsgSysMsgItemData
{
public:
    XS_ImSystemInfo info;
    XS_ImSystemInfo systemInfo() const override { return info; }
};

QString systemArrives(int kind, const QString& content, bool read = false)
{
    const QString id = XS_LocalControl::instance()->injectMessage(3, QString(), QStringLiteral("system"), EN_IM_MSG_SYSTEM,
                                                                  {{"text", content}, {"systemType", kind}, {"read", read}});
    drain();
    return id;
}

QString text(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name))->text();
}

bool shown(QWidget* w, const char* name)
{
    return !w->findChild<QWidget*>(QLatin1String(name))->isHidden();
}

void press(QWidget* w, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(30, 30), w->mapToGlobal(QPointF(30, 30)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestSystemMsgs : public QObject
{
    Q_OBJECT

    KqFakeImController* m_im = nullptr;
    std::unique_ptr<KQ_IM_WSystemMsgWidget> m_window;

    KQ_Im_WSystemMsgView* view() const { return m_window->view(); }
    QWidget* rowWidget(int row) const { return view()->indexWidget(view()->model()->index(row, 0)); }
    // The row of the message with that id in the open window.
    template <class T>
    T* rowOf(const QString& msgId) const
    {
        for (int row = 0; row < view()->model()->rowCount(); ++row) {
            const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSysMsgItemData>(
                KQ_Common_AbstractItemModel::itemDataOf(view()->model()->index(row, 0)));
            if (data && data->systemInfo().stCommonInfo.msgId == msgId)
                return qobject_cast<T*>(rowWidget(row));
        }
        return nullptr;
    }
    void openWindow()
    {
        m_window = std::make_unique<KQ_IM_WSystemMsgWidget>();
        m_window->resize(460, 520);
        m_window->show();
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        const QJsonObject lists{
            {"chatGroups", QJsonArray{QJsonObject{{"groupId", Mine}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}}}},
                                      QJsonObject{{"groupId", Theirs}, {"number", "102"}, {"name", "Bob's club"}, {"admin", Bob},
                                                  {"members", QJsonArray{QJsonObject{{"account", Carol}}}}},
                                      QJsonObject{{"groupId", Chess}, {"number", "103"}, {"name", "Chess"}, {"admin", Bob},
                                                  {"members", QJsonArray{QJsonObject{{"account", Carol}}}}}}},
        };
        QVERIFY(!start(world(lists)).isEmpty());
    }

    void init()
    {
        // One controller for the whole run: the registry holds it.
        if (!m_im)
            m_im = new KqFakeImController;
        m_im->shown.clear();
        m_im->systemWindowRequests = 0;
    }
    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // An announcement row: its time at the top right and its text as text; the kind label is
    // hidden. Times of today show the time alone, earlier ones the date too, unreadable ones now.
    void announcementRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shownTime");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime yesterday = now.addDays(-1);
        QTest::newRow("today") << 0 << now.toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")) << now.toString(QStringLiteral("hh:mm:ss"));
        QTest::newRow("yesterday, enterprise") << 1 << yesterday.toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"))
                                               << yesterday.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QTest::newRow("unreadable") << 0 << QStringLiteral("soon") << QString();
    }

    void announcementRow()
    {
        QFETCH(int, kind);
        QFETCH(QString, time);
        QFETCH(QString, shownTime);
        KqRowModel model;
        auto data = QSharedPointer<FakeSysMsgData>::create();
        data->info.iSystemType = kind;
        data->info.time = time;
        data->info.content = QStringLiteral("Maintenance tonight <img src=\"file:///etc/passwd\">");
        model.add(data);
        KQ_Im_WSystemMsgItem row(model.index(0, 0));
        if (shownTime.isEmpty())
            QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(text(&row, "m_labelTime")).hasMatch());
        else
            QCOMPARE(text(&row, "m_labelTime"), shownTime);
        QCOMPARE(row.note()->toPlainText(), data->info.content);
        QVERIFY(!row.note()->toHtml().contains(QStringLiteral("<img")));
        QVERIFY(!shown(&row, "m_labelType"));
        QVERIFY(!shown(&row, "m_labelTitle"));
    }

    // A pending join request: "N 申请加入该群" under the group's name and both answers; a failed
    // accept changes nothing, a successful one shows "已接受" without buttons.
    void joinRequestAnsweredInTheRow()
    {
        const QString id = XS_LocalControl::instance()->groupJoinRequest(Mine, Carol, QStringLiteral("Carol C"), QStringLiteral("let me in"));
        QVERIFY(!id.isEmpty());
        drain();
        openWindow();
        auto* row = rowOf<KQ_Im_WSystemMsgGroupItem>(id);
        QVERIFY(row);
        QCOMPARE(text(row, "m_labelTitle"), QStringLiteral("Team"));
        QCOMPARE(text(row, "m_labelNote"), QStringLiteral("Carol C 申请加入该群"));
        QVERIFY(shown(row, "m_btnAccept") && shown(row, "m_btnNotAccept"));
        QVERIFY(!shown(row, "m_labelAccepted"));

        operations(QString());
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ImSystem::acceptRequest"), 19);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_btnAccept")), Qt::LeftButton);
        drain();
        QCOMPARE(operations(QStringLiteral("XS_ImSystem::acceptRequest")).value(0), (QVariantList{id, QString::fromLatin1(Carol)}));
        QVERIFY(shown(row, "m_btnAccept") && !shown(row, "m_labelAccepted"));

        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_btnAccept")), Qt::LeftButton);
        drain();
        QTRY_VERIFY(shown(row, "m_labelAccepted"));
        QCOMPARE(text(row, "m_labelAccepted"), QStringLiteral("已接受"));
        QVERIFY(!shown(row, "m_btnAccept") && !shown(row, "m_btnNotAccept"));

        // A list built later shows what the message says now.
        m_window.reset();
        openWindow();
        QCOMPARE(text(rowOf<KQ_Im_WSystemMsgGroupItem>(id), "m_labelAccepted"), QStringLiteral("已接受"));
    }

    // An invitation already refused shows "已拒绝" at once; one refused in the row likewise.
    void invitationOutcomes()
    {
        const QString refused = systemArrives(2, QStringLiteral("0||G2||Bob's club||1"));
        const QString pending = XS_LocalControl::instance()->groupInvite(Theirs, QString::fromLatin1(Bob));
        drain();
        openWindow();
        auto* done = rowOf<KQ_Im_WSystemMsgGroupItem>(refused);
        QCOMPARE(text(done, "m_labelAccepted"), QStringLiteral("已拒绝"));
        QVERIFY(!shown(done, "m_btnAccept") && !shown(done, "m_btnNotAccept"));
        QCOMPARE(text(done, "m_labelNote"), QStringLiteral("管理员邀请您加入该群"));

        auto* open = rowOf<KQ_Im_WSystemMsgGroupItem>(pending);
        QVERIFY(open && open->isInvitation());
        operations(QString());
        QTest::mouseClick(open->findChild<QPushButton*>(QStringLiteral("m_btnNotAccept")), Qt::LeftButton);
        drain();
        QCOMPARE(operations(QStringLiteral("XS_ImSystem::rejectInvitation")).value(0), (QVariantList{pending}));
        QTRY_COMPARE(text(open, "m_labelAccepted"), QStringLiteral("已拒绝"));
    }

    // A content with fewer fields than its kind uses: the missing ones are empty, in the row and
    // in the prompt.
    void shortContent()
    {
        const QString id = systemArrives(2, QStringLiteral("1||G1||Team"));
        openWindow();
        auto* row = rowOf<KQ_Im_WSystemMsgGroupItem>(id);
        QVERIFY(row);
        QCOMPARE(text(row, "m_labelTitle"), QStringLiteral("Team"));
        QCOMPARE(text(row, "m_labelNote"), QStringLiteral(" 申请加入该群"));
        QVERIFY(row->requesterAccount().isEmpty());
        KQ_IM_WPromptDoubleKey prompt(id);
        QCOMPARE(text(&prompt, "m_labelMsg"), QStringLiteral("请求加入群组"));
        QCOMPARE(text(&prompt, "m_labelAdditionalInfo"), QStringLiteral("附加信息："));
        // Without a requester nothing can be answered.
        operations(QString());
        prompt.slotClickOnOk();
        QVERIFY(operations(QStringLiteral("XS_ImSystem::acceptRequest")).isEmpty());
    }

    // "查看更多" brings the older messages in; the row goes once fewer than a page are left.
    void viewMoreLoadsOlder()
    {
        for (int i = 0; i < 12; ++i)
            systemArrives(0, QStringLiteral("notice %1").arg(i), true);
        openWindow();
        auto* more = qobject_cast<KQ_IM_WSysMsgMore*>(rowWidget(0));
        QVERIFY(more);
        QCOMPARE(more->button()->text(), QStringLiteral("查看更多"));
        const int before = view()->model()->rowCount();
        QTest::mouseClick(more->button(), Qt::LeftButton);
        drain();
        QTRY_VERIFY(view()->model()->rowCount() > before);
        while (auto* again = qobject_cast<KQ_IM_WSysMsgMore*>(rowWidget(0))) {
            QTest::mouseClick(again->button(), Qt::LeftButton);
            drain();
        }
        QVERIFY(!qobject_cast<KQ_IM_WSysMsgMore*>(rowWidget(0)));
        QVERIFY(rowWidget(0));
    }

    // The history button asks the IM controller for the history window with no account; the
    // close button asks to be closed, the minimise button minimises.
    void windowButtons()
    {
        openWindow();
        QSignalSpy history(m_im, &KqFakeImController::sigShowHistory);
        QSignalSpy closing(m_window.get(), &KQ_IM_WSystemMsgWidget::sigClose);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("系统消息"));
        QTest::mouseClick(m_window->historyButton(), Qt::LeftButton);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().first().toString(), QString());
        QTest::mouseClick(m_window->closeButton(), Qt::LeftButton);
        QCOMPARE(closing.size(), 1);
        QTest::mouseClick(m_window->minimiseButton(), Qt::LeftButton);
        QTRY_VERIFY(m_window->isMinimized());
    }

    // The pop-up of an announcement: its kind and text under "标题"; a left click asks for the
    // window and closes, a right click does nothing, the close button only closes; no time-out.
    void announcementPopUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("system") << 0 << QStringLiteral("系统公告");
        QTest::newRow("enterprise") << 1 << QStringLiteral("企业公告");
    }

    void announcementPopUp()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        const QString id = systemArrives(kind, QStringLiteral("Office closed on Friday <b>x</b>"));
        QPointer<KQ_IM_WSystemMsgPop> pop = new KQ_IM_WSystemMsgPop(id);
        pop->setAttribute(Qt::WA_DeleteOnClose);
        pop->show();
        QCOMPARE(text(pop, "m_labSysMsgType"), label);
        QCOMPARE(text(pop, "m_labSysMsgTitle"), QStringLiteral("标题"));
        QCOMPARE(text(pop, "m_labSysMsgNote"), QStringLiteral("Office closed on Friday <b>x</b>"));
        QCOMPARE(pop->findChild<QLabel*>(QStringLiteral("m_labSysMsgNote"))->textFormat(), Qt::PlainText);
        QVERIFY(pop->findChildren<QTimer*>().isEmpty());
        press(pop, Qt::RightButton);
        QVERIFY(pop->isVisible());
        QCOMPARE(m_im->systemWindowRequests, 0);
        press(pop, Qt::LeftButton);
        QCOMPARE(m_im->systemWindowRequests, 1);
        QTRY_VERIFY(!pop);

        pop = new KQ_IM_WSystemMsgPop(id);
        pop->setAttribute(Qt::WA_DeleteOnClose);
        pop->show();
        QTest::mouseClick(pop->findChild<QPushButton*>(QStringLiteral("m_btnClose")), Qt::LeftButton);
        QTRY_VERIFY(!pop);
        QCOMPARE(m_im->systemWindowRequests, 1);
    }

    // An invitation names the group's administrator and accepts without an account.
    void invitationPrompt()
    {
        const QString id = XS_LocalControl::instance()->groupInvite(Chess, QString::fromLatin1(Bob));
        QVERIFY(!id.isEmpty());
        drain();
        QPointer<KQ_IM_WPromptDoubleKey> prompt = new KQ_IM_WPromptDoubleKey(id);
        prompt->setAttribute(Qt::WA_DeleteOnClose);
        prompt->show();
        QCOMPARE(text(prompt, "m_labelGroupName"), QStringLiteral("Chess"));
        QCOMPARE(text(prompt, "m_labelMsg"), QStringLiteral("管理员Bob邀请您加入该群"));
        QVERIFY(!shown(prompt, "m_labelAdditionalInfo"));
        operations(QString());
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("m_btnAccept")), Qt::LeftButton);
        QCOMPARE(operations(QStringLiteral("XS_ImSystem::acceptInvitation")).value(0), (QVariantList{id}));
        QTRY_VERIFY(!prompt);
    }

    // A join request shows the requester's words and refuses with the requester's account.
    void joinRequestPrompt()
    {
        const QString id = XS_LocalControl::instance()->groupJoinRequest(Mine, Dave, QStringLiteral("Dave D"), QStringLiteral("I sell too"));
        drain();
        QPointer<KQ_IM_WPromptDoubleKey> prompt = new KQ_IM_WPromptDoubleKey(id);
        prompt->setAttribute(Qt::WA_DeleteOnClose);
        prompt->show();
        QCOMPARE(text(prompt, "m_labelGroupName"), QStringLiteral("Team"));
        QCOMPARE(text(prompt, "m_labelMsg"), QStringLiteral("Dave D请求加入群组"));
        QVERIFY(shown(prompt, "m_labelAdditionalInfo"));
        QCOMPARE(text(prompt, "m_labelAdditionalInfo"), QStringLiteral("附加信息：I sell too"));
        operations(QString());
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("m_btnCancel")), Qt::LeftButton);
        QCOMPARE(operations(QStringLiteral("XS_ImSystem::rejectRequest")).value(0), (QVariantList{id, QString::fromLatin1(Dave)}));
        QTRY_VERIFY(!prompt);
    }

    // Enter and Return close unanswered; the 30000 ms wait stops while hovered and starts again
    // whole on leaving, then closes unanswered; a message answered already still offers both.
    void promptClosesUnanswered()
    {
        const QString answered = systemArrives(2, QStringLiteral("1||G1||Team||0||+375290000004||Dave D||hi"));
        operations(QString());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QPointer<KQ_IM_WPromptDoubleKey> prompt = new KQ_IM_WPromptDoubleKey(answered);
            prompt->setAttribute(Qt::WA_DeleteOnClose);
            prompt->show();
            QVERIFY(shown(prompt, "m_btnAccept") && shown(prompt, "m_btnCancel"));
            QTest::keyClick(prompt, Qt::Key_A);
            QVERIFY(prompt);
            QTest::keyClick(prompt, key);
            QTRY_VERIFY(!prompt);
        }

        QPointer<KQ_IM_WPromptDoubleKey> prompt = new KQ_IM_WPromptDoubleKey(answered);
        prompt->setAttribute(Qt::WA_DeleteOnClose);
        prompt->show();
        QTimer* timer = prompt->closeTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 30000);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(prompt, &enter);
        QVERIFY(!timer->isActive());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(prompt, &leave);
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() > 29000);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QTRY_VERIFY(!prompt);
        drain();
        for (const char* op : {"XS_ImSystem::acceptRequest", "XS_ImSystem::rejectRequest"})
            QVERIFY(operations(QLatin1String(op)).isEmpty());
    }
};

KQ_TEST_MAIN(TestSystemMsgs)
#include "tst_systemmsgs.moc"
