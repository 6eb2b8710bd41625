// A user's road from a toast to its chat on a real X server: a colleague adds the user to a
// multi-party chat, or writes to the user alone, or writes again while the toast is up; the user
// clicks the toast that is shown, and the chat's window opens showing that chat; a toast refilled
// while the pointer rests on it waits for the click.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QPointer>
#include <QTest>

#include <memory>

namespace {

const QString LiNa = QStringLiteral("+375291000002");
const QString ChenJing = QStringLiteral("+375291000005");
const QString HuangLei = QStringLiteral("+375291000008");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

} // namespace

class TestAppToastOpen : public QObject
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

    void cleanup()
    {
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // 李娜 makes a multi-party chat with the user, 陈静 and 黄磊: its toast names who joined, and a
    // click on it opens that chat's window.
    void multiPartyToastOpensItsChat()
    {
        const QString chatId = XS_LocalControl::instance()->peerMultiChat(LiNa, {ChenJing, HuangLei});
        QVERIFY(!chatId.isEmpty());
        auto* toast = KqUserRoad::registered<KQ_IM_WGroupTextArrivedNotify>(QStringLiteral("GroupArrivedNotify-") + chatId, 3000);
        QVERIFY(toast);
        QVERIFY(!toast->bodyText().isEmpty());
        // The press closes the toast: nothing is left to let the button go on.
        KqUserRoad::click(toast);
        KQ_IM_WIMWidget* window = KqUserRoad::shownChat(EN_CHAT_KIND_MULTI, chatId, 3000);
        QVERIFY2(window, "the click opened no chat window");
        QCOMPARE(window->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        QTRY_VERIFY(registry()->getWidget(QStringLiteral("GroupArrivedNotify-") + chatId).isNull());
    }

    // A one-to-one toast opens its chat, also when a further message refilled it just before the
    // click.
    void textToastOpensItsChat_data()
    {
        QTest::addColumn<int>("messages");
        QTest::newRow("one message") << 1;
        QTest::newRow("refilled by a newer one") << 2;
    }

    void textToastOpensItsChat()
    {
        QFETCH(int, messages);
        const QString key = QStringLiteral("TextArrivedNotify-") + ChenJing;
        QString last;
        for (int i = 0; i < messages; ++i)
            last = XS_LocalControl::instance()->injectMessage(0, ChenJing, ChenJing, 0,
                                                              {{"text", QStringLiteral("第%1条").arg(i + 1)}});
        auto* toast = KqUserRoad::registered<KQ_IM_WTextArrivedNotify>(key, 3000);
        QVERIFY(toast);
        QTRY_COMPARE(toast->msgId(), last);
        // The press closes the toast: nothing is left to let the button go on.
        KqUserRoad::click(toast);
        QVERIFY2(KqUserRoad::shownChat(EN_CHAT_KIND_SINGLE, ChenJing, 3000), "the click opened no chat window");
        QTRY_VERIFY(registry()->getWidget(key).isNull());
    }

    // The pointer rests on the toast when a newer message refills it: the toast stays past its
    // close time, so the coming click still finds it and opens the chat.
    void refillUnderThePointerKeepsTheToast()
    {
        const QString key = QStringLiteral("TextArrivedNotify-") + ChenJing;
        XS_LocalControl* control = XS_LocalControl::instance();
        control->injectMessage(0, ChenJing, ChenJing, 0, {{"text", QStringLiteral("在吗？")}});
        QPointer<KQ_IM_WTextArrivedNotify> toast = KqUserRoad::registered<KQ_IM_WTextArrivedNotify>(key, 3000);
        QVERIFY(toast);
        QVERIFY(KqUserRoad::hover(toast));
        QTRY_VERIFY(toast->underMouse());
        const QString newer = control->injectMessage(0, ChenJing, ChenJing, 0, {{"text", QStringLiteral("看一下文件")}});
        QTRY_COMPARE(toast->msgId(), newer);
        QTest::qWait(KQ_IM_WTextArrivedNotify::CloseAfterMs + 500);
        QVERIFY2(toast && toast->isVisible(), "the toast closed under the pointer");
        KqUserRoad::click(toast);
        QVERIFY2(KqUserRoad::shownChat(EN_CHAT_KIND_SINGLE, ChenJing, 3000), "the click opened no chat window");
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppToastOpen)
#include "tst_kq_app_toastopen_xcb.moc"
