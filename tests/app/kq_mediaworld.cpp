#include "kq_mediaworld.h"

#include "kq_testenv.h"
#include "xs_localbackend.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

bool useDemoWorldWithCameras(const QJsonArray& cameras)
{
    QFile demo(KqTest::appDir() + QStringLiteral("/world/world.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject world = QJsonDocument::fromJson(demo.readAll()).object();
    world.insert(QStringLiteral("devices"), QJsonObject{{QStringLiteral("cameras"), cameras}});
    const QString path = KqTest::tempRoot() + QStringLiteral("/media-world.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(world).toJson()) <= 0)
        return false;
    file.close();
    XS_LocalBackend::instance()->setWorldFile(path);
    return true;
}
