// The upgrade decision of the settings controller against the local operations service: one
// automatic check per process at the first successful login, the user's check with its waiting
// box ("当前已是最新版本" only while it is open), the unasked offer once and 5000 ms late, a
// version silenced by "不再提醒" only when it is that very version, a mandatory update announced
// before its dialog, the about entry once an upgrade is known, and the download dialogs with
// their relays.

#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_dialogdriver.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_platform_hotkey.h"
#include "kq_setting.h"
#include "kq_setting_waboutversion.h"
#include "kq_setting_wdownloadprogress.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Default address in the upgrade answers; the tests expect the same string back as the argument of
// sigUpgrade.
const char* const kPackage = "http://127.0.0.1:9/pub/Calvrenna-1.7.14.run";

// The platform grants every hot key; this test is about the upgrade.
class QuietHotKey : public KQ_Platform_HotKey
{
public:
    bool registerHotKey(int, int) override { return true; }
    bool unregisterHotKey(int, int) override { return true; }
};

// Reading empties the record, so the result is the number of checks since the previous call, not a
// running total.
int checks()
{
    return KqLocalSession::takeCalls(QStringLiteral("XS_OmUpgrade::checkUpgrade")).size();
}

// Sets what the local service replies, so it must be called before the check is triggered. An
// empty version means that there is no upgrade; force 1 makes the update mandatory and 0 optional.
void answer(int force, const QString& version, const QString& address = QLatin1String(kPackage))
{
    XS_LocalControl::instance()->setUpgradeAnswer(force, version, address, QStringLiteral("<b>notes</b>"));
}

} // namespace

// A login or a user check makes the controller ask the local service, and the answer comes back
// through the event loop. Tests therefore wait with QTRY macros or drain(), while m_driver answers
// the dialogs that open. Each test needs a new KQ_Setting, since one controller makes its
// automatic check only once; init() and cleanup() separate the tests.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed before the services start and before a controller exists, so that no
        // registration goes to the real platform object.
        KQ_Platform_HotKey::setInstance(&m_hotKey);
        // startServices reports failure by an empty result, so the test stops here if the session
        // did not come up.
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(),
                                               KqLocalSession::Services::Base)
                     .isEmpty());
    }

    void cleanupTestCase()
    {
        KqLocalSession::stop();
        // The installed object is a member of this test, so the pointer to it is withdrawn before
        // the member is destroyed.
        KQ_Platform_HotKey::setInstance(nullptr);
    }

    void init()
    {
        // A fresh per-machine file: no reminder stored yet.
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        QSettings* machine = model->getAppSettings();
        machine->remove(QStringLiteral("KQ_Setting"));
        machine->sync();
        // The starting answer is "no upgrade"; a test that needs one replaces it before logging
        // in.
        answer(0, QString(), QString());
        // Draining comes before emptying the log. In the other order, calls still pending from the
        // previous test would be counted in this one.
        KqLocalSession::drain();
        XS_LocalControl::instance()->takeLog();
        // A new driver starts with empty lists of opened dialogs and texts and without the
        // previous test's handlers.
        m_driver.reset(new KqDialogDriver);
    }

    void cleanup()
    {
        m_driver.reset();
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        // Objects released by deleteLater() wait for an event loop, and none runs between two test
        // functions. Sending these events here destroys them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void serverRecordAndLanguageReachTheServiceAtConstruction()
    {
        KQ_Model_UISetting::getInstance();
        KQ_Setting::getInstance();
        const QList<QVariantList> servers = KqLocalSession::takeCalls(QStringLiteral("XS_OmMaintain::setServerInfo"));
        // init() emptied the log, so this single call comes from the controller created just
        // above.
        QCOMPARE(servers.size(), 1);
        const ServerInfo expected = KQ_Model_UISetting::getInstance()->getInServiceInfo();
        QCOMPARE(servers.first(), (QVariantList{expected.hostIp, expected.hostPort, expected.standbyIp, expected.standbyPort,
                                                expected.secureLogin}));
    }

    void oneAutomaticCheckPerProcess()
    {
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        // Discards checks recorded so far, so the counts below belong to the logins alone.
        checks();
        // A nonzero result is a failed login: it starts no check and does not use up the single
        // automatic one.
        setting->slotLoginFinish(1);
        QCOMPARE(checks(), 0);
        setting->slotLoginFinish(0);
        QCOMPARE(checks(), 1);
        setting->slotLoginFinish(0);
        QCOMPARE(checks(), 0);
    }

    void userCheckTellsTheVersionIsCurrent()
    {
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        bool boxWasOpen = false;
        // Both boxes have the same class, so the handler tells them apart by comparing with
        // checkingBox(). The second is rejected through the queue, after the handler has returned.
        m_driver->answer(QStringLiteral("KQ_Common_TipsDialog"), [&](QDialog* dialog) {
            if (dialog == setting->checkingBox())
                boxWasOpen = true;   // it stays until the answer comes
            else
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        // Returns only after the boxes have closed, so the results can be checked directly
        // afterwards.
        setting->slotUserCheckUpdate();
        QVERIFY(boxWasOpen);
        QVERIFY(!setting->checkingBox());
        QCOMPARE(m_driver->texts, (QStringList{QStringLiteral("正在检查更新，请稍后..."), QStringLiteral("当前已是最新版本")}));

        // The same answer to the automatic check says nothing.
        setting->slotLoginFinish(0);
        KqLocalSession::drain();
        QTest::qWait(50);
        // The two dialogs are the checking box and the result of the user's check; the automatic
        // check added none.
        QCOMPARE(m_driver->opened.size(), 2);
    }

    void failedUserCheckClosesTheBoxSilently()
    {
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        // Makes only the next check fail, with result 1.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_OmUpgrade::checkUpgrade"), 1);
        // The empty handler leaves the box open, so it can only be the controller that closes it.
        // If it did not, the next call would not return.
        m_driver->answer(QStringLiteral("KQ_Common_TipsDialog"), [](QDialog*) {});
        setting->slotUserCheckUpdate();
        QVERIFY(!setting->checkingBox());
        KqLocalSession::drain();
        QTest::qWait(50);
        QVERIFY(!m_driver->texts.contains(QStringLiteral("当前已是最新版本")));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unaskedOfferComesOnceAndLate()
    {
        answer(0, QStringLiteral("V1.7.14.20-01010000"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        setting->slotLoginFinish(0);
        QTRY_VERIFY(setting->reminderTimer()->isActive());
        QCOMPARE(setting->reminderTimer()->interval(), 5000);
        // The upgrade is already known here, but until the timer fires no dialog may be open.
        QVERIFY(m_driver->opened.isEmpty());
        QVERIFY(setting->isUpgradeKnown());

        // Restarts the running timer with 10 ms in place of 5000, so the test need not wait the
        // full delay.
        setting->reminderTimer()->start(10);
        QTRY_COMPARE(m_driver->opened, QStringList{QStringLiteral("KQ_Setting_WVersionUpdate")});
        QVERIFY(m_driver->texts.first().contains(QStringLiteral("发现最新版本：1.7.14版本")));

        // A second announcement in the same process is silent.
        QMetaObject::invokeMethod(setting.data(), "slotUpgradeNotify", Qt::QueuedConnection);
        KqLocalSession::drain();
        QTest::qWait(50);
        // The timer would be the first sign of a second offer, so it is checked as well as the
        // number of dialogs.
        QVERIFY(!setting->reminderTimer()->isActive());
        QCOMPARE(m_driver->opened.size(), 1);
    }

    void onlyTheSilencedVersionStaysSilent_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("offered");
        // Silenced is 1.7.13, and this version shortens to exactly that.
        QTest::newRow("the silenced version") << "V1.7.13.33-01010000" << false;
        // 11.7.13 contains the text 1.7.13, and 1.7.130 in the next row begins with it. A
        // substring or prefix comparison would wrongly silence both, so the versions must be
        // compared whole.
        QTest::newRow("a longer major") << "V11.7.13.33-01010000" << true;
        QTest::newRow("a longer minor") << "V1.7.130.33-01010000" << true;
    }

    void onlyTheSilencedVersionStaysSilent()
    {
        QFETCH(QString, version);
        QFETCH(bool, offered);
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        model->setUpgradeRemindNext();
        model->setUpgradeIsRemind(true);
        // Stored without the leading V and without the build part, the form in which the announced
        // version is compared.
        model->setUpgrageIsRemindVersion(QStringLiteral("1.7.13"));
        answer(0, version);
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        setting->slotLoginFinish(0);
        KqLocalSession::drain();
        // The upgrade becomes known even when its version is silenced, so this is the sign for
        // each row that the answer was handled. Only then does an inactive timer mean silence.
        QTRY_VERIFY(setting->isUpgradeKnown());
        QTest::qWait(20);
        QCOMPARE(setting->reminderTimer()->isActive(), offered);
    }

    void userCheckOffersASilencedVersion()
    {
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        model->setUpgradeRemindNext();
        model->setUpgradeIsRemind(true);
        model->setUpgrageIsRemindVersion(QStringLiteral("1.7.13"));
        answer(0, QStringLiteral("V1.7.13.33-01010000"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        m_driver->answer(QStringLiteral("KQ_Common_TipsDialog"), [](QDialog*) {});
        setting->slotUserCheckUpdate();
        // The checking box may close on the answer before the driver's next look at the screen;
        // what counts is that the offer opens, last.
        QVERIFY(!m_driver->opened.isEmpty());
        QCOMPARE(m_driver->opened.last(), QStringLiteral("KQ_Setting_WVersionUpdate"));
        // Asking by hand also lifts the stored silence, not just for this one offer.
        QVERIFY(!model->getUpgrageIsRemind());
    }

    void mandatoryUpdateIsAnnouncedBeforeItsDialog_data()
    {
        QTest::addColumn<bool>("userCheck");
        QTest::newRow("automatic") << false;
        QTest::newRow("during a user check") << true;
    }

    void mandatoryUpdateIsAnnouncedBeforeItsDialog()
    {
        QFETCH(bool, userCheck);
        answer(1, QStringLiteral("V2.0.0.10-01010000"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        // The two signals and the notice's handler append to one list, so their relative order can
        // be compared at the end.
        QStringList order;
        connect(setting.data(), &KQ_Setting::sigForceUpgrade, this, [&order] { order << QStringLiteral("sigForceUpgrade"); });
        connect(setting.data(), &KQ_Setting::sigExit, this, [&order] { order << QStringLiteral("sigExit"); });
        bool boxOpenAtNotice = false;
        m_driver->answer(QStringLiteral("KQ_Common_TipsDialog"), [](QDialog*) {});
        m_driver->answer(QStringLiteral("KQ_Setting_WForceVersionUpdate"), [&](QDialog* dialog) {
            order << QStringLiteral("notice");
            // Sampled while the notice is on the screen; afterwards the box is closed and its
            // state would say nothing.
            boxOpenAtNotice = setting->checkingBox() && setting->checkingBox()->isVisible();
            KqDialogDriver::click(dialog, "m_exitBtn");
        });
        if (userCheck) {
            // The box stays open under the notice; the user closes it afterwards.
            QTimer::singleShot(0, this, [&] {
                // Runs in the event loop that the user check keeps going while its box is open.
                // Without this close the call below would not return.
                QTRY_VERIFY(order.contains(QStringLiteral("sigExit")));
                if (setting->checkingBox())
                    setting->checkingBox()->close();
            });
            setting->slotUserCheckUpdate();
        } else {
            setting->slotLoginFinish(0);
            QTRY_VERIFY(order.contains(QStringLiteral("sigExit")));
        }
        QCOMPARE(order, (QStringList{QStringLiteral("sigForceUpgrade"), QStringLiteral("notice"), QStringLiteral("sigExit")}));
        // The box is open under the notice only in the user check; the automatic check has none.
        QCOMPARE(boxOpenAtNotice, userCheck);
        QVERIFY(setting->isUpgradeKnown());
    }

    void mandatoryDownloadCannotBeCancelled()
    {
        answer(1, QStringLiteral("V2.0.0.10-01010000"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        QSignalSpy upgrade(setting.data(), &KQ_Setting::sigUpgrade);
        QSignalSpy exits(setting.data(), &KQ_Setting::sigExit);
        m_driver->answer(QStringLiteral("KQ_Setting_WForceVersionUpdate"),
                         [](QDialog* dialog) { KqDialogDriver::click(dialog, "m_updateBtn"); });
        // Starts as true, so the last check also fails if the download dialog never opened and its
        // handler did not run.
        bool cancelShown = true;
        m_driver->answer(QStringLiteral("KQ_Setting_WDownloadProgress"), [&](QDialog* dialog) {
            // isHidden() tells whether the button itself was hidden, whatever the state of its
            // parent window.
            cancelShown = !dialog->findChild<QPushButton*>(QStringLiteral("m_ignorBtn"))->isHidden();
            KqDialogDriver::click(dialog, "m_closeBtn");
        });
        setting->slotLoginFinish(0);
        // Closing the mandatory download ends in sigExit, the same as refusing the update.
        QTRY_COMPARE(exits.size(), 1);
        QCOMPARE(upgrade.size(), 1);
        QCOMPARE(upgrade.first().first().toString(), QLatin1String(kPackage));
        QVERIFY(!cancelShown);
    }

    void optionalDownloadRelaysAndCancels()
    {
        answer(0, QStringLiteral("V1.7.14.20-01010000"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        setting->slotLoginFinish(0);
        QTRY_VERIFY(setting->reminderTimer()->isActive());
        // Keeps the delayed offer from opening by itself; the one dialog wanted here comes from
        // slotShowUpgrade() below.
        setting->reminderTimer()->stop();

        QSignalSpy upgrade(setting.data(), &KQ_Setting::sigUpgrade);
        QSignalSpy cancel(setting.data(), &KQ_Setting::sigDownloadCancel);
        m_driver->answer(QStringLiteral("KQ_Setting_WVersionUpdate"), [](QDialog* dialog) { KqDialogDriver::click(dialog, "m_updateBtn"); });
        QString shownSize;
        m_driver->answer(QStringLiteral("KQ_Setting_WDownloadProgress"), [&](QDialog* dialog) {
            // The signals are emitted on the controller while the dialog is open, and the labels
            // are read straight after. 1536 / 1024 gives 1.5kB and 3145728 / 1048576 gives 3.0MB.
            emit setting->sigdownloadProgress(1536, 3145728);
            emit setting->sigDownSpeed(QStringLiteral("12.5 kB/s"));
            shownSize = dialog->findChild<QLabel*>(QStringLiteral("m_sizeLb"))->text()
                + QLatin1Char(' ') + dialog->findChild<QLabel*>(QStringLiteral("m_speedLb"))->text();
            // This button only opens the confirmation; sigDownloadCancel is expected once that is
            // accepted by the handler below.
            KqDialogDriver::click(dialog, "m_ignorBtn");
        });
        m_driver->answer(QStringLiteral("KQ_Setting_WDownloadCancel"), [](QDialog* dialog) { KqDialogDriver::click(dialog, "m_sureBtn"); });
        // All handlers must be set before this call, because the offer, the download and the
        // confirmation run inside it.
        setting->slotShowUpgrade();
        QCOMPARE(upgrade.size(), 1);
        QCOMPARE(upgrade.first().first().toString(), QLatin1String(kPackage));
        QCOMPARE(cancel.size(), 1);
        QCOMPARE(shownSize, QStringLiteral("1.5kB/3.0MB 下载速度：12.5 kB/s"));
    }

    void aboutEntryFollowsTheKnownUpgrade()
    {
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        // No upgrade is known yet, so the plain about window opens.
        setting->slotCheckUpgrade();
        QWidget* plain = setting->aboutWindow();
        QVERIFY(plain && plain->isVisible());
        QCOMPARE(plain->metaObject()->className(), "KQ_Setting_WAbout");
        KqTest::saveScreenshot(plain, QStringLiteral("about"));
        plain->close();

        answer(0, QStringLiteral("V1.7.14.20-01010000"));
        setting->slotLoginFinish(0);
        QTRY_VERIFY(setting->isUpgradeKnown());
        // Stops the unasked offer, which would otherwise add its own entry to the list of opened
        // dialogs compared below.
        setting->reminderTimer()->stop();
        setting->slotCheckUpgrade();
        // The cast gives null for the plain about window, so the next check also proves that the
        // window has changed its type.
        auto* withUpdate = qobject_cast<KQ_Setting_WAboutVersion*>(setting->aboutWindow());
        QVERIFY(withUpdate && withUpdate->isVisible());
        QCOMPARE(withUpdate->findChild<QLabel*>(QStringLiteral("m_newVersionLabel"))->text(), QStringLiteral("发现最新版本： 1.7.14"));
        KqTest::saveScreenshot(withUpdate, QStringLiteral("about-update"));

        // "立即更新" there accepts it and opens the download dialog.
        QSignalSpy upgrade(setting.data(), &KQ_Setting::sigUpgrade);
        QTest::mouseClick(withUpdate->findChild<QPushButton*>(QStringLiteral("m_updateBtn")), Qt::LeftButton);
        QCOMPARE(m_driver->opened, QStringList{QStringLiteral("KQ_Setting_WDownloadProgress")});
        QCOMPARE(upgrade.size(), 1);
        QCOMPARE(withUpdate->result(), int(QDialog::Accepted));
        QVERIFY(!withUpdate->isVisible());
        // Shown again on the next request, the same window.
        setting->slotCheckUpgrade();
        QCOMPARE(setting->aboutWindow(), withUpdate);
    }

private:
    // Must outlive its use as the installed instance, which cleanupTestCase() ends.
    QuietHotKey m_hotKey;
    // Replaced in init() and destroyed first in cleanup(), before the windows are closed.
    QScopedPointer<KqDialogDriver> m_driver;
};

KQ_TEST_MAIN(TestUpgrade)

#include "tst_setting_upgrade.moc"
