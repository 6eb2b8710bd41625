#include "kq_testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QResource>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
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
    // CTest names the folders; a test started by hand finds them from its build folder, and the
    // client's own code (which reads only the variable) then finds the demo world there too.
    if (qEnvironmentVariableIsEmpty("KQ_APP_DIR"))
        qputenv("KQ_APP_DIR", QFile::encodeName(appDir()));
    if (qEnvironmentVariableIsEmpty("KQ_SOURCE_DIR") && !sourceDir().isEmpty())
        qputenv("KQ_SOURCE_DIR", QFile::encodeName(sourceDir()));
    std::atexit([] {
        delete g_root;
        g_root = nullptr;
    });
}

QProcessEnvironment clientEnvironment(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME"}) {
        const QString dir = root + QLatin1Char('/') + QLatin1String(name);
        if (!QDir().mkpath(dir))
            return {};
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QLatin1String(name), dir);
    }
    // The colleagues do only what the console tells them.
    env.insert(QStringLiteral("KQ_SCRIPTED_PEERS"), QStringLiteral("0"));
    env.remove(QStringLiteral("KQ_PEER_CONSOLE"));
    return env;
}

QString tempRoot()
{
    return g_root ? g_root->path() : QString();
}

namespace {
// The build folder of this program: the nearest folder above it that holds CMakeCache.txt. CTest
// passes the folders in the environment; this serves a test or benchmark started by hand, and keeps
// every clone's paths out of the objects (the compiler cache then hits across clones).
QString buildDir()
{
    static const QString dir = [] {
        QDir d = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absoluteDir();
        do {
            if (d.exists(QStringLiteral("CMakeCache.txt")))
                return d.absolutePath();
        } while (d.cdUp());
        return QString();
    }();
    return dir;
}

QString sourceDirOfBuild()
{
    QFile cache(buildDir() + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (!cache.atEnd()) {
        const QByteArray line = cache.readLine().trimmed();
        if (line.startsWith(key))
            return QFile::decodeName(line.mid(key.size()));
    }
    return QString();
}
} // namespace

QString appDir()
{
    const QString fromEnv = qEnvironmentVariable("KQ_APP_DIR");
    return fromEnv.isEmpty() ? buildDir() + QStringLiteral("/bin") : fromEnv;
}

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("KQ_SOURCE_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    static const QString fromBuild = sourceDirOfBuild();
    return fromBuild;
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

QString shownToolTip(const QWidget* widget)
{
    const QString tip = widget ? widget->toolTip() : QString();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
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
