/*
 * Tests the tray icon object by emitting its activation signal by hand, triggering its menu
 * actions and calling its slots, then checking menus, icons and raised signals. Each test row
 * starts with a new object showing the menu used before login; tests that need the full menu
 * switch it over first. Dialogs do not wait for a user, because a runner installed in the dialog
 * runner answers them. cleanup() ends any held start-up work and removes that runner, since both
 * are shared beyond a single tray object.
 */
#include "kq_common_menu.h"
#include "kq_common_startupwork.h"
#include "kq_common_syncprogress.h"
#include "kq_common_tipsdialog.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wfeedback.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_mainframeworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <memory>

using namespace KqMainFrameWorld;

// The tray icon on a desktop without a tray: its menu before and after login, the clicks, the
// blinking and the contact backup and restore behind their warnings.
class TestTranIcon : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KQ_MainFrame_wTranIcon> m_tray;

    // The texts of the visible entries, sub-menus by their titles.
    QStringList visibleEntries()
    {
        // Only the top level is listed, in menu order, so comparing the result also fixes the
        // sequence of the entries.
        QStringList texts;
        for (QAction* a : m_tray->menu()->actions())
            if (a->isVisible() && !a->isSeparator())
                texts.append(a->menu() ? a->menu()->title() : a->text());
        return texts;
    }
    QAction* entry(const QString& text, QMenu* menu = nullptr)
    {
        // Searches depth first through the sub-menus, starting at the tray's menu when none is
        // given. A sub-menu is matched by its title, and the result is then the action that opens
        // it. Hidden entries are found too, and null means that no entry has the text.
        for (QAction* a : (menu ? menu : m_tray->menu())->actions()) {
            if (a->text() == text || (a->menu() && a->menu()->title() == text))
                return a;
            if (a->menu())
                if (QAction* inner = entry(text, a->menu()))
                    return inner;
        }
        return nullptr;
    }
    QImage statusIcon()
    {
        // The user's state can be read from the icon of the status sub-menu. It is drawn at 16 by
        // 16 like the reference in iconImage(), since images of different sizes would never be
        // equal.
        return m_tray->menu()->findChild<QMenu*>(QStringLiteral("myStatusMenu"))->icon().pixmap(16, 16).toImage();
    }
    static QImage iconImage(const char* path) { return QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage(); }

private slots:
    void init() { m_tray = std::make_unique<KQ_MainFrame_wTranIcon>(); }
    void cleanup()
    {
        // Releasing comes first, so that a test that stopped halfway while start-up was held does
        // not leave the next tray without menus. The runner is cleared because its callback refers
        // to local variables of a test that has ended.
        KQ_Common_StartupWork::release();
        m_tray.reset();
        KQ_MainFrame_DialogRunner::setRunner({});
    }

    void menuBeforeAndAfterLogin()
    {
        QVERIFY(m_tray->isPreLoginMenu());
        // Before login just two entries may be visible; afterwards the list is replaced, and only
        // the exit entry appears in both.
        QCOMPARE(visibleEntries(), (QStringList{QStringLiteral("打开登录界面"), QStringLiteral("退出")}));
        m_tray->setPreLoginMenu(false);
        QCOMPARE(visibleEntries(), (QStringList{QStringLiteral("我的状态"), QStringLiteral("设置"), QStringLiteral("历史记录管理器"),
                                                QStringLiteral("联系人管理"), QStringLiteral("帮助"), QStringLiteral("检查更新"),
                                                QStringLiteral("打开主面板"), QStringLiteral("退出")}));
        // The tray must offer the very menu object the test has read, not a second one with equal
        // entries.
        QCOMPARE(m_tray->trayIcon()->contextMenu(), m_tray->menu());
    }

    // At start-up the menus wait for the login window; anything that needs them before builds
    // them then, in the state asked for, and the release later builds nothing twice.
    void menusBuiltOnFirstNeedDuringStartUp_data()
    {
        QTest::addColumn<QString>("need");
        QTest::newRow("nothing before the release") << QString();
        QTest::newRow("after login") << QStringLiteral("login");
        QTest::newRow("a state change") << QStringLiteral("state");
        QTest::newRow("a click") << QStringLiteral("click");
    }
    void menusBuiltOnFirstNeedDuringStartUp()
    {
        QFETCH(QString, need);
        // init() has already made a tray with the work not held, so it is dropped and a new one is
        // created under hold().
        m_tray.reset();
        KQ_Common_StartupWork::hold();
        m_tray = std::make_unique<KQ_MainFrame_wTranIcon>();
        QVERIFY(!m_tray->trayIcon()->contextMenu());
        if (need == QLatin1String("login"))
            m_tray->setPreLoginMenu(false);
        else if (need == QLatin1String("state"))
            m_tray->slotKQStatusTypeChange(1);
        else if (need == QLatin1String("click"))
            emit m_tray->trayIcon()->activated(QSystemTrayIcon::Trigger);
        // Remembers the menu that exists before the release. It may be null only in the row that
        // needs nothing early.
        QMenu* const before = m_tray->trayIcon()->contextMenu();
        QCOMPARE(before != nullptr, !need.isEmpty());
        KQ_Common_StartupWork::release();
        QVERIFY(m_tray->trayIcon()->contextMenu());
        // Comparing pointers shows that the release kept the early menu; a rebuilt one would have
        // the same texts and go unnoticed otherwise.
        if (before)
            QCOMPARE(m_tray->trayIcon()->contextMenu(), before);
        QCOMPARE(m_tray->menu(), m_tray->trayIcon()->contextMenu());
        // Only the login row asked for the other menu. The remaining rows must still be in the
        // state before login, whichever need caused the building.
        QCOMPARE(m_tray->isPreLoginMenu(), need != QLatin1String("login"));
        QCOMPARE(visibleEntries().contains(QStringLiteral("打开登录界面")), need != QLatin1String("login"));
        // State 1 arrived before any menu existed, so the icon shows that the request was applied
        // to the menu it caused to be built.
        QCOMPARE(statusIcon(), iconImage(need == QLatin1String("state") ? ":/image/a-mainmenu-icon01-busy.png"
                                                                       : ":/image/a-mainmenu-icon01-online.png"));
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<bool>("forcedUpgrade");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("raised");
        // The expected names are in order of emission: a plain click raises the login signal first
        // and the main window signal second.
        QTest::newRow("click") << false << false << int(QSystemTrayIcon::Trigger) << QStringList{"login", "main"};
        QTest::newRow("click while blinking opens the chat") << true << false << int(QSystemTrayIcon::Trigger) << QStringList{"im"};
        // A forced upgrade takes away the login signal alone; the main window signal is still
        // raised.
        QTest::newRow("forced upgrade blocks the login window") << false << true << int(QSystemTrayIcon::Trigger) << QStringList{"main"};
        QTest::newRow("double click does nothing") << false << false << int(QSystemTrayIcon::DoubleClick) << QStringList{};
        QTest::newRow("context does nothing") << true << false << int(QSystemTrayIcon::Context) << QStringList{};
    }
    void clicks()
    {
        QFETCH(bool, blinking);
        QFETCH(bool, forcedUpgrade);
        QFETCH(int, reason);
        QFETCH(QStringList, raised);
        QStringList seen;
        // All three signals write into one list, because separate spies would count them without
        // showing which came first.
        connect(m_tray.get(), &KQ_MainFrame_wTranIcon::sigShowLogin, this, [&] { seen.append("login"); });
        connect(m_tray.get(), &KQ_MainFrame_wTranIcon::sigShowMainFrame, this, [&] { seen.append("main"); });
        connect(m_tray.get(), &KQ_MainFrame_wTranIcon::sigShowIm, this, [&] { seen.append("im"); });
        m_tray->setPreLoginMenu(false);
        if (blinking)
            m_tray->slotFlicker(true);
        if (forcedUpgrade)
            m_tray->slotForceUpgrade();
        emit m_tray->trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(seen, raised);
    }

    void blinksEvery500msAndStopsOnTheLogo()
    {
        const QImage logo = QIcon(m_tray->logoPath()).pixmap(16, 16).toImage();
        // The dark half of the blinking is recognised by a null pixmap, so a logo that failed to
        // load would make the two halves look alike.
        QVERIFY(!logo.isNull());
        QList<qint64> offAt;
        QList<qint64> onAt;
        QElapsedTimer clock;
        m_tray->slotFlicker(true);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_tray->trayIcon()->icon().pixmap(16, 16).isNull(), 2000);
        offAt.append(clock.elapsed());
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->trayIcon()->icon().pixmap(16, 16).isNull(), 2000);
        onAt.append(clock.elapsed());
        // The clock starts just after the blinking, so the first change can measure slightly under
        // 500 ms; the limit of 495 leaves 5 ms for that.
        QVERIFY2(offAt[0] >= 495, qPrintable(QString::number(offAt[0])));
        QCOMPARE(m_tray->findChild<QTimer*>()->interval(), 500);
        // Polling may notice the dark phase late, which shortens the measured gap to the next
        // change. The limit is therefore a loose 400, while the exact period is checked on the
        // timer itself.
        QVERIFY2(onAt[0] - offAt[0] >= 400, qPrintable(QString::number(onAt[0] - offAt[0])));
        // Waits for the dark phase before stopping, as this is the harder case: the logo has to be
        // back immediately and not at the next tick.
        QTRY_VERIFY_WITH_TIMEOUT(m_tray->trayIcon()->icon().pixmap(16, 16).isNull(), 2000);
        m_tray->slotFlicker(false);
        QCOMPARE(m_tray->trayIcon()->icon().pixmap(16, 16).toImage(), logo);
        // Longer than one period of 500 ms, so a timer left running would have blanked the icon
        // again by now.
        QTest::qWait(600);
        QCOMPARE(m_tray->trayIcon()->icon().pixmap(16, 16).toImage(), logo);
    }

    void toolTipAfterLoginAndLogout()
    {
        const QString app = KQ_Model_UISetting::getInstance()->getAppName();
        QVERIFY(!app.isEmpty());
        // The tool tip as its window reads it.
        const auto shown = [this] { return QTextDocumentFragment::fromHtml(m_tray->trayIcon()->toolTip()).toPlainText(); };
        // The tool tip is converted from HTML before comparing, so escaped characters count as
        // what the user reads. After login the name follows the application's name and a colon,
        // and logging out drops both again.
        QCOMPARE(shown(), app);
        m_tray->slotShowToolTips(QStringLiteral("张伟"));
        QCOMPARE(shown(), app + QStringLiteral(":张伟"));
        m_tray->slotShowDefaultTips();
        QCOMPARE(shown(), app);
    }

    void statusIconFollowsUserStates()
    {
        QCOMPARE(statusIcon(), iconImage(":/image/a-mainmenu-icon01-online.png"));
        m_tray->slotKQStatusTypeChange(1);
        QCOMPARE(statusIcon(), iconImage(":/image/a-mainmenu-icon01-busy.png"));
        // States 3 and 5 must leave the tray at busy. This differs from the personal header, which
        // shows online for 3.
        m_tray->slotKQStatusTypeChange(3);
        m_tray->slotKQStatusTypeChange(5);
        QCOMPARE(statusIcon(), iconImage(":/image/a-mainmenu-icon01-busy.png"));
        m_tray->slotKQStatusTypeChange(4);
        QCOMPARE(statusIcon(), iconImage(":/image/a-mainmenu-icon01-offline.png"));
        m_tray->slotKQStatusTypeChange(2);
        QCOMPARE(statusIcon(), iconImage(":/image/a-mainmenu-icon01-away.png"));
    }

    void entriesRaiseTheirCommands()
    {
        m_tray->setPreLoginMenu(false);
        QSignalSpy commands(m_tray.get(), &KQ_MainFrame_wTranIcon::sigMainMenuTrigger);
        QSignalSpy settings(m_tray.get(), &KQ_MainFrame_wTranIcon::sigShowSetting);
        QSignalSpy history(m_tray.get(), &KQ_MainFrame_wTranIcon::sigShowHistoryMsg);
        QSignalSpy exits(m_tray.get(), &KQ_MainFrame_wTranIcon::sigExitAction);
        // This entry is missing from the top-level list checked above, so entry() has to find it
        // in a sub-menu.
        entry(QStringLiteral("关于"))->trigger();
        entry(QStringLiteral("检查更新"))->trigger();
        entry(QStringLiteral("设置"))->trigger();
        entry(QStringLiteral("历史记录管理器"))->trigger();
        entry(QStringLiteral("退出"))->trigger();
        QCOMPARE(commands.size(), 2);
        // The two commands share one signal and are told apart by number, in the order they were
        // triggered: 515 for the first and 512 for the second.
        QCOMPARE(commands.at(0).at(0).toInt(), 515);
        QCOMPARE(commands.at(1).at(0).toInt(), 512);
        QCOMPARE(settings.size(), 1);
        // The settings entry passes -1, whereas a click on the avatar in the personal header asks
        // with 0.
        QCOMPARE(settings.at(0).at(0).toInt(), -1);
        QCOMPARE(history.size(), 1);
        QCOMPARE(exits.size(), 1);
        entry(QStringLiteral("问题反馈"))->trigger();
        QVERIFY(KQ_Mainframe_WFeedback::getInstance()->isVisible());
        // The feedback window is a single shared instance that outlives this test's tray, so it
        // has to be hidden here.
        KQ_Mainframe_WFeedback::getInstance()->hide();
    }

    void backupAndRestoreAfterTheirWarning_data()
    {
        QTest::addColumn<QString>("entryText");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<int>("mode");
        // An answer of 1 accepts the warning and 0 declines it. Backup must start a sync with mode
        // 3 and restore with mode 1; -1 is this table's own mark for no sync at all.
        QTest::newRow("backup") << "备份联系人" << 1 << "备份后，服务器上的联系人将会被全部替换！" << "备份" << 3;
        QTest::newRow("restore") << "恢复联系人" << 1 << "恢复后，本地的联系人将会被全部替换！" << "恢复" << 1;
        QTest::newRow("restore declined") << "恢复联系人" << 0 << "恢复后，本地的联系人将会被全部替换！" << "恢复" << -1;
    }
    void backupAndRestoreAfterTheirWarning()
    {
        QFETCH(QString, entryText);
        QFETCH(int, answer);
        QFETCH(QString, warning);
        QFETCH(QString, okText);
        QFETCH(int, mode);
        // The contact service has to be running here, because accepting the warning starts a sync.
        QVERIFY(start(world({})));
        QStringList shown;
        int progressBoxes = 0;
        // Called in place of running each dialog, and its return value serves as the dialog's
        // result. A progress box is counted and finished with 0; any other dialog has its label
        // and button texts collected and gets the row's answer.
        KQ_MainFrame_DialogRunner::setRunner([&](QDialog* dialog) {
            if (qobject_cast<KQ_Common_SyncProgress*>(dialog)) {
                ++progressBoxes;
                return 0;
            }
            for (QLabel* label : dialog->findChildren<QLabel*>())
                shown.append(label->text());
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                shown.append(button->text());
            return answer;
        });
        m_tray->setPreLoginMenu(false);
        entry(entryText)->trigger();
        // The trigger returns after the dialogs have been answered, so the collected texts can be
        // checked at once, and a failure prints them all.
        QVERIFY2(shown.contains(warning), qPrintable(shown.join('|')));
        QVERIFY2(shown.contains(okText), qPrintable(shown.join('|')));
        const QList<QVariantList> syncs = takeCalls(QStringLiteral("XS_ContactService::startSync"));
        // A declined warning must leave both the server and the local contacts alone, so neither a
        // sync nor a progress box may appear. An accepted one brings exactly one of each.
        if (mode < 0) {
            QCOMPARE(syncs.size(), 0);
            QCOMPARE(progressBoxes, 0);
        } else {
            QCOMPARE(syncs.size(), 1);
            QCOMPARE(syncs.at(0).value(0).toInt(), mode);
            QCOMPARE(progressBoxes, 1);
        }
    }
};

KQ_TEST_MAIN(TestTranIcon)
#include "tst_tranicon.moc"
