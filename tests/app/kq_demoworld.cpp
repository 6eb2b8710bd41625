/*
 * Makes a changed copy of the demo world: the JSON is read, edited in memory by a callback and
 * saved under the test's temporary folder, so the original stays as it was.
 */
#include "kq_demoworld.h"

#include "kq_testenv.h"
#include "xs_localbackend.h"

#include <QFile>
#include <QJsonDocument>

bool KqDemoWorld::use(const QString& fileName, const std::function<void(QJsonObject& world)>& change)
{
    QFile demo(KqTest::appDir() + QStringLiteral("/world/world.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject world = QJsonDocument::fromJson(demo.readAll()).object();
    change(world);
    const QString path = KqTest::tempRoot() + QLatin1Char('/') + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(world).toJson(QJsonDocument::Compact)) <= 0)
        return false;
    // Closing flushes what was written before the backend is told of the path.
    file.close();
    XS_LocalBackend::instance()->setWorldFile(path);
    return true;
}

void KqDemoWorld::changeOwnGroups(QJsonObject& world, const std::function<void(QJsonArray& groups)>& change)
{
    // Qt's JSON types are values, so each level taken out is a copy; the change is lost unless
    // groups, list and lists are put back in turn.
    QJsonArray lists = world.value(QStringLiteral("contacts")).toArray();
    QJsonObject mine = lists.at(0).toObject();
    QJsonArray groups = mine.value(QStringLiteral("groups")).toArray();
    change(groups);
    mine.insert(QStringLiteral("groups"), groups);
    lists.replace(0, mine);
    world.insert(QStringLiteral("contacts"), lists);
}
