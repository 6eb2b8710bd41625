#include "kq_testenv.h"

#include <QDir>
#include <QFont>
#include <QResource>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>

namespace KqTest {

namespace {
QTemporaryDir* g_root = nullptr;

void setEnvPath(const char* name, const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, QFile::encodeName(path));
}
} // namespace

void isolateEnvironment()
{
    if (g_root)
        return;
    g_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kqtest-XXXXXX"));
    const QString root = g_root->path();
    setEnvPath("HOME", root + QStringLiteral("/home"));
    setEnvPath("XDG_DATA_HOME", root + QStringLiteral("/data"));
    setEnvPath("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
    setEnvPath("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    // The demo world's scripted colleagues stay quiet: a test plays every event itself.
    qputenv("KQ_SCRIPTED_PEERS", "0");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        setEnvPath("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    std::atexit([] {
        delete g_root;
        g_root = nullptr;
    });
}

QString tempRoot()
{
    return g_root ? g_root->path() : QString();
}

QString appDir()
{
    const QString fromEnv = qEnvironmentVariable("KQ_APP_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(KQ_BUILD_APP_DIR) : fromEnv;
}

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("KQ_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(KQ_SOURCE_DIR) : fromEnv;
}

void registerBundles()
{
    static const char* const bundles[] = {"login", "mainframe", "global", "contact", "group", "im", "recent",
                                          "meeting", "etpcontact", "search", "setting", "history", "web"};
    for (const char* b : bundles)
        QResource::registerResource(appDir() + QStringLiteral("/res/") + QLatin1String(b) + QStringLiteral(".rcc"));
}

void pinFont()
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(12);
    QApplication::setFont(f);
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (dir.isEmpty() || !widget)
        return;
    QDir().mkpath(dir);
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace KqTest
