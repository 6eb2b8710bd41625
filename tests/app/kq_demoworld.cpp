#include "kq_demoworld.h"

#include "kq_testenv.h"
#include "xs_localbackend.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject demoWorld()
{
    QFile demo(KqTest::appDir() + QStringLiteral("/world/world.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(demo.readAll()).object();
}

void addContactGroup(QJsonObject& world, const QString& name, const QJsonArray& members)
{
    QJsonArray lists = world.value(QStringLiteral("contacts")).toArray();
    QJsonObject mine = lists.at(0).toObject();
    QJsonArray groups = mine.value(QStringLiteral("groups")).toArray();
    groups.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("members"), members}});
    mine.insert(QStringLiteral("groups"), groups);
    lists.replace(0, mine);
    world.insert(QStringLiteral("contacts"), lists);
}

bool useWorld(const QJsonObject& world, const QString& fileName)
{
    if (world.isEmpty())
        return false;
    const QString path = KqTest::tempRoot() + QLatin1Char('/') + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(world).toJson(QJsonDocument::Compact)) <= 0)
        return false;
    file.close();
    XS_LocalBackend::instance()->setWorldFile(path);
    return true;
}
