#pragma once

// What every fuzz target shares: a Qt application on the offscreen platform, quiet (the parsers
// log every refusal, which would drown the fuzzer's own output), and a scratch folder in memory.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <memory>

namespace KqFuzz {

// Made once, before the first input; the application class is the target's choice.
template <class App>
App* startApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static std::unique_ptr<App> app(new App(argc, argv));
    return app.get();
}

// A fresh folder under /dev/shm (or the temporary folder), kept for the process.
inline QString scratchDir(const char* name)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString dir = base + QStringLiteral("/kq-fuzz-%1-%2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

inline void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

// A property the parser promises: a finding when it does not hold.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace KqFuzz
