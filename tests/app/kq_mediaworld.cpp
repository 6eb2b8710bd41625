/*
 * Sets the demo world's "devices" entry to one holding just the given cameras, by way of
 * KqDemoWorld::use.
 */
#include "kq_mediaworld.h"

#include "kq_demoworld.h"

#include <QJsonObject>

bool useDemoWorldWithCameras(const QJsonArray& cameras)
{
    return KqDemoWorld::use(QStringLiteral("media-world.json"), [&cameras](QJsonObject& world) {
        world.insert(QStringLiteral("devices"), QJsonObject{{QStringLiteral("cameras"), cameras}});
    });
}
