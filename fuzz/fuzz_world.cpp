// The world file: any bytes as the JSON the local backend seeds its world from. A file that
// cannot be seeded must leave no world behind; one that can must open again as it was made.

#include "kq_fuzzsupport.h"
#include "xs_localworld.h"

#include <QDateTime>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString dir = KqFuzz::scratchDir("world");
    static const QString file = dir + QStringLiteral("/world.json");
    static const QString db = dir + QStringLiteral("/simworld.sqlite");
    KqFuzz::writeFile(file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QDateTime now(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

    XS_LocalWorld world;
    const int result = world.open(dir, file, now);
    if (result == XS_LocalWorld::Ok) {
        world.close();
        KqFuzz::require(world.open(dir, file, now) == XS_LocalWorld::Ok); // reopened, not seeded again
    } else {
        KqFuzz::require(!QFile::exists(db));
    }
    world.close();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(db + QLatin1String(suffix));
    return 0;
}
