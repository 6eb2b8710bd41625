// A new user's road from a one-to-one chat to a group chat in the whole client on a real X
// server: 王强's chat opened from the recent list, 李娜 invited with the tool bar's button and the
// directory picker, the group named "TeamX". The window is the group chat from then on: 王强's
// next message raises its own toast, his row opens a one-to-one window of its own, and TeamX's
// row brings the group window forward instead of opening a second one. With KQ_SCREENSHOT_DIR
// set, the screen is saved at each step.

#include "kq_appclient.h"
#include "kq_common_lineedit.h"
#include "kq_common_textbrowser.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_textmsg.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wpersoninfo.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wtoolbar.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString Wang = QStringLiteral("+375291000003");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// Whether the window's message list shows a text row with the text.
bool showsText(QWidget* window, const QString& text)
{
    for (KQ_IM_TextMsg* row : window->findChildren<KQ_IM_TextMsg*>()) {
        if (row->isVisible() && row->contentEdit()->toPlainText().contains(text))
            return true;
    }
    return false;
}

// The directory picker: 李娜 found by name, added with a double click, the choice finished.
bool pickLiNa(QWidget* modal)
{
    auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(modal);
    if (!picker)
        return false;
    type(picker->topWidget()->searchBar()->lineEdit(), QStringLiteral("李娜"));
    KQ_EtpContact_WSelectView* people = picker->selectWidget()->selectView();
    if (!QTest::qWaitFor([people] { return people->model()->rowCount() > 0; }, 5000)) {
        picker->reject();
        return true;
    }
    doubleClick(people->viewport(), people->visualRect(people->model()->index(0, 0)).center());
    QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("finishButton")), Qt::LeftButton);
    return true;
}

// The chat subject asked for after the picker.
bool nameTheGroup(QWidget* modal)
{
    if (modal->objectName() != QStringLiteral("KQ_Common_WInputGroupName"))
        return false;
    QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("TeamX"));
    QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("m_ok")), Qt::LeftButton);
    return true;
}

} // namespace

class TestAppChatGroup : public QObject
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
        m_client.reset();
    }

    // The person's window becomes TeamX; the person and the group each keep a window of their own.
    void inviteTurnsTheWindowIntoTheGroup()
    {
        // 王强's row shows the remark name the user gave him.
        QTRY_VERIFY_WITH_TIMEOUT(recentRow(QStringLiteral("小王")), 5000);
        QVERIFY(openRecent(QStringLiteral("小王")));
        QTRY_COMPARE(registry()->imWidgets().size(), 1);
        KQ_IM_WIMWidget* group = registry()->imWidgets().first().data();
        QVERIFY(QTest::qWaitForWindowExposed(group));

        whenModalShows(pickLiNa);
        whenModalShows(nameTheGroup);
        auto* invite = group->toolBar()->findChild<QPushButton*>(QStringLiteral("m_addButton"));
        QVERIFY(invite && invite->isVisible());
        QTest::mouseClick(invite, Qt::LeftButton);
        QTRY_COMPARE(group->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        QTRY_VERIFY(group->titleBar()->personInfo()->nameLabel()->text().startsWith(QStringLiteral("TeamX")));
        // A first word in the group gives it its row in the recent list.
        KQW_IM_WINPUTEDITER* editor = group->inputWidget()->editor();
        editor->setFocus();
        type(editor, QStringLiteral("大家好"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(showsText(group, QStringLiteral("大家好")));
        screenshot(QStringLiteral("chat-group-converted"));

        // 王强 writes to the user alone: a toast of its own, not the group window.
        const QString words = QStringLiteral("单独问你一件事");
        XS_LocalControl::instance()->injectMessage(0, Wang, Wang, 0, {{"text", words}});
        const QString toastKey = QStringLiteral("TextArrivedNotify-") + Wang;
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(toastKey), 3000);
        // The toast goes by itself a few seconds after it shows: held by a guard, not a bare pointer.
        const QPointer<KQ_IM_WTextArrivedNotify> toast = qobject_cast<KQ_IM_WTextArrivedNotify*>(registry()->getWidget(toastKey).data());
        QTRY_VERIFY(toast && toast->isVisible());
        QCOMPARE(toast->bodyText(), words);
        QVERIFY(!showsText(group, words));

        // His row opens his own chat, which shows the message.
        QVERIFY(openRecent(QStringLiteral("小王")));
        QTRY_COMPARE(registry()->imWidgets().size(), 2);
        KQ_IM_WIMWidget* person = registry()->imWidgets().last().data();
        QVERIFY(person != group);
        QCOMPARE(person->getControlState()->chatKind, int(EN_CHAT_KIND_SINGLE));
        QTRY_VERIFY(person->isVisible() && showsText(person, words));
        screenshot(QStringLiteral("chat-group-and-person"));

        // TeamX's row brings the group forward; no second window of it.
        QTRY_VERIFY_WITH_TIMEOUT(recentRow(QStringLiteral("TeamX")), 5000);
        QVERIFY(openRecent(QStringLiteral("TeamX")));
        QTRY_VERIFY(group->isVisible());
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QVERIFY(container && container->isVisible());
        QTRY_COMPARE(container->pages()->currentWidget(), static_cast<QWidget*>(group));
        QCOMPARE(registry()->imWidgets().size(), 2);
        screenshot(QStringLiteral("chat-group-brought-forward"));
        if (toast)
            toast->close();
        registry()->slotCloseAll();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppChatGroup)

#include "tst_kq_app_chatgroup_xcb.moc"
