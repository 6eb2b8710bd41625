// The client's executable with the other side played from outside: the real Calvrenna starts on
// fresh data directories under a real X server, the user signs in through the login window with
// mouse and keys (xdotool), and only calvrenna-peer plays the colleagues. A text arrives with its
// toast; a colleague's call is answered in its dialog; the user's own call is refused by the
// colleague, and the chat window says so; a colleague escalates a call into a conference of a
// multi-party chat; a file offered is accepted from its notice and lies in the folder of received
// files, another is refused in its chat; invitations to chat groups are answered in the colleagues' names. Then 张伟 sends 李娜 a
// file and a text, signs out (the client starts itself again) and signs in as 李娜, the console
// answering all along: she finds them in her recent list and her chat, takes the file, and is told
// where it lies when no program can open it; the file he refused reads failed on her side. What the client shows is read with the console's
// "windows" command.

#include "kq_peerwindows.h"
#include "kq_testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/types.h>

#include <xcb/xcb.h>

namespace {

using KqPeerWindows::Shown;

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class TestExecutablePeers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QProcess m_client;
    QString m_data;   // the client's data directory

    Run peer(const QStringList& args)
    {
        QProcess process;
        process.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"), QStringList{QStringLiteral("--data-dir"), m_data} + args);
        Run run;
        if (!process.waitForFinished(20000))
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QList<Shown> shown() { return KqPeerWindows::shown(m_data); }

    // The first thing shown that fits, once it has come to rest (notices slide in).
    std::optional<Shown> waitFor(const std::function<bool(const Shown&)>& fits, int timeoutMs = 15000)
    {
        return KqPeerWindows::waitFor(m_data, fits, timeoutMs);
    }

    // In a window of that name (a chat shows in its own window or in the merged chat window).
    std::optional<Shown> waitFor(const QString& window, const QString& kind, const QString& nameOrText, int timeoutMs = 15000)
    {
        const QStringList windows = window == QLatin1String("KQ_IM_WIMWidget") ? QStringList{window, QStringLiteral("KQ_IM_WIMContainer")}
                                                                              : QStringList{window};
        return waitFor([&](const Shown& s) { return windows.contains(s.window) && s.kind == kind && (s.name == nameOrText || s.text.contains(nameOrText)); },
                       timeoutMs);
    }

    bool waitForCalls(const QString& text, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return text.isEmpty() ? peer({QStringLiteral("calls")}).out.trimmed().isEmpty()
                                                           : peer({QStringLiteral("calls")}).out.contains(text); },
                               timeoutMs);
    }

    static void xdotool(const QStringList& args)
    {
        QProcess::execute(QStringLiteral("xdotool"), args);
    }

    static void click(const Shown& s)
    {
        const QPoint c = s.rect.center();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(c.x()), QString::number(c.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }

    static void type(const QString& text)
    {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

    // A colleague calls and the user answers in the dialog; true once the call is connected.
    bool answerCallFrom(const QString& name)
    {
        if (peer({QStringLiteral("call"), name}).exitCode != 0 || !waitFor(QStringLiteral("KQ_IM_WIncomeArrived"), QStringLiteral("label"), name))
            return false;
        const std::optional<Shown> accept = waitFor(QStringLiteral("KQ_IM_WIncomeArrived"), QStringLiteral("button"), QStringLiteral("m_btnAccept"));
        if (!accept)
            return false;
        click(*accept);
        return waitForCalls(name + QStringLiteral("  incoming  connected"));
    }

    // The client that a sign-out started: it runs with this test's data directory, as
    // "Calvrenna logout_login"; 0 when none.
    qint64 nextClient() const
    {
        const QString program = QFileInfo(KqTest::appDir() + QStringLiteral("/Calvrenna")).canonicalFilePath();
        const QByteArray data = QByteArrayLiteral("XDG_DATA_HOME=") + QFile::encodeName(m_root.path() + QStringLiteral("/XDG_DATA_HOME"));
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number)
                continue;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
            if (!cmdline.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> args = cmdline.readAll().split('\0');
            if (QFileInfo(QFile::decodeName(args.value(0))).canonicalFilePath() == program && args.value(1) == "logout_login" && environment.readAll().split('\0').contains(data))
                return pid;
        }
        return 0;
    }

    // Clears a field the user clicked and types the text.
    static void retype(const Shown& field, const QString& text)
    {
        click(field);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        type(text);
    }

    static void doubleClick(const Shown& s)
    {
        const QPoint c = s.rect.center();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(c.x()), QString::number(c.y()), QStringLiteral("click"),
                 QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }

    // The recent list's row of that name, its name label.
    std::optional<Shown> recentRow(const QString& name)
    {
        return waitFor([&](const Shown& s) {
            return s.window == QLatin1String("KQ_MainFrame_WMainFrame") && s.kind == QLatin1String("label") && s.name == QLatin1String("m_psonInfoLab")
                && s.text == name;
        });
    }

    // Whether the main window is among the windows shown.
    bool mainWindowShown()
    {
        for (const Shown& s : shown())
            if (s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_MainFrame_WMainFrame"))
                return true;
        return false;
    }

    static bool insideScreen(const QRect& rect)
    {
        return QGuiApplication::primaryScreen()->geometry().contains(rect);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool for the user's mouse and keys");
        QVERIFY(m_root.isValid());
        QProcessEnvironment env = KqTest::clientEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());
        m_data = m_root.path() + QStringLiteral("/XDG_DATA_HOME/Calvrenna");
        // A machine without a program to open files or links: no xdg-open, no browser, no bus.
        const QString noPrograms = m_root.path() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(noPrograms));
        env.insert(QStringLiteral("PATH"), noPrograms);
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QLatin1String(name));
        QVERIFY(QDir().mkpath(m_data));
        // The settings and the log as copied in from elsewhere, readable by everybody, the settings
        // with a line past the bound that the client drops (rewriting the file) as it starts.
        QFile settings(m_data + QStringLiteral("/appcfg.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[KQ_Setting]\nLanguage=zh_CN\nLastOpenPath=" + QByteArray(300 * 1024, 'x') + "\n");
        settings.close();
        QFile log(m_data + QStringLiteral("/appui.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("26-12-01 08:00:00 Debug:an earlier day\n");
        log.close();
        for (const QFile* found : {&settings, &log})
            QVERIFY(::chmod(QFile::encodeName(found->fileName()).constData(), 0644) == 0);
        m_client.setProcessEnvironment(env);
        m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A user whose umask lets everybody read and write what programs make (the client that a
        // sign-out starts inherits it): what the client keeps stays the user's alone all the same.
        const mode_t umaskBefore = ::umask(0);
        m_client.start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
        ::umask(umaskBefore);
        QVERIFY(m_client.waitForStarted(10000));
    }

    // As the login window shows, the settings found readable by others have been rewritten without
    // their line past the bound (the rest kept: the window speaks Chinese), the user's alone.
    void settingsFoundOpenAreTheUsersOnceRewritten()
    {
        QVERIFY(waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("button"), QStringLiteral("m_btnLogin"), 30000));
        const QString path = m_data + QStringLiteral("/appcfg.ini");
        QVERIFY(QFileInfo(path).size() < 1024);
        struct stat info{};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
        QSettings kept(path, QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("KQ_Setting/Language")).toString(), QStringLiteral("zh_CN"));
    }

    void signInThroughTheLoginWindow()
    {
        const std::optional<Shown> account = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("edit"), QStringLiteral("m_edtUserName"), 30000);
        QVERIFY(account);
        click(*account);
        type(QStringLiteral("291000001"));
        const std::optional<Shown> password = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("edit"), QStringLiteral("m_edtPassWord"));
        QVERIFY(password);
        click(*password);
        type(QStringLiteral("demo1234"));
        const std::optional<Shown> login = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("button"), QStringLiteral("m_btnLogin"));
        QVERIFY(login);
        click(*login);
        QVERIFY(waitFor([](const Shown& s) { return s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_MainFrame_WMainFrame"); }, 30000));
        QVERIFY(peer({QStringLiteral("people")}).out.contains(QStringLiteral("+375291000001  张伟  (signed in)")));
    }

    // A desktop with a tray: the minimise button hides the main window in it; starting the
    // client again brings the window back (the second start ends at once).
    void secondStartShowsTheWindowHiddenInTheTray()
    {
        // Another client of the display becomes the tray host while this test runs.
        xcb_connection_t* tray = xcb_connect(nullptr, nullptr);
        QVERIFY(tray && !xcb_connection_has_error(tray));
        const auto release = qScopeGuard([tray] { xcb_disconnect(tray); });
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(tray)).data;
        const xcb_window_t window = xcb_generate_id(tray);
        xcb_create_window(tray, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_SYSTEM_TRAY_S0";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(tray, xcb_intern_atom(tray, 0, sizeof(name) - 1, name), nullptr);
        QVERIFY(atom);
        xcb_set_selection_owner(tray, window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        std::free(xcb_get_input_focus_reply(tray, xcb_get_input_focus(tray), nullptr));

        const std::optional<Shown> minimise = waitFor(QStringLiteral("KQ_MainFrame_WMainFrame"), QStringLiteral("button"), QStringLiteral("m_minButton"));
        QVERIFY(minimise);
        click(*minimise);
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindowShown(), 10000);

        QProcess second;
        second.setProcessEnvironment(m_client.processEnvironment());
        second.start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowShown(), 10000);
        const std::optional<Shown> shownAgain = waitFor([](const Shown& s) { return s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_MainFrame_WMainFrame"); });
        QVERIFY(shownAgain);
        QVERIFY(insideScreen(shownAgain->rect));
    }

    void arrivalWithItsToast()
    {
        QCOMPARE(peer({QStringLiteral("say"), QStringLiteral("李娜"), QStringLiteral("下午三点开会")}).exitCode, 0);
        const std::optional<Shown> text = waitFor(QStringLiteral("KQ_IM_WTextArrivedNotify"), QStringLiteral("label"), QStringLiteral("下午三点开会"));
        QVERIFY(text);
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WTextArrivedNotify"), QStringLiteral("label"), QStringLiteral("李娜")));
        const std::optional<Shown> toast = waitFor([](const Shown& s) { return s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_IM_WTextArrivedNotify"); });
        QVERIFY(toast);
        QVERIFY(insideScreen(toast->rect));
        QVERIFY(toast->rect.contains(text->rect));
    }

    void incomingCallAnsweredInItsDialog()
    {
        QVERIFY(answerCallFrom(QStringLiteral("黄磊")));
        // The call runs in the caller's chat window.
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("黄磊")));
        QCOMPARE(peer({QStringLiteral("hangup"), QStringLiteral("黄磊")}).exitCode, 0);
        QVERIFY(waitForCalls(QString()));
    }

    void peerRefusesTheUsersCall()
    {
        // From the open chat window with 黄磊: its call button.
        const std::optional<Shown> phone = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("button"), QStringLiteral("m_phoneButton"));
        QVERIFY(phone);
        click(*phone);
        QVERIFY(waitForCalls(QStringLiteral("黄磊  outgoing  ringing")));
        QCOMPARE(peer({QStringLiteral("refuse"), QStringLiteral("黄磊")}).exitCode, 0);
        QVERIFY(waitForCalls(QString()));
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("对方已拒绝")));
    }

    void peerEscalatesTheCall()
    {
        QVERIFY(answerCallFrom(QStringLiteral("李娜")));
        const Run escalated = peer({QStringLiteral("escalate"), QStringLiteral("李娜"), QStringLiteral("陈静"), QStringLiteral("周婷")});
        QCOMPARE(escalated.exitCode, 0);
        const QString confId = escalated.out.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(','));
        QVERIFY(waitForCalls(QStringLiteral("李娜  incoming  connected  conference ") + confId));
        // The conference's multi-party chat shows its four people.
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("(4人)")));
        QCOMPARE(peer({QStringLiteral("hangup"), QStringLiteral("李娜")}).exitCode, 0);
        QVERIFY(waitForCalls(QString()));
    }

    void fileOfferedAndReceived()
    {
        const QString offered = m_root.path() + QStringLiteral("/季度计划.txt");
        QFile file(offered);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("第一季度：上线新版本。\n");
        file.close();
        QCOMPARE(peer({QStringLiteral("file"), QStringLiteral("王强"), offered}).exitCode, 0);
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WFileArrivedNotify"), QStringLiteral("label"), QStringLiteral("季度计划.txt")));
        const std::optional<Shown> accept = waitFor(QStringLiteral("KQ_IM_WFileArrivedNotify"), QStringLiteral("button"), QStringLiteral("m_buttonAccept"));
        QVERIFY(accept);
        QVERIFY(insideScreen(accept->rect));
        click(*accept);
        const QString received = m_data + QStringLiteral("/recvFile/季度计划.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 15000);
        QFile got(received);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), QByteArray("第一季度：上线新版本。\n"));
    }

    // 李娜 offers pic1.png in her chat, open since her call; the user refuses it there.
    void fileOfferedAndRefused()
    {
        const QString offered = m_root.path() + QStringLiteral("/pic1.png");
        QFile file(offered);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG not really");
        file.close();
        QCOMPARE(peer({QStringLiteral("file"), QStringLiteral("李娜"), offered}).exitCode, 0);
        // Her chat is a tab of the merged chat window, behind the conference's chat.
        const std::optional<Shown> tab = waitFor([](const Shown& s) {
            return s.window == QLatin1String("KQ_IM_WIMContainer") && s.name == QLatin1String("m_titleNameLab") && s.text == QStringLiteral("李娜");
        });
        QVERIFY(tab);
        click(*tab);
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("pic1.png")));
        const std::optional<Shown> reject = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("button"), QStringLiteral("m_rejectRece"));
        QVERIFY(reject);
        click(*reject);
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("您拒绝了接收")));
    }

    // 孙鹏 and 王强 had open invitations to 张伟's groups: the console answers them. 张伟 keeps 王强
    // under the remark name 小王, and the notice names him so.
    void invitationsAnsweredInTheColleaguesName()
    {
        QCOMPARE(peer({QStringLiteral("invite-accept"), QStringLiteral("研发交流群"), QStringLiteral("孙鹏")}).exitCode, 0);
        QVERIFY(waitFor([](const Shown& s) { return s.kind == QLatin1String("label") && s.text.contains(QStringLiteral("孙鹏已经加入群")); }));
        QCOMPARE(peer({QStringLiteral("invite-refuse"), QStringLiteral("公司公告群"), QStringLiteral("王强")}).exitCode, 0);
        QVERIFY(waitFor([](const Shown& s) { return s.kind == QLatin1String("label") && s.text.contains(QStringLiteral("小王拒绝了您的邀请")); }));
        QCOMPARE(peer({QStringLiteral("invite-refuse"), QStringLiteral("公司公告群"), QStringLiteral("王强")}).exitCode, 1);
    }

    void userSendsLinaAFileAndAText()
    {
        const std::optional<Shown> lina = recentRow(QStringLiteral("李娜"));
        QVERIFY(lina);
        doubleClick(*lina);
        const std::optional<Shown> fileButton = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("button"), QStringLiteral("m_fileButton"));
        QVERIFY(fileButton);
        const QString sent = m_root.path() + QStringLiteral("/minutes.txt");
        QFile file(sent);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("会议纪要：周五发布。\n");
        file.close();
        click(*fileButton);
        const std::optional<Shown> fileName = waitFor([](const Shown& s) { return s.kind == QLatin1String("edit") && s.name == QLatin1String("fileNameEdit"); });
        QVERIFY(fileName);
        retype(*fileName, sent);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        // Sent: the last message of her row in the recent list.
        QVERIFY(waitFor(QStringLiteral("KQ_MainFrame_WMainFrame"), QStringLiteral("label"), QStringLiteral("minutes.txt")));
        const std::optional<Shown> input = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("edit"), QStringLiteral("m_editArea"));
        QVERIFY(input);
        click(*input);
        type(QStringLiteral("see you at 3pm"));
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(waitFor(QStringLiteral("KQ_MainFrame_WMainFrame"), QStringLiteral("label"), QStringLiteral("see you at 3pm")));
    }

    void signOutAndInAsLina()
    {
        const std::optional<Shown> menu = waitFor(QStringLiteral("KQ_MainFrame_WMainFrame"), QStringLiteral("button"), QStringLiteral("m_bMenuButton"));
        QVERIFY(menu);
        click(*menu);
        QTest::qWait(500);
        // The menu's last entries: 注销, 退出.
        xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY(waitFor(QStringLiteral("KQ_Common_TipsDialog"), QStringLiteral("label"), QStringLiteral("确定注销")));
        const std::optional<Shown> yes = waitFor(QStringLiteral("KQ_Common_TipsDialog"), QStringLiteral("button"), QStringLiteral("m_certainBtn"));
        QVERIFY(yes);
        click(*yes);
        QVERIFY(m_client.waitForFinished(20000));
        QVERIFY(nextClient() > 0);
        // The new process's console answers once the old one has gone: its login window.
        const std::optional<Shown> account = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("edit"), QStringLiteral("m_edtUserName"), 30000);
        QVERIFY(account);
        // The new process started on the data folder only once the old one had let go of it: its
        // start follows the old one's end in the shared log.
        {
            QFile log(m_data + QStringLiteral("/appui.log"));
            QVERIFY(log.open(QIODevice::ReadOnly));
            const QString lines = QString::fromUtf8(log.readAll());
            const qsizetype oldEnd = lines.lastIndexOf(QStringLiteral("shutdown: log closed"));
            QVERIFY(oldEnd >= 0);
            QVERIFY2(lines.lastIndexOf(QStringLiteral("start-up: application")) > oldEnd, qPrintable(lines.right(3000)));
        }
        QTest::qWait(1000);
        retype(*account, QStringLiteral("291000002"));
        const std::optional<Shown> password = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("edit"), QStringLiteral("m_edtPassWord"));
        QVERIFY(password);
        retype(*password, QStringLiteral("demo1234"));
        const std::optional<Shown> login = waitFor(QStringLiteral("KQ_Login_WMainFrame"), QStringLiteral("button"), QStringLiteral("m_btnLogin"));
        QVERIFY(login);
        click(*login);
        QVERIFY(waitFor([](const Shown& s) { return s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_MainFrame_WMainFrame"); }, 30000));
        QVERIFY(peer({QStringLiteral("people")}).out.contains(QStringLiteral("+375291000002  李娜  (signed in)")));
        QVERIFY(QFile::exists(m_data + QStringLiteral("/instance.socket")));
    }

    // What 张伟 sent is hers: the text in her recent list, the file in her chat to take; no program
    // opens it on this machine, and she is told where it lies.
    void linaFindsWhatZhangWeiSent()
    {
        QVERIFY(waitFor([](const Shown& s) { return s.name == QLatin1String("m_sigInfoLab") && s.text.contains(QStringLiteral("see you at 3pm")); }));
        const std::optional<Shown> zhang = recentRow(QStringLiteral("张伟"));
        QVERIFY(zhang);
        doubleClick(*zhang);
        QVERIFY(waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("m_fileLabel")));
        const std::optional<Shown> take = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("button"), QStringLiteral("m_receFile"));
        QVERIFY(take);
        click(*take);
        const std::optional<Shown> open = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("button"), QStringLiteral("m_openFile"));
        QVERIFY(open);
        const QString received = m_data + QStringLiteral("/recvFile/minutes.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 15000);
        QFile got(received);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), QByteArray("会议纪要：周五发布。\n"));
        click(*open);
        const std::optional<Shown> told = waitFor(QStringLiteral("KQ_Common_TipsDialog"), QStringLiteral("label"), QStringLiteral("无法打开文件"));
        QVERIFY(told);
        QVERIFY2(told->text.contains(QStringLiteral("minutes.txt")), qPrintable(told->text));
        QVERIFY(insideScreen(told->rect));
        const std::optional<Shown> ok = waitFor(QStringLiteral("KQ_Common_TipsDialog"), QStringLiteral("button"), QStringLiteral("m_certainBtn"));
        QVERIFY(ok);
        click(*ok);
    }

    // The file she offered and 张伟 refused failed on her side, to be sent again: its row in her
    // chat with him reads 发送失败 beside the resend button.
    void linaSeesHerRefusedFileFailed()
    {
        const std::optional<Shown> name = waitFor(QStringLiteral("KQ_IM_WIMWidget"), QStringLiteral("label"), QStringLiteral("pic1.png"));
        QVERIFY(name);
        // The status and the button of the same row: below the name, within the row's height.
        const auto inRow = [&](const Shown& s) { return s.rect.top() >= name->rect.top() && s.rect.top() < name->rect.top() + 72; };
        QVERIFY(waitFor([&](const Shown& s) { return s.kind == QLatin1String("label") && s.name == QLatin1String("m_infoLabel") && inRow(s) && s.text == QStringLiteral("发送失败"); }));
        QVERIFY(waitFor([&](const Shown& s) { return s.kind == QLatin1String("button") && s.name == QLatin1String("m_sendFileBtn") && inRow(s); }));
    }

    // After all of the above under umask 000: every folder the client made in its data directory
    // (Userconf/ and the accounts' folders, recvFile/, recv/, ring/ ...) is 0700, and every file
    // (the logs, the instance lock, the world, keys, settings, the received file) and socket is
    // the user's alone, also the settings and the log it found readable by others.
    void everythingKeptIsTheUsersAlone()
    {
        QStringList open;
        QDirIterator it(m_data, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        int seen = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat info{};
            if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode))
                continue;
            ++seen;
            const int rights = int(info.st_mode & 0777);
            const int wanted = S_ISDIR(info.st_mode) ? 0700 : 0600;
            if ((rights & 077) != 0 || (S_ISREG(info.st_mode) && rights != wanted) || (S_ISDIR(info.st_mode) && rights != wanted))
                open << QStringLiteral("%1 %2").arg(rights, 4, 8, QLatin1Char('0')).arg(path.mid(m_data.size() + 1));
        }
        for (const char* kept : {"Userconf", "Userconf/+375291000001", "Userconf/+375291000002", "recvFile", "recvFile/minutes.txt", "ring",
                                 "appui.log", "simworld.sqlite"})
            QVERIFY2(QFileInfo::exists(m_data + QLatin1Char('/') + QLatin1String(kept)), kept);
        QVERIFY(seen > 10);
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        if (m_client.state() != QProcess::NotRunning) {
            m_client.terminate();
            if (!m_client.waitForFinished(20000))
                m_client.kill();
        }
        // The client a sign-out started is no child of this test: ended by its id.
        if (const qint64 next = nextClient()) {
            ::kill(pid_t(next), SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/%1/cmdline").arg(next)) || nextClient() == 0, 20000);
        }
        // The console's socket goes with the client.
        QVERIFY(!QFile::exists(m_data + QStringLiteral("/peer.socket")));
    }
};

KQ_TEST_MAIN(TestExecutablePeers)

#include "tst_executable_peers_xcb.moc"
