// The client's executable with the other side played from outside: the real Calvrenna starts on
// fresh data directories under a real X server, the user signs in through the login window with
// mouse and keys (xdotool), and only calvrenna-peer plays the colleagues. A text arrives with its
// toast; a colleague's call is answered in its dialog; the user's own call is refused by the
// colleague, and the chat window says so; a colleague escalates a call into a conference of a
// multi-party chat; a file offered is accepted from its notice and lies in the folder of received
// files. What the client shows is read with the console's "windows" command.

#include "kq_testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

// One line of the console's "windows": a window or one of its buttons, labels or fields.
struct Shown
{
    QString kind;     // window, button, label, edit
    QRect rect;       // on the screen
    QString name;     // object name
    QString text;
    QString window;   // the object name of its window
};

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

    QList<Shown> shown()
    {
        QList<Shown> out;
        QString window;
        for (const QString& line : peer({QStringLiteral("windows")}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 5)
                continue;
            const QStringList at = f.at(1).split(QLatin1Char(','));
            const QStringList size = f.at(2).split(QLatin1Char('x'));
            if (f.at(0) == QLatin1String("window"))
                window = f.at(3);
            out.append({f.at(0), QRect(at.value(0).toInt(), at.value(1).toInt(), size.value(0).toInt(), size.value(1).toInt()), f.at(3),
                        f.mid(4).join(QLatin1Char('\t')), window});
        }
        return out;
    }

    // The first thing shown that fits, once it has come to rest (notices slide in).
    std::optional<Shown> waitFor(const std::function<bool(const Shown&)>& fits, int timeoutMs = 15000)
    {
        std::optional<Shown> last;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            std::optional<Shown> now;
            for (const Shown& s : shown())
                if (fits(s)) {
                    now = s;
                    break;
                }
            if (now && last && now->rect == last->rect)
                return now;
            last = now;
            QTest::qWait(300);
        }
        return std::nullopt;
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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME"}) {
            const QString dir = m_root.path() + QLatin1Char('/') + QLatin1String(name);
            QVERIFY(QDir().mkpath(dir));
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QLatin1String(name), dir);
        }
        m_data = m_root.path() + QStringLiteral("/XDG_DATA_HOME/Calvrenna");
        // The colleagues do only what the console tells them; the client speaks Chinese.
        env.insert(QStringLiteral("KQ_SCRIPTED_PEERS"), QStringLiteral("0"));
        env.remove(QStringLiteral("KQ_PEER_CONSOLE"));
        QVERIFY(QDir().mkpath(m_data));
        QFile settings(m_data + QStringLiteral("/appcfg.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[KQ_Setting]\nLanguage=zh_CN\n");
        settings.close();
        m_client.setProcessEnvironment(env);
        m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_client.start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
        QVERIFY(m_client.waitForStarted(10000));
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

    void cleanupTestCase()
    {
        if (m_client.state() == QProcess::NotRunning)
            return;
        m_client.terminate();
        if (!m_client.waitForFinished(20000))
            m_client.kill();
        // The console's socket goes with the client.
        QVERIFY(!QFile::exists(m_data + QStringLiteral("/peer.socket")));
    }
};

KQ_TEST_MAIN(TestExecutablePeers)

#include "tst_executable_peers_xcb.moc"
