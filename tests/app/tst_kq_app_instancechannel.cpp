// The running client's channel for a second start: the request reaches the running client, which
// answers it and shows its main window (else the login window), with or without a tray; other
// bytes are dropped; a client that takes the request but never answers (it is ending) is no
// answer. A process that ends after the next one took the socket over leaves it.

#include "kq_app_instancechannel.h"
#include "kq_platform_trayhost.h"
#include "kq_testenv.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <future>
#include <memory>

namespace {

// A second start asks, from a process (here a thread) of its own, while the running client goes
// on; its answer once it has one.
bool askFromOutside(const QString& directory, int timeoutMs = 2000)
{
    std::future<bool> answer = std::async(std::launch::async, [directory, timeoutMs] {
        return KQ_App_InstanceChannel::askRunningToShow(directory, timeoutMs);
    });
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

std::unique_ptr<QWidget> hiddenWindow(const char* name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QLatin1String(name));
    window->resize(100, 100);
    return window;
}

} // namespace

class TestInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { KQ_Platform_TrayHost::setAnswer(-1); }

    void secondStartReachesTheRunningClient()
    {
        QTemporaryDir dir;
        QVERIFY(!askFromOutside(dir.path(), 200));
        // A client that is ending takes the connection but never answers.
        {
            QLocalServer ending;
            QVERIFY(ending.listen(KQ_App_InstanceChannel::socketPath(dir.path())));
            QVERIFY(!askFromOutside(dir.path(), 500));
        }
        KQ_App_InstanceChannel channel;
        QVERIFY(channel.listen(dir.path()));
        // A socket left by a killed run is replaced.
        KQ_App_InstanceChannel again;
        QVERIFY(again.listen(dir.path()));
        QSignalSpy asked(&again, &KQ_App_InstanceChannel::sigShowRequested);
        QVERIFY(askFromOutside(dir.path()));
        QTRY_COMPARE(asked.size(), 1);

        // Anything but the request is dropped.
        QLocalSocket other;
        other.connectToServer(KQ_App_InstanceChannel::socketPath(dir.path()));
        QVERIFY(other.waitForConnected(2000));
        other.write("show me everything\n");
        QVERIFY(other.waitForBytesWritten(2000));
        QTest::qWait(100);
        QCOMPARE(asked.size(), 1);

        // Bytes without end and no line break: the running client takes in no more than a
        // request's length and drops the connection; the next second start still gets through.
        QLocalSocket flood;
        flood.connectToServer(KQ_App_InstanceChannel::socketPath(dir.path()));
        QVERIFY(flood.waitForConnected(2000));
        const QByteArray chunk(256 * 1024, 's');
        qint64 held = 0;
        for (int i = 0; i < 64 && flood.state() == QLocalSocket::ConnectedState; ++i) {
            if (flood.bytesToWrite() < 4 * chunk.size())
                flood.write(chunk);
            QCoreApplication::processEvents();
            for (const QLocalSocket* served : again.findChildren<QLocalSocket*>())
                held = qMax(held, served->bytesAvailable());
        }
        QTRY_VERIFY(flood.state() != QLocalSocket::ConnectedState);
        QVERIFY2(held <= 64, qPrintable(QString::number(held)));
        // A connection that says nothing is closed after a while.
        QLocalSocket silent;
        silent.connectToServer(KQ_App_InstanceChannel::socketPath(dir.path()));
        QVERIFY(silent.waitForConnected(2000));
        QTRY_VERIFY_WITH_TIMEOUT(silent.state() != QLocalSocket::ConnectedState, 10000);
        QVERIFY(askFromOutside(dir.path()));
        QTRY_COMPARE(asked.size(), 2);
    }

    // A sign-out starts the next process before this one has ended: the next one listens, and
    // this one, ending, leaves its socket; a second start still reaches the client. The last
    // one removes its own socket.
    void socketOfTheNextProcessStays()
    {
        QTemporaryDir dir;
        auto ending = std::make_unique<KQ_App_InstanceChannel>();
        QVERIFY(ending->listen(dir.path()));
        KQ_App_InstanceChannel next;
        QVERIFY(next.listen(dir.path()));
        QSignalSpy asked(&next, &KQ_App_InstanceChannel::sigShowRequested);
        ending.reset();
        QVERIFY(askFromOutside(dir.path()));
        QTRY_COMPARE(asked.size(), 1);
        const QString path = KQ_App_InstanceChannel::socketPath(dir.path());
        QVERIFY(QFile::exists(path));
        {
            KQ_App_InstanceChannel last;
            QVERIFY(last.listen(dir.path()));
        }
        QVERIFY(!QFile::exists(path));
    }

    void windowShownWithOrWithoutATray_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no tray, signed in: the main window") << false << true << "KQ_MainFrame_WMainFrame";
        QTest::newRow("no tray, before sign-in: the login window") << false << false << "KQ_Login_WMainFrame";
        QTest::newRow("a tray, signed in: the main window hidden in it") << true << true << "KQ_MainFrame_WMainFrame";
        QTest::newRow("a tray, before sign-in: the login window") << true << false << "KQ_Login_WMainFrame";
    }

    void windowShownWithOrWithoutATray()
    {
        QFETCH(bool, tray);
        QFETCH(bool, signedIn);
        QFETCH(QString, shown);
        KQ_Platform_TrayHost::setAnswer(tray ? 1 : 0);
        const auto login = hiddenWindow("KQ_Login_WMainFrame");
        const auto main = signedIn ? hiddenWindow("KQ_MainFrame_WMainFrame") : nullptr;
        QCOMPARE(KQ_App_InstanceChannel::showClientWindow(), !shown.isEmpty());
        QCOMPARE(login->isVisible(), shown == QLatin1String("KQ_Login_WMainFrame"));
        if (main)
            QCOMPARE(main->isVisible(), shown == QLatin1String("KQ_MainFrame_WMainFrame"));
    }
};

KQ_TEST_MAIN(TestInstanceChannel)
#include "tst_kq_app_instancechannel.moc"
