/*
 * Gives the tests unique paths under one temporary root and starts the base service on them. A
 * data directory or file gets a fresh UUID in its name, so repeated calls in one run do not meet
 * each other's data.
 */
#include "xs_testworld.h"

#include "kq_testenv.h"
#include "xs_control.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace XsTest {

QString freshDataDir()
{
    const QString dir = KqTest::tempRoot() + QStringLiteral("/data-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(dir);
    return dir;
}

XS_BaseInitData initData(const QString& dataDir)
{
    XS_BaseInitData data;
    data.dataDir = QDir::toNativeSeparators(dataDir);
    data.logFilePath = QDir::toNativeSeparators(dataDir + QStringLiteral("/trelvane.log"));
    data.version = QStringLiteral("V1.7.13.33-01010000");
    data.mode = 1;
    return data;
}

int startBase(const QString& dataDir, const QString& worldFile)
{
    // The control has to know the world file before initial() runs, since initial() itself is
    // given only the data directory.
    XS_LocalControl::instance()->setWorldFile(worldFile);
    return XS_BaseService::initial(initData(dataDir));
}

QString fixture(const QString& name)
{
    return KqTest::sourceDir() + QStringLiteral("/tests/services/fixtures/") + name;
}

QString writeTempFile(const QString& name, const QByteArray& text)
{
    const QString path = KqTest::tempRoot() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('-') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

} // namespace XsTest
