// The peer console from outside: calvrenna-peer, the real executable, talks to the backend of
// this process over its socket. The socket is there only when the world or the environment allows
// it and the data directory is private, and it is the user's alone (0600). Commands that are
// malformed, name nobody or no such chat, or offer a file that is not there are refused with a
// clear message and a non-zero exit, and change nothing; the others play the other side, and an
// offered file is copied.
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localpeercommand.h"
#include "xs_localpeerserver.h"
#include "xs_testcomms.h"
#include "xs_testworld.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

namespace {

const QString demoAdmin = QStringLiteral("+375291000001");
const QString lina = QStringLiteral("+375291000002");

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString dataDir;

// The console with these arguments, while this process's event loop serves its request.
Run console(const QStringList& args)
{
    QProcess process;
    process.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"), QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    Run run;
    if (!process.waitForStarted(5000) || !QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// What the other side can change, in one text: messages, chats and their members, conferences,
// group memberships, presence and signatures, the calls that run.
QString fingerprint()
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    QStringList parts;
    for (const char* sql : {"SELECT COUNT(*) FROM messages", "SELECT COUNT(*) FROM chats", "SELECT COUNT(*) FROM chat_members",
                            "SELECT COUNT(*) FROM conferences", "SELECT COUNT(*) FROM chat_group_members",
                            "SELECT group_concat(account || status || signature, ',') FROM presence"})
        parts.append(world.scalar(QString::fromLatin1(sql)).toString());
    parts.append(QString::number(XS_CallFactory::getService()->isInCall()));
    return parts.join(QLatin1Char('|'));
}

int mode(const QString& path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// One raw connection to the console's socket, written to without blocking: what it sends is not
// kept anywhere on this side.
struct RawConnection
{
    int fd = -1;
    qint64 sent = 0;
    QByteArray answer;
    bool ended = false;
};

int connectRaw(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(qMin<qsizetype>(name.size(), sizeof address.sun_path - 1)));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A fresh private data directory with the demo world, the administrator signed in.
bool startDemo(int dirMode = 0700)
{
    dataDir = XsTest::freshDataDir();
    ::chmod(QFile::encodeName(dataDir).constData(), mode_t(dirMode));
    return XsComms::restart(dataDir, demoAdmin, QStringLiteral("demo1234"));
}

} // namespace

class TestPeerConsole : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        qputenv("KQ_PEER_CONSOLE", "");
    }

    // Open only where allowed and private; the user's alone.
    void socketOnlyWhereAllowed_data()
    {
        QTest::addColumn<bool>("demoWorld");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<int>("dirMode");
        QTest::addColumn<bool>("open");
        QTest::newRow("the demo world allows it") << true << QByteArray() << 0700 << true;
        QTest::newRow("the environment forbids it") << true << QByteArray("0") << 0700 << false;
        QTest::newRow("a world that does not allow it") << false << QByteArray() << 0700 << false;
        QTest::newRow("the environment allows it") << false << QByteArray("1") << 0700 << true;
        QTest::newRow("a data directory open to others") << true << QByteArray() << 0755 << false;
    }

    void socketOnlyWhereAllowed()
    {
        QFETCH(bool, demoWorld);
        QFETCH(QByteArray, environment);
        QFETCH(int, dirMode);
        QFETCH(bool, open);
        qputenv("KQ_PEER_CONSOLE", environment);
        if (demoWorld) {
            QVERIFY(startDemo(dirMode));
        } else {
            dataDir = XsComms::start();
            QVERIFY(!dataDir.isEmpty());
            ::chmod(QFile::encodeName(dataDir).constData(), mode_t(dirMode));
            XS_LocalBackend::instance()->closeWorld();
            QVERIFY(XsComms::restart(dataDir));
        }
        const QString socket = dataDir + QLatin1Char('/') + XS_LocalPeerServer::socketName();
        QCOMPARE(QFile::exists(socket), open);
        QCOMPARE(XS_LocalPeerServer::instance()->path(), open ? socket : QString());
        if (open) {
            QCOMPARE(mode(socket), 0600);
            QCOMPARE(mode(dataDir), 0700);
            QCOMPARE(console({QStringLiteral("calls")}).exitCode, 0);
        } else {
            const Run run = console({QStringLiteral("calls")});
            QCOMPARE(run.exitCode, 3);
            QVERIFY2(run.err.contains(QStringLiteral("no client answers")), qPrintable(run.err));
        }
        // Closed with the world.
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(!QFile::exists(socket));
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("/nonexistent/报告.pdf");
        QTest::newRow("no command") << QStringList{} << 2 << "usage: calvrenna-peer";
        QTest::newRow("unknown command") << QStringList{"dance", "李娜"} << 2 << "unknown command \"dance\"";
        QTest::newRow("missing argument") << QStringList{"say", "李娜"} << 2 << "usage: say WHO TEXT";
        QTest::newRow("unknown person") << QStringList{"say", "王五", "hi"} << 1 << "nobody with an account is \"王五\"";
        QTest::newRow("a number-only person") << QStringList{"call", "017-2900000"} << 1 << "nobody with an account";
        QTest::newRow("the user") << QStringList{"say", "张伟", "hi"} << 1 << "is the signed-in user";
        QTest::newRow("unknown chat") << QStringList{"chat-add", "T9999", "李娜"} << 1 << "\"T9999\" is no multi-party chat";
        QTest::newRow("a group as a multi-party chat") << QStringList{"chat-add", "G1001", "李娜"} << 1 << "\"G1001\" is no multi-party chat";
        QTest::newRow("a member again") << QStringList{"chat-add", "T5001", "李娜"} << 1 << "李娜 is a member";
        QTest::newRow("missing file") << QStringList{"file", "李娜", missing} << 2 << "cannot read the file";
        QTest::newRow("files of nobody") << QStringList{"files", "王五"} << 1 << "nobody with an account is \"王五\"";
        QTest::newRow("no call to answer") << QStringList{"answer", "李娜"} << 1 << "the user has no call with 李娜";
        QTest::newRow("bad presence") << QStringList{"presence", "李娜", "sleeping"} << 1 << "presence is \"online\"";
        QTest::newRow("bad place") << QStringList{"location", "李娜", "x", "91", "0"} << 1 << "the latitude lies between";
        QTest::newRow("no group") << QStringList{"group-invite", "G9"} << 1 << "\"G9\" is no chat group";
        QTest::newRow("escalating no call") << QStringList{"escalate", "李娜", "陈静"} << 1 << "the user has no call with 李娜";
    }

    void refusalsChangeNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QVERIFY(startDemo());
        const QString before = fingerprint();
        const Run run = console(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        XsComms::drain();
        QCOMPARE(fingerprint(), before);
    }

    // Bytes that are no request, written straight to the socket: refused with an answer, nothing
    // changes, and the backend serves the next request.
    void malformedRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("message");
        QTest::newRow("no JSON") << QByteArray("say 李娜 hi\n") << "no JSON object";
        QTest::newRow("arguments no texts") << QByteArray("{\"command\":\"say\",\"args\":[1,2]}\n") << "every argument must be a text";
        QTest::newRow("content for a text") << QByteArray("{\"command\":\"say\",\"args\":[\"李娜\",\"hi\"],\"content\":\"aGk=\"}\n")
                                            << "carries no file";
        QTest::newRow("content no base64") << QByteArray("{\"command\":\"file\",\"args\":[\"李娜\",\"a.txt\"],\"content\":\"!!\"}\n")
                                           << "no base64";
        QTest::newRow("a path for a name") << QByteArray("{\"command\":\"file\",\"args\":[\"李娜\",\"../..\"],\"content\":\"aGk=\"}\n")
                                           << "no plain file name";
        QTest::newRow("a file without content") << QByteArray("{\"command\":\"file\",\"args\":[\"李娜\",\"/etc/passwd\"]}\n")
                                                << "no content came with the file passwd";
    }

    void malformedRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, message);
        QVERIFY(startDemo());
        const QString before = fingerprint();
        QLocalSocket socket;
        socket.connectToServer(XS_LocalPeerServer::instance()->path());
        QVERIFY(socket.waitForConnected(2000));
        socket.write(request);
        QByteArray answer;
        QVERIFY(QTest::qWaitFor([&] {
            answer += socket.readAll();
            return answer.contains('\n');
        }, 5000));
        bool ok = true;
        QString text;
        QVERIFY(XS_LocalPeerCommand::decodeAnswer(answer.trimmed(), &ok, &text));
        QVERIFY(!ok);
        QVERIFY2(text.contains(message), qPrintable(text));
        QCOMPARE(fingerprint(), before);
        QCOMPARE(console({QStringLiteral("say"), QStringLiteral("李娜"), QStringLiteral("still there?")}).exitCode, 0);
    }

    // The next process after a sign-out listens before this one has closed its world: this one
    // leaves the socket, and the console reaches the next one.
    void socketOfTheNextProcessStays()
    {
        QVERIFY(startDemo());
        const QString path = XS_LocalPeerServer::instance()->path();
        QVERIFY(!path.isEmpty());
        QLocalServer next;
        QLocalServer::removeServer(path);
        QVERIFY(next.listen(path));
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(QFile::exists(path));
        QLocalSocket probe;
        probe.connectToServer(path);
        QVERIFY(probe.waitForConnected(2000));
        QVERIFY(next.waitForNewConnection(2000));
        next.close();
        // Started again, it takes the path over; closed, it removes its own socket.
        QVERIFY(XsComms::restart(dataDir, demoAdmin, QStringLiteral("demo1234")));
        QCOMPARE(XS_LocalPeerServer::instance()->path(), path);
        QCOMPARE(mode(path), 0600);
        QCOMPARE(console({QStringLiteral("calls")}).exitCode, 0);
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(!QFile::exists(path));
    }

    // A chat group or a multi-party chat goes by its id or by its name; a name that several carry
    // is refused with their ids, and nothing changes.
    void groupsAndChatsByIdOrName()
    {
        QVERIFY(startDemo());
        QCOMPARE(console({QStringLiteral("join-request"), QStringLiteral("研发交流群"), QStringLiteral("黄磊"), QStringLiteral("想加入")}).exitCode, 0);
        QCOMPARE(console({QStringLiteral("chat-add"), QStringLiteral("周末活动讨论"), QStringLiteral("陈静")}).exitCode, 0);
        XsComms::drain();
        QVERIFY(XS_ImFactory::getService()->getMultiChat(QStringLiteral("T5001"))->getMembers().contains(QStringLiteral("+375291000005")));
        const Run member = console({QStringLiteral("group-invite"), QStringLiteral("午餐俱乐部")});
        QCOMPARE(member.exitCode, 1);
        QVERIFY2(member.err.contains(QStringLiteral("the user is a member of G1002 already")), qPrintable(member.err));

        QVERIFY(XS_LocalBackend::instance()->world().exec(
            QStringLiteral("INSERT INTO chat_groups(groupId, number, name, adminAccount) VALUES ('G1009', '1009', '研发交流群', :a)"),
            {{QStringLiteral("a"), demoAdmin}}));
        const QString before = fingerprint();
        const Run ambiguous = console({QStringLiteral("join-request"), QStringLiteral("研发交流群"), QStringLiteral("周婷")});
        QCOMPARE(ambiguous.exitCode, 1);
        QVERIFY2(ambiguous.err.contains(QStringLiteral("several chat groups are called \"研发交流群\": G1001, G1009")), qPrintable(ambiguous.err));
        XsComms::drain();
        QCOMPARE(fingerprint(), before);
        QCOMPARE(console({QStringLiteral("join-request"), QStringLiteral("G1001"), QStringLiteral("周婷")}).exitCode, 0);
    }

    // The console answers the user's invitations and join requests in the colleague's name.
    void invitationsAndRequestsAnswered()
    {
        QVERIFY(startDemo());
        const XS_GroupServiceSP groups = XS_GroupFactory::getService();
        const QString sun = QStringLiteral("+375291000012");    // invited to 研发交流群 in the world file
        const QString zhou = QStringLiteral("+375291000009");
        groups->getGroup(QStringLiteral("G1001"))->inviteMembers({{zhou, QString()}});
        XsComms::drain();
        QSignalSpy answered(groups.data(), &XS_GroupService::sigInvitationRst);
        QCOMPARE(console({QStringLiteral("invite-accept"), QStringLiteral("研发交流群"), QStringLiteral("孙鹏")}).exitCode, 0);
        QCOMPARE(console({QStringLiteral("invite-refuse"), QStringLiteral("G1001"), QStringLiteral("周婷")}).exitCode, 0);
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(answered.at(0).at(1).toString(), sun);
        QCOMPARE(answered.at(0).at(3).toInt(), 1);
        QCOMPARE(answered.at(1).at(1).toString(), zhou);
        QCOMPARE(answered.at(1).at(3).toInt(), 2);
        const XS_GroupSP group = groups->getGroup(QStringLiteral("G1001"));
        QCOMPARE(group->getMember(sun)->getJoinState(), 0);
        QVERIFY(!group->getMember(zhou));
        const Run again = console({QStringLiteral("invite-accept"), QStringLiteral("G1001"), QStringLiteral("周婷")});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("周婷 has no open invitation to 研发交流群 (G1001)")), qPrintable(again.err));

        // The user asks to join 李娜's reading club, which wants her verification.
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        QVERIFY(world.exec(QStringLiteral("INSERT INTO chat_groups(groupId, number, name, adminAccount, joinPolicy) VALUES ('G1010', '1010', '读书会', :a, 0)"),
                           {{QStringLiteral("a"), lina}}));
        QVERIFY(world.exec(QStringLiteral("INSERT INTO chat_group_members(groupId, account, isAdmin) VALUES ('G1010', :a, 1)"), {{QStringLiteral("a"), lina}}));
        QSignalSpy requested(groups.data(), &XS_GroupService::sigRequestGroupRst);
        groups->getGroup(QStringLiteral("G1010"))->requestJoin(QStringLiteral("我也想读"));
        QVERIFY(requested.wait(2000));
        QSignalSpy result(groups.data(), &XS_GroupService::sigRequestRst);
        QCOMPARE(console({QStringLiteral("request-accept"), QStringLiteral("读书会")}).exitCode, 0);
        QTRY_COMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(3).toInt(), 1);
        QCOMPARE(groups->getGroup(QStringLiteral("G1010"))->getMember(demoAdmin)->getJoinState(), 0);
        const Run none = console({QStringLiteral("request-refuse"), QStringLiteral("读书会")});
        QCOMPARE(none.exitCode, 1);
        QVERIFY2(none.err.contains(QStringLiteral("the user has no open request to join 读书会 (G1010)")), qPrintable(none.err));
    }

    // A request far past the limit, sent without a line break: refused with "the request is too
    // long" while most of it is still unsent. The backend's socket never holds more than a small
    // part of it (a socket's buffer of many MB stays with the process once freed), and the
    // backend serves the next request.
    void oversizedRequestIsRefusedUnread()
    {
        QVERIFY(startDemo());
        const QString before = fingerprint();
        QLocalSocket socket;
        socket.connectToServer(XS_LocalPeerServer::instance()->path());
        QVERIFY(socket.waitForConnected(2000));
        const qint64 total = XS_LocalPeerCommand::MaxLine + 16 * 1024 * 1024;
        const QByteArray chunk(1024 * 1024, 'x');
        qint64 queued = 0;
        qint64 heldByBackend = 0;
        QByteArray answer;
        // Taken as it comes: writing on into the closed connection ends the socket.
        connect(&socket, &QLocalSocket::readyRead, this, [&] { answer += socket.readAll(); });
        QElapsedTimer clock;
        clock.start();
        while (queued < total && !answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < 60000) {
            if (socket.bytesToWrite() < 4 * chunk.size()) {
                socket.write(chunk);
                queued += chunk.size();
            }
            QCoreApplication::processEvents();
            for (const QLocalSocket* served : XS_LocalPeerServer::instance()->findChildren<QLocalSocket*>())
                heldByBackend = qMax(heldByBackend, served->bytesAvailable());
            answer += socket.readAll();
        }
        QVERIFY(QTest::qWaitFor([&] {
            answer += socket.readAll();
            return answer.contains('\n') || socket.state() != QLocalSocket::ConnectedState;
        }, 10000));
        answer += socket.readAll();
        bool ok = true;
        QString text;
        QVERIFY2(XS_LocalPeerCommand::decodeAnswer(answer.trimmed(), &ok, &text),
                 qPrintable(QStringLiteral("%1 bytes queued, %2 ms, %3 held: %4").arg(queued).arg(clock.elapsed()).arg(heldByBackend).arg(QString::fromUtf8(answer.left(200)))));
        QVERIFY(!ok);
        QVERIFY2(text.contains(QStringLiteral("the request is too long")), qPrintable(text));
        QVERIFY2(queued - socket.bytesToWrite() < total, qPrintable(QString::number(queued)));
        QVERIFY2(heldByBackend <= 1024 * 1024, qPrintable(QString::number(heldByBackend)));
        QCOMPARE(fingerprint(), before);
        QCOMPARE(console({QStringLiteral("say"), QStringLiteral("李娜"), QStringLiteral("still there?")}).exitCode, 0);
    }

    // Two requests at once: one that comes in pieces, each a while after the last, over longer
    // than a request may stand still, is served, as a large file offered on a busy machine comes
    // slowly but is served; one that stops coming half-way is dropped once it stood still that
    // long, without an answer.
    void slowRequestsAreServedAndStalledOnesDropped()
    {
        QVERIFY(startDemo());
        const QString path = XS_LocalPeerServer::instance()->path();
        XS_LocalPeerCommand say;
        say.name = QStringLiteral("say");
        say.args = QStringList{QStringLiteral("李娜"), QStringLiteral("slowly but whole")};
        const QByteArray whole = say.encode();
        RawConnection slow;
        RawConnection stalled;
        slow.fd = connectRaw(path);
        stalled.fd = connectRaw(path);
        QVERIFY(slow.fd >= 0 && stalled.fd >= 0);
        const auto put = [](RawConnection& c, const QByteArray& bytes) {
            QCOMPARE(::send(c.fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL), ssize_t(bytes.size()));
            c.sent += bytes.size();
        };
        const auto take = [](RawConnection& c) {
            char in[256];
            ssize_t got = 0;
            while (!c.ended && (got = ::recv(c.fd, in, sizeof in, MSG_DONTWAIT)) != 0) {
                if (got < 0) {
                    c.ended = errno != EAGAIN && errno != EWOULDBLOCK;
                    return;
                }
                c.answer.append(in, qsizetype(got));
            }
            c.ended = true;
        };
        put(stalled, whole.left(whole.size() / 2));
        constexpr int Pieces = 6;
        constexpr int PauseMs = 2500;   // the pieces together take longer than the 10 s a request may stand still
        QElapsedTimer clock;
        clock.start();
        for (int piece = 0; piece < Pieces; ++piece) {
            const qsizetype from = whole.size() * piece / Pieces;
            put(slow, whole.mid(from, whole.size() * (piece + 1) / Pieces - from));
            if (piece + 1 < Pieces)
                QTest::qWait(PauseMs);   // the sender's pace, not a wait for the backend
        }
        QVERIFY(clock.elapsed() > 10000);
        QVERIFY(QTest::qWaitFor([&] { take(slow); return slow.ended; }, 20000));
        bool ok = false;
        QString text;
        QVERIFY2(XS_LocalPeerCommand::decodeAnswer(slow.answer.trimmed(), &ok, &text), slow.answer.constData());
        QVERIFY2(ok, qPrintable(text));
        QVERIFY(QTest::qWaitFor([&] { take(stalled); return stalled.ended; }, 20000));
        QCOMPARE(stalled.answer, QByteArray());
        ::close(slow.fd);
        ::close(stalled.fd);
        QCOMPARE(XS_LocalPeerServer::instance()->heldBytes(), 0);
    }

    // Many connections that each send a long unfinished request (no line break), all at once: the
    // ones past the bound on their number and on what they hold together are refused ("busy"),
    // the client's memory (its peak, read from /proc) grows by far less than they sent, and the
    // console serves the next request.
    void manyUnfinishedRequestsAreBounded()
    {
        QVERIFY(startDemo());
        const QString path = XS_LocalPeerServer::instance()->path();
        constexpr int connections = 24;
        constexpr qint64 eachSends = 8 * 1024 * 1024;
        static const QByteArray chunk(64 * 1024, 'x');
        // The peak of this process's memory from here on.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        QVERIFY(clear.open(QIODevice::WriteOnly));
        QCOMPARE(clear.write("5"), 1);
        clear.close();
        const qint64 baseKb = statusKb("VmRSS");
        QVERIFY(baseKb > 0);

        std::vector<RawConnection> raw(connections);
        for (RawConnection& c : raw) {
            c.fd = connectRaw(path);
            QVERIFY(c.fd >= 0);
        }
        QElapsedTimer clock;
        clock.start();
        auto allDone = [&] {
            return std::all_of(raw.begin(), raw.end(), [](const RawConnection& c) { return c.ended || c.sent >= eachSends; });
        };
        while (!allDone() && clock.elapsed() < 30000) {
            for (RawConnection& c : raw) {
                if (c.ended)
                    continue;
                char in[256];
                const ssize_t got = ::recv(c.fd, in, sizeof in, MSG_DONTWAIT);
                if (got > 0)
                    c.answer.append(in, qsizetype(got));
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    c.ended = true;
                    continue;
                }
                if (c.sent >= eachSends)
                    continue;
                const ssize_t put = ::send(c.fd, chunk.constData(), size_t(chunk.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (put > 0)
                    c.sent += put;
                else if (errno != EAGAIN && errno != EWOULDBLOCK)
                    c.ended = true;
            }
            QCoreApplication::processEvents();
        }
        const qint64 grownKb = statusKb("VmHWM") - baseKb;
        qint64 sent = 0;
        int busy = 0;
        for (RawConnection& c : raw) {
            sent += c.sent;
            bool ok = true;
            QString text;
            if (XS_LocalPeerCommand::decodeAnswer(c.answer.trimmed(), &ok, &text) && !ok && text.startsWith(QLatin1String("the console is busy")))
                ++busy;
            ::close(c.fd);
        }
        const QString figures = QStringLiteral("%1 MB sent, peak grew by %2 MB, %3 refused as busy, %4 ms")
                                    .arg(sent >> 20).arg(grownKb >> 10).arg(busy).arg(clock.elapsed());
        qInfo("%s", qPrintable(figures));
        QVERIFY2(busy > 0, qPrintable(figures));
        // All of it held would be 192 MB; the bound lets about 34 MB be held at once.
        QVERIFY2(grownKb < 96 * 1024, qPrintable(figures));
        QTRY_COMPARE(XS_LocalPeerServer::instance()->heldBytes(), 0);
        QCOMPARE(console({QStringLiteral("say"), QStringLiteral("李娜"), QStringLiteral("still there?")}).exitCode, 0);
    }

    // Accepted commands play the other side; an offered file is the backend's own copy.
    void commandsPlayTheOtherSide()
    {
        QVERIFY(startDemo());
        QSignalSpy arrived(XS_ImFactory::getService().data(), &XS_ImService::sigMessageArrived);
        const Run said = console({QStringLiteral("say"), QStringLiteral("291000002"), QStringLiteral("你好")});
        QCOMPARE(said.exitCode, 0);
        QVERIFY(said.out.startsWith(QStringLiteral("message ")));
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.at(0).at(1).toString(), lina);

        const QString path = XsTest::writeTempFile(QStringLiteral("plan.txt"), "the plan");
        const Run offered = console({QStringLiteral("file"), QStringLiteral("李娜"), path});
        QCOMPARE(offered.exitCode, 0);
        QFile::remove(path);
        XS_LocalImStore* store = XS_LocalImStore::instance();
        const QVariantMap row = store->messageRow(demoAdmin, offered.out.trimmed().section(QLatin1Char(' '), 1));
        QCOMPARE(row.value(QStringLiteral("fileName")).toString(), path.section(QLatin1Char('/'), -1));
        QCOMPARE(store->contentOf(row), QByteArray("the plan"));
        // How the file stands for 李娜, as her client tells her: offered, then refused.
        const QString offeredName = path.section(QLatin1Char('/'), -1);
        QVERIFY2(console({QStringLiteral("files"), QStringLiteral("李娜")}).out.contains(QStringLiteral("  %1  offered").arg(offeredName)),
                 qPrintable(console({QStringLiteral("files"), QStringLiteral("李娜")}).out));
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(
            XS_ImFactory::getService()->createSingleChat(lina)->getMsg(offered.out.trimmed().section(QLatin1Char(' '), 1)));
        QVERIFY(file);
        QCOMPARE(file->reject(), 0);
        XsComms::drain();
        QVERIFY2(console({QStringLiteral("files"), QStringLiteral("李娜")}).out.contains(QStringLiteral("  %1  refused").arg(offeredName)),
                 qPrintable(console({QStringLiteral("files"), QStringLiteral("李娜")}).out));

        const Run called = console({QStringLiteral("call"), QStringLiteral("李娜"), QStringLiteral("video")});
        QCOMPARE(called.exitCode, 0);
        XsComms::drain();
        QVERIFY(console({QStringLiteral("calls")}).out.contains(QStringLiteral("李娜  incoming  ringing  video")));
        QCOMPARE(console({QStringLiteral("call"), QStringLiteral("李娜")}).exitCode, 1);   // one call at a time
        QCOMPARE(console({QStringLiteral("hangup"), QStringLiteral("李娜")}).exitCode, 0);
        XsComms::drain();
        QCOMPARE(XS_CallFactory::getService()->isInCall(), 0);

        QCOMPARE(console({QStringLiteral("presence"), QStringLiteral("李娜"), QStringLiteral("busy")}).exitCode, 0);
        QVERIFY(console({QStringLiteral("people")}).out.contains(QStringLiteral("+375291000002  李娜  busy")));
        const Run chat = console({QStringLiteral("multichat"), QStringLiteral("李娜"), QStringLiteral("陈静"), QStringLiteral("黄磊")});
        QCOMPARE(chat.exitCode, 0);
        const QString chatId = chat.out.trimmed().section(QLatin1Char(' '), 1);
        QCOMPARE(console({QStringLiteral("chat-remove"), chatId, QStringLiteral("黄磊")}).exitCode, 0);
        XsComms::drain();
        QCOMPARE(XS_ImFactory::getService()->getMultiChat(chatId)->getMembers(), (QStringList{lina, QStringLiteral("+375291000005"), demoAdmin}));
    }
};

KQ_TEST_MAIN(TestPeerConsole)
#include "tst_peerconsole.moc"
