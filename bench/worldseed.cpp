// Seeding the local backend's world from a world file whose departments form one chain of
// 8,000 (each the parent of the next): the check that every department leads up to ROOT walks
// each department once, where walking every chain from its start took time quadratic in the
// depth. Prints the time of the whole open (schema, seeding, commit) for 1,000 to 8,000 levels.
//
// Figures on the shared 8-core machine (RelWithDebInfo), whole open, before -> after the check
// walked each department once:
//   1,000 levels:  205 ms ->  269 ms (the first open of the run also loads the SQL driver)
//   2,000 levels:  399 ms ->   70 ms
//   4,000 levels:  865 ms ->  119 ms
//   8,000 levels: 3511 ms ->  184 ms

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

#include "xs_localworld.h"

namespace {

QByteArray chainWorld(int depth)
{
    QJsonArray departments{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}};
    for (int d = 0; d < depth; ++d)
        departments.append(QJsonObject{{"id", QStringLiteral("D%1").arg(d)},
                                       {"parent", d == 0 ? QStringLiteral("ROOT") : QStringLiteral("D%1").arg(d - 1)},
                                       {"name", QStringLiteral("Level %1").arg(d)}});
    const QJsonObject world{{"formatVersion", 1},
                            {"departments", departments},
                            {"people", QJsonArray{QJsonObject{{"account", "+375290000001"}, {"name", "Me"}, {"dept", QStringLiteral("D%1").arg(depth - 1)}}}},
                            {"accounts", QJsonArray{QJsonObject{{"account", "+375290000001"}, {"password", "pw"}}}}};
    return QJsonDocument(world).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int depth : {1000, 2000, 4000, 8000}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("world.json"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(chainWorld(depth)) < 0)
            return 1;
        out.close();
        XS_LocalWorld world;
        QElapsedTimer timer;
        timer.start();
        const int result = world.open(dir.filePath(QStringLiteral("data")), file, QDateTime::currentDateTime());
        std::printf("chain of %5d departments: open %s in %lld ms\n", depth, result == XS_LocalWorld::Ok ? "ok" : "FAILED",
                    static_cast<long long>(timer.elapsed()));
    }
    return 0;
}
