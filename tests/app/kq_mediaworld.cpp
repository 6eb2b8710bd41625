#include "kq_mediaworld.h"

#include "kq_demoworld.h"

bool useDemoWorldWithCameras(const QJsonArray& cameras)
{
    QJsonObject world = demoWorld();
    if (world.isEmpty())
        return false;
    world.insert(QStringLiteral("devices"), QJsonObject{{QStringLiteral("cameras"), cameras}});
    return useWorld(world, QStringLiteral("media-world.json"));
}
