// Chat groups and the directory picker in the whole client on a real X server, checked by what is
// drawn: the notices name people as the user knows them (王强 is 小王 to the demo administrator),
// the groups tab counts the members that come and go, and the windows cut no text at their
// smallest size in Chinese and English.

#include "kq_appclient.h"
#include "kq_clientlanguage.h"
#include "kq_etpcontact.h"
#include "kq_group.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wprompt.h"
#include "kq_group_wtopbar.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_notificationmsg.h"
#include "kq_im_wimwidget.h"
#include "xs_im.h"
#include "kq_model_uisetting.h"
#include "kq_textfit.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>

#include <functional>
#include <memory>

using namespace KqUserRoad;

namespace {

// The shown group notice of that group, the last when several.
QWidget* groupNotice(const QString& groupName)
{
    QWidget* found = nullptr;
    for (QWidget* box : windows("KQ_Group_WPromptBox"))
        if (texts(box).contains(groupName))
            found = box;
    return found;
}


// The member count a group row shows: the n of its name line's "(online/n)"; -1 when none.
int shownMemberCount(const QString& name)
{
    KQ_Group_GroupItemWidget* row = KqUserRoad::chatGroupRow(name);
    if (!row)
        return -1;
    for (const QString& text : texts(row)) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\((\\d+)/(\\d+)\\)$")).match(text);
        if (m.hasMatch())
            return m.captured(2).toInt();
    }
    return -1;
}

// The windows of the chat groups and of the directory picker, as the client opens them; a window
// with pages turns to its next page with turnPage (false when there is none).
struct GroupWindow
{
    const char* name;
    std::function<void()> open;
    std::function<bool(QWidget*)> turnPage;
};

bool pressButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    if (!button || !button->isVisible() || button->isChecked())
        return false;
    button->click();
    return true;
}

QList<GroupWindow> groupWindows()
{
    const auto memberPage = [](QWidget* w) { return pressButton(w, "m_memberTabBtn"); };
    const auto showDialog = [](QDialog* dialog) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    };
    return {
        {"group details, owner", [] { KQ_Group::getInstance()->slotShowGroupDetail(QStringLiteral("G1001")); }, memberPage},
        {"group details, member", [] { KQ_Group::getInstance()->slotShowGroupDetail(QStringLiteral("G1002")); }, memberPage},
        {"new chat group", [] { KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>()->slotBtnAddNewGroup(); },
         [](QWidget* w) { return pressButton(w, "m_groupMemberBtn"); }},
        {"find a chat group", [] { KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>()->slotBtnSearchGroup(); }, {}},
        {"group invitation", [] { KQ_Group::getInstance()->slotInvitationComing(QStringLiteral("G1003")); }, {}},
        {"group notice", [] { KQ_Group::getInstance()->slotAcceptInvitationRst(QStringLiteral("G1003"), 0); }, {}},
        {"picker", [showDialog] { showDialog(KQ_EtpContact::getInstance()->slotSelectEtpContact()); }, {}},
        {"group picker", [showDialog] { showDialog(KQ_EtpContact::getInstance()->slotGroupEtpContact()); }, {}},
    };
}

// The shown top-level windows that are no menu or tool tip.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            shown << w;
    return shown;
}

} // namespace

class TestAppGroupLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bGroupButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shownMemberCount(QStringLiteral("研发交流群")) > 0, 5000);
    }

    void cleanupTestCase() { m_client.reset(); }

    // An invitee answers the user's invitation, as the peer console's invite-accept and
    // invite-refuse do: the notice names him by the name the user gave him, or by his own.
    void invitationAnswerNamesTheInvitee_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<QString>("invitee");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("remark name, accepted") << "G1003" << "公司公告群" << "+375291000003" << 1 << "小王已经加入群" << "王强";
        QTest::newRow("own name, refused") << "G1001" << "研发交流群" << "+375291000012" << 2 << "孙鹏拒绝了您的邀请" << "+375291000012";
    }

    void invitationAnswerNamesTheInvitee()
    {
        QFETCH(QString, groupId);
        QFETCH(QString, groupName);
        QFETCH(QString, invitee);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);

        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {groupId, invitee, answer});
        QTRY_VERIFY_WITH_TIMEOUT(groupNotice(groupName), 5000);
        QWidget* notice = groupNotice(groupName);
        QTRY_VERIFY2(unreachable(notice).isEmpty(), qPrintable(unreachable(notice)));
        const QString drawn = texts(notice).join(QLatin1Char('|'));
        QVERIFY2(drawn.contains(shown), qPrintable(drawn));
        QVERIFY2(!drawn.contains(notShown), qPrintable(drawn));
        notice->close();
    }

    // The administrator lets a colleague in from the join request's prompt and takes him out again
    // from the member list of the details: the groups tab's row counts him in, then out, and in
    // again when the service says he entered.
    void groupRowCountsMembersLetInAndTakenOut()
    {
        const QString group = QStringLiteral("研发交流群");
        const QString asker = QStringLiteral("+375291000008");   // 黄磊
        const int before = shownMemberCount(group);

        QVERIFY(!XS_LocalControl::instance()->groupJoinRequest(QStringLiteral("G1001"), asker, QString(), QStringLiteral("hi")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_IM_WPromptDoubleKey"), 5000);
        QVERIFY(click(window("KQ_IM_WPromptDoubleKey"), QStringLiteral("接受")));
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before + 1, 5000);

        Script manage;
        manage.then(QStringLiteral("the group's menu"), [&] { rightClick(KqUserRoad::chatGroupRow(group)); })
            .then(QStringLiteral("管理群组"), [] { return menuWith(QStringLiteral("管理群组")) != nullptr; },
                  [] { choose(QStringLiteral("管理群组")); });
        QVERIFY2(manage.run(), qPrintable(manage.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_Group_WGroupDetailWidget"), 5000);
        QWidget* details = window("KQ_Group_WGroupDetailWidget");
        QVERIFY(click(details, QStringLiteral("m_memberTabBtn")));
        const auto askerRow = [&]() -> QWidget* {
            for (auto* row : details->findChildren<KQ_Group_DetaiMemberListItem*>())
                if (row->isVisible() && row->account() == asker)
                    return row;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(askerRow(), 5000);
        Script remove;
        remove.then(QStringLiteral("the member's menu"), [&] { rightClick(askerRow()); })
            .then(QStringLiteral("移出群组"), [] { return menuWith(QStringLiteral("移出群组")) != nullptr; },
                  [] { choose(QStringLiteral("移出群组")); });
        QVERIFY2(remove.run(), qPrintable(remove.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(!askerRow(), 5000);
        details->close();
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before, 5000);

        // He comes in again by the service's word alone (as another administrator let him in).
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigMemberEnter"), {QStringLiteral("G1001"), asker});
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before + 1, 5000);
    }

    // Each window of the area at its smallest size (as far down as it lets itself be made), in
    // Chinese and English: no label, button, check box or empty field's placeholder is cut.
    void smallestWindowsCutNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
        const QList<GroupWindow> all = groupWindows();
        for (const char* language : {"zh_CN", "en_US"})
            for (int w = 0; w < all.size(); ++w)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), QLatin1String(all.at(w).name))))
                    << QString::fromLatin1(language) << w;
    }

    void smallestWindowsCutNothing()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        const GroupWindow entry = groupWindows().at(window);
        const QList<QWidget*> before = shownWindows();
        entry.open();
        QPointer<QWidget> opened;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (QWidget* w : shownWindows())
                if (!before.contains(w))
                    opened = w;
            return !opened.isNull();
        }(), 5000);
        QStringList cut;
        for (int page = 0;; ++page) {
            opened->resize(1, 1);
            QTest::qWait(100);
            for (const QString& one : KqTextFit::clipped(opened))
                cut << QStringLiteral("[%1 %2x%3] ").arg(page).arg(opened->width()).arg(opened->height()) + one;
            if (!entry.turnPage || !entry.turnPage(opened))
                break;
            QCoreApplication::processEvents();
        }
        if (auto* dialog = qobject_cast<QDialog*>(opened.data()))
            dialog->reject();
        else
            opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n  "))));
    }

    // A member joins a multi-party chat: in each language the notice row of the chat at its
    // usual size shows its whole title, and the chat's recent row its whole line with the name.
    void membershipNoticeWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void membershipNoticeWhole()
    {
        QFETCH(QString, language);
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        const auto restore = qScopeGuard([&] {
            if (const auto chats = KQ_IM_IMWidgetMgr::getInstance())
                chats->slotCloseAll();
        });
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bRecentButton")));
        const QString chatName = QStringLiteral("周末活动讨论");
        QTRY_VERIFY_WITH_TIMEOUT(recentRow(chatName), 5000);
        XS_LocalControl::instance()->injectMessage(1, QStringLiteral("T5001"), QStringLiteral("+375291000002"), EN_IM_MSG_NOTIFICATION,
                                                   {{QStringLiteral("text"), QStringLiteral("1||+375291000008")}});
        QTRY_VERIFY_WITH_TIMEOUT(rowMessage(recentRow(chatName)).contains(QStringLiteral("黄磊")), 5000);
        const QString line = rowMessage(recentRow(chatName));
        QVERIFY2(!line.contains(QChar(0x2026)), qPrintable(line));

        KQ_IM_WIMWidget* chat = openRecent(chatName);
        QVERIFY(chat);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        KQ_IM_NotificationMsg* notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const auto rows = chat->findChildren<KQ_IM_NotificationMsg*>();
            notice = rows.isEmpty() ? nullptr : rows.last();
            return notice && notice->isVisible();
        }(), 5000);
        auto* title = notice->findChild<QLabel*>(QStringLiteral("m_titleLab"));
        QVERIFY(title);
        QTRY_VERIFY(!title->text().isEmpty());
        QVERIFY2(!title->text().contains(QChar(0x2026)) && title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width(),
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(title->text()).arg(title->contentsRect().width())));
    }

    // The recent row of the group verification messages in each language: a colleague's join
    // request and an invitation of the user read whole, with the group's name, at the main
    // window's usual width.
    void verificationRowWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void verificationRowWhole()
    {
        QFETCH(QString, language);
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        const auto restore = qScopeGuard([&] {
            for (QWidget* prompt : windows("KQ_IM_WPromptDoubleKey"))
                prompt->close();
        });
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bRecentButton")));
        // The note the row draws.
        const auto shownNote = [] {
            for (QWidget* row : KQ_MainFrame::mainFrame()->findChildren<QWidget*>(QStringLiteral("KQ_Recent_ItemSystemMsgWidget")))
                if (row->isVisible())
                    if (auto* note = row->findChild<QLabel*>(QStringLiteral("m_msgNoteLab")))
                        return note->text();
            return QString();
        };

        XS_LocalControl::instance()->groupJoinRequest(QStringLiteral("G1001"), QStringLiteral("+375291000009"), QString(), QStringLiteral("hi"));
        const auto words = [](const char* text) { return QCoreApplication::translate("KQ_Recent_ItemSystemMsgWidget", text); };
        QTRY_COMPARE_WITH_TIMEOUT(shownNote(), QStringLiteral("周婷") + words("申请加入群") + QStringLiteral("研发交流群"), 5000);

        // The administrator of 羽毛球爱好者 takes the user out, then invites him again.
        if (KqUserRoad::chatGroupRow(QStringLiteral("羽毛球爱好者")) || XS_LocalControl::instance()->groupInvite(QStringLiteral("G1004"), QString()).isEmpty()) {
            XS_LocalControl::instance()->groupEvent(QStringLiteral("sigMemberRemoved"), {QStringLiteral("G1004")});
            QTRY_VERIFY_WITH_TIMEOUT(!KqUserRoad::chatGroupRow(QStringLiteral("羽毛球爱好者")), 5000);
            QVERIFY(!XS_LocalControl::instance()->groupInvite(QStringLiteral("G1004"), QString()).isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(shownNote(), words("管理员邀请您加入群") + QStringLiteral("羽毛球爱好者"), 5000);
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroupLooks)
#include "tst_kq_app_grouplooks_xcb.moc"
