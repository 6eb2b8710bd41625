// The settings window through its controller: the first opening on page 0, -1 keeping the page
// shown, the five visible page buttons, the media page during a call, the placement of the
// window and its frame, the title drag, minimising, the password window's overlay, and a new
// window with new pages after closing.

#include "kq_dialogdriver.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wmedia.h"
#include "kq_setting_wparentlabel.h"
#include "kq_setting_wsettingframe.h"
#include "kq_settingworld.h"
#include "kq_testenv.h"
#include "kq_titlebutton.h"
#include "xs_control.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

namespace {

KQ_TitleButton* pageButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<KQ_TitleButton*>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    return button;
}

void sendMouse(QWidget* window, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A drag of the window with the button from the point by the distance, in three steps; the
// pointer moves on the screen, the window may follow it.
void drag(QWidget* window, QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint start = window->mapToGlobal(from);
    sendMouse(window, QEvent::MouseButtonPress, from, start, button, button);
    for (int step = 1; step <= 3; ++step) {
        const QPoint global = start + by * step / 3;
        sendMouse(window, QEvent::MouseMove, window->mapFromGlobal(global), global, Qt::NoButton, button);
    }
    const QPoint end = start + by;
    sendMouse(window, QEvent::MouseButtonRelease, window->mapFromGlobal(end), end, button, Qt::NoButton);
}

} // namespace

class TestSettingWindow : public QObject
{
    Q_OBJECT

private:
    QSharedPointer<KQ_Setting> m_setting;

    KQ_Setting_WMainWidget* open(int page)
    {
        m_setting->slotShowSetting(page);
        return m_setting->settingWindow();
    }

private slots:
    void init()
    {
        QVERIFY(!KqSettingWorld::start().isEmpty());
        m_setting = KQ_Setting::getInstance();
    }

    void cleanup()
    {
        delete m_setting->settingWindow();
        m_setting.reset();
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    void opensOnPageZeroAndKeepsThePageShown()
    {
        KQ_Setting_WMainWidget* window = open(-1);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(pageButton(window, "m_btnPersonal")->isChecked());
        QVERIFY(window->frame()->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("设置"));

        window->slotWidgetChange(2);
        QCOMPARE(open(-1), window);
        QCOMPARE(window->currentPage(), 2);
        QVERIFY(pageButton(window, "m_btnMsgNotify")->isChecked());
        // The own-information action always shows page 0.
        open(0);
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(pageButton(window, "m_btnPersonal")->isChecked());
        // A number outside the pages changes nothing.
        window->slotWidgetChange(9);
        QCOMPARE(window->currentPage(), 0);
    }

    void visibleButtonsSelectTheirPages()
    {
        KQ_Setting_WMainWidget* window = open(-1);
        const QList<QPair<const char*, int>> buttons = {
            {"m_btnBasic", 1}, {"m_btnMsgNotify", 2}, {"m_btnMedia", 3}, {"m_btnFileManage", 5}, {"m_btnPersonal", 0}};
        for (const auto& [name, page] : buttons) {
            KQ_TitleButton* button = pageButton(window, name);
            QVERIFY2(button->isVisible(), name);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(window->currentPage(), page);
            QVERIFY(button->isChecked());
            QCOMPARE(button->checkedImage(), button->normalImage().replace(QStringLiteral("-n.png"), QStringLiteral("-f.png")));
        }
        QVERIFY(!pageButton(window, "m_btnMetting")->isVisible());
        QVERIFY(!pageButton(window, "m_btnChangPsw")->isVisible());
        // The hidden pages are reached by number.
        open(4);
        QCOMPARE(window->currentPage(), 4);
        QCOMPARE(window->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("m_wmetting"));
        open(6);
        QCOMPARE(window->currentPage(), 4);
        QVERIFY(pageButton(window, "m_btnChangPsw")->isChecked());
    }

    void mediaPageDuringACall()
    {
        KQ_Setting_WMainWidget* window = open(-1);
        auto* media = qobject_cast<KQ_Setting_WMedia*>(window->page(3));
        QVERIFY(media);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(QLatin1String(KqSettingWorld::Peer));
        QTRY_VERIFY(!media->isEnabled());

        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Common_WMessageBox"), [](QDialog* box) { KqDialogDriver::click(box, "m_btnOk"); });
        XS_LocalControl::instance()->takeLog();
        QTest::mouseClick(pageButton(window, "m_btnMedia"), Qt::LeftButton);
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Common_WMessageBox")});
        QVERIFY(driver.texts.first().contains(QStringLiteral("您正在通话,请稍后再试！")));
        QCOMPARE(window->currentPage(), 3);
        QVERIFY(media->isVisible());
        QVERIFY(!media->isEnabled());
        // Shown disabled, the page tests nothing.
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_CallMedia::selectMicrophone")).size(), 0);

        // The call ends: the page works again and tests its devices.
        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_VERIFY(media->isEnabled());
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_CallMedia::selectMicrophone")).size(), 1);

        // Without a call the media button opens the page without a message.
        QTest::mouseClick(pageButton(window, "m_btnBasic"), Qt::LeftButton);
        QTest::mouseClick(pageButton(window, "m_btnMedia"), Qt::LeftButton);
        QCOMPARE(driver.opened.size(), 1);
        QVERIFY(media->isEnabled());
    }

    void placementDragAndMinimising()
    {
        KQ_Setting_WMainWidget* window = open(-1);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint placed(available.width() / 2 - 335, available.height() / 2 - 240);
        QCOMPARE(window->pos(), placed);
        QCOMPARE(window->frame()->pos(), placed - QPoint(20, 20));
        QCOMPARE(window->size(), QSize(670, 480));
        QCOMPARE(window->frame()->size(), QSize(710, 520));
        // The frame's middle is not part of it: it never covers the window.
        QVERIFY(!window->frame()->mask().contains(QPoint(355, 260)));
        QVERIFY(window->frame()->mask().contains(QPoint(5, 5)));

        // Below the title strip nothing moves.
        drag(window, QPoint(300, 200), QPoint(40, 30));
        QCOMPARE(window->pos(), placed);
        // By the title strip the window and its frame move together.
        drag(window, QPoint(100, 10), QPoint(30, 45));
        QTRY_COMPARE(window->pos(), placed + QPoint(30, 45));
        QCOMPARE(window->frame()->pos(), placed + QPoint(10, 25));
        // Another button than the left one drags nothing.
        drag(window, QPoint(100, 10), QPoint(50, 50), Qt::RightButton);
        QCOMPARE(window->pos(), placed + QPoint(30, 45));

        window->findChild<QPushButton*>(QStringLiteral("m_btnMin"))->click();
        QVERIFY(window->isMinimized());
        QVERIFY(!window->frame()->isVisible());
        // Brought back (the task-bar entry), it is activated and the frame shows again.
        open(-1);
        QVERIFY(!window->isMinimized());
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        QVERIFY(window->frame()->isVisible());
    }

    void passwordWindowOverlay()
    {
        KQ_Setting_WMainWidget* window = open(-1);
        auto* overlay = window->findChild<KQ_Setting_WParentLabel*>(QStringLiteral("m_flickerWidget"));
        QVERIFY(overlay && !overlay->isVisible());
        window->slotModPsw();
        QPointer<KQ_Setting_WChangePsw> password = window->changePswWindow();
        QVERIFY(password && password->isVisible());
        QVERIFY(password->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), window->rect());
        // Asked again, the same window.
        window->slotModPsw();
        QCOMPARE(window->changePswWindow(), password.data());

        // A press on the overlay brings the password window up flashing.
        password->showMinimized();
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QVERIFY(!password->isMinimized());
        QTRY_COMPARE_WITH_TIMEOUT(password->property("STATUS").toString(), QStringLiteral("changed"), 1000);

        password->close();
        QTRY_VERIFY(!password);
        QVERIFY(!overlay->isVisible());
        QVERIFY(!window->changePswWindow());
    }

    void closingDestroysThePagesAndTheNextOpeningReadsTheStoredValues()
    {
        KQ_Model_UISetting::getInstance()->slotsetNewMsgVoice(false);
        QPointer<KQ_Setting_WMainWidget> window = open(-1);
        QPointer<KQ_Setting_WSettingFrame> frame = window->frame();
        window->slotWidgetChange(2);
        auto* ring = window->page(2)->findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"));
        QVERIFY(!ring->isChecked());
        ring->click();
        QVERIFY(KQ_Model_UISetting::getInstance()->getNewMsgVoice());

        window->findChild<QPushButton*>(QStringLiteral("m_btnClose"))->click();
        QTRY_VERIFY(!window);
        QVERIFY(!frame);
        QVERIFY(!m_setting->settingWindow());

        KQ_Setting_WMainWidget* again = open(-1);
        QVERIFY(again);
        QCOMPARE(again->currentPage(), 0);
        QVERIFY(again->page(2)->findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"))->isChecked());
    }
};

KQ_TEST_MAIN(TestSettingWindow)

#include "tst_setting_window.moc"
