// The resumable download of a 200 MB upgrade package from a Range-aware server on the loopback
// (a second process, so that only the client's memory is measured): the throughput of a whole
// transfer, the peak resident memory (the download holds the package in memory until it is
// complete), and the time to finish after an abort at half. Prints plain lines.
//
//   bench_download [MEGABYTES]          runs the measurements (200 MB by default)
//   bench_download --serve MEGABYTES [DELAY_MS]
//                                       only serves /pkg.run of that size (1 MiB chunks, DELAY_MS
//                                       apart) and a small page /desk, and prints "port N";
//                                       for trying the client's upgrade and web windows by hand

#include "kq_benchmemory.h"
#include "kq_rangeserver.h"
#include "kq_testenv.h"
#include "kq_web_manager.h"
#include "kq_wed_download.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

int serve(qint64 bytes, int delayMs)
{
    KqRangeServer server;
    KqRangeServer::Route route;
    route.size = bytes;
    route.chunkSize = 1024 * 1024;
    route.chunkDelayMs = delayMs;
    server.setRoute("/pkg.run", route);
    KqRangeServer::Route desk;
    desk.contentType = "text/html; charset=utf-8";
    desk.body = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>业务自助台</title></head>"
                               "<body style=\"font-family: sans-serif; margin: 24px\"><h2>业务自助台</h2>"
                               "<p>套餐、账单与号码管理。</p><ul><li>本月账单</li><li>套餐变更</li><li>号码管理</li></ul>"
                               "</body></html>").toUtf8();
    server.setRoute("/desk", desk);
    if (!server.listen())
        return 1;
    std::printf("port %d\n", int(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--serve"))
        return serve(args.value(2).toLongLong() * 1024 * 1024, args.value(3).toInt());
    const qint64 megabytes = args.size() > 1 ? args.value(1).toLongLong() : 200;
    const qint64 bytes = megabytes * 1024 * 1024;

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), QString::number(megabytes)});
    if (!server.waitForReadyRead(10000))
        return 1;
    const QByteArray line = server.readLine().trimmed();
    const QString address = QStringLiteral("http://127.0.0.1:%1/pkg.run").arg(QString::fromLatin1(line.mid(5)));

    QTemporaryDir dir;
    QString stored;
    KQ_Wed_DownLoad::setOpener([&stored](const QString& path) {
        stored = path;
        return true;
    });
    KQ_Web_Manager manager;
    const long rssBefore = rssKiB();

    // A whole transfer.
    {
        KQ_Wed_DownLoad download(&manager);
        download.setUrl(address);
        download.setSaveDir(dir.path());
        QElapsedTimer clock;
        clock.start();
        download.slotstartLoad();
        if (!waitFor([&] { return !stored.isEmpty(); }, 600000))
            return 2;
        const double seconds = double(clock.elapsed()) / 1000.0;
        std::printf("download of %lld MB: %.2f s, %.1f MB/s; stored %s bytes\n", static_cast<long long>(megabytes), seconds,
                    double(megabytes) / seconds, QByteArray::number(QFileInfo(stored).size()).constData());
        std::printf("peak resident memory: %ld MiB (%ld MiB before the transfer, package %lld MiB)\n",
                    peakKiB() / 1024, rssBefore / 1024, static_cast<long long>(megabytes));
    }

    // Stopped at half, then finished.
    {
        stored.clear();
        QFile::remove(dir.filePath(QStringLiteral("pkg.run")));
        KQ_Wed_DownLoad download(&manager);
        QSignalSpy progress(&download, &KQ_Wed_DownLoad::sigdownloadProgress);
        download.setUrl(address);
        download.setSaveDir(dir.path());
        download.slotstartLoad();
        if (!waitFor([&] { return !progress.isEmpty() && progress.last().first().toLongLong() >= bytes / 2; }, 600000))
            return 3;
        download.slotpauseLoad();
        const qint64 held = download.offset();
        QElapsedTimer clock;
        clock.start();
        download.slotstartLoad();
        if (!waitFor([&] { return !stored.isEmpty(); }, 600000))
            return 4;
        std::printf("finish after an abort at %lld MB: %.2f s\n", static_cast<long long>(held / 1024 / 1024),
                    double(clock.elapsed()) / 1000.0);
    }
    server.kill();
    server.waitForFinished();
    return 0;
}
